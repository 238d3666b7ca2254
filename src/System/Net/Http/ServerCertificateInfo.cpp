/*
 * Turns OpenSSL's view of a server certificate into what a callback can read: a numeric
 * verification error becomes a chain status flag, and the leaf's stored DER bytes become PEM text.
 * The two functions are independent and keep no state between calls.
 */
#include "System/Net/Http/ServerCertificateInfo.h"

#include <memory>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509_vfy.h>

namespace System::Net::Http {

X509ChainStatusFlags ChainStatusOf(int verifyError) noexcept {
    switch (verifyError) {
    case X509_V_OK: return X509ChainStatusFlags::NoError;
    case X509_V_ERR_CERT_NOT_YET_VALID:
    case X509_V_ERR_CERT_HAS_EXPIRED:
    case X509_V_ERR_ERROR_IN_CERT_NOT_BEFORE_FIELD:
    case X509_V_ERR_ERROR_IN_CERT_NOT_AFTER_FIELD: return X509ChainStatusFlags::NotTimeValid;
    case X509_V_ERR_CERT_REVOKED: return X509ChainStatusFlags::Revoked;
    case X509_V_ERR_CERT_SIGNATURE_FAILURE:
    case X509_V_ERR_UNABLE_TO_DECRYPT_CERT_SIGNATURE:
    case X509_V_ERR_UNABLE_TO_DECODE_ISSUER_PUBLIC_KEY: return X509ChainStatusFlags::NotSignatureValid;
    case X509_V_ERR_INVALID_PURPOSE: return X509ChainStatusFlags::NotValidForUsage;
    // These four mean a certificate is there but not trusted; the group that yields PartialChain
    // below means an issuer could not be found or used.
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_CERT_UNTRUSTED:
    case X509_V_ERR_CERT_REJECTED: return X509ChainStatusFlags::UntrustedRoot;
    case X509_V_ERR_UNABLE_TO_GET_CRL: return X509ChainStatusFlags::RevocationStatusUnknown;
    case X509_V_ERR_INVALID_EXTENSION:
    case X509_V_ERR_UNHANDLED_CRITICAL_EXTENSION: return X509ChainStatusFlags::InvalidExtension;
    case X509_V_ERR_INVALID_CA:
    case X509_V_ERR_PATH_LENGTH_EXCEEDED: return X509ChainStatusFlags::InvalidBasicConstraints;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE: return X509ChainStatusFlags::PartialChain;
    default: return X509ChainStatusFlags::OtherError;
    }
}

// Decodes the DER bytes to an X509 and writes it to a memory BIO. Empty or undecodable bytes and a
// failed write all give an empty string.
std::string ServerCertificateInfo::LeafPem() const {
    if (LeafDer.empty()) return {};
    // d2i_X509 moves the pointer it is given past what it read, so it gets a local one.
    const auto* bytes = reinterpret_cast<const unsigned char*>(LeafDer.data());
    std::unique_ptr<X509, decltype(&X509_free)> cert(d2i_X509(nullptr, &bytes, static_cast<long>(LeafDer.size())),
                                                     &X509_free);
    if (!cert) return {};
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!bio || PEM_write_bio_X509(bio.get(), cert.get()) != 1) return {};
    // The data pointer refers to the BIO's own memory, so the text is copied out before bio is
    // released.
    char* data = nullptr;
    long length = BIO_get_mem_data(bio.get(), &data);
    return length > 0 ? std::string(data, static_cast<std::size_t>(length)) : std::string();
}

} // namespace System::Net::Http
