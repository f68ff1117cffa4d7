#pragma once
// What the mail and HTTPS tests share: the standard databases, a sealing key given by the
// environment, a certificate for loopback that the program trusts, and a user.

#include "support/test_certificate.h"
#include "support/test_env.h"

namespace qor::test {

class MailTest : public DbTest {
protected:
    MailTest();
    ~MailTest() override;

    TestCertificate certificate;
};

}  // namespace qor::test
