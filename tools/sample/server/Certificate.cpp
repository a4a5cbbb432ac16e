/*
 * Makes a throwaway TLS identity when a Certificate is constructed. A new key pair is drawn,
 * describe() fills in the certificate's fields, the key signs it, and both go into the server
 * context. The certificate is also kept as PEM text for clients that have to trust it.
 */
#include "server/Certificate.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <random>
#include <stdexcept>

namespace Kesto::Sample {

namespace {

template<typename T, typename Free>
std::unique_ptr<T, Free> owned(T* object, Free free)
{
    // Turns OpenSSL's null on failure into an exception, so callers can use the result unchecked.
    if (!object)
        throw std::runtime_error("Cannot make the sample server's certificate");
    return {object, free};
}

void describe(X509* certificate)
{
    constexpr long day = 24 * 60 * 60;
    // Halving and adding 1 keeps the serial between 1 and 2^31, so it is positive and not zero.
    const unsigned serial = std::random_device()() / 2 + 1;
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
    // Starting a day back lets clients with a slow clock accept it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -day);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 30 * day);

    const std::string commonName = "Kesto sample " + std::to_string(serial);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // Issuer and subject are the same, as a self-signed certificate requires.
    X509_set_issuer_name(certificate, name);

    const auto hosts = owned(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"), X509_EXTENSION_free);
    // The extension is copied, so `hosts` still frees its own.
    X509_add_ext(certificate, hosts.get(), -1);
}

std::string toPem(X509* certificate)
{
    const auto buffer = owned(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(buffer.get(), certificate);
    std::string text(BIO_ctrl_pending(buffer.get()), '\0');
    BIO_read(buffer.get(), text.data(), int(text.size()));
    return text;
}

} // namespace

Certificate::Certificate()
    : context(owned(SSL_CTX_new(TLS_server_method()), SSL_CTX_free))
{
    const auto key = owned(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    describe(certificate.get());
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes after the fields and public key are set, because the signature covers them.
    // The context takes its own references, so both locals may be freed afterwards.
    if (!X509_sign(certificate.get(), key.get(), EVP_sha256())
        || !SSL_CTX_use_certificate(context.get(), certificate.get())
        || !SSL_CTX_use_PrivateKey(context.get(), key.get()))
        throw std::runtime_error("Cannot sign the sample server's certificate");
    text = toPem(certificate.get());
}

} // namespace Kesto::Sample
