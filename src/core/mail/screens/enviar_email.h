#pragma once
// "Enviar Email": one document that the calling screen has just written as a PDF.

#include "core/mail/screens/enviar_email_base.h"

namespace qor {

class TEnviarEmail : public TEnviarEmailBase {
    Q_OBJECT
public:
    explicit TEnviarEmail(QWidget* parent = nullptr);
};

}  // namespace qor
