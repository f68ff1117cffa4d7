// Secrets sealed for the settings: they open only with the same key and setting.

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>

#include "platform/crypto/secret_cipher.h"

using namespace qor;

namespace {

class SecretCipherTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("QOR_CLAVE_CIFRADO", QByteArray(32, '\x11').toBase64()); }
    void TearDown() override { qunsetenv("QOR_CLAVE_CIFRADO"); }
};

TEST_F(SecretCipherTest, SealsAndOpensOnlyWithTheSameKeyAndSetting)
{
    const QString s = crypto::seal("Clave·Ñ 123", "GPASSWORDMAILMARIA");
    EXPECT_TRUE(s.startsWith("enc:v1:"));
    EXPECT_FALSE(s.contains("Clave"));
    EXPECT_NE(s, crypto::seal("Clave·Ñ 123", "GPASSWORDMAILMARIA"));  // a fresh nonce each time
    EXPECT_EQ(crypto::unseal(s, "GPASSWORDMAILMARIA"), QString("Clave·Ñ 123"));

    EXPECT_EQ(crypto::unseal(s, "GPASSWORDMAILPEDRO"), std::nullopt);  // moved to another setting
    QString altered = s;
    altered[20] = altered[20] == 'A' ? 'B' : 'A';
    EXPECT_EQ(crypto::unseal(altered, "GPASSWORDMAILMARIA"), std::nullopt);
    EXPECT_EQ(crypto::unseal("enc:v1:%%%", "GPASSWORDMAILMARIA"), std::nullopt);

    qputenv("QOR_CLAVE_CIFRADO", QByteArray(32, '\x22').toBase64());
    EXPECT_EQ(crypto::unseal(s, "GPASSWORDMAILMARIA"), std::nullopt);  // another workstation's key
}

TEST_F(SecretCipherTest, AKeyOfTheWrongSizeIsRefused)
{
    qputenv("QOR_CLAVE_CIFRADO", "corta");
    EXPECT_THROW(crypto::seal("x", "K"), crypto::CipherError);
}

TEST_F(SecretCipherTest, WithoutTheVariableTheKeyFileIsMadeOwnerOnlyAndKept)
{
    qunsetenv("QOR_CLAVE_CIFRADO");
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(crypto::keyFilePath());
    const QString s = crypto::seal("secreto", "K");
    ASSERT_TRUE(QFile::exists(crypto::keyFilePath()));
    EXPECT_EQ(QFile::permissions(crypto::keyFilePath()) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(crypto::unseal(s, "K"), QString("secreto"));  // the same key is read back
    QFile::remove(crypto::keyFilePath());
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
