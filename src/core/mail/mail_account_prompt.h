#pragma once
// How the SMTP operations ask the user for a mail account: the program installs the
// dialog "Inicio de Sesión Mail" (TUserPassEmail); it leaves what the user typed in
// gUsuarioMail, gPasswordMail, gEMailMail and sets gcanuserpassmail on a cancel. Without
// a user to ask (headless runs), the request counts as cancelled.

#include <memory>

namespace qor {

class MailAccountPrompt {
public:
    virtual ~MailAccountPrompt() = default;
    virtual void pedirCuentaMail();
};

MailAccountPrompt& mailAccountPrompt();
// Installs a prompt and returns the previous one.
std::shared_ptr<MailAccountPrompt> setMailAccountPrompt(std::shared_ptr<MailAccountPrompt> prompt);

}  // namespace qor
