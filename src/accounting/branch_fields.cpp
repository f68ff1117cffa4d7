#include "accounting/branch_fields.h"

namespace qor {

QString CampoCodigoSucursal::tabla() const
{
    return tipo == TipoCodigoSucursal::Cuenta ? QStringLiteral("PLANCUENTAS") : QStringLiteral("CONCEPTO");
}

QString CampoCodigoSucursal::llave() const
{
    return tipo == TipoCodigoSucursal::Cuenta ? QStringLiteral("PUCID") : QStringLiteral("CONCID");
}

QString CampoCodigoSucursal::descripcion() const
{
    return tipo == TipoCodigoSucursal::Cuenta ? QStringLiteral("NOMBRE") : QStringLiteral("DESCRIP");
}

const std::vector<CampoCodigoSucursal>& camposCodigoSucursal()
{
    static const std::vector<CampoCodigoSucursal> campos = [] {
        std::vector<CampoCodigoSucursal> v;
        auto cuenta = [&v](const QString& c) { v.push_back({c, TipoCodigoSucursal::Cuenta}); };
        auto concepto = [&v](const QString& c) { v.push_back({c, TipoCodigoSucursal::Concepto}); };
        for (const char* c : {"CTACARREMXFAC", "CTACARINGREC", "CTACARING", "CTACARCTAXCOB", "CTADTODVPARCIAL",
                              "CTADVTOTAL", "CTACARRETFTE", "CTACARRETICA", "CTACARRETCREE", "CTACARAUTORETCREE",
                              "CTARETFTVEN"})
            cuenta(QString::fromLatin1(c));
        for (int i = 1; i <= 9; ++i) cuenta(QStringLiteral("CTACARDCTO%1").arg(i));
        for (const char* c : {"CTACARANTICIPO", "CTACOSTOS", "CTACARRETEIVA"}) cuenta(QString::fromLatin1(c));
        for (const char* c : {"CONCEPTOFAC", "CONCEPTOMAN", "CONCEPTORFTE", "CONCEPTORICA", "CONCEPTORCREE"})
            concepto(QString::fromLatin1(c));
        for (int i = 1; i <= 9; ++i) concepto(QStringLiteral("CONCEPTODCTO%1").arg(i));
        cuenta(QStringLiteral("CTACXP"));
        concepto(QStringLiteral("CONCXP"));
        concepto(QStringLiteral("CONCEPTODEV"));
        cuenta(QStringLiteral("CTAAJUS"));
        return v;
    }();
    return campos;
}

}  // namespace qor
