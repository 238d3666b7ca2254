#pragma once
// Certificates for the TLS tests, made once per process through OpenSSL: a test CA, a server
// certificate it signs for "localhost" and 127.0.0.1, a self-signed one for the same names, and
// one the CA signs for another host name, all with P-256 keys; and, made on first use, one the CA
// signs for the loopback names with an RSA key, for servers that offer RSA key exchange. The CA is
// also written as PEM to a temporary folder, removed at exit, for the client's extra CA file.
#include <mutex>
#include <string>

namespace TestBackend {

enum class CertificateKind { Trusted, SelfSigned, OtherHost, TrustedRsa };

// The host name the OtherHost certificate is made for (never resolved).
inline constexpr const char* OtherHostName = "other-host.invalid";

struct CertificateAndKey {
    std::string CertificatePem;
    std::string PrivateKeyPem;
};

class TestCertificates {
public:
    // Made on first use; safe from any thread.
    static const TestCertificates& Instance();

    const std::string& CaPem() const noexcept { return _caPem; }
    // Path of the PEM file holding the test CA.
    const std::string& CaFile() const noexcept { return _caFile; }
    // Throws std::runtime_error when the RSA certificate cannot be made.
    const CertificateAndKey& For(CertificateKind kind) const;

    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;
    ~TestCertificates();

private:
    TestCertificates();

    std::string _folder;
    std::string _caPem;
    std::string _caKeyPem;
    mutable std::once_flag _rsaMade;
    mutable CertificateAndKey _trustedRsa;
    std::string _caFile;
    CertificateAndKey _trusted;
    CertificateAndKey _selfSigned;
    CertificateAndKey _otherHost;
};

} // namespace TestBackend
