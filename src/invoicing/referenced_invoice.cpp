#include "invoicing/referenced_invoice.h"

#include <memory>

#include "core/session/global_c.h"
#include "invoicing/previous_year_translation.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor::ventas {

using data::Dataset;
using documentos::buscar;
using documentos::empresa;
using documentos::fila;
using documentos::Rechazo;

namespace {

QString comoTexto(const db::Value& v)
{
    return v.isNull() ? QString() : v.asString().trimmed();
}

// The posted invoice of that prefix and number in a branch, among the payment forms a debit
// note of that form may correct; its electronic prefix computed as the DIAN expects it.
struct FacturaRef {
    qint64 kardexid = 0;
    qint64 cliente = 0;
    QString cufe, fecha, numero, prefijoFe;
};

std::optional<FacturaRef> facturaReferida(db::Connection& c, const QString& referida, qint64 sucid,
                                          const QString& formaPago)
{
    const QString formas = formaPago == QLatin1String("CR") ? QStringLiteral("('CR')") : QStringLiteral("('CO', 'MU')");
    const auto r = fila(c,
                        QStringLiteral("SELECT K.KARDEXID, K.CLIENTE, K.CUFE, K.FECHA, K.HORAASEN, K.NUMERO, "
                                       "CASE WHEN P.NOENVIARFE = 'S' THEN '' "
                                       "WHEN COALESCE(TRIM(P.PREFE), '') <> '' THEN TRIM(P.PREFE) "
                                       "ELSE TRIM(K.CODPREFIJO) END "
                                       "FROM KARDEX K INNER JOIN PREFIJO P ON K.CODPREFIJO = P.CODPREFIJO "
                                       "WHERE K.CODCOMP = 'FV' AND TRIM(K.CODPREFIJO) || TRIM(K.NUMERO) = :P0 "
                                       "AND K.SUCID = :P1 AND K.FECASENTAD IS NOT NULL AND K.FORMAPAGO IN ") +
                            formas,
                        {db::Value(referida), db::Value(sucid)});
    if (!r) return std::nullopt;
    FacturaRef f;
    f.kardexid = (*r)[0].asLargeInt();
    f.cliente = (*r)[1].isNull() ? 0 : (*r)[1].asLargeInt();
    f.cufe = comoTexto((*r)[2]);
    f.fecha = ((*r)[3].isNull() ? QString() : (*r)[3].asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))) +
              QLatin1Char(' ') + comoTexto((*r)[4]);
    f.numero = comoTexto((*r)[5]);
    f.prefijoFe = comoTexto((*r)[6]);
    return f;
}

// The receivable of an invoice, by its prefix and number (branch: any when nullopt).
struct Cartera {
    qint64 docuid = 0;
    qint64 terid = 0;
    double saldo = 0;
    QString nit;
};

std::optional<Cartera> carteraDe(db::Connection& c, const QString& referida, std::optional<qint64> sucid)
{
    QString sql = QStringLiteral("SELECT D.DOCUID, D.TERID, D.SALDO, T.NIT FROM DOCUMENTO D LEFT JOIN TERCEROS T "
                                 "ON T.TERID = D.TERID WHERE D.CODCOMP = 'FV' AND TRIM(D.CODPREFIJO) || TRIM(D.NUMERO) = :P0 "
                                 "AND D.TIPOIE = 'I'");
    QList<db::Value> v{db::Value(referida)};
    if (sucid) {
        sql += QStringLiteral(" AND D.SUCID = :P1");
        v << db::Value(*sucid);
    }
    const auto r = fila(c, sql, v);
    if (!r) return std::nullopt;
    return Cartera{(*r)[0].asLargeInt(), (*r)[1].isNull() ? 0 : (*r)[1].asLargeInt(),
                   (*r)[2].isNull() ? 0 : (*r)[2].asFloat(), comoTexto((*r)[3])};
}

void copiarFactura(Dataset& ds, const FacturaRef& f)
{
    ds.field(QStringLiteral("CUFEFACTANT")).setValue(f.cufe);
    ds.field(QStringLiteral("FECHAFACTANT")).setValue(f.fecha);
    ds.field(QStringLiteral("NUMEROFACTANT")).setValue(f.numero);
    ds.field(QStringLiteral("PREFIJOFACTANT")).setValue(f.prefijoFe);
}

}  // namespace

std::optional<Rechazo> buscarFacturaReferida(Dataset& ds, const QString& texto, FacturaReferida& t)
{
    t = {};
    TGlobalC& g = GlobalC();
    const QString control = QStringLiteral("EdNrofactura");
    const QString referida = texto.trimmed();
    const QString formaPago = ds.field(QStringLiteral("FORMAPAGO")).asString().trimmed();
    const bool credito = formaPago == QLatin1String("CR");
    const qint64 cliente = ds.field(QStringLiteral("CLIENTE")).asLargeInt();
    const qint64 sucid = g.gsucursal;
    QString error;
    const std::unique_ptr<db::Connection> anterior = documentos::abrirAnoAnterior(error);
    if (!error.isEmpty()) return Rechazo{error, {}};
    if (anterior && credito && !referida.isEmpty()) {
        const auto cartera = carteraDe(*anterior, referida, sucid);
        if ((!cartera || cartera->saldo == 0) &&
            !ui::dialogs().confirm(QStringLiteral("Factura Credito Ya fue Cancelado, Desea Continuar ")))
            return Rechazo{};
    }
    if (referida.isEmpty()) {
        ds.field(QStringLiteral("DOCUID")).setValue(db::Value());
        return std::nullopt;
    }
    const db::Value nulo;
    if (const auto f = facturaReferida(empresa(), referida, sucid, formaPago)) {
        const auto cartera = carteraDe(empresa(), referida, sucid);
        if (credito && g.gIntFacCar) {
            if (!cartera) return Rechazo{QStringLiteral("Factura Credito no Existe"), control};
            if (cartera->terid != cliente) return Rechazo{QStringLiteral("Factura no pertenece al tercero"), control};
            ds.field(QStringLiteral("DOCUID")).setValue(cartera->docuid);
        } else if (formaPago == QLatin1String("MU")) {
            ds.field(QStringLiteral("DOCUID")).setValue(cartera ? db::Value(cartera->docuid) : nulo);
        } else if (!credito) {
            ds.field(QStringLiteral("DOCUID")).setValue(nulo);
        }
        if (f->cliente != cliente) return Rechazo{QStringLiteral("Factura no pertenece al tercero"), control};
        t.kardexid = f->kardexid;
        t.anoAnterior = false;
        copiarFactura(ds, *f);
        return std::nullopt;
    }
    if (!anterior) return Rechazo{QStringLiteral("Factura no Existe"), control};
    // the previous year: its branch of the same code, its customer of the same NIT
    const QString codsuc = buscar(QString::number(sucid), "SUCURSAL", "SUCID", "CODSUC");
    const auto suc = fila(*anterior, QStringLiteral("SELECT SUCID FROM SUCURSAL WHERE CODSUC = :P0"), {db::Value(codsuc)});
    const qint64 sucAnterior = suc ? (*suc)[0].asLargeInt() : 0;
    const QString nitCliente = buscar(QString::number(cliente), "TERCEROS", "TERID", "NIT");
    const QString noPertenece = QStringLiteral("Factura no Pertenece al Tercero");
    if (credito) {
        const auto actual = carteraDe(empresa(), referida, std::nullopt);
        const auto previa = carteraDe(*anterior, referida, sucAnterior);
        if (!actual && !previa)
            return Rechazo{QStringLiteral("Factura Crédito no Existe en la Base de Datos "), control};
        if (previa && previa->nit != nitCliente) return Rechazo{noPertenece, control};
        const Cartera& c = actual ? *actual : *previa;
        ds.field(QStringLiteral("DOCUID")).setValue(!actual && c.saldo == 0 ? nulo : db::Value(c.docuid));
    } else {
        ds.field(QStringLiteral("DOCUID")).setValue(nulo);
    }
    const auto f = facturaReferida(*anterior, referida, sucAnterior, formaPago);
    if (!f) return Rechazo{QStringLiteral("Factura no Existe"), control};
    // the previous year's ids are not this year's: the customer is compared by its NIT
    const auto nit = fila(*anterior, QStringLiteral("SELECT NIT FROM TERCEROS WHERE TERID = :P0"), {db::Value(f->cliente)});
    if (!nit || comoTexto((*nit)[0]) != nitCliente) return Rechazo{noPertenece, control};
    t.kardexid = f->kardexid;
    t.anoAnterior = true;
    copiarFactura(ds, *f);
    return std::nullopt;
}

}  // namespace qor::ventas
