/*
 * Makes a small certificate authority and the server certificates it vouches for, all in memory,
 * and keeps them as PEM text. The constructor builds the CA first because its key signs the
 * others, then writes the CA certificate to a fresh temporary folder that the destructor removes.
 * NewCertificate does the building for every kind and differs only by issuer, CA flag and names.
 * For hands out references to the stored pairs and makes the RSA pair on demand, which is why the
 * CA's private key is kept as PEM too. Checked failures end in Fail, which throws.
 */
#include "TestBackend/TestCertificates.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace TestBackend {

namespace {

// One stateless deleter for four OpenSSL types; the overload is picked by the pointer's type, so
// each object reaches its own free function.
struct Free {
    void operator()(EVP_PKEY* key) const noexcept { EVP_PKEY_free(key); }
    void operator()(X509* cert) const noexcept { X509_free(cert); }
    void operator()(BIO* bio) const noexcept { BIO_free(bio); }
    void operator()(X509_EXTENSION* ext) const noexcept { X509_EXTENSION_free(ext); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Cert = std::unique_ptr<X509, Free>;

// Being noreturn, it lets callers use a pointer straight after the check that calls it.
[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string("test certificates: ") + what); }

Key NewKey() {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    if (!key) Fail("key generation failed");
    return key;
}

Key NewRsaKey() {
    // The bit count travels through a variadic call that reads a size_t, so the cast is needed: a
    // plain int could be read with the wrong width.
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(2048)));
    if (!key) Fail("key generation failed");
    return key;
}

// The certificate must already hold its public key, since "hash" is computed from it. X509_add_ext
// stores a copy, so ext still owns its object and frees it; -1 appends.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, Free> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    if (!ext || X509_add_ext(cert, ext.get(), -1) != 1) Fail("extension refused");
}

// issuer/issuerKey null: self-signed.
Cert NewCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool isCa,
                    const char* altNames) {
    Cert cert(X509_new());
    if (!cert) Fail("no memory");
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1) Fail("no random bytes");
    // With the top bit clear the number fits 16 DER bytes without a leading zero: a first byte of
    // 0xff becomes 0x7f.
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
    BN_free(number);
    // Valid from an hour ago, so a peer whose clock runs slightly behind still accepts it, until
    // 30 days (2,592,000 seconds) from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test Backend"), -1, -1,
                               0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // A self-signed certificate is its own signer, so its subject name has to be complete before
    // it is copied as the issuer name.
    X509* signer = issuer != nullptr ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    // Copied from the issuer's subject key identifier, which the line above gave the issuer when
    // it was made.
    if (issuer != nullptr) AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    if (isCa) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        // keyEncipherment is what RSA key exchange asks of a certificate, digitalSignature what
        // signed key exchanges ask. altNames must not be null here; only the CA passes null.
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        AddExtension(cert.get(), signer, NID_subject_alt_name, altNames);
    }
    // Signing comes last because the signature covers everything set above. X509_sign returns the
    // signature's size, so zero or less is failure.
    if (X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) <= 0) Fail("signing failed");
    return cert;
}

std::string Drain(BIO* bio) {
    char* data = nullptr;
    // The bytes stay owned by the BIO, so they are copied out before the caller frees it.
    long length = BIO_get_mem_data(bio, &data);
    return length > 0 ? std::string(data, static_cast<std::size_t>(length)) : std::string();
}

std::string Pem(X509* cert) {
    std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509(bio.get(), cert) != 1) Fail("PEM writing failed");
    return Drain(bio.get());
}

std::string Pem(EVP_PKEY* key) {
    std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
    // No cipher is given, so the key is written unencrypted and can be read back without a
    // passphrase.
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        Fail("PEM writing failed");
    }
    return Drain(bio.get());
}

} // namespace

const TestCertificates& TestCertificates::Instance() {
    // The language makes this initialisation thread-safe; if the constructor throws, the next call
    // tries again.
    static const TestCertificates instance;
    return instance;
}

TestCertificates::TestCertificates() {
    Key caKey = NewKey();
    Cert ca = NewCertificate(caKey.get(), "Test Backend CA", nullptr, nullptr, true, nullptr);
    _caPem = Pem(ca.get());
    _caKeyPem = Pem(caKey.get());

    const char* loopbackNames = "DNS:localhost,IP:127.0.0.1";
    Key serverKey = NewKey();
    Cert server = NewCertificate(serverKey.get(), "localhost", ca.get(), caKey.get(), false, loopbackNames);
    _trusted = {Pem(server.get()), Pem(serverKey.get())};

    Key selfKey = NewKey();
    Cert self = NewCertificate(selfKey.get(), "localhost", nullptr, nullptr, false, loopbackNames);
    _selfSigned = {Pem(self.get()), Pem(selfKey.get())};

    Key otherKey = NewKey();
    std::string otherNames = std::string("DNS:") + OtherHostName;
    Cert other = NewCertificate(otherKey.get(), OtherHostName, ca.get(), caKey.get(), false, otherNames.c_str());
    _otherHost = {Pem(other.get()), Pem(otherKey.get())};

    std::string pattern = (std::filesystem::temp_directory_path() / "test-backend-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern must be writable and afterwards holds the real
    // path. Each process gets a folder of its own.
    if (mkdtemp(pattern.data()) == nullptr) Fail("no temporary folder");
    _folder = pattern;
    _caFile = (std::filesystem::path(_folder) / "test-ca.pem").string();
    std::ofstream out(_caFile, std::ios::binary);
    out << _caPem;
    // Flushing before the check brings out write errors, and a failed open shows here as well.
    if (!out.flush()) Fail("the CA file could not be written");
}

TestCertificates::~TestCertificates() {
    std::error_code ignored;
    // The error_code form does not throw on a file system error, which a destructor could not let
    // out.
    std::filesystem::remove_all(_folder, ignored);
}

const CertificateAndKey& TestCertificates::For(CertificateKind kind) const {
    switch (kind) {
    case CertificateKind::SelfSigned: return _selfSigned;
    case CertificateKind::OtherHost: return _otherHost;
    case CertificateKind::TrustedRsa:
        // Concurrent callers wait for the first one. When the lambda throws, the flag stays unset
        // and a later call tries again. A length of -1 makes OpenSSL measure the text itself, and
        // the BIOs only borrow the strings.
        std::call_once(_rsaMade, [this] {
            std::unique_ptr<BIO, Free> caBio(BIO_new_mem_buf(_caPem.data(), -1));
            std::unique_ptr<BIO, Free> keyBio(BIO_new_mem_buf(_caKeyPem.data(), -1));
            if (!caBio || !keyBio) Fail("no memory");
            Cert ca(PEM_read_bio_X509(caBio.get(), nullptr, nullptr, nullptr));
            Key caKey(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
            if (!ca || !caKey) Fail("the CA could not be read back");
            Key key = NewRsaKey();
            Cert cert =
                NewCertificate(key.get(), "localhost", ca.get(), caKey.get(), false, "DNS:localhost,IP:127.0.0.1");
            _trustedRsa = {Pem(cert.get()), Pem(key.get())};
        });
        return _trustedRsa;
    case CertificateKind::Trusted: break;
    }
    return _trusted;
}

} // namespace TestBackend
