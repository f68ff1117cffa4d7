#include "accounting/voucher_records.h"

#include "accounting/datos_c.h"
#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor::comprobantes {

namespace {

constexpr int kIntentos = 10;
const QString kModificado = QStringLiteral("Los datos han sido modificados por otro usuario");

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

void auditar(const QString& texto)
{
    AuditLog::AddLog(QStringLiteral("000"), texto);
}

Guardado rechazado(const Rechazo& r)
{
    ui::dialogs().warning(r.mensaje);
    return {r, 0};
}

// One save, written whole or not at all on the company database: in the caller's open work
// transaction, else in one of its own rolled back unless committed.
class Unidad : public db::UnitOfWork {
public:
    Unidad() : db::UnitOfWork(empresa(), QStringLiteral("COMPROBANTE")) {}
    db::Transaction& tr() { return transaction(); }
};

// Runs a statement with retries on lock conflicts; false when it stays locked.
bool ejecutar(db::Query& q)
{
    return Lib().ExecSQLConReintentos(q, kIntentos);
}

// The series a voucher's number belongs to: prefix "00" when vouchers are numbered per type.
QString prefijoSerie(const QString& prefijo)
{
    return GlobalC().gconsxtipo ? QStringLiteral("00") : prefijo.trimmed();
}

struct Identidad {
    QString tipo, prefijo, numero;
    int sucid = 0;
    bool asentado = false;
    QString periodo;
    QDate fecha;  // invalid when the voucher has none
};

const QString kCabecera = QStringLiteral("SELECT CODCOMP, CODPREFIJO, NUMERO, SUCID, FECASENT, PERIODO, FECHA FROM MOVI "
                                         "WHERE MOVID = :MOVID");

Identidad leerIdentidad(const db::Query& q)
{
    Identidad id{q.field(0).asString().trimmed(), q.field(1).asString().trimmed(), q.field(2).asString().trimmed(),
                 q.field(3).asInteger(), !q.field(4).isNull()};
    id.periodo = q.field(5).asString().trimmed();
    if (!q.field(6).isNull()) id.fecha = q.field(6).asDate();
    return id;
}

std::optional<Identidad> identidad(int movid)
{
    db::Query q(empresa(), kCabecera);
    q.bind(QStringLiteral("MOVID"), movid).open();
    if (q.eof()) return std::nullopt;
    return leerIdentidad(q);
}

// Why the header or the lines of voucher `movid` may not be written now, shown as a warning.
std::optional<QString> negada(const Identidad& id, Escritura e)
{
    std::optional<QString> r = escrituraNegada(id.asentado, id.periodo, id.fecha, e);
    if (r) ui::dialogs().warning(*r);
    return r;
}

// Locks the header row of voucher `movid` in `tr` until the transaction ends (retried while
// another user holds it, as a posting does from its first statement), so that no posting or
// reversal slips in between this test and the write, and reads it. The voucher as read, or
// the refusal already shown: missing, held by another user, or not writable (negada).
std::variant<QString, Identidad> bloquear(int movid, db::Transaction& tr, Escritura e)
{
    db::Query q(empresa(), kCabecera + QStringLiteral(" WITH LOCK"), &tr);
    q.bind(QStringLiteral("MOVID"), movid);
    if (!ejecutar(q)) {
        const QString texto = QStringLiteral("El Comprobante está siendo modificado o asentado por otro usuario. "
                                             "Intente de nuevo.");
        ui::dialogs().warning(texto);
        return texto;
    }
    if (q.eof()) {
        ui::dialogs().warning(kModificado);
        return kModificado;
    }
    const Identidad id = leerIdentidad(q);
    if (const std::optional<QString> r = negada(id, e)) return *r;
    return id;
}

QString codigoCuenta(int pucid)
{
    return RecordWriter::Lockup(QString::number(pucid), QStringLiteral("PLANCUENTAS"), QStringLiteral("PUCID"),
                                QStringLiteral("CODIGO"))
        .trimmed();
}

// The user script run after a line was written; when one ran, the header's totals are stored
// again (the script may have changed the lines).
void eventoLinea(int movid, int dmvid)
{
    TGlobalC& g = GlobalC();
    g.gFsPar1 = QString::number(movid);
    g.gFsPar2 = QString::number(dmvid);
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_DECOM"))) DatosC().ActualizarDBCR(QString::number(movid));
}

}  // namespace

// --- Header --------------------------------------------------------------------------------

EncabezadoInicial encabezadoNuevo()
{
    TGlobalC& g = GlobalC();
    EncabezadoInicial e;
    e.tipo = QStringLiteral("CC");
    e.prefijo = g.gPrefSist.trimmed().isEmpty() ? QStringLiteral("00") : g.gPrefSist.trimmed();
    e.periodo = g.gperiodo;
    e.sucid = g.gsucursal;
    e.areadid = RecordWriter::Lockup(QStringLiteral("00"), QStringLiteral("AREAD"), QStringLiteral("CODAREAD"),
                                     QStringLiteral("AREADID"))
                    .toInt();
    e.usuario = g.gnomusuario;
    return e;
}

Guardado guardarEncabezado(const Encabezado& e, int movid)
{
    TGlobalC& g = GlobalC();
    // a posted voucher says so before its new values are looked at
    if (const std::optional<Identidad> actual = e.nuevo ? std::nullopt : identidad(movid)) {
        if (const std::optional<QString> r = negada(*actual, Escritura::Grabar))
            return {Rechazo{*r, QStringLiteral("EdFecha")}, 0};
    }
    auto r = validarEncabezado(e);
    if (auto* x = std::get_if<Rechazo>(&r)) return rechazado(*x);
    const EncabezadoValido& v = std::get<EncabezadoValido>(r);
    if (!v.avisoNiif.isEmpty()) ui::dialogs().information(v.avisoNiif);
    const QString tipo = e.tipo.trimmed(), prefijo = e.prefijo.trimmed(), numero = e.numero.trimmed();
    // the values a header's insert and its rewrite both store
    const auto datos = [&](db::Query& q) {
        q.bind(QStringLiteral("CODCOMP"), tipo)
            .bind(QStringLiteral("CODPREFIJO"), prefijo)
            .bind(QStringLiteral("NUMERO"), numero)
            .bind(QStringLiteral("FECHA"), QDateTime(v.fecha, QTime(0, 0)))
            .bind(QStringLiteral("PERIODO"), v.periodo)
            .bind(QStringLiteral("AREADID"), v.areadid)
            .bind(QStringLiteral("OBS"), v.obs);
    };

    if (e.nuevo) {
        try {
            Unidad u;
            db::Query ins(empresa(),
                          QStringLiteral("INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, AREADID, OBS, SUCID, "
                                         "TOTDB, TOTCR, TOTDBNIIF, TOTCRNIIF, DIFERENCIA, DIFERENCIANIIF, USUARIO) "
                                         "VALUES (:CODCOMP, :CODPREFIJO, :NUMERO, :FECHA, :PERIODO, :AREADID, :OBS, :SUCID, "
                                         "0, 0, 0, 0, 0, 0, :USUARIO) RETURNING MOVID"),
                          &u.tr());
            datos(ins);
            ins.bind(QStringLiteral("SUCID"), g.gsucursal)
                .bind(QStringLiteral("USUARIO"), g.gnomusuario.left(10));
            if (!ejecutar(ins)) {
                ui::dialogs().warning(QStringLiteral("Advertencia al Insertar. Otro usuario tiene bloqueado el registro; no se "
                                                     "pudo insertar. Intente de nuevo."));
                return {Rechazo{QString(), QStringLiteral("EdCampo1")}, 0};
            }
            const int id = ins.field(0).asInteger();
            // the series is read and moved under its row's lock, in the same unit as the voucher
            if (!DocumentNumbering::alcanzarNumero(empresa(), u.tr(), g.gsucursal, tipo, prefijoSerie(prefijo), numero)) {
                ui::dialogs().warning(QStringLiteral("El consecutivo de %1 %2 está bloqueado por otro usuario. Intente de nuevo.")
                                          .arg(tipo, prefijoSerie(prefijo)));
                return {Rechazo{QString(), QStringLiteral("EdCampo1")}, 0};
            }
            u.commit();
            auditar(QStringLiteral("Inserta Comprobante No. ") + numero);
            g.geninsert = true;
            return {std::nullopt, id};
        } catch (const db::DbError& err) {
            avisarErrorAlInsertar(err);
            return {Rechazo{QString(), QStringLiteral("EdCampo1")}, 0};
        }
    }

    try {
        Unidad u;
        // the voucher as it is: a posted one, or one of a locked period, keeps its header
        const auto leido = bloquear(movid, u.tr(), Escritura::Grabar);
        if (const QString* r = std::get_if<QString>(&leido)) return {Rechazo{*r, QStringLiteral("EdFecha")}, 0};
        const Identidad* antes = &std::get<Identidad>(leido);
        db::Query upd(empresa(),
                      QStringLiteral("UPDATE MOVI SET CODCOMP = :CODCOMP, CODPREFIJO = :CODPREFIJO, NUMERO = :NUMERO, "
                                     "FECHA = :FECHA, PERIODO = :PERIODO, AREADID = :AREADID, OBS = :OBS WHERE MOVID = :MOVID"),
                      &u.tr());
        datos(upd);
        upd.bind(QStringLiteral("MOVID"), movid);
        if (!ejecutar(upd) || upd.rowsAffected() != 1) {
            ui::dialogs().warning(kModificado);
            return {Rechazo{kModificado, QStringLiteral("EdCampo1")}, 0};
        }
        u.commit();
        if (antes->tipo != tipo)
            auditar(QStringLiteral("Cambia Tipo del Comprobante No. ") + antes->numero + QStringLiteral(" de ") + antes->tipo +
                    QStringLiteral(" a ") + tipo);
        if (antes->prefijo != prefijo)
            auditar(QStringLiteral("Cambia Prefijo del Comprobante No. ") + antes->numero + QStringLiteral(" de ") +
                    antes->prefijo + QStringLiteral(" a ") + prefijo);
        if (antes->numero != numero)
            auditar(QStringLiteral("Cambia Número del Comprobante de ") + antes->numero + QStringLiteral(" a ") + numero);
        return {std::nullopt, movid};
    } catch (const db::DbError& err) {
        if (err.isUniqueViolation()) ui::dialogs().warning(QStringLiteral("Advertencia al Grabar.  Registro ya Existente."));
        else ui::dialogs().warning(kModificado);
        return {Rechazo{kModificado, QStringLiteral("EdCampo1")}, 0};
    }
}

bool empezarEdicion(int movid)
{
    const std::optional<Identidad> id = identidad(movid);
    if (!id || id->asentado) return false;
    auditar(QStringLiteral("Edita Comprobante No. ") + id->numero);
    return true;
}

bool borrarEncabezado(int movid)
{
    const std::optional<Identidad> id = identidad(movid);
    // the balances follow the posted lines: a posted voucher goes only through its reversal
    if (!id || negada(*id, Escritura::Eliminar)) return false;
    if (!ui::dialogs().confirm(QStringLiteral("Eliminar Comprobante"))) return false;
    const QString noBorra = QStringLiteral("Comprobante no se puede Eliminar. Posiblemente otro usuario lo tenga Abierto!!!");
    try {
        Unidad u;
        // posted meanwhile elsewhere: tested again under the row's lock
        if (std::holds_alternative<QString>(bloquear(movid, u.tr(), Escritura::Eliminar))) return false;
        db::Query del(empresa(), QStringLiteral("DELETE FROM MOVI WHERE MOVID = :MOVID"), &u.tr());
        for (const char* tabla : {"DEMOVI", "MOVINOTA", "MOVISELF"}) {
            db::Query q(empresa(), QStringLiteral("DELETE FROM %1 WHERE MOVID = :MOVID").arg(QLatin1String(tabla)), &u.tr());
            q.bind(QStringLiteral("MOVID"), movid);
            if (!ejecutar(q)) {
                ui::dialogs().warning(noBorra);
                return false;
            }
        }
        del.bind(QStringLiteral("MOVID"), movid);
        if (!ejecutar(del) || del.rowsAffected() != 1 ||
            !DocumentNumbering::devolverNumero(empresa(), u.tr(), id->sucid, id->tipo, prefijoSerie(id->prefijo), id->numero)) {
            ui::dialogs().warning(noBorra);
            return false;
        }
        u.commit();
    } catch (const db::DbError&) {
        ui::dialogs().warning(noBorra);
        return false;
    }
    auditar(QStringLiteral("Borrar Comprobante de Contabilidad No. ") + id->tipo + id->prefijo + id->numero);
    return true;
}

// --- Lines ---------------------------------------------------------------------------------

LineaPropuesta lineaNueva(int movid, std::optional<int> actual)
{
    LineaPropuesta p;
    db::Query h(empresa(), QStringLiteral("SELECT OBS, CODCOMP, CODPREFIJO, NUMERO, DIFERENCIA, DIFERENCIANIIF FROM MOVI "
                                          "WHERE MOVID = :MOVID"));
    h.bind(QStringLiteral("MOVID"), movid).open();
    if (h.eof()) return p;
    p.valores = lineaQueCuadra(h.field(4).asFloat(), h.field(5).asFloat());
    p.obs = h.field(0).asString().trimmed();
    p.tipdocum = h.field(1).asString().trimmed();
    p.nrodocum = h.field(2).asString().trimmed() + h.field(3).asString().trimmed();
    if (actual) {
        db::Query l(empresa(), QStringLiteral("SELECT OBSTRA, TIPDOCUM, NRODOCUM FROM DEMOVI WHERE DMVID = :DMVID"));
        l.bind(QStringLiteral("DMVID"), *actual).open();
        if (!l.eof()) {
            if (!l.field(0).asString().trimmed().isEmpty()) p.obs = l.field(0).asString().trimmed();
            if (!l.field(2).asString().trimmed().isEmpty()) {
                p.tipdocum = l.field(1).asString();
                p.nrodocum = l.field(2).asString();
            }
        }
    }
    p.obs.remove(QLatin1Char('\t'));
    return p;
}

Guardado guardarLinea(int movid, const Linea& l, int dmvid, const QString& bancoCheque)
{
    auto r = validarLinea(l);
    if (auto* x = std::get_if<Rechazo>(&r)) return rechazado(*x);
    const LineaValida& v = std::get<LineaValida>(r);
    const bool nueva = dmvid == 0;
    const auto numero = [](const QString& s) { return s.trimmed().isEmpty() ? db::Value() : db::Value(s.trimmed().toDouble()); };
    int id = dmvid;
    try {
        Unidad u;
        // a posted voucher, or one of a locked period, keeps its lines
        const auto leido = bloquear(movid, u.tr(), Escritura::Grabar);
        if (const QString* r = std::get_if<QString>(&leido)) return {Rechazo{*r, QStringLiteral("EdCodCta")}, 0};
        const QString columnas = QStringLiteral(
            "PUCID = :PUCID, TIPOCD = :TIPOCD, TERID = :TERID, VALORTRA = :VALORTRA, VALORTRANIIF = :VALORTRANIIF, "
            "OBSTRA = :OBSTRA, TIPDOCUM = :TIPDOCUM, NRODOCUM = :NRODOCUM, NROCONTROL = :NROCONTROL, CENID = :CENID, "
            "FUENTERECID = :FUENTERECID, AREADID = :AREADID, BASERET = :BASERET, PORCRET = :PORCRET, PORIVA = :PORIVA, "
            "TIPOICA2ID = :TIPOICA2ID, TIPOCREEID = :TIPOCREEID, CONDCREE = :CONDCREE, ACTPRODID = :ACTPRODID, "
            "IVAEXO = :IVAEXO, CONCDIANID = :CONCDIANID, BSINIVA = :BSINIVA, BASEGASTO = :BASEGASTO, "
            "BASECALIVA = :BASECALIVA, FECHACOMP = :FECHACOMP, COMPRETEN = :COMPRETEN");
        db::Query q(empresa(), &u.tr());
        if (nueva) {
            // a new line gets the columns of the assignment list, in the same order
            QStringList cols, marcas;
            for (const QString& par : columnas.split(QStringLiteral(", "))) {
                cols << par.section(QLatin1Char(' '), 0, 0);
                marcas << par.section(QLatin1Char(' '), 2, 2);
            }
            q.setSql(QStringLiteral("INSERT INTO DEMOVI (MOVID, %1) VALUES (:MOVID, %2) RETURNING DMVID")
                         .arg(cols.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
        } else {
            q.setSql(QStringLiteral("UPDATE DEMOVI SET %1 WHERE DMVID = :DMVID AND MOVID = :MOVID").arg(columnas));
            q.bind(QStringLiteral("DMVID"), dmvid);
        }
        const db::Value cenid = v.cenid
                                    ? db::Value(*v.cenid)
                                    : db::Value(RecordWriter::Lockup(QStringLiteral("00"), QStringLiteral("CENTROS"),
                                                                     QStringLiteral("NRO"), QStringLiteral("CENID"))
                                                    .toInt());
        q.bind(QStringLiteral("MOVID"), movid)
            .bind(QStringLiteral("PUCID"), v.pucid)
            .bind(QStringLiteral("TIPOCD"), l.tipocd.trimmed().toUpper())
            .bind(QStringLiteral("TERID"), v.terid)
            .bind(QStringLiteral("VALORTRA"), l.valor)
            .bind(QStringLiteral("VALORTRANIIF"), l.valorNiif)
            .bind(QStringLiteral("OBSTRA"), v.obs)
            .bind(QStringLiteral("TIPDOCUM"), l.tipdocum.trimmed())
            .bind(QStringLiteral("NRODOCUM"), l.nrodocum.trimmed())
            .bind(QStringLiteral("NROCONTROL"), l.nrocontrol.trimmed())
            .bind(QStringLiteral("CENID"), cenid)
            .bind(QStringLiteral("FUENTERECID"), v.fuenterecid)
            .bind(QStringLiteral("AREADID"), v.areadid)
            .bind(QStringLiteral("BASERET"), numero(l.base))
            .bind(QStringLiteral("PORCRET"), numero(l.porcentaje))
            .bind(QStringLiteral("PORIVA"), numero(l.porcentajeIva))
            .bind(QStringLiteral("TIPOICA2ID"), v.tipoica2id)
            .bind(QStringLiteral("TIPOCREEID"), v.tipocreeid)
            .bind(QStringLiteral("CONDCREE"), v.condcree)
            .bind(QStringLiteral("ACTPRODID"), v.actprodid)
            .bind(QStringLiteral("IVAEXO"), v.ivaexo)
            .bind(QStringLiteral("CONCDIANID"), v.concdianid)
            .bind(QStringLiteral("BSINIVA"), v.bsiniva)
            .bind(QStringLiteral("BASEGASTO"), v.baseGasto)
            .bind(QStringLiteral("BASECALIVA"), v.baseIva)
            .bind(QStringLiteral("FECHACOMP"), v.fechaComp)
            .bind(QStringLiteral("COMPRETEN"), v.compReten);
        if (!ejecutar(q) || (!nueva && q.rowsAffected() != 1)) {
            ui::dialogs().warning(kModificado);
            return {Rechazo{kModificado, QStringLiteral("EdCodCta")}, 0};
        }
        if (nueva) id = q.field(0).asInteger();
        if (nueva && !bancoCheque.trimmed().isEmpty()) {
            db::Query cheque(empresa(), QStringLiteral("UPDATE BANCO SET CONSECHEQ = :NUMERO WHERE BCOID = :BCOID"), &u.tr());
            cheque.bind(QStringLiteral("NUMERO"), l.nrodocum.trimmed()).bind(QStringLiteral("BCOID"), bancoCheque.trimmed().toInt());
            if (!ejecutar(cheque)) {
                ui::dialogs().warning(kModificado);
                return {Rechazo{kModificado, QStringLiteral("EdCodCta")}, 0};
            }
        }
        DatosC().ActualizarDBCR(QString::number(movid), &u.tr());
        u.commit();
    } catch (const db::DbError& err) {
        if (nueva) avisarErrorAlInsertar(err);
        else ui::dialogs().warning(kModificado);
        return {Rechazo{QString(), QStringLiteral("EdCodCta")}, 0};
    }
    auditar((nueva ? QStringLiteral("Inserta Asiento No. ") : QStringLiteral("Edita Asiento No. ")) + v.codigoCuenta);
    eventoLinea(movid, id);
    return {std::nullopt, id};
}

bool borrarLinea(int dmvid)
{
    db::Query l(empresa(), QStringLiteral("SELECT MOVID, PUCID FROM DEMOVI WHERE DMVID = :DMVID"));
    l.bind(QStringLiteral("DMVID"), dmvid).open();
    if (l.eof()) return false;
    const int movid = l.field(0).asInteger();
    const QString codigo = codigoCuenta(l.field(1).asInteger());
    const std::optional<Identidad> id = identidad(movid);
    if (!id || negada(*id, Escritura::Grabar)) return false;
    if (!ui::dialogs().confirm(QStringLiteral("Eliminar Asiento"))) return false;
    try {
        Unidad u;
        if (std::holds_alternative<QString>(bloquear(movid, u.tr(), Escritura::Grabar))) return false;
        db::Query del(empresa(), QStringLiteral("DELETE FROM DEMOVI WHERE DMVID = :DMVID"), &u.tr());
        del.bind(QStringLiteral("DMVID"), dmvid);
        if (!ejecutar(del) || del.rowsAffected() != 1) {
            ui::dialogs().warning(kModificado);
            return false;
        }
        DatosC().ActualizarDBCR(QString::number(movid), &u.tr());
        u.commit();
    } catch (const db::DbError&) {
        ui::dialogs().warning(kModificado);
        return false;
    }
    auditar(QStringLiteral("Borrar Asiento No. ") + codigo);
    return true;
}

// --- Internal note numbers -----------------------------------------------------------------

Guardado guardarNota(int movid, const QString& nronota, int terid, int movinotaid)
{
    const db::Value propia = movinotaid ? db::Value(movinotaid) : db::Value();
    if (const std::optional<Rechazo> r = validarNota(nronota, propia)) return rechazado(*r);
    const QString numero = nronota.trimmed();
    int id = movinotaid;
    try {
        Unidad u;
        db::Query q(empresa(), &u.tr());
        if (movinotaid == 0) {
            q.setSql(QStringLiteral("INSERT INTO MOVINOTA (MOVID, NRONOTA, TERID) VALUES (:MOVID, :NRONOTA, :TERID) "
                                    "RETURNING MOVINOTAID"));
        } else {
            q.setSql(QStringLiteral("UPDATE MOVINOTA SET MOVID = :MOVID, NRONOTA = :NRONOTA, TERID = :TERID "
                                    "WHERE MOVINOTAID = :ID"));
            q.bind(QStringLiteral("ID"), movinotaid);
        }
        q.bind(QStringLiteral("MOVID"), movid).bind(QStringLiteral("NRONOTA"), numero).bind(QStringLiteral("TERID"), terid);
        if (!ejecutar(q) || (movinotaid != 0 && q.rowsAffected() != 1)) {
            ui::dialogs().warning(kModificado);
            return {Rechazo{kModificado, QStringLiteral("EdCampo1")}, 0};
        }
        if (movinotaid == 0) id = q.field(0).asInteger();
        u.commit();
    } catch (const db::DbError& err) {
        // the unique index stands behind the check when two users save the same number at once
        const QString texto = err.contains(QStringLiteral("UNIQUE")) ? QStringLiteral("El Número de la Nota Interna ya Existe")
                                                                     : kModificado;
        ui::dialogs().warning(texto);
        return {Rechazo{texto, QStringLiteral("EdCampo1")}, 0};
    }
    auditar(QStringLiteral("Edita Nota Interna . ") + numero);
    return {std::nullopt, id};
}

bool borrarNota(int movinotaid)
{
    db::Query n(empresa(), QStringLiteral("SELECT NRONOTA FROM MOVINOTA WHERE MOVINOTAID = :ID"));
    n.bind(QStringLiteral("ID"), movinotaid).open();
    if (n.eof()) return false;
    const QString numero = n.field(0).asString().trimmed();
    if (!ui::dialogs().confirm(QStringLiteral("Eliminar Nro Nota Interna!"))) return false;
    auditar(QStringLiteral("Borrar Nro Nota Interna. ") + numero);
    const QString aviso = QStringLiteral("Advertencia al Borrar la Nota. No se puede Eliminar!!!");
    try {
        Unidad u;
        db::Query del(empresa(), QStringLiteral("DELETE FROM MOVINOTA WHERE MOVINOTAID = :ID"), &u.tr());
        del.bind(QStringLiteral("ID"), movinotaid);
        if (!ejecutar(del) || del.rowsAffected() != 1) {
            ui::dialogs().warning(aviso);
            return false;
        }
        u.commit();
    } catch (const db::DbError&) {
        ui::dialogs().warning(aviso);
        return false;
    }
    return true;
}

}  // namespace qor::comprobantes
