#include "accounting/account_extension.h"

#include <QLocale>

#include "accounting/account_codes.h"
#include "core/lib/lib.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;

// The first column of the first row of a one-parameter statement (NULL when none).
db::Value primero(db::Connection& c, const QString& sql, const QString& valor)
{
    db::Query q(c, sql);
    q.bind(QStringLiteral("V"), valor).open();
    return q.isEmpty() ? db::Value() : q.field(0);
}

db::Value cuentaPorCodigo(db::Connection& c, const QString& codigo)
{
    return primero(c, QStringLiteral("SELECT PUCID FROM PLANCUENTAS WHERE CODIGO = :V"), codigo);
}

// A depreciation account: it must exist, be auxiliary and not be the account itself.
std::optional<RechazoCuenta> cuentaDepreciacion(db::Connection& c, const QString& texto, const QString& codigo,
                                                CampoPlan campo, const QString& noExiste, const QString& noAuxiliar,
                                                const QString& noValida, db::Value& destino)
{
    if (texto.isEmpty()) return std::nullopt;
    destino = cuentaPorCodigo(c, texto);
    if (destino.isNull()) return RechazoCuenta{noExiste, campo, true};
    if (!cuentas::esAuxiliar(texto)) return RechazoCuenta{noAuxiliar, campo, true};
    if (texto == codigo) return RechazoCuenta{noValida, campo, true};
    return std::nullopt;
}

// A code that must exist in a table when typed: its key, or the refusal.
std::optional<RechazoCuenta> clave(db::Connection& c, const QString& texto, const QString& sql, const QString& mensaje,
                                   CampoPlan campo, db::Value& destino)
{
    destino = db::Value();
    if (texto.isEmpty()) return std::nullopt;
    destino = primero(c, sql, texto);
    if (destino.isNull()) return RechazoCuenta{mensaje, campo, false};
    return std::nullopt;
}

QString texto(const db::Value& v)
{
    if (v.isNull()) return {};
    if (v.type() == db::Value::Type::Double) return db::formatFloat(v.asFloat());
    return v.asString().trimmed();
}

}  // namespace

std::optional<db::Value> numeroDigitado(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return db::Value();
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    if (!ok) return std::nullopt;
    return db::Value(v);
}

std::variant<ExtensionCuenta, RechazoCuenta> resolverExtension(db::Connection& c, const CamposExtension& f,
                                                               const QString& codigo, bool auxiliar,
                                                               bool manejaAreas)
{
    ExtensionCuenta e;
    auto t = [](const QString& s) { return s.trimmed(); };
    if (auto r = cuentaDepreciacion(c, t(f.depDB), codigo, CampoPlan::DepDB,
                                    QStringLiteral("Cuenta Débito de Depreciación/Amortización NO EXISTE!!!"),
                                    QStringLiteral("Cuenta Débito de Depreciación/Amortización dede ser Auxiliar!!!"),
                                    QStringLiteral("Cuenta Débito de Depreciación/Amortización no valida!!!"), e.depdb))
        return *r;
    const QString sqlCentro = QStringLiteral("SELECT CENID FROM CENTROS WHERE NRO = :V");
    if (auto r = clave(c, t(f.depDBCC), sqlCentro,
                       QStringLiteral("Centro de Costos Cuenta Depreciación/Amortización Débito NO EXISTE!!!"),
                       CampoPlan::DepDBCC, e.depdbcc))
        return *r;
    if (auto r = cuentaDepreciacion(c, t(f.depCR), codigo, CampoPlan::DepCR,
                                    QStringLiteral("Cuenta Crédito de Depreciación/Amortización NO EXISTE!!!"),
                                    QStringLiteral("Cuenta Crédito de Depreciación/Amortización dede ser Auxiliar!!!"),
                                    QStringLiteral("Cuenta Crédito de Depreciación/Amortización no valida!!!"), e.depcr))
        return *r;
    if (auto r = cuentaDepreciacion(c, t(f.ctaCRNiif), codigo, CampoPlan::CtaCRNiif,
                                    QStringLiteral("Cuenta Crédito NIIF de Depreciación/Amortización NO EXISTE!!!"),
                                    QStringLiteral("Cuenta Crédito de Depreciación/Amortización dede ser Auxiliar!!!"),
                                    QStringLiteral("Cuenta Crédito NIIF de Depreciación/Amortización no valida!!!"),
                                    e.depcrniif))
        return *r;
    if (auto r = clave(c, t(f.depCRCC), sqlCentro,
                       QStringLiteral("Centro de Costos Cuenta Depreciación/Amortización Crédito NO EXISTE!!!"),
                       CampoPlan::DepCRCC, e.depcrcc))
        return *r;

    // lives and values: numbers as typed, NULL when empty; checked before anything is written
    const struct {
        const QString& texto;
        db::Value& destino;
        CampoPlan campo;
        const char* nombre;
    } numeros[] = {{f.vidaUtil, e.vidautil, CampoPlan::VidaUtil, "Vida Util Local"},
                   {f.salvaLocal, e.salvlocal, CampoPlan::SalvaLocal, "V. Salvamento Local"},
                   {f.niifVida, e.niifvidautil, CampoPlan::NiifVida, "Vida Util Niif"},
                   {f.salvaNiif, e.salvniif, CampoPlan::SalvaNiif, "Valor Residual NIIF"}};
    for (const auto& n : numeros) {
        const std::optional<db::Value> v = numeroDigitado(n.texto);
        if (!v)
            return RechazoCuenta{QStringLiteral("'%1' no es un valor numérico válido para %2")
                                     .arg(n.texto.trimmed(), QString::fromUtf8(n.nombre)),
                                 n.campo, true};
        n.destino = *v;
    }

    const QString sqlCuenta = QStringLiteral("SELECT PUCID FROM PLANCUENTAS WHERE CODIGO = :V");
    if (auto r = clave(c, t(f.cierreDB), sqlCuenta, QStringLiteral("Cuenta de Cierre Débito NO EXISTE!!!"),
                       CampoPlan::CierreDB, e.cierrecost))
        return *r;
    if (auto r = clave(c, t(f.cierreCR), sqlCuenta, QStringLiteral("Cuenta de Cierre Crédito NO EXISTE!!!"),
                       CampoPlan::CierreCR, e.cierrecr))
        return *r;

    const QString sqlDian = QStringLiteral("SELECT CONCDIANID FROM CONCDIAN WHERE CODIGO = :V");
    if (auxiliar) {
        if (auto r = clave(c, t(f.concDian), sqlDian, QStringLiteral("Concepto DIAN NO EXISTE!!!"), CampoPlan::ConcDian,
                           e.concdianid))
            return *r;
        if (auto r = clave(c, t(f.conceptoNiif), QStringLiteral("SELECT CONCEPTONIIFID FROM CONCEPTONIIF WHERE CODIGO = :V"),
                           QStringLiteral("Concepto NIIF NO EXISTE!!!"), CampoPlan::ConceptoNiif, e.conceptoniifid))
            return *r;
        e.tocaConceptoNiif = true;
    } else if (auto r = clave(c, t(f.concDianMayor), sqlDian, QStringLiteral("Concepto DIAN NO EXISTE!!!"),
                              CampoPlan::ConcDianMayor, e.concdianid)) {
        return *r;
    }
    if (auto r = clave(c, t(f.conceSarlaft), QStringLiteral("SELECT CONCISARLAFTID FROM CONCEPTOSARLAFT WHERE CODIGO = :V"),
                       QStringLiteral("Concepto SARLAFT NO EXISTE!!!"), CampoPlan::ConceSarlaft, e.concisarlaftid))
        return *r;
    if (manejaAreas) {
        if (auto r = clave(c, t(f.area).toUpper(), QStringLiteral("SELECT AREADID FROM AREAD WHERE CODAREAD = :V"),
                           QStringLiteral("Area Administrativa NO EXISTE!!!"), CampoPlan::Area, e.areadid))
            return *r;
    }
    if (auto r = clave(c, t(f.terPago), QStringLiteral("SELECT TERID FROM TERCEROS WHERE NIT = :V"),
                       QStringLiteral("Tercero para Pago NO EXISTE!!!"), CampoPlan::TerPago, e.terpagoid))
        return *r;
    return e;
}

void grabarExtension(db::Connection& c, db::Transaction& tr, int pucid, const ExtensionCuenta& e)
{
    auto ejecutar = [&](db::Query& q) {
        if (!Lib().ExecSQLConReintentos(q, kIntentos))
            throw db::DbError(QStringLiteral("Otro usuario tiene bloqueada la cuenta; no se pudo grabar. Intente de nuevo."));
    };
    db::Query existe(c, QStringLiteral("SELECT COUNT(*) FROM PLANCUENTASSELF WHERE PUCID = :PUCID"), &tr);
    if (existe.bind(QStringLiteral("PUCID"), pucid).open().field(0).asLargeInt() == 0) {
        db::Query ins(c, QStringLiteral("INSERT INTO PLANCUENTASSELF (PUCID) VALUES (:PUCID)"), &tr);
        ins.bind(QStringLiteral("PUCID"), pucid);
        ejecutar(ins);
    }
    db::Query upd(c, QStringLiteral("UPDATE PLANCUENTASSELF SET DEPDB = :DEPDB, DEPCR = :DEPCR, DEPCRNIIF = :DEPCRNIIF, "
                                    "DEPDBCC = :DEPDBCC, DEPCRCC = :DEPCRCC, VIDAUTIL = :VIDAUTIL, "
                                    "NIIFVIDAUTIL = :NIIFVIDAUTIL, SALVLOCAL = :SALVLOCAL, SALVNIIF = :SALVNIIF, "
                                    "CIERRECOST = :CIERRECOST, CIERRECR = :CIERRECR, AREADID = :AREADID, "
                                    "TERPAGOID = :TERPAGOID WHERE PUCID = :PUCID"),
                  &tr);
    upd.bind(QStringLiteral("DEPDB"), e.depdb)
        .bind(QStringLiteral("DEPCR"), e.depcr)
        .bind(QStringLiteral("DEPCRNIIF"), e.depcrniif)
        .bind(QStringLiteral("DEPDBCC"), e.depdbcc)
        .bind(QStringLiteral("DEPCRCC"), e.depcrcc)
        .bind(QStringLiteral("VIDAUTIL"), e.vidautil)
        .bind(QStringLiteral("NIIFVIDAUTIL"), e.niifvidautil)
        .bind(QStringLiteral("SALVLOCAL"), e.salvlocal)
        .bind(QStringLiteral("SALVNIIF"), e.salvniif)
        .bind(QStringLiteral("CIERRECOST"), e.cierrecost)
        .bind(QStringLiteral("CIERRECR"), e.cierrecr)
        .bind(QStringLiteral("AREADID"), e.areadid)
        .bind(QStringLiteral("TERPAGOID"), e.terpagoid)
        .bind(QStringLiteral("PUCID"), pucid);
    ejecutar(upd);
}

VistaExtension leerExtension(db::Connection& c, int pucid, const db::Value& concdianid,
                             const db::Value& concisarlaftid, const db::Value& conceptoniifid, bool auxiliar)
{
    VistaExtension v;
    db::Query q(c, QStringLiteral(
                       "SELECT S.VIDAUTIL, S.NIIFVIDAUTIL, S.SALVLOCAL, S.SALVNIIF, "
                       "P1.CODIGO, P1.NOMBRE, P2.CODIGO, P2.NOMBRE, P3.CODIGO, P3.NOMBRE, "
                       "C1.NRO, C1.DESCRIP, C2.NRO, C2.DESCRIP, A.CODAREAD, A.NOMAREAD, T.NIT, T.NOMBRE, "
                       "P4.CODIGO, P5.CODIGO "
                       "FROM PLANCUENTASSELF S "
                       "LEFT JOIN PLANCUENTAS P1 ON P1.PUCID = S.DEPDB "
                       "LEFT JOIN PLANCUENTAS P2 ON P2.PUCID = S.DEPCR "
                       "LEFT JOIN PLANCUENTAS P3 ON P3.PUCID = S.DEPCRNIIF "
                       "LEFT JOIN CENTROS C1 ON C1.CENID = S.DEPDBCC "
                       "LEFT JOIN CENTROS C2 ON C2.CENID = S.DEPCRCC "
                       "LEFT JOIN AREAD A ON A.AREADID = S.AREADID "
                       "LEFT JOIN TERCEROS T ON T.TERID = S.TERPAGOID "
                       "LEFT JOIN PLANCUENTAS P4 ON P4.PUCID = S.CIERRECOST "
                       "LEFT JOIN PLANCUENTAS P5 ON P5.PUCID = S.CIERRECR "
                       "WHERE S.PUCID = :PUCID"));
    q.bind(QStringLiteral("PUCID"), pucid).open();
    if (!q.isEmpty()) {
        QString* destino[] = {&v.vidaUtil, &v.niifVida, &v.salvaLocal, &v.salvaNiif, &v.depDB, &v.nomDepDB,
                              &v.depCR, &v.nomDepCR, &v.ctaCRNiif, &v.nomCtaCRNiif, &v.depDBCC, &v.nomDepDBCC,
                              &v.depCRCC, &v.nomDepCRCC, &v.area, &v.nomArea, &v.terPago, &v.nomTerPago,
                              &v.cierreDB, &v.cierreCR};
        for (int i = 0; i < int(std::size(destino)); ++i) *destino[i] = texto(q.field(i));
    }
    auto codigoYNombre = [&](const QString& tabla, const QString& llave, const db::Value& id, QString& codigo,
                             QString& nombre) {
        if (id.isNull()) return;
        db::Query r(c, QStringLiteral("SELECT CODIGO, NOMBRE FROM %1 WHERE %2 = :ID").arg(tabla, llave));
        r.bind(QStringLiteral("ID"), id).open();
        if (r.isEmpty()) return;
        codigo = texto(r.field(0));
        nombre = texto(r.field(1));
    };
    codigoYNombre(QStringLiteral("CONCDIAN"), QStringLiteral("CONCDIANID"), concdianid, v.concDian, v.nomConcDian);
    codigoYNombre(QStringLiteral("CONCEPTOSARLAFT"), QStringLiteral("CONCISARLAFTID"), concisarlaftid, v.conceSarlaft,
                  v.nomConceSarlaft);
    if (auxiliar)
        codigoYNombre(QStringLiteral("CONCEPTONIIF"), QStringLiteral("CONCEPTONIIFID"), conceptoniifid, v.conceptoNiif,
                      v.nomConceptoNiif);
    return v;
}

}  // namespace qor
