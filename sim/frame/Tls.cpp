/*
 * Builds a fresh key and a self-signed certificate with OpenSSL and carries both over into Qt's
 * TLS configuration as DER bytes. The unique_ptrs free the OpenSSL objects on return.
 */
#include "sim/frame/Tls.h"

#include <QSslKey>

#include <openssl/evp.h>
#include <openssl/x509v3.h>

namespace sim {
namespace {

// Called with null, an i2d function only returns the length, which sizes the array; the second
// call fills it. That call also moves the pointer it is given past the end, hence the separate
// variable.
template <typename T>
QByteArray derOf(const T *object, int (*write)(const T *, unsigned char **))
{
    QByteArray bytes(write(object, nullptr), Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(bytes.data());
    write(object, &out);
    return bytes;
}

} // namespace

QSslConfiguration selfSignedTls(const QHostAddress &address)
{
    constexpr long DAY = 24L * 60 * 60;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509 *x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Starting a day back allows for a client whose clock is behind; the certificate lasts two
    // days in all.
    X509_gmtime_adj(X509_getm_notBefore(x509), -DAY);
    X509_gmtime_adj(X509_getm_notAfter(x509), DAY);
    X509_set_pubkey(x509, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("Simulated home"), -1, -1, 0);
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    // Clients that check the host of a URL with an IP address look for it in this extension.
    const QByteArray name = "IP:" + address.toString().toLatin1();
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name.constData()), X509_EXTENSION_free);
    X509_add_ext(x509, extension.get(), -1);
    // The signature covers the fields set above, so it comes last.
    X509_sign(x509, key.get(), EVP_sha256());

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(derOf(x509, i2d_X509), QSsl::Der));
    configuration.setPrivateKey(QSslKey(derOf(key.get(), i2d_PrivateKey), QSsl::Ec, QSsl::Der));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace sim
