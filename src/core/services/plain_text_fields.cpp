#include "core/services/plain_text_fields.h"

#include "core/lib/lib_text.h"
#include "core/session/global_c.h"
#include "platform/ui/dialog_service.h"

namespace qor {

QString PlainTextFields::CampoEnPlano(const QString& linea, int n, QChar separador)
{
    if (n <= 0) return linea;
    if (LibText::nChar(separador, linea) < n - 1) {
        if (!GlobalC().gmodoProcesoBack) ui::dialogs().message(QStringLiteral("Número de Campo No Existe"));
        return {};
    }
    return LibText::SplitCadena(linea, n - 1, separador);
}

int PlainTextFields::CaracterEnCadena(const QString& texto, QChar)
{
    return LibText::nChar(QLatin1Char(','), texto);
}

QString PlainTextFields::ReemplazarCaracteres(const QString& valor)
{
    QString s = valor;
    return s.remove(QStringLiteral("--")).remove(QStringLiteral("/*")).remove(QStringLiteral("*/"));
}

}  // namespace qor
