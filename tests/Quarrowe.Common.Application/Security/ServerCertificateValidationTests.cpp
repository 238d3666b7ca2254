/*
 * Tests how a server certificate is accepted or refused, in two layers. A table first drives the
 * bare decision with made-up reports and a fake rebuild, so each rule is checked without
 * cryptography. The fixture then builds a root, leaves and revocation lists in memory with OpenSSL
 * and runs inspection, rebuild and the full validation over them. Inspection yields policy errors
 * plus chain statuses, the decision reads these, and a rebuild with revocation checking is the
 * second opinion when the chain alone does not settle it.
 */
#include "Quarrowe.Common.Application/Security/ServerCertificateValidation.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace Quarrowe::Common::Security {
namespace {

// The decision alone.

struct DecisionCase {
    const char* name;
    SslPolicyErrors errors;
    std::vector<ChainStatusFlags> status;
    std::optional<ChainBuildResult> rebuild; // absent: no rebuild offered
    bool accepted;
    // Checked separately from the verdict, because a rebuild must not run when the report already
    // decides the outcome.
    bool rebuildCalled;
};

// Wraps bare flags into status records with no message text, since these cases are told apart by
// flag alone.
std::vector<X509ChainStatus> Statuses(const std::vector<ChainStatusFlags>& flags) {
    std::vector<X509ChainStatus> out;
    for (auto f : flags) out.push_back({f, ""});
    return out;
}

ChainBuildResult Built(bool built, std::vector<ChainStatusFlags> flags) { return {built, Statuses(flags)}; }

constexpr auto Chain = SslPolicyErrors::RemoteCertificateChainErrors;
constexpr auto Unknown = ChainStatusFlags::RevocationStatusUnknown;
constexpr auto Untrusted = ChainStatusFlags::UntrustedRoot;

// The rows fix the order of the rules. No policy errors accepts at once; a missing certificate or
// a name mismatch refuses, even when combined with a tolerable chain. With chain errors alone, a
// non-empty list of nothing but undetermined revocation is accepted; otherwise the rebuild
// decides. It must report success and carry no status other than undetermined revocation:
// {Untrusted} followed by Built(true, {Unknown}) passes, while Built(true, {Revoked}) does not.
TEST(ServerCertificateDecision, FollowsTheRuleForEveryKindOfReport) {
    const std::vector<DecisionCase> cases = {
        {"no policy errors, chain not looked at", SslPolicyErrors::None, {Untrusted}, Built(false, {}), true, false},
        {"certificate missing", SslPolicyErrors::RemoteCertificateNotAvailable, {}, Built(true, {}), false, false},
        {"name mismatch", SslPolicyErrors::RemoteCertificateNameMismatch, {}, Built(true, {}), false, false},
        {"name mismatch with tolerable chain",
         SslPolicyErrors::RemoteCertificateNameMismatch | Chain,
         {Unknown},
         Built(true, {}),
         false,
         false},
        {"only undetermined revocation", Chain, {Unknown, Unknown}, Built(false, {}), true, false},
        {"empty status list is no pass", Chain, {}, Built(false, {Untrusted}), false, true},
        {"empty status list, rebuild clean", Chain, {}, Built(true, {}), true, true},
        {"mixed status, rebuild fails", Chain, {Unknown, Untrusted}, Built(false, {Untrusted}), false, true},
        {"untrusted, rebuild with undetermined revocation", Chain, {Untrusted}, Built(true, {Unknown}), true, true},
        {"rebuild claims success with a real error",
         Chain,
         {Untrusted},
         Built(true, {ChainStatusFlags::Revoked}),
         false,
         true},
        {"no rebuild available", Chain, {Untrusted}, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool called = false;
        // Stays empty when the case offers no rebuild, which the decision has to treat as a
        // refusal rather than call.
        ChainRebuild rebuild;
        if (c.rebuild) {
            // The result is copied into the callback, while called is captured by reference so the
            // loop can see whether it ran.
            rebuild = [&called, result = *c.rebuild] {
                called = true;
                return result;
            };
        }
        ServerCertificateReport report{c.errors, Statuses(c.status)};
        EXPECT_EQ(RemoteCertificateValidationCallback(report, rebuild), c.accepted);
        EXPECT_EQ(called, c.rebuildCalled);
    }
}

// Real certificates, made here.

struct Free {
    // One overload per OpenSSL type lets a single deleter serve all the smart pointer aliases
    // below.
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(X509_STORE* p) const { X509_STORE_free(p); }
    void operator()(X509_STORE_CTX* p) const { X509_STORE_CTX_free(p); }
    void operator()(X509_CRL* p) const { X509_CRL_free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Cert = std::unique_ptr<X509, Free>;
using Store = std::unique_ptr<X509_STORE, Free>;
using StoreCtx = std::unique_ptr<X509_STORE_CTX, Free>;
using Crl = std::unique_ptr<X509_CRL, Free>;

// In seconds, the unit X509_gmtime_adj expects: 86400.
constexpr long Day = 24 * 60 * 60;

Key NewKey() {
    Key key(EVP_EC_gen("P-256"));
    EXPECT_TRUE(key);
    return key;
}

// Builds one extension from its textual form and appends it. Issuer and subject go into the
// context because some extensions are derived from them. ASSERT_NE only leaves this helper, so a
// bad value marks the test as failed but the caller carries on.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    ASSERT_NE(ext, nullptr) << value;
    // The certificate stores its own copy, so the extension made here still has to be freed.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

struct CertShape {
    std::string commonName;
    std::string subjectAltName; // e.g. "DNS:api.example.test"; empty for none
    // Both offsets count from the current time. By default a certificate became valid yesterday,
    // which leaves room for clock rounding, and runs for another 30 days.
    long notBeforeOffset = -Day;
    long notAfterOffset = 30 * Day;
    bool isCa = false;
    // The revocation test refers to this default by number, so the two must change together.
    long serial = 2;
};

// Signed by issuer/issuerKey, or self-signed when they are null.
Cert MakeCert(const CertShape& shape, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey) {
    Cert cert(X509_new());
    // Versions count from zero, so 2 means X.509 v3, the version that permits extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), shape.serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), shape.notBeforeOffset);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), shape.notAfterOffset);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(shape.commonName.c_str()), -1, -1, 0);
    // For a self-signed certificate the signer is the certificate itself. Its subject must be
    // filled in before this point, because the issuer name is copied from it on the next line.
    X509* signer = issuer != nullptr ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (shape.isCa) {
        // Without the CA flag and the signing usages, OpenSSL would not accept this certificate as
        // the issuer of leaves or of revocation lists.
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    if (!shape.subjectAltName.empty())
        AddExtension(cert.get(), signer, NID_subject_alt_name, shape.subjectAltName.c_str());
    // Signing comes last because the signature covers every field set above. X509_sign returns the
    // signature length, hence the check for a positive value.
    EXPECT_GT(X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()), 0);
    return cert;
}

class ServerCertificateWithOpenSsl : public ::testing::Test {
protected:
    // Gives each test a fresh root, a store that holds only that root, and one leaf key. A
    // revocation list added by one test therefore cannot affect another.
    void SetUp() override {
        _caKey = NewKey();
        _ca = MakeCert({.commonName = "Test Root", .notAfterOffset = 365 * Day, .isCa = true, .serial = 1},
                       _caKey.get(), nullptr, nullptr);
        _store.reset(X509_STORE_new());
        // The store takes its own reference, so _ca remains owned by the fixture.
        X509_STORE_add_cert(_store.get(), _ca.get());
        _leafKey = NewKey();
    }

    Cert Leaf(CertShape shape) { return MakeCert(shape, _leafKey.get(), _ca.get(), _caKey.get()); }
    Cert GoodLeaf() {
        // Lists both a DNS name and an IP address, so host checks of either kind can be tried on
        // the same leaf.
        return Leaf({.commonName = "api.example.test", .subjectAltName = "DNS:api.example.test,IP:127.0.0.1"});
    }

    // A store context as the TLS stack hands it to the verify callback.
    StoreCtx ContextFor(X509* leaf) {
        StoreCtx ctx(X509_STORE_CTX_new());
        // The context only borrows the store and the leaf. Tests declare the leaf before the
        // context so that it is destroyed after it.
        EXPECT_EQ(X509_STORE_CTX_init(ctx.get(), _store.get(), leaf, nullptr), 1);
        return ctx;
    }

    // Adds a revocation list signed by the test root to the store. With a serial it revokes that
    // one certificate; with nullopt the list is valid but has no entries.
    void AddCrlRevoking(std::optional<long> revokedSerial) {
        Crl crl(X509_CRL_new());
        // Counted from zero as well: 1 stands for a v2 list.
        X509_CRL_set_version(crl.get(), 1);
        X509_CRL_set_issuer_name(crl.get(), X509_get_subject_name(_ca.get()));
        // Dated a minute back so that the list is already in force when the test verifies against
        // it.
        ASN1_TIME* now = X509_gmtime_adj(nullptr, -60);
        ASN1_TIME* next = X509_gmtime_adj(nullptr, 7 * Day);
        X509_CRL_set1_lastUpdate(crl.get(), now);
        X509_CRL_set1_nextUpdate(crl.get(), next);
        if (revokedSerial) {
            X509_REVOKED* revoked = X509_REVOKED_new();
            ASN1_INTEGER* serial = ASN1_INTEGER_new();
            ASN1_INTEGER_set(serial, *revokedSerial);
            X509_REVOKED_set_serialNumber(revoked, serial);
            X509_REVOKED_set_revocationDate(revoked, now);
            // The list takes ownership of the entry, so it is not freed here. The serial and the
            // date were copied into the entry and are still ours to free.
            X509_CRL_add0_revoked(crl.get(), revoked);
            ASN1_INTEGER_free(serial);
        }
        ASN1_TIME_free(now);
        ASN1_TIME_free(next);
        // Sorting has to precede signing, since the order of entries is part of the signed data.
        X509_CRL_sort(crl.get());
        ASSERT_GT(X509_CRL_sign(crl.get(), _caKey.get(), EVP_sha256()), 0);
        // The store adds a reference of its own, so the local pointer may go out of scope.
        X509_STORE_add_crl(_store.get(), crl.get());
    }

    static bool Has(const std::vector<X509ChainStatus>& status, ChainStatusFlags flag) {
        for (const auto& s : status) {
            if (s.Status == flag) return true;
        }
        return false;
    }

    Key _caKey;
    Cert _ca;
    Store _store;
    Key _leafKey;
};

TEST_F(ServerCertificateWithOpenSsl, TrustedCertificateForTheHostIsAccepted) {
    for (const char* host : {"api.example.test", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        Cert leaf = GoodLeaf();
        StoreCtx ctx = ContextFor(leaf.get());
        ServerCertificateReport report = InspectServerCertificate(ctx.get(), host);
        EXPECT_EQ(report.PolicyErrors, SslPolicyErrors::None);
        EXPECT_TRUE(report.ChainStatus.empty());

        // An OpenSSL context serves one verification per initialisation, so validation gets a new
        // one instead of reusing the inspected one.
        StoreCtx again = ContextFor(leaf.get());
        EXPECT_TRUE(ValidateServerCertificate(again.get(), host));
        EXPECT_EQ(X509_STORE_CTX_get_error(again.get()), X509_V_OK);
    }
}

TEST_F(ServerCertificateWithOpenSsl, WrongHostNameIsRejected) {
    Cert leaf = GoodLeaf();
    // None of these is listed in the leaf: the parent domain must not match its subdomain, nor one
    // IP address its neighbour.
    for (const char* host : {"evil.example.test", "example.test", "127.0.0.2", ""}) {
        SCOPED_TRACE(host);
        StoreCtx ctx = ContextFor(leaf.get());
        ServerCertificateReport report = InspectServerCertificate(ctx.get(), host);
        EXPECT_EQ(report.PolicyErrors, SslPolicyErrors::RemoteCertificateNameMismatch);
        StoreCtx again = ContextFor(leaf.get());
        EXPECT_FALSE(ValidateServerCertificate(again.get(), host));
        // The refusal must also be left in the context as an error, because that is where OpenSSL
        // callers look for the reason.
        EXPECT_NE(X509_STORE_CTX_get_error(again.get()), X509_V_OK);
    }
}

TEST_F(ServerCertificateWithOpenSsl, TheStacksOwnHostCheckCountsAsANameMismatch) {
    Cert leaf = GoodLeaf();
    StoreCtx ctx = ContextFor(leaf.get());
    // Makes OpenSSL's own verification fail on the host while the name passed to the inspection
    // does match. The failure must surface as a name mismatch and not as a chain status.
    X509_VERIFY_PARAM_set1_host(X509_STORE_CTX_get0_param(ctx.get()), "evil.example.test", 0);
    ServerCertificateReport report = InspectServerCertificate(ctx.get(), "api.example.test");
    EXPECT_EQ(report.PolicyErrors, SslPolicyErrors::RemoteCertificateNameMismatch);
    EXPECT_TRUE(report.ChainStatus.empty());
}

TEST_F(ServerCertificateWithOpenSsl, SelfSignedCertificateIsRejectedAfterTheRebuildFails) {
    Key key = NewKey();
    Cert self = MakeCert({.commonName = "api.example.test", .subjectAltName = "DNS:api.example.test"}, key.get(),
                         nullptr, nullptr);
    StoreCtx ctx = ContextFor(self.get());
    ServerCertificateReport report = InspectServerCertificate(ctx.get(), "api.example.test");
    EXPECT_EQ(report.PolicyErrors, SslPolicyErrors::RemoteCertificateChainErrors);
    EXPECT_TRUE(Has(report.ChainStatus, ChainStatusFlags::UntrustedRoot));

    ChainBuildResult rebuilt = RebuildWithRevocationCheck(_store.get(), self.get(), nullptr);
    EXPECT_FALSE(rebuilt.Built);
    // The rebuild finds the same unknown root, so it cannot overturn the first report.
    EXPECT_TRUE(Has(rebuilt.ChainStatus, ChainStatusFlags::UntrustedRoot));

    StoreCtx again = ContextFor(self.get());
    EXPECT_FALSE(ValidateServerCertificate(again.get(), "api.example.test"));
}

TEST_F(ServerCertificateWithOpenSsl, ExpiredOrNotYetValidCertificateIsRejected) {
    // The first window closed a day ago, the second opens in a day.
    const std::vector<std::pair<long, long>> windows = {{-30 * Day, -Day}, {Day, 30 * Day}};
    for (auto [from, to] : windows) {
        SCOPED_TRACE(from);
        Cert leaf = Leaf({.commonName = "api.example.test",
                          .subjectAltName = "DNS:api.example.test",
                          .notBeforeOffset = from,
                          .notAfterOffset = to});
        StoreCtx ctx = ContextFor(leaf.get());
        ServerCertificateReport report = InspectServerCertificate(ctx.get(), "api.example.test");
        EXPECT_EQ(report.PolicyErrors, SslPolicyErrors::RemoteCertificateChainErrors);
        // The time problem must be the sole status; the assertion also guards the index below.
        ASSERT_EQ(report.ChainStatus.size(), 1u);
        EXPECT_EQ(report.ChainStatus[0].Status, ChainStatusFlags::NotTimeValid);
        StoreCtx again = ContextFor(leaf.get());
        EXPECT_FALSE(ValidateServerCertificate(again.get(), "api.example.test"));
    }
}

TEST_F(ServerCertificateWithOpenSsl, MissingCertificateIsRejected) {
    // A context without a leaf and no context at all must both read as a missing certificate.
    StoreCtx ctx = ContextFor(nullptr);
    EXPECT_EQ(InspectServerCertificate(ctx.get(), "api.example.test").PolicyErrors,
              SslPolicyErrors::RemoteCertificateNotAvailable);
    EXPECT_EQ(InspectServerCertificate(nullptr, "api.example.test").PolicyErrors,
              SslPolicyErrors::RemoteCertificateNotAvailable);
    EXPECT_FALSE(ValidateServerCertificate(nullptr, "api.example.test"));
}

TEST_F(ServerCertificateWithOpenSsl, RebuildWithoutRevocationDataReportsItUndetermined) {
    Cert leaf = GoodLeaf();
    ChainBuildResult rebuilt = RebuildWithRevocationCheck(_store.get(), leaf.get(), nullptr);
    // With no revocation list in the store the chain still counts as built, and the gap shows only
    // in the statuses. The decision accepts exactly this combination.
    EXPECT_TRUE(rebuilt.Built);
    EXPECT_TRUE(OnlyUndeterminedRevocation(rebuilt.ChainStatus));
}

TEST_F(ServerCertificateWithOpenSsl, RebuildFindsARevokedCertificateInTheStoreCrl) {
    Cert leaf = GoodLeaf();
    // 2 is the default serial in CertShape, which GoodLeaf keeps.
    AddCrlRevoking(2);
    ChainBuildResult rebuilt = RebuildWithRevocationCheck(_store.get(), leaf.get(), nullptr);
    EXPECT_FALSE(rebuilt.Built);
    EXPECT_TRUE(Has(rebuilt.ChainStatus, ChainStatusFlags::Revoked));
}

TEST_F(ServerCertificateWithOpenSsl, RebuildWithACleanCrlHasNoRevocationDoubt) {
    Cert leaf = GoodLeaf();
    AddCrlRevoking(std::nullopt);
    ChainBuildResult rebuilt = RebuildWithRevocationCheck(_store.get(), leaf.get(), nullptr);
    EXPECT_TRUE(rebuilt.Built);
    EXPECT_FALSE(Has(rebuilt.ChainStatus, ChainStatusFlags::Revoked));
    // A list that was found but could not be used might show up as another error, so its absence
    // is checked too.
    EXPECT_FALSE(Has(rebuilt.ChainStatus, ChainStatusFlags::OtherError));
}

TEST(ServerCertificateStatus, MapsOpenSslErrorsToTheirKind) {
    EXPECT_EQ(ChainStatusOf(X509_V_OK), ChainStatusFlags::NoError);
    EXPECT_EQ(ChainStatusOf(X509_V_ERR_UNABLE_TO_GET_CRL), ChainStatusFlags::RevocationStatusUnknown);
    EXPECT_EQ(ChainStatusOf(X509_V_ERR_CERT_REVOKED), ChainStatusFlags::Revoked);
    EXPECT_EQ(ChainStatusOf(X509_V_ERR_HOSTNAME_MISMATCH), ChainStatusFlags::OtherError);
    // An empty list must not pass as "nothing but undetermined revocation", or a chain error
    // without details would be accepted with no rebuild.
    EXPECT_FALSE(OnlyUndeterminedRevocation({}));
}

} // namespace
} // namespace Quarrowe::Common::Security
