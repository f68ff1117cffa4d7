#include "core/mail/screens/enviar_email.h"

namespace qor {

TEnviarEmail::TEnviarEmail(QWidget* parent)
    : TEnviarEmailBase(QStringLiteral("TEnviarEmail"), QStringLiteral("Enviar Email"), parent)
{
}

}  // namespace qor
