#include "accounting/document_posting_entry_points.h"

#include <cmath>
#include <optional>

#include "accounting/posting_errors.h"
#include "core/lib/lib.h"
#include "core/services/operating_day.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/global_f.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/silent_abort.h"
#include "receivables/api/global_car.h"
#include "treasury/api/global_t.h"

namespace qor {

namespace {

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

std::optional<qlonglong> clave(const QString& id)
{
    bool ok = false;
    const qlonglong n = id.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

// The trimmed columns of the row with that key; nothing when the id is not found.
std::optional<QStringList> leer(const QString& sql, const QString& id)
{
    const std::optional<qlonglong> k = clave(id);
    if (!k) return std::nullopt;
    db::Query q(empresa(), sql);
    q.bind(QStringLiteral("ID"), *k).open();
    if (q.eof()) return std::nullopt;
    QStringList out;
    for (int i = 0; i < int(q.columns().size()); ++i) out << q.field(i).asString().trimmed();
    return out;
}

std::optional<QString> codigoKardex(const QString& id)
{
    const auto r = leer(QStringLiteral("SELECT CODCOMP FROM KARDEX WHERE KARDEXID = :ID"), id);
    return r ? std::optional<QString>(r->at(0)) : std::nullopt;
}

// Number, code and prefix of a stock document, when all three are there.
std::optional<QStringList> datosFactura(const QString& id)
{
    auto r = leer(QStringLiteral("SELECT NUMERO, CODCOMP, CODPREFIJO FROM KARDEX WHERE KARDEXID = :ID"), id);
    if (!r || r->at(0).isEmpty() || r->at(1).isEmpty() || r->at(2).isEmpty()) return std::nullopt;
    return r;
}

void imprimirVtaRapida(const QString& id, const QStringList& d)
{
    try {
        GlobalF().ImprFactVtaRapida(id, d.at(1), d.at(2), d.at(0), QString(), 0, QStringLiteral("N"));
    } catch (...) {
        // the counter sale's printing errors are not the script's concern
    }
}

}  // namespace

bool DocumentPostingEntryPoints::asentarDocumento(const QString& vdocid, bool vmodo)
{
    const std::optional<QString> codigo = codigoKardex(vdocid);
    if (!codigo) return false;
    TGlobalF& f = GlobalF();
    TGlobalI& i = GlobalI();
    const QString& c = *codigo;
    if (c == QLatin1String("FV")) return f.AsentarVta(vdocid, vmodo, true, false, true);
    if (c == QLatin1String("FC")) return i.AsentarCompra(vdocid, vmodo, true);
    if (c == QLatin1String("NI")) {
        f.gasentandotr = false;
        f.gasentanNDcto = false;
        return i.AsentarNotaInv(vdocid, vmodo, true);
    }
    if (c == QLatin1String("CO")) return i.AsentarConsumo(vdocid, vmodo, true);
    if (c == QLatin1String("PV")) return f.AsentarPedVenta(vdocid, vmodo, true, false);
    if (c == QLatin1String("PC")) return i.AsentarPedCompra(vdocid, vmodo, true, false);
    if (c == QLatin1String("RE")) return i.AsentarRemEntrada(vdocid, vmodo, true);
    // a reversal asked for is a reversal: the mode goes through as given
    if (c == QLatin1String("DC")) return i.AsentarDevCompra(vdocid, vmodo, true, true);
    if (c == QLatin1String("RS")) return f.AsentarRemSalida(vdocid, vmodo, true, false);
    return false;
}

bool DocumentPostingEntryPoints::asentarDocumento(const QString& vcodcomp, const QString& vcodprefijo,
                                                  const QString& vnumero, bool vmodo)
{
    db::Query q(empresa(), QStringLiteral("SELECT FIRST 1 KARDEXID FROM KARDEX WHERE CODCOMP = :CODCOMP AND "
                                          "CODPREFIJO = :CODPREFIJO AND NUMERO = :NUMERO"));
    q.bind(QStringLiteral("CODCOMP"), vcodcomp)
        .bind(QStringLiteral("CODPREFIJO"), vcodprefijo)
        .bind(QStringLiteral("NUMERO"), vnumero)
        .open();
    if (q.eof()) return false;
    return asentarDocumento(q.field(0).asString(), vmodo);
}

bool DocumentPostingEntryPoints::anularDocumento(const QString& vdocid)
{
    const std::optional<QString> codigo = codigoKardex(vdocid);
    if (!codigo) return false;
    if (*codigo == QLatin1String("FV")) return GlobalF().AsentarVta(vdocid, false, true, true, true);
    if (*codigo == QLatin1String("PV")) return GlobalF().AsentarPedVenta(vdocid, false, true, true);
    if (*codigo == QLatin1String("PC")) return GlobalI().AsentarPedCompra(vdocid, false, true, true);
    return false;
}

void DocumentPostingEntryPoints::ImprimirFact(const QString& vkarxid)
{
    const std::optional<QStringList> d = datosFactura(vkarxid);
    if (!d) return;
    try {
        GlobalF().ImprFactVentas(vkarxid, d->at(0), d->at(1), d->at(2), QString(), QStringLiteral("N"));
    } catch (...) {
        imprimirVtaRapida(vkarxid, *d);
    }
}

void DocumentPostingEntryPoints::ImprimirFactMos(const QString& vkarxid)
{
    if (const std::optional<QStringList> d = datosFactura(vkarxid)) imprimirVtaRapida(vkarxid, *d);
}

bool DocumentPostingEntryPoints::asentarDocumentoCar(const QString& vdocid, bool vmodo)
{
    const auto r = leer(QStringLiteral("SELECT CODCOMP FROM RECIBO WHERE RECIBOID = :ID"), vdocid);
    if (!r) return false;
    if (r->at(0) == QLatin1String("RC")) return GlobalCar().AsentarRec(vdocid, vmodo, true, false);
    if (r->at(0) == QLatin1String("CE")) return GlobalT().AsentarRec(vdocid, vmodo, true, false);
    return false;
}

bool DocumentPostingEntryPoints::asentarDocCar(const QString& vdocid, bool vmodo)
{
    const auto r = leer(QStringLiteral("SELECT TIPOIE FROM DOCUMENTO WHERE DOCUID = :ID"), vdocid);
    if (!r) return false;
    if (r->at(0) == QLatin1String("I")) return GlobalCar().AsentarDoc(vdocid, vmodo, true);
    if (r->at(0) == QLatin1String("E")) return GlobalT().AsentarDoc(vdocid, vmodo, true);
    return false;
}

namespace {

// The treasury checks of asentarDocuTesoreria: the refusal's message, empty when the
// document may go on (a reversal of a document not posted stops without a message).
struct Refusal {
    QString texto;
    bool informacion = false;
};

std::optional<Refusal> revisarDocumento(const db::Query& d, const qlonglong id, bool vmodo, db::Transaction& tr)
{
    TGlobalC& g = GlobalC();
    TGlobalT& t = GlobalT();
    const QString usuario = d.field(QStringLiteral("USUARIO")).asString().trimmed();
    if (t.gBloqDocxUsuario && !usuario.isEmpty() && usuario != g.gnomusuario &&
        g.gnomusuario != QLatin1String("ADMIN") && !g.gadmin)
        return Refusal{QStringLiteral("Documento Pertenece a Otro Usuario."), true};

    const bool asentado = !d.field(QStringLiteral("FECASENT")).isNull();
    const QDate fecha = d.field(QStringLiteral("FECHA")).isNull() ? QDate() : d.field(QStringLiteral("FECHA")).asDate();
    const QString periodo = d.field(QStringLiteral("PERIODO")).asString().trimmed();
    const auto diaOperativo = [&]() -> std::optional<Refusal> {
        if (t.gResDiaOperTes && !OperatingDay::DiaOperativoF(QStringLiteral("DT"), fecha))
            return Refusal{QStringLiteral("Transacción Restringida al Dia Operativo")};
        if (t.ggencontes && g.gResDiaOperCont && !OperatingDay::DiaOperativoF(QStringLiteral("CONT"), fecha))
            return Refusal{QStringLiteral(
                "No se puede Asentar Comprobante de Contabilidad, Transacción Restringida al Dia Operativo")};
        return std::nullopt;
    };

    if (vmodo) {
        if (asentado) return Refusal{QStringLiteral("Documento YA ASENTADO!!!")};
        if (auto r = diaOperativo()) return r;
        if (periodo < g.gPerBloqT) return Refusal{QStringLiteral("Periodo bloqueado. No puede asentar el Documento!!!")};
        if (std::abs(d.field(QStringLiteral("VALOR")).asFloat()) < d.field(QStringLiteral("DESCUENTO")).asFloat())
            return Refusal{QStringLiteral("El total de los descuentos excede el valor del documento.")};
        return std::nullopt;
    }
    if (!asentado) return Refusal{};
    if (d.field(QStringLiteral("IMPORTADO")).asString().trimmed() == QLatin1String("S"))
        return Refusal{QStringLiteral("No puede reversar el documento porque fue creado en otro módulo")};
    if (auto r = diaOperativo()) return r;
    if (periodo < g.gPerBloqT) return Refusal{QStringLiteral("Periodo bloqueado. No puede reversar el Documento!!!")};
    db::Query abonos(empresa(),
                     QStringLiteral("SELECT FIRST 1 DEDOCUMID FROM DEDOCUM WHERE DOCUID = :DOCUID AND "
                                    "(VALOR <> SALVAL OR INTERES <> SALINT)"),
                     &tr);
    abonos.bind(QStringLiteral("DOCUID"), id).open();
    if (!abonos.eof()) return Refusal{QStringLiteral("No puede reversar el documento porque tiene abonos.")};
    return std::nullopt;
}

// VALOR, DESCUENTO, NETO, SALDO and FECVENCE from the lines and withholdings; false when
// the document does not exist.
bool recalcularTotales(const qlonglong id, db::Transaction& tr)
{
    db::Connection& c = empresa();
    db::Query doc(c, QStringLiteral("SELECT CODCOMP FROM DOCUMENTO WHERE DOCUID = :DOCUID"), &tr);
    doc.bind(QStringLiteral("DOCUID"), id).open();
    if (doc.eof()) return false;
    db::Query lineas(c,
                     QStringLiteral("SELECT C.TIPOIE, SUM(COALESCE(D.VALORINI, 0) + COALESCE(D.INTERES, 0)) "
                                    "FROM DEDOCUM D JOIN CONCEPTO C ON C.CONCID = D.CONCID "
                                    "WHERE D.DOCUID = :DOCUID GROUP BY C.TIPOIE"),
                     &tr);
    lineas.bind(QStringLiteral("DOCUID"), id).open();
    double valor = 0;
    for (lineas.first(); !lineas.eof(); lineas.next()) {
        const QString tipo = lineas.field(0).asString().trimmed();
        if (tipo == QLatin1String("E")) valor += lineas.field(1).asFloat();
        else if (tipo == QLatin1String("I")) valor -= lineas.field(1).asFloat();
    }
    db::Query ret(c, QStringLiteral("SELECT SUM(VALOR) FROM DEDOCRET WHERE DOCUID = :DOCUID"), &tr);
    const double descuento = TLib::redondea(ret.bind(QStringLiteral("DOCUID"), id).open().field(0).asFloat(), 2);
    valor = TLib::redondea(valor, 2);
    const bool notaDebito = doc.field(0).asString().trimmed() == QLatin1String("ND");
    const double neto = TLib::redondea(notaDebito ? valor + descuento : valor - descuento, 2);
    db::Query w(c,
                QStringLiteral("UPDATE DOCUMENTO SET VALOR = :VALOR, DESCUENTO = :DESCUENTO, NETO = :NETO, SALDO = :NETO, "
                               "FECVENCE = COALESCE((SELECT MIN(FECVENCE) FROM DEDOCUM WHERE DOCUID = :DOCUID), FECVENCE) "
                               "WHERE DOCUID = :DOCUID"),
                &tr);
    w.bind(QStringLiteral("VALOR"), valor)
        .bind(QStringLiteral("DESCUENTO"), descuento)
        .bind(QStringLiteral("NETO"), neto)
        .bind(QStringLiteral("DOCUID"), id)
        .exec();
    return true;
}

}  // namespace

bool DocumentPostingEntryPoints::asentarDocuTesoreria(const QString& vdocid, bool vmodo)
{
    const std::optional<qlonglong> id = clave(vdocid);
    if (!id) return false;
    TGlobalC& g = GlobalC();
    TLib& lib = Lib();
    db::Transaction& tr = g.IBCTD;
    lib.StartTr(empresa(), tr);
    try {
        if (!recalcularTotales(*id, tr)) {
            lib.RollbackTr(tr, false);
            return false;
        }
        db::Query d(empresa(),
                    QStringLiteral("SELECT FECASENT, FECHA, PERIODO, DESCUENTO, VALOR, USUARIO, IMPORTADO FROM DOCUMENTO "
                                   "WHERE DOCUID = :DOCUID"),
                    &tr);
        d.bind(QStringLiteral("DOCUID"), *id).open();
        if (const std::optional<Refusal> r = revisarDocumento(d, *id, vmodo, tr)) {
            lib.RollbackTr(tr, false);
            if (r->informacion) ui::dialogs().information(r->texto);
            else if (!r->texto.isEmpty()) ui::dialogs().warning(r->texto);
            return false;
        }
        if (GlobalT().AsentarDoc(vdocid, vmodo, true) && lib.CommitTr(tr, false)) return true;
        lib.RollbackTr(tr, false);
        return false;
    } catch (const ui::SilentAbort&) {
        lib.RollbackTr(tr, false);
        return false;
    } catch (const std::exception& e) {
        lib.RollbackTr(tr, false);
        ui::dialogs().error(asiento::esDuplicado(e) ? QStringLiteral("Comprobante de Contabilidad Ya Existe.")
                                                    : asiento::textoError(e));
        return false;
    }
}

}  // namespace qor
