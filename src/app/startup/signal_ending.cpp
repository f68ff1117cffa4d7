#include "app/startup/signal_ending.h"

#include <QCoreApplication>
#include <memory>

#include "app/menu/global_m.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

int senalRecibida = 0;
// the service that was showing messages stays alive: one of its boxes may be open now
std::shared_ptr<ui::DialogService> servicioAnterior;

}  // namespace

void SignalEnding::terminar(int senal)
{
    if (senalRecibida) return;
    senalRecibida = senal;
    GlobalC().gsalir = true;  // the main window closes without asking
    servicioAnterior = ui::setDialogService(std::make_shared<ui::SilentDialogService>());
    db::Connection::rollbackAll();
    if (TGlobalM::instance() && GlobalM().ganchos.cerrarPrincipal) GlobalM().ganchos.cerrarPrincipal();
    QCoreApplication::exit(codigoSalida());
}

bool SignalEnding::pedido()
{
    return senalRecibida != 0;
}

int SignalEnding::codigoSalida()
{
    return senalRecibida ? 128 + senalRecibida : 0;
}

void SignalEnding::reiniciar()
{
    senalRecibida = 0;
    db::Transaction::refuseNewWork(false);
    if (servicioAnterior) ui::setDialogService(std::move(servicioAnterior));
}

}  // namespace qor
