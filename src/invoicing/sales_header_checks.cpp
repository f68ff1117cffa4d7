#include "invoicing/sales_header_checks.h"

#include <QDate>

#include "core/services/owning_screen.h"
#include "invoicing/api/datos_f.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"

namespace qor::ventas {

namespace {

db::Connection& empresa()
{
    return DatosF().BDActual();
}

// The days the customer's oldest posted receivable with a balance is overdue (0: none).
qint64 diasDeMora(qint64 cliente)
{
    db::Query q(empresa(), QStringLiteral("SELECT MIN(FECVENCE) FROM DOCUMENTO WHERE FECASENT IS NOT NULL "
                                          "AND SALDO > 0 AND TIPOIE = 'I' AND TERID = :T"));
    q.bind(QStringLiteral("T"), cliente).open();
    if (q.isEmpty() || q.field(0).isNull()) return 0;
    return q.field(0).asDateTime().date().daysTo(QDate::currentDate());
}

}  // namespace

Tercero tercero(const QString& nit)
{
    Tercero t;
    if (nit.trimmed().isEmpty()) return t;
    db::Query q(empresa(), QStringLiteral("SELECT TERID, CLIENTE, VENDED, INACTIVO FROM TERCEROS WHERE NIT = :NIT"));
    q.bind(QStringLiteral("NIT"), nit.trimmed()).open();
    if (q.isEmpty()) return t;
    t.id = q.field(0).asLargeInt();
    t.cliente = q.field(1).asString().trimmed() == QLatin1String("S");
    t.vendedor = q.field(2).asString().trimmed() == QLatin1String("S");
    t.inactivo = q.field(3).asString().trimmed() == QLatin1String("S");
    return t;
}

std::optional<documentos::Rechazo> moraDelCliente(qint64 cliente, const QString& prefijo, const QString& control)
{
    const qint64 dias = diasDeMora(cliente);
    if (dias <= 0) return std::nullopt;
    db::Query q(empresa(), QStringLiteral("SELECT NOFACTERCEROS, DIASMORA FROM PREFIJO WHERE CODPREFIJO = :P"));
    q.bind(QStringLiteral("P"), prefijo.trimmed()).open();
    if (q.isEmpty() || q.field(0).asString().trimmed() != QLatin1String("S")) return std::nullopt;
    const int mora = q.field(1).isNull() ? 0 : q.field(1).asInteger();
    if (mora <= 0 || mora >= dias) return std::nullopt;
    return documentos::Rechazo{
        QStringLiteral("Tercero Sobrepasa los (") + QString::number(mora) + QStringLiteral(") días de Mora! "), control};
}

void leerCajasEncabezado(const PantallaDuena& p, EntradasEncabezado& in)
{
    auto t = [&p](const char* c) { return p.texto(QString::fromLatin1(c)); };
    in.prefijo = t("EdCodPrefijo");
    in.fecha = t("EdFecha");
    in.cliente = t("EdNitTer");
    in.vendedor = t("EdNitTer2");
    in.despachar = t("EdDespachar");
    in.centro = t("EdCentro");
    in.area = t("EdArea");
    in.banco = t("EdBanco");
    in.contrato = t("EdContrato");
    in.codIca = t("DBCODICA");
    in.tipoFuente = t("EdTipoFuente");
    in.tipoCree = t("EdRCree");
    in.nroFactura = t("EdNrofactura");
}

void leerCodigosDeFila(data::Dataset& ds, EntradasEncabezado& in)
{
    auto codigo = [&ds](const char* campo, const char* tabla, const char* clave, const char* columna) {
        return documentos::buscar(documentos::texto(ds, campo), tabla, clave, columna);
    };
    in.prefijo = documentos::texto(ds, "CODPREFIJO");
    in.cliente = codigo("CLIENTE", "TERCEROS", "TERID", "NIT");
    in.vendedor = codigo("VENDEDOR", "TERCEROS", "TERID", "NIT");
    in.despachar = codigo("DESPACHAR_A", "TERCEROS", "TERID", "NIT");
    in.centro = codigo("CENID", "CENTROS", "CENID", "NRO");
    in.area = codigo("AREADID", "AREAD", "AREADID", "CODAREAD");
    in.banco = codigo("BCOID", "BANCO", "BCOID", "CODIGO");
    in.codIca = codigo("TIPOICA2ID", "TIPOICA2", "TIPOICA2ID", "CODICA");
    in.tipoFuente = codigo("TIPOFUENTEID", "TIPOFUENTE", "TIPOFUENTEID", "CODIGO");
    in.tipoCree = codigo("TIPOCREEID", "TIPOCREE", "TIPOCREEID", "CODCREE");
}

}  // namespace qor::ventas
