#include "core/mail/mail_account_prompt.h"

#include "core/session/global_c.h"

namespace qor {

namespace {

std::shared_ptr<MailAccountPrompt>& current()
{
    static std::shared_ptr<MailAccountPrompt> p = std::make_shared<MailAccountPrompt>();
    return p;
}

}  // namespace

void MailAccountPrompt::pedirCuentaMail()
{
    GlobalC().gcanuserpassmail = true;
}

MailAccountPrompt& mailAccountPrompt()
{
    return *current();
}

std::shared_ptr<MailAccountPrompt> setMailAccountPrompt(std::shared_ptr<MailAccountPrompt> prompt)
{
    std::shared_ptr<MailAccountPrompt> previous = current();
    current() = prompt ? std::move(prompt) : std::make_shared<MailAccountPrompt>();
    return previous;
}

}  // namespace qor
