#include "app/menu/command_runners.h"

#include "accounting/balance_recalculation.h"
#include "app/menu/console_command.h"
#include "app/menu/period_rounding.h"
#include "app/menu/receivable_bases.h"
#include "core/services/settings_store.h"
#include "platform/ui/dialog_service.h"

namespace qor::menu {

namespace {

void ajuste(const QString& clave, const QString& valor, const QString& mensaje = {})
{
    if (SettingsStore::GrabaVar(clave, valor) && !mensaje.isEmpty()) ui::dialogs().information(mensaje);
}

// ACTCONFACEQ: the next number of the equivalent invoice, edited.
void consecutivoFacturaEquivalente()
{
    const std::optional<QString> nuevo =
        ui::dialogs().input(QStringLiteral("Actualizar Numero de Factura Equivalente "),
                            QStringLiteral("Digite Consecutivo"), SettingsStore::LeeVar(QStringLiteral("GCONSFACTEQ")));
    if (nuevo && !nuevo->isEmpty()) SettingsStore::GrabaVar(QStringLiteral("GCONSFACTEQ"), *nuevo);
}

void redondearDocumentosDe(const QString& tipoie)
{
    if (const std::optional<QString> periodo = pedirPeriodoRedondeo()) redondearDocumentos(*periodo, tipoie);
}

}  // namespace

bool ejecutarComandoContabilidad(const QString& comando)
{
    return ejecutarComandoDe(
        {
            {"ACTVALDM", [] { ajuste(QStringLiteral("VACTVALAREA"), QStringLiteral("S")); }},
            {"DESACTVALDM", [] { ajuste(QStringLiteral("VACTVALAREA"), QStringLiteral("N")); }},
            {"DISTRISAL",
             [] { abrirPantallaDeComando(QStringLiteral("TDistriSaldoFondo"), QStringLiteral("DISTRISAL")); }},
            {"GENINT", [] { abrirPantallaDeComando(QStringLiteral("TExt_GenInt"), QStringLiteral("GENINT")); }},
            {"WINMAX", &ventanasMaximizadas},
            {"REDONDEAMOVI",
             [] {
                 if (const std::optional<QString> periodo = pedirPeriodoRedondeo()) redondearComprobantes(*periodo);
             }},
            {"MANBALXCC",
             [] {
                 ajuste(QStringLiteral("GMANBALXCC"), QStringLiteral("S"),
                        QStringLiteral("Maneja Centros de Costos en Cuentas de Balance Activo"));
             }},
            {"NOMANBALXCC",
             [] {
                 ajuste(QStringLiteral("GMANBALXCC"), QStringLiteral("N"),
                        QStringLiteral("Maneja Centros de Costos en Cuentas de Balance Desactivada"));
             }},
            {"ACTCONFACEQ", &consecutivoFacturaEquivalente},
            {"RECALCULAR", [] { BalanceRecalculation::RecalcularContDesdeMenu(); }},
        },
        comando);
}

bool ejecutarComandoCartera(const QString& comando)
{
    return ejecutarComandoDe(
        {
            {"GENDOC", [] { abrirPantallaDeComando(QStringLiteral("TExt_GenDoc"), QStringLiteral("GENDOC")); }},
            {"WINMAX", &ventanasMaximizadas},
            {"ACTBASEPP", &actualizarBasesProntoPago},
            {"ACTBASECR", &actualizarBasesCredito},
            {"REDONDEADOCU", [] { redondearDocumentosDe(QStringLiteral("I")); }},
        },
        comando);
}

bool ejecutarComandoTesoreria(const QString& comando)
{
    return ejecutarComandoDe({{"REDONDEADOCU", [] { redondearDocumentosDe(QStringLiteral("E")); }}}, comando);
}

void Ejecutar1Click()
{
    if (const std::optional<QString> comando = pedirComando()) ejecutarComandoContabilidad(*comando);
}

void MenuItem167Click()
{
    if (const std::optional<QString> comando = pedirComando()) ejecutarComandoCartera(*comando);
}

void MenuItem238Click()
{
    if (const std::optional<QString> comando = pedirComando()) ejecutarComandoTesoreria(*comando);
}

}  // namespace qor::menu
