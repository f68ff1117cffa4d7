#include "accounting/branch_selection.h"

#include "core/lib/lib.h"
#include "core/print/report_loading.h"
#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "receivables/api/global_car.h"

namespace qor {

bool cambiarSucursalActual(int sucid)
{
    TGlobalC& g = GlobalC();
    db::Query suc(DatosCAux().IBCBDActual,
                  QStringLiteral("SELECT CODSUC, PERBLOQ, PERBLOQHOS FROM SUCURSAL WHERE SUCID = :SUCID"));
    suc.bind(QStringLiteral("SUCID"), sucid).open();
    const QString codsuc = suc.eof() ? QString() : suc.field(0).asString().trimmed();
    if (suc.eof() || !Permissions::validarsuc(codsuc)) {
        ui::dialogs().warning(QStringLiteral("El Usuario no tiene permiso para entrar a esta Sucursal "));
        return false;
    }
    const auto periodo = [](const QString& p) { return p.trimmed().isEmpty() ? QStringLiteral("00") : p.trimmed(); };
    const QString perbloq = periodo(suc.field(1).asString());
    const QString perbloqHosp = periodo(suc.field(2).asString());

    db::Query ult(DatosCAux().IBCBDAdmin, QStringLiteral("UPDATE EMPRESAS SET ULTSUC = :SUCID WHERE EMPRESAID = :EMPRESAID"));
    ult.bind(QStringLiteral("SUCID"), sucid).bind(QStringLiteral("EMPRESAID"), g.gempid);
    Lib().ExecSQLConReintentos(ult, 3);

    g.gsucursal = sucid;
    g.gcodsuc = codsuc;
    g.gperbloq = perbloq;
    g.gperbloqHosp = perbloqHosp;
    ReportLoading::AsignaNomEspecificos();
    const QString id = QString::number(sucid);
    g.gBodegasPer = SettingsStore::LeeVar(QStringLiteral("GBODEGASPER") + id);

    // the cash-receipt format of the branch, taken from the company's the first time
    QString formato = SettingsStore::LeeVar(QStringLiteral("GTIPORECCAJCAR") + id);
    if (formato.isEmpty()) {
        formato = SettingsStore::LeeVar(QStringLiteral("GTIPORECCAJ"));
        if (formato.isEmpty()) formato = QStringLiteral("3");
        SettingsStore::GrabaVar(QStringLiteral("GTIPORECCAJCAR") + id, formato);
    }
    bool numero = false;
    const int tipo = formato.trimmed().toInt(&numero);
    if (numero) GlobalCar().gTipoRecCaj = tipo;

    // freight: the CREE self-withholding settings of the branch, from the company's
    if (SettingsStore::LeeVar(QStringLiteral("GMODTRANS")) == QLatin1String("S") &&
        !SettingsStore::ExisteVar(QStringLiteral("GEMPAUTOCREE") + id))
        for (const char* clave : {"GEMPAUTOCREE", "GRETCREEFIJO", "GRETECREE"})
            SettingsStore::GrabaVar(QString::fromLatin1(clave) + id, SettingsStore::LeeVar(QString::fromLatin1(clave)));
    return true;
}

}  // namespace qor
