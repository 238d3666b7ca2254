/*
 * Builds paths under the persistent data folder, checks file names and computes SHA-1 text for
 * files and streams. The path overloads test for existence, open the file and hand the stream to
 * the stream overloads. Both stream overloads, synchronous and on the worker pool, feed a Sha1
 * object through HashBlock until it returns false, so equal bytes give equal text either way.
 */
#include "Quarrowe.Common.Utils/FileUtils.h"

#include <array>
#include <fstream>

#include <openssl/evp.h>

#include "Engine/Application.h"
#include "System/Exception.h"
#include "System/IO/File.h"
#include "System/IO/Path.h"
#include "System/Task.h"

namespace Quarrowe::Common::Utils {

namespace {

// Owns one OpenSSL context for a single digest: construct, call Update any number of times, then
// FinishHex once, because the context is finalised there and not initialised again. Copying is
// deleted since two owners would free the same context.
class Sha1 {
public:
    Sha1() : _context(EVP_MD_CTX_new()) {
        if (_context == nullptr || EVP_DigestInit_ex(_context, EVP_sha1(), nullptr) != 1) {
            // A destructor does not run for a constructor that throws, so the context is freed
            // here. EVP_MD_CTX_free accepts null, which covers a failed allocation.
            EVP_MD_CTX_free(_context);
            throw System::InvalidOperationException("SHA-1 is not available.");
        }
    }
    Sha1(const Sha1&) = delete;
    Sha1& operator=(const Sha1&) = delete;
    ~Sha1() { EVP_MD_CTX_free(_context); }

    void Update(const char* data, std::size_t size) {
        if (EVP_DigestUpdate(_context, data, size) != 1)
            throw System::InvalidOperationException("SHA-1 update failed.");
    }
    std::string FinishHex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(_context, digest, &length) != 1) {
            throw System::InvalidOperationException("SHA-1 finish failed.");
        }
        static constexpr char Digits[] = "0123456789abcdef";
        std::string text;
        text.reserve(length * 2U);
        for (unsigned int i = 0; i < length; ++i) {
            // High four bits first: byte 0xA7 becomes "a7", and the 20 bytes of SHA-1 become 40
            // characters.
            text.push_back(Digits[digest[i] >> 4U]);
            text.push_back(Digits[digest[i] & 0x0FU]);
        }
        return text;
    }

private:
    EVP_MD_CTX* _context;
};

// One block; false at the end of the stream.
bool HashBlock(std::istream& stream, Sha1& sha1, std::array<char, FileUtils::ReadBlockSize>& buffer) {
    stream.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const std::streamsize got = stream.gcount();
    // A short last read sets the fail and end flags but not the bad flag, so it is no error and
    // its bytes are still hashed. A stream of 10000 bytes gives blocks of 8192 and 1808, then 0,
    // which ends the loop.
    if (stream.bad()) throw System::IOException("Reading the stream failed.");
    if (got <= 0) return false;
    sha1.Update(buffer.data(), static_cast<std::size_t>(got));
    return true;
}

std::shared_ptr<std::istream> OpenForReading(const std::string& path) {
    auto stream = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (!*stream) throw System::IOException("Could not open the file '" + path + "' for reading.");
    return stream;
}

} // namespace

std::string FileUtils::GetPersistentPath(std::string_view fileName) {
    const std::string name(fileName);
    if (name.empty()) throw System::ArgumentException("The file name is empty.");
    if (System::IO::Path::IsPathRooted(name)) {
        throw System::ArgumentException("The file name must be relative to the persistent data folder.");
    }
    // Unsigned, because with a signed char the UTF-8 bytes from 0x80 up would be negative and be
    // refused as below 0x20.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) throw System::ArgumentException("The file name contains a control character.");
    }
    // Checks each part between slashes: "a/../b" passes "a" and throws at "..", while "a//b" and
    // "a/" throw at an empty part.
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        const std::string_view segment =
            std::string_view(name).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..") {
            throw System::ArgumentException("The file name '" + name + "' leaves the persistent data folder.");
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return System::IO::Path::Combine(Engine::Application::PersistentDataPath(), name);
}

bool FileUtils::IsSafeFileName(std::string_view name) noexcept {
    if (name.empty() || name.size() > 255) return false;
    auto wordChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    // The stricter rule for the first character also refuses "." and "..", which the loop below
    // would accept.
    if (!wordChar(name.front())) return false;
    for (char c : name) {
        if (!wordChar(c) && c != '-' && c != '.') return false;
    }
    return true;
}

std::optional<std::string> FileUtils::SHA1Checksum(const std::string& path) {
    if (!System::IO::File::Exists(path)) return std::nullopt;
    auto stream = OpenForReading(path);
    return SHA1Checksum(*stream);
}

std::string FileUtils::SHA1Checksum(std::istream& inputStream) {
    Sha1 sha1;
    std::array<char, ReadBlockSize> buffer{};
    while (HashBlock(inputStream, sha1, buffer)) {}
    return sha1.FinishHex();
}

System::Task<std::optional<std::string>> FileUtils::SHA1ChecksumAsync(std::string path,
                                                                      System::CancellationToken cancellationToken) {
    // Tested before the token, so a missing file gives an empty result even when cancellation was
    // already requested.
    if (!System::IO::File::Exists(path)) co_return std::nullopt;
    cancellationToken.ThrowIfCancellationRequested();
    std::shared_ptr<std::istream> stream = OpenForReading(path);
    std::string checksum = co_await SHA1ChecksumAsync(stream, cancellationToken);
    co_return checksum;
}

System::Task<std::string> FileUtils::SHA1ChecksumAsync(std::shared_ptr<std::istream> inputStream,
                                                       System::CancellationToken cancellationToken) {
    if (!inputStream) throw System::ArgumentNullException::ForParameter("inputStream");
    // The lambda holds the shared stream and the token itself, so neither depends on this call's
    // parameters once it has returned.
    return System::Task<>::Run([stream = std::move(inputStream), token = std::move(cancellationToken)]() {
        Sha1 sha1;
        std::array<char, ReadBlockSize> buffer{};
        for (;;) {
            token.ThrowIfCancellationRequested();
            if (!HashBlock(*stream, sha1, buffer)) break;
        }
        return sha1.FinishHex();
    });
}

} // namespace Quarrowe::Common::Utils
