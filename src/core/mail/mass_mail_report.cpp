#include "core/mail/mass_mail_report.h"

namespace qor {

namespace {

FabricaReporteCorreoMasivo& fabrica()
{
    static FabricaReporteCorreoMasivo f;
    return f;
}

}  // namespace

FabricaReporteCorreoMasivo setFabricaReporteCorreoMasivo(FabricaReporteCorreoMasivo f)
{
    FabricaReporteCorreoMasivo previa = std::move(fabrica());
    fabrica() = std::move(f);
    return previa;
}

std::unique_ptr<ReporteCorreoMasivo> prepararReporteCorreoMasivo(int vInfGen, const QString& vnomrep)
{
    return fabrica() ? fabrica()(vInfGen, vnomrep) : nullptr;
}

}  // namespace qor
