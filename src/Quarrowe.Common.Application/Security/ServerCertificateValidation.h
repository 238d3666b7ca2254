#pragma once
// The application's rule for server certificates. The HTTP client runs it for every server
// certificate, on top of OpenSSL's normal verification against the system trust store: it decides
// from what that verification found, and tolerates one thing only, a revocation status that could
// not be determined.
//
// Two halves: a pure decision over a report (table-testable), and the OpenSSL side that fills the
// report from a real verification and rebuilds the chain with revocation checking.
//
// Revocation data is never fetched online: OpenSSL has no retrieval of its own, so the rebuild
// checks revocation against the CRLs already in the trust store, and a certificate without one
// reports an undetermined revocation status.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <openssl/x509.h>

#include "System/Enum.h"
#include "System/Net/Http/ServerCertificateInfo.h"

namespace Quarrowe::Common::Security {

// The TLS findings come in the HTTP client's own types, so the transport hands them over as they are.
using SslPolicyErrors = System::Net::Http::SslPolicyErrors;
// OtherError stands for every verification error without a kind of its own; like every kind except
// RevocationStatusUnknown, it is never tolerated.
using ChainStatusFlags = System::Net::Http::X509ChainStatusFlags;
using X509ChainStatus = System::Net::Http::X509ChainStatus;

// What the TLS stack's verification reported for one server certificate.
struct ServerCertificateReport {
    SslPolicyErrors PolicyErrors = SslPolicyErrors::None;
    // One entry per distinct problem of the chain, in the order verification met them.
    std::vector<X509ChainStatus> ChainStatus;
};

// The chain built again for the server certificate, revocation checked for every certificate.
struct ChainBuildResult {
    bool Built = false; // a chain to a trusted root with no error but undetermined revocation
    std::vector<X509ChainStatus> ChainStatus;
};

using ChainRebuild = std::function<ChainBuildResult()>;

// True when every entry reports an undetermined revocation status; false for an empty list, which
// says nothing about the chain and must not pass for "nothing but undetermined revocation".
bool OnlyUndeterminedRevocation(const std::vector<X509ChainStatus>& status);

// The decision. Accepts a report without policy errors; rejects a missing certificate or a host
// name mismatch; for chain errors accepts when the status list is non-empty and holds only
// undetermined revocation statuses, and otherwise accepts only when the rebuild (called at most
// once, only in that last case) builds with nothing but undetermined revocation statuses.
bool RemoteCertificateValidationCallback(const ServerCertificateReport& report, const ChainRebuild& rebuild);

// The OpenSSL side. `ctx` is a store context initialised with the trust store, the server
// certificate and its untrusted chain, as SSL_CTX_set_cert_verify_callback hands it over; `host`
// is the host name (or IP address text) the client connected to.

// Runs OpenSSL's normal verification on the context, recording every problem instead of stopping
// at the first one, and checks the host name against the certificate. Leaves the context's error
// as verification left it.
ServerCertificateReport InspectServerCertificate(X509_STORE_CTX* ctx, std::string_view host);

// Builds the chain of `leaf` again over `trust` and `untrusted` (may be null) with revocation
// checking for the whole chain against the store's CRLs.
ChainBuildResult RebuildWithRevocationCheck(X509_STORE* trust, X509* leaf, STACK_OF(X509) * untrusted);

// The whole rule on a store context: inspection, decision, and the rebuild when it is needed.
// On acceptance the context's error is set to X509_V_OK. Usable as the body of the verify
// callback: `return ValidateServerCertificate(ctx, host) ? 1 : 0;`.
bool ValidateServerCertificate(X509_STORE_CTX* ctx, std::string_view host);

// The chain status kind of an OpenSSL verification error (X509_V_ERR_*).
ChainStatusFlags ChainStatusOf(int verifyError);

} // namespace Quarrowe::Common::Security
