#include "accounting/withholding_check.h"

#include "accounting/posting_messages.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

QString regimenTributario(int terid)
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT REGSIMPLIF, AUTORRETEN, TEREXENTO, GRANCONTRI FROM TERCEROSSELF WHERE TERID = :TERID"));
    q.bind(QStringLiteral("TERID"), terid).open();
    if (q.eof()) return QStringLiteral("C");
    const char* letras[] = {"S", "A", "E", "G"};
    for (int i = 0; i < 4; ++i)
        if (q.field(i).asString().trimmed() == QLatin1String("S")) return QString::fromLatin1(letras[i]);
    return QStringLiteral("C");
}

bool WithholdingCheck::ValidaReten(const QString& vprovee, const QString& vpucret, const QString& /*vteremp*/,
                                   const QString& vcod, const QString& vpref, const QString& vnum,
                                   const QString& vtipemp, bool vprog)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    const QString proveedor = regimenTributario(vprovee.toInt());
    db::Query cuenta(c, QStringLiteral("SELECT RETTIPO FROM PLANCUENTAS WHERE PUCID = :PUCID"));
    const QString tipo = cuenta.bind(QStringLiteral("PUCID"), vpucret.toInt()).open().field(0).asString().trimmed();
    const QString empresa = vtipemp.trimmed();

    auto rechazar = [&](const QString& pantalla, const QString& lote) {
        if (vprog) {
            ui::dialogs().warning(pantalla);
            ui::progress().close();
        } else {
            asiento::advertir(QStringLiteral("En Documento ") + vcod + QLatin1Char(' ') + vpref + QLatin1Char(' ') + vnum +
                              lote);
        }
        return false;
    };

    if (proveedor == QLatin1String("A") || proveedor == QLatin1String("E")) {
        const QString nombre = proveedor == QLatin1String("A") ? QStringLiteral("Autorretenedor") : QStringLiteral("Exento");
        if (tipo == QLatin1String("R") && proveedor == QLatin1String("A")) {
            db::Query t(c, QStringLiteral("SELECT PORCRECIP FROM TERCEROS WHERE TERID = :TERID"));
            if (t.bind(QStringLiteral("TERID"), vprovee.toInt()).open().field(0).asString() != QLatin1String(" ")) {
                const QString texto = QStringLiteral(" Proveedor es Autorretenedor, No se le Aplica Retención en la Fuente!!!");
                return rechazar(texto, texto);
            }
        } else if (tipo == QLatin1String("I")) {
            const QString inicio = QStringLiteral(" Proveedor es ") + nombre;
            return rechazar(inicio + QStringLiteral(", No se le Aplica Retención del I.V.A !!!"),
                            inicio + QStringLiteral(", No se le Aplica Retención del I.V.A.!!!"));
        }
    }
    if (proveedor == QLatin1String("G") && tipo == QLatin1String("I") &&
        (empresa == QLatin1String("G") || empresa == QLatin1String("C")))
        return rechazar(QStringLiteral(" Proveedor es Gran Contribuyente, No Aplica Retención del I.V.A !!!"),
                        QStringLiteral(" Proveedor es Gran Contribuyente, No Aplica Retención del I.V.A.!!!"));
    if (empresa == QLatin1String("S")) {
        if (tipo == QLatin1String("I"))
            return rechazar(QStringLiteral(" Empresa Regimen Simplificado, No puede Aplicar Retención del I.V.A !!!"),
                            QStringLiteral(" Empresa Regimen Simplificado, No puede Aplicar Retención del I.V.A.!!!"));
        if (tipo == QLatin1String("R")) {
            const QString texto = QStringLiteral(" Empresa Regimen Simplificado, No puede Aplicar Retención en la Fuente !!!");
            return rechazar(texto, texto);
        }
    }
    return true;
}

}  // namespace qor
