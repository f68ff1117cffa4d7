#include "accounting/branch_selection.h"

#include "app/startup/datos_c_aux.h"
#include "core/lib/lib.h"
#include "core/services/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "receivables/global_car.h"

namespace qor {

bool cambiarSucursalActual(int sucid)
{
    TGlobalC& g = GlobalC();
    db::Query suc(DatosCAux().IBCBDActual,
                  QStringLiteral("SELECT CODSUC, PERBLOQ, PERBLOQHOS FROM SUCURSAL WHERE SUCID = :SUCID"));
    suc.bind(QStringLiteral("SUCID"), sucid).open();
    const QString codsuc = suc.eof() ? QString() : suc.field(0).asString().trimmed();
    if (suc.eof() || !g.validarsuc(codsuc)) {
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
    g.AsignaNomEspecificos();
    const QString id = QString::number(sucid);
    g.gBodegasPer = g.LeeVar(QStringLiteral("GBODEGASPER") + id);

    // the cash-receipt format of the branch, taken from the company's the first time
    QString formato = g.LeeVar(QStringLiteral("GTIPORECCAJCAR") + id);
    if (formato.isEmpty()) {
        formato = g.LeeVar(QStringLiteral("GTIPORECCAJ"));
        if (formato.isEmpty()) formato = QStringLiteral("3");
        g.GrabaVar(QStringLiteral("GTIPORECCAJCAR") + id, formato);
    }
    bool numero = false;
    const int tipo = formato.trimmed().toInt(&numero);
    if (numero) GlobalCar().gTipoRecCaj = tipo;

    // freight: the CREE self-withholding settings of the branch, from the company's
    if (g.LeeVar(QStringLiteral("GMODTRANS")) == QLatin1String("S") && !g.ExisteVar(QStringLiteral("GEMPAUTOCREE") + id))
        for (const char* clave : {"GEMPAUTOCREE", "GRETCREEFIJO", "GRETECREE"})
            g.GrabaVar(QString::fromLatin1(clave) + id, g.LeeVar(QString::fromLatin1(clave)));
    return true;
}

}  // namespace qor
