#pragma once
// What the transport knows about one server certificate once OpenSSL has verified it against the
// trust store: handed to HttpClientHandlerSettings::ServerCertificateCustomValidationCallback.
//
// The flag values are the runtime's own (SslPolicyErrors, X509ChainStatusFlags), so a rule written
// against those numbers converts with a cast.
#include <cstdint>
#include <string>
#include <vector>

#include <openssl/types.h>
#include <openssl/x509.h>

#include "System/Enum.h"

struct stack_st_X509; // STACK_OF(X509)

namespace System::Net::Http {

enum class SslPolicyErrors : std::uint32_t {
    None = 0,
    RemoteCertificateNotAvailable = 1,
    RemoteCertificateNameMismatch = 2,
    RemoteCertificateChainErrors = 4,
};
SYSTEM_FLAGS_ENUM(SslPolicyErrors, None, RemoteCertificateNotAvailable, RemoteCertificateNameMismatch,
                  RemoteCertificateChainErrors)

// One problem of the chain. OtherError stands for every verification error without a kind of its own.
enum class X509ChainStatusFlags : std::uint32_t {
    NoError = 0,
    NotTimeValid = 1,
    Revoked = 4,
    NotSignatureValid = 8,
    NotValidForUsage = 16,
    UntrustedRoot = 32,
    RevocationStatusUnknown = 64,
    InvalidExtension = 256,
    InvalidBasicConstraints = 1024,
    PartialChain = 65536,
    OtherError = 1u << 30,
};
SYSTEM_FLAGS_ENUM(X509ChainStatusFlags, NoError, NotTimeValid, Revoked, NotSignatureValid, NotValidForUsage,
                  UntrustedRoot, RevocationStatusUnknown, InvalidExtension, InvalidBasicConstraints, PartialChain,
                  OtherError)

struct X509ChainStatus {
    X509ChainStatusFlags Status = X509ChainStatusFlags::NoError;
    std::string StatusInformation; // OpenSSL's text for the error
    int VerifyError = 0;           // the X509_V_ERR_* code behind it

    bool operator==(const X509ChainStatus&) const = default;
};

// The chain status kind of an OpenSSL verification error (X509_V_ERR_*).
X509ChainStatusFlags ChainStatusOf(int verifyError) noexcept;

struct ServerCertificateInfo {
    // The host name or IP address text the client connected to.
    std::string Host;
    // DER bytes of the server's certificate.
    std::string LeafDer;
    // DER bytes of the chain as verification built it, leaf first (partial when it failed).
    std::vector<std::string> ChainDer;
    // OpenSSL's verification result (X509_V_OK = 0 when the chain verified).
    int VerifyResult = 0;
    SslPolicyErrors PolicyErrors = SslPolicyErrors::None;
    // One entry per distinct problem of the chain, in the order verification met them.
    std::vector<X509ChainStatus> ChainStatus;

    // The verification's inputs, for a rule that builds the chain again (with revocation checking,
    // say). Valid only during the callback; never freed by the callee.
    X509_STORE* TrustStore = nullptr;
    X509* Leaf = nullptr;
    ::stack_st_X509* Untrusted = nullptr; // STACK_OF(X509)*

    // PEM text of the leaf.
    std::string LeafPem() const;
};

} // namespace System::Net::Http
