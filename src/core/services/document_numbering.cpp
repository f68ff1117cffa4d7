#include "core/services/document_numbering.h"

#include <QRegularExpression>
#include <vector>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"

namespace qor {

namespace {

struct NumberParts {
    QString lead;  // everything before the trailing digits
    qint64 value = 0;
    int width = 3;
};

NumberParts split(const QString& numero)
{
    int i = int(numero.size());
    while (i > 0 && numero[i - 1].isDigit() && numero[i - 1].unicode() < 128) --i;
    NumberParts p;
    p.lead = numero.left(i);
    const QString run = numero.mid(i);
    bool ok = false;
    const qint64 v = run.toLongLong(&ok);
    if (!run.isEmpty() && ok && v <= 2147483647LL) {
        p.value = v;
        p.width = int(run.size());
    }
    return p;
}

QString join(const NumberParts& p, qint64 value)
{
    return p.lead + QString::number(value).rightJustified(p.width, QLatin1Char('0'));
}

const QString kSeriesWhere =
    QStringLiteral(" WHERE SUCID = :SUCID AND CODCOMP = :CODCOMP AND CODPREFIJO = :CODPREFIJO");

void bindSeries(db::Query& q, int sucid, const QString& tipo, const QString& prefijo)
{
    q.bind(QStringLiteral("SUCID"), sucid)
        .bind(QStringLiteral("CODCOMP"), tipo)
        .bind(QStringLiteral("CODPREFIJO"), prefijo);
}

// Identifiers come from the program, but they are checked before they reach a statement.
bool isIdentifier(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(s).hasMatch();
}

}  // namespace

QString DocumentNumbering::Consecutivo(const QString& numero)
{
    const NumberParts p = split(numero);
    return join(p, p.value + 1);
}

QString DocumentNumbering::Consecutivoneg(const QString& numero)
{
    const NumberParts p = split(numero);
    return join(p, std::max<qint64>(p.value - 1, 0));
}

QString DocumentNumbering::ReversarConsecutivo(const QString& numero)
{
    // the preceding number; a run of zeros stays zeros of the same width
    return Consecutivoneg(numero);
}

QString DocumentNumbering::seriesPrefix(const QString& prefijo)
{
    if (GlobalC().gmoduloactivo == QLatin1String("CONTABILIDAD") && GlobalC().gconsxtipo) return QStringLiteral("00");
    return prefijo;
}

QString DocumentNumbering::consec(const QString& tipo, const QString& prefijo)
{
    const QString pref = seriesPrefix(prefijo);
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Query q(c, QStringLiteral("SELECT CONSECUTIVO FROM CONSECUTIVO") + kSeriesWhere);
    bindSeries(q, GlobalC().gsucursal, tipo, pref);
    q.open();
    const QString last = q.eof() ? QString() : q.field(0).asString();
    if (!last.isEmpty()) return Consecutivo(last);
    try {
        db::Query ins(c, q.eof() ? QStringLiteral("INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) "
                                                  "VALUES (:SUCID, :CODCOMP, :CODPREFIJO, '000')")
                                 : QStringLiteral("UPDATE CONSECUTIVO SET CONSECUTIVO = '000'") + kSeriesWhere);
        bindSeries(ins, GlobalC().gsucursal, tipo, pref);
        if (!Lib().ExecSQLConReintentos(ins, 10)) return {};
    } catch (const db::DbError&) {
        return {};
    }
    return QStringLiteral("001");
}

QString DocumentNumbering::TomarConsecutivo(const QString& tipo, const QString& prefijo, db::Transaction& tr)
{
    return takeNumber(DatosCAux().IBCBDActual, tr, GlobalC().gsucursal, tipo, seriesPrefix(prefijo));
}

namespace {

enum class SeriesLock { Held, Missing, Busy };

// Locks the series row: the update of a row to itself takes its lock, and a posting of the
// same series running elsewhere makes this one wait and retry.
SeriesLock lockSeries(db::Connection& c, db::Transaction& tr, int sucid, const QString& tipo, const QString& pref)
{
    db::Query lock(c, QStringLiteral("UPDATE CONSECUTIVO SET CONSECUTIVO = CONSECUTIVO") + kSeriesWhere, &tr);
    bindSeries(lock, sucid, tipo, pref);
    if (!Lib().ExecSQLConReintentos(lock, 10)) return SeriesLock::Busy;
    return lock.rowsAffected() == 0 ? SeriesLock::Missing : SeriesLock::Held;
}

QString readSeries(db::Connection& c, db::Transaction& tr, int sucid, const QString& tipo, const QString& pref)
{
    db::Query read(c, QStringLiteral("SELECT CONSECUTIVO FROM CONSECUTIVO") + kSeriesWhere, &tr);
    bindSeries(read, sucid, tipo, pref);
    read.open();
    return read.field(0).asString();
}

bool writeSeries(db::Connection& c, db::Transaction& tr, int sucid, const QString& tipo, const QString& pref,
                 const QString& value)
{
    db::Query upd(c, QStringLiteral("UPDATE CONSECUTIVO SET CONSECUTIVO = :NUEVO") + kSeriesWhere, &tr);
    bindSeries(upd, sucid, tipo, pref);
    upd.bind(QStringLiteral("NUEVO"), value);
    return Lib().ExecSQLConReintentos(upd, 10);
}

bool digitsOnly(const QString& s)
{
    if (s.isEmpty() || s.size() > 18) return false;
    for (QChar ch : s)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

int DocumentNumbering::compararNumeros(const QString& a, const QString& b)
{
    const QString x = a.trimmed(), y = b.trimmed();
    if (digitsOnly(x) && digitsOnly(y)) {
        const qulonglong m = x.toULongLong(), n = y.toULongLong();
        return m < n ? -1 : (m > n ? 1 : 0);
    }
    const int c = QString::compare(x, y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool DocumentNumbering::alcanzarNumero(db::Connection& c, db::Transaction& tr, int sucid, const QString& tipo,
                                       const QString& pref, const QString& numero)
{
    switch (lockSeries(c, tr, sucid, tipo, pref)) {
    case SeriesLock::Busy: return false;
    case SeriesLock::Missing: {
        // a simultaneous first use elsewhere meets the primary key and the save is refused
        db::Query ins(c, QStringLiteral("INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) "
                                        "VALUES (:SUCID, :CODCOMP, :CODPREFIJO, :NUEVO)"),
                      &tr);
        bindSeries(ins, sucid, tipo, pref);
        ins.bind(QStringLiteral("NUEVO"), numero.trimmed());
        return Lib().ExecSQLConReintentos(ins, 10);
    }
    case SeriesLock::Held: break;
    }
    const QString next = Consecutivo(readSeries(c, tr, sucid, tipo, pref));
    if (compararNumeros(next, numero) > 0) return true;
    return writeSeries(c, tr, sucid, tipo, pref, numero.trimmed());
}

bool DocumentNumbering::devolverNumero(db::Connection& c, db::Transaction& tr, int sucid, const QString& tipo,
                                       const QString& pref, const QString& numero)
{
    switch (lockSeries(c, tr, sucid, tipo, pref)) {
    case SeriesLock::Busy: return false;
    case SeriesLock::Missing: return true;
    case SeriesLock::Held: break;
    }
    const QString last = readSeries(c, tr, sucid, tipo, pref).trimmed();
    if (compararNumeros(last, numero) != 0) return true;
    return writeSeries(c, tr, sucid, tipo, pref, Consecutivoneg(last));
}

QString DocumentNumbering::takeNumber(db::Connection& c, db::Transaction& tr, int sucid, const QString& tipo,
                                      const QString& pref)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        const SeriesLock lock = lockSeries(c, tr, sucid, tipo, pref);
        if (lock == SeriesLock::Busy) return {};
        if (lock == SeriesLock::Missing) {
            // first use of the series; a simultaneous first use elsewhere meets the unique key
            db::Query ins(c, QStringLiteral("INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) "
                                            "VALUES (:SUCID, :CODCOMP, :CODPREFIJO, '000')"),
                          &tr);
            bindSeries(ins, sucid, tipo, pref);
            try {
                if (!Lib().ExecSQLConReintentos(ins, 10)) return {};
            } catch (const db::DbError& e) {
                if (!e.contains(QStringLiteral("UNIQUE")) && !e.contains(QStringLiteral("PRIMARY"))) throw;
                Lib().pausaReintento();
                continue;
            }
        }
        const QString next = Consecutivo(readSeries(c, tr, sucid, tipo, pref));
        if (!writeSeries(c, tr, sucid, tipo, pref, next)) return {};
        return next;
    }
    return {};
}

QString DocumentNumbering::maxconsecutivo(const QString& sucid, const QString& tipo, const QString& prefijo)
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CONSECUTIVO FROM CONSECUTIVO") + kSeriesWhere);
    bindSeries(q, sucid.toInt(), tipo, prefijo);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

namespace {
QString maxHealthInvoice(const QString& sucid, const QString& tipo, const QString& prefijo, bool allBranches)
{
    QString sql = QStringLiteral("SELECT NUMERO FROM FACTSER WHERE CODCOMP = :CODCOMP AND CODPREFIJO = :CODPREFIJO");
    if (!allBranches) sql += QStringLiteral(" AND SUCID = :SUCID");
    db::Query q(DatosCAux().IBCBDActual, sql);
    q.bind(QStringLiteral("CODCOMP"), tipo).bind(QStringLiteral("CODPREFIJO"), prefijo);
    if (!allBranches) q.bind(QStringLiteral("SUCID"), sucid.toInt());
    qint64 best = 0;
    bool any = false;
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    q.forEach([&](const db::Row& r) {
        const QString n = r[0].asString().trimmed();
        if (digits.match(n).hasMatch()) {
            best = std::max(best, n.toLongLong());
            any = true;
        }
        return true;
    });
    return any ? QString::number(best + 1) : QStringLiteral("1");
}
}  // namespace

QString DocumentNumbering::maxconsec(const QString& sucid, const QString& tipo, const QString& prefijo)
{
    return maxHealthInvoice(sucid, tipo, prefijo, false);
}

QString DocumentNumbering::maxconsecunico(const QString& tipo, const QString& prefijo)
{
    return maxHealthInvoice(QString(), tipo, prefijo, true);
}

void DocumentNumbering::ActualizaGenerador(const QString& generador, const QString& campo, const QString& tabla)
{
    try {
        if (!isIdentifier(generador) || !isIdentifier(campo) || !isIdentifier(tabla)) return;
        db::Connection& c = DatosCAux().IBCBDActual;
        db::Query idx(c, QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = :T"));
        if (idx.bind(QStringLiteral("T"), tabla.toUpper()).open().field(0).asInteger() == 0) return;
        db::Query mx(c, QStringLiteral("SELECT MAX(CAST(%1 AS INTEGER)) FROM %2").arg(campo, tabla));
        const qint64 top = mx.open().field(0).asLargeInt();
        db::Query set(c, QStringLiteral("SET GENERATOR %1 TO %2").arg(generador).arg(top));
        set.setParamCheck(false);
        set.exec();
    } catch (const std::exception&) {
        // a realignment that cannot be done leaves the generator as it was
    }
}

void DocumentNumbering::Recalcula_Consecutivo_Ruta(int zonaId, int terId)
{
    if (!GlobalC().gServPub) return;
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Query pos(c, QStringLiteral("SELECT CONSRUTA FROM TERCEROS WHERE TERID = :TERID"));
    const QString start = pos.bind(QStringLiteral("TERID"), terId).open().field(0).asString();
    if (start.isEmpty()) return;
    // the whole route moves at once or not at all
    db::UnitOfWork uow(c, QStringLiteral("RUTA"));
    Recalcula_Consecutivo_Ruta(zonaId, terId, start, uow.transaction());
    uow.commit();
}

void DocumentNumbering::Recalcula_Consecutivo_Ruta(int zonaId, int terId, const QString& posicion, db::Transaction& tr)
{
    if (!GlobalC().gServPub || posicion.isEmpty()) return;
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Query later(c, QStringLiteral("SELECT TERID FROM TERCEROS WHERE ZONA1 = :ZONA AND CONSRUTA >= :POS "
                                      "AND TERID <> :TERID ORDER BY CONSRUTA"),
                    &tr);
    later.bind(QStringLiteral("ZONA"), zonaId).bind(QStringLiteral("POS"), posicion).bind(QStringLiteral("TERID"), terId);
    later.open();
    std::vector<db::Value> siguientes;  // read whole before any of them moves
    for (; !later.eof(); later.next()) siguientes.push_back(later.field(0));
    QString position = posicion;
    for (const db::Value& terid : siguientes) {
        position = Consecutivo(position);
        db::Query upd(c, QStringLiteral("UPDATE TERCEROS SET CONSRUTA = :POS WHERE TERID = :TERID"), &tr);
        upd.bind(QStringLiteral("POS"), position).bind(QStringLiteral("TERID"), terid);
        if (!Lib().ExecSQLConReintentos(upd, 10))
            throw db::DbError(QStringLiteral("No se pudo renumerar la ruta: los terceros están bloqueados"));
    }
}

}  // namespace qor
