/*
 * Decides whether a TLS server certificate is accepted. ValidateServerCertificate runs OpenSSL's
 * verification with a callback that collects problems instead of stopping, turns them and a host
 * check into policy errors, and passes these to the acceptance rule. Where chain errors go beyond
 * undetermined revocation, the rule asks for a second chain build with revocation checks, and that
 * result decides. The verdict is then written back into the store context. A thread-local pointer
 * ties the callback to the recording of the verification in progress.
 */
#include "Quarrowe.Common.Application/Security/ServerCertificateValidation.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

namespace Quarrowe::Common::Security {

// The empty test matters because all_of is true for an empty list: without it, chain errors
// reported with no entries would pass as undetermined revocation.
bool OnlyUndeterminedRevocation(const std::vector<X509ChainStatus>& status) {
    return !status.empty() && std::all_of(status.begin(), status.end(), [](const X509ChainStatus& entry) {
        return entry.Status == ChainStatusFlags::RevocationStatusUnknown;
    });
}

bool RemoteCertificateValidationCallback(const ServerCertificateReport& report, const ChainRebuild& rebuild) {
    if (report.PolicyErrors == SslPolicyErrors::None) return true;
    constexpr auto fatal =
        SslPolicyErrors::RemoteCertificateNotAvailable | SslPolicyErrors::RemoteCertificateNameMismatch;
    // Rebuilding the chain cannot cure a missing certificate or a wrong name, so these are refused
    // before any chain status is looked at.
    if ((report.PolicyErrors & fatal) != SslPolicyErrors::None) return false;
    if (OnlyUndeterminedRevocation(report.ChainStatus)) return true;
    if (!rebuild) return false;
    ChainBuildResult rebuilt = rebuild();
    if (!rebuilt.Built) return false;
    // Unlike the test above, an empty list passes here: Built is already true, so no entries means
    // no problem was found.
    return std::all_of(rebuilt.ChainStatus.begin(), rebuilt.ChainStatus.end(), [](const X509ChainStatus& entry) {
        return entry.Status == ChainStatusFlags::RevocationStatusUnknown;
    });
}

ChainStatusFlags ChainStatusOf(int verifyError) { return System::Net::Http::ChainStatusOf(verifyError); }

namespace {

// What one verification found.
struct Recording {
    std::vector<X509ChainStatus> statuses;
    bool nameMismatch = false; // the stack's own host check (SSL_set1_host) failed
};

// OpenSSL's verify callback carries no user pointer of its own, and the SSL library already uses
// the context's application data slot; verification runs synchronously on the calling thread.
thread_local Recording* t_recording = nullptr;

// Host errors only set the flag, and codes that map to NoError are dropped. Each other kind is
// kept once, with the text of its first error, so two errors of one kind leave one entry.
void Record(Recording& recording, int error) {
    if (error == X509_V_ERR_HOSTNAME_MISMATCH || error == X509_V_ERR_IP_ADDRESS_MISMATCH) {
        recording.nameMismatch = true;
        return;
    }
    ChainStatusFlags kind = ChainStatusOf(error);
    if (kind == ChainStatusFlags::NoError) return;
    auto& statuses = recording.statuses;
    bool known =
        std::any_of(statuses.begin(), statuses.end(), [kind](const X509ChainStatus& s) { return s.Status == kind; });
    if (!known) statuses.push_back({kind, X509_verify_cert_error_string(error)});
}

// Records every problem and lets verification go on, so the list is complete.
int RecordingCallback(int ok, X509_STORE_CTX* ctx) {
    if (ok == 0 && t_recording != nullptr) Record(*t_recording, X509_STORE_CTX_get_error(ctx));
    return 1;
}

// Runs X509_verify_cert with the recording callback; returns its result.
int VerifyRecording(X509_STORE_CTX* ctx, Recording& recording) {
    X509_STORE_CTX_verify_cb previous = X509_STORE_CTX_get_verify_cb(ctx);
    Recording* outer = t_recording;
    // The pointer and the callback are both saved and put back, so a verification nested in
    // another on this thread fills its own recording, and the pointer does not stay on a local of
    // the caller.
    t_recording = &recording;
    X509_STORE_CTX_set_verify_cb(ctx, &RecordingCallback);
    int result = X509_verify_cert(ctx);
    X509_STORE_CTX_set_verify_cb(ctx, previous);
    t_recording = outer;
    // A failure the callback never saw (a malformed context, no memory) still counts.
    if (result <= 0 && recording.statuses.empty() && !recording.nameMismatch) {
        int error = X509_STORE_CTX_get_error(ctx);
        // When the context itself reports X509_V_OK, the unspecified error supplies the text, so
        // the entry does not read as a success.
        recording.statuses.push_back(
            {ChainStatusFlags::OtherError,
             X509_verify_cert_error_string(error == X509_V_OK ? X509_V_ERR_UNSPECIFIED : error)});
    }
    // The callback overrides the failures it sees, so a result of 1 can come with recorded
    // problems; callers must read the recording as well.
    return result;
}

bool HostMatches(X509* leaf, std::string_view host) {
    if (host.empty()) return false;
    // X509_check_ip_asc needs a terminated string, which a string_view does not promise.
    std::string text(host);
    int ip = X509_check_ip_asc(leaf, text.c_str(), 0);
    if (ip != -2) return ip == 1; // -2: not an IP address, so a host name
    return X509_check_host(leaf, text.data(), text.size(), 0, nullptr) == 1;
}

struct StoreCtxDeleter {
    void operator()(X509_STORE_CTX* ctx) const noexcept { X509_STORE_CTX_free(ctx); }
};

} // namespace

ServerCertificateReport InspectServerCertificate(X509_STORE_CTX* ctx, std::string_view host) {
    ServerCertificateReport report;
    X509* leaf = ctx != nullptr ? X509_STORE_CTX_get0_cert(ctx) : nullptr;
    if (leaf == nullptr) {
        report.PolicyErrors = SslPolicyErrors::RemoteCertificateNotAvailable;
        return report;
    }
    Recording recording;
    VerifyRecording(ctx, recording);
    report.ChainStatus = std::move(recording.statuses);
    // The recorded entries decide here, not the verification result, which can be 1 despite them.
    if (!report.ChainStatus.empty()) report.PolicyErrors |= SslPolicyErrors::RemoteCertificateChainErrors;
    if (recording.nameMismatch || !HostMatches(leaf, host))
        report.PolicyErrors |= SslPolicyErrors::RemoteCertificateNameMismatch;
    return report;
}

ChainBuildResult RebuildWithRevocationCheck(X509_STORE* trust, X509* leaf, STACK_OF(X509) * untrusted) {
    ChainBuildResult result;
    std::unique_ptr<X509_STORE_CTX, StoreCtxDeleter> ctx(X509_STORE_CTX_new());
    if (!ctx || trust == nullptr || leaf == nullptr || X509_STORE_CTX_init(ctx.get(), trust, leaf, untrusted) != 1) {
        result.ChainStatus.push_back({ChainStatusFlags::OtherError, "the chain could not be built"});
        return result;
    }
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx.get());
    // CRL_CHECK alone covers the leaf; CRL_CHECK_ALL extends the check to the whole chain.
    X509_VERIFY_PARAM_set_flags(param, X509_V_FLAG_CRL_CHECK | X509_V_FLAG_CRL_CHECK_ALL);
    X509_STORE_CTX_set_purpose(ctx.get(), X509_PURPOSE_SSL_SERVER);
    Recording recording;
    int verified = VerifyRecording(ctx.get(), recording);
    result.ChainStatus = std::move(recording.statuses);
    // Both conditions are needed: a result of 1 with one RevocationStatusUnknown entry gives true,
    // and one further entry of another kind makes it false.
    result.Built = verified == 1 &&
                   std::all_of(result.ChainStatus.begin(), result.ChainStatus.end(), [](const X509ChainStatus& s) {
                       return s.Status == ChainStatusFlags::RevocationStatusUnknown;
                   });
    return result;
}

bool ValidateServerCertificate(X509_STORE_CTX* ctx, std::string_view host) {
    ServerCertificateReport report = InspectServerCertificate(ctx, host);
    // The rebuild runs only if the rule calls it. For a null ctx the report says the certificate
    // is not available and the rule returns first, so the lambda never uses the null pointer.
    bool accepted = RemoteCertificateValidationCallback(report, [ctx] {
        return RebuildWithRevocationCheck(X509_STORE_CTX_get0_store(ctx), X509_STORE_CTX_get0_cert(ctx),
                                          X509_STORE_CTX_get0_untrusted(ctx));
    });
    if (ctx != nullptr) {
        // Acceptance can overrule recorded errors, so the context's error is reset to match. A
        // refusal keeps the error already there, or sets one if there is none, as when only
        // HostMatches failed.
        if (accepted) {
            X509_STORE_CTX_set_error(ctx, X509_V_OK);
        } else if (X509_STORE_CTX_get_error(ctx) == X509_V_OK) {
            X509_STORE_CTX_set_error(ctx, X509_V_ERR_HOSTNAME_MISMATCH);
        }
    }
    return accepted;
}

} // namespace Quarrowe::Common::Security
