#include "support/test_certificate.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace qor::test {

namespace {

void addExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

void writePem(const QString& path, const std::function<int(FILE*)>& write)
{
    FILE* f = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path.toStdString());
    const int ok = write(f);
    std::fclose(f);
    if (!ok) throw std::runtime_error("PEM " + path.toStdString());
}

}  // namespace

TestCertificate makeTestCertificate(const QString& folder)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("openssl");
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 4242);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    addExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    if (!X509_sign(cert, key, EVP_sha256())) throw std::runtime_error("sign");

    TestCertificate c{QDir(folder).filePath(QStringLiteral("prueba_cert.pem")),
                      QDir(folder).filePath(QStringLiteral("prueba_clave.pem"))};
    writePem(c.certFile, [&](FILE* f) { return PEM_write_X509(f, cert); });
    writePem(c.keyFile, [&](FILE* f) { return PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(cert);
    EVP_PKEY_free(key);
    return c;
}

}  // namespace qor::test
