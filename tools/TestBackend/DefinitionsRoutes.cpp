/*
 * Answers the version call and the file download for one configured definitions file, and can
 * damage either answer on request. Handle takes the path and the fault under the mutex, then reads
 * the file from disk for that request, so a file changed between requests shows up in both the
 * bytes and the checksum. The setters may therefore be called while the server is running.
 */
#include "TestBackend/DefinitionsRoutes.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include <openssl/evp.h>

#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

// None means the file could not be opened or read; an empty file gives an empty string instead.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream input(path, std::ios::binary);
    if (!input) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    if (input.bad()) return std::nullopt;
    return bytes;
}

} // namespace

std::string DefinitionsEndpoints::Sha1Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr) != 1) {
        throw std::runtime_error("test backend: SHA-1 failed");
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first, so 0x0A becomes "0a" and the 20 bytes of a SHA-1
        // become 40 characters.
        text += Hex[digest[i] >> 4];
        text += Hex[digest[i] & 0x0F];
    }
    return text;
}

void DefinitionsEndpoints::SetFile(std::string path, std::string version) {
    std::lock_guard lock(_mutex);
    _file = std::move(path);
    _version = std::move(version);
}

std::string DefinitionsEndpoints::File() const {
    std::lock_guard lock(_mutex);
    return _file;
}

std::string DefinitionsEndpoints::Version() const {
    std::lock_guard lock(_mutex);
    return _version;
}

void DefinitionsEndpoints::SetFileFault(FileFault fault) {
    std::lock_guard lock(_mutex);
    _fault = fault;
}

std::string DefinitionsEndpoints::FileUrl(const Server& server) { return server.BaseUrl() + FilePath; }

Reply DefinitionsEndpoints::Handle(Server& server, const RecordedRequest& request) {
    // File() locks the mutex itself, so it has to be called outside the locked block below;
    // std::mutex cannot be locked twice by one thread.
    const std::string file = File();
    FileFault fault;
    {
        std::lock_guard lock(_mutex);
        fault = _fault;
    }
    const bool version = request.Path == "/definitions";
    if (!version && request.Path != FilePath) {
        return Reply::Of(server.ErrorEnvelope(404, "No such definitions path: " + request.Path), 404);
    }
    if (file.empty()) {
        if (version) return Reply::Of(server.Envelope());
        return Reply::Of(server.ErrorEnvelope(404, "No definitions file is set"), 404);
    }
    const auto bytes = ReadFile(file);
    // An unreadable file answers 500 on both paths, before a fault is considered.
    if (!bytes) return Reply::Of(server.ErrorEnvelope(500, "The definitions file cannot be read: " + file), 500);
    if (!version) {
        switch (fault) {
        case FileFault::Truncated: {
            Reply cut{200, *bytes, "application/octet-stream", {}};
            // The body stays whole and half its size is set as the amount to send: 1001 bytes give
            // 500.
            cut.SendOnly = bytes->size() / 2;
            return cut;
        }
        case FileFault::HtmlPage:
            return Reply{200, "<!DOCTYPE html><html><body><h1>Maintenance</h1></body></html>", "text/html", {}};
        case FileFault::Failed: return Reply::Of(server.ErrorEnvelope(500, "Download failed"), 500);
        case FileFault::None:
        // The file itself is served intact here, since this fault shows in the version answer
        // below.
        case FileFault::WrongChecksum: break;
        }
        return Reply{200, *bytes, "application/octet-stream", {}};
    }
    // Hashing one extra byte gives a checksum of the right form that does not match the served
    // file. The other faults leave the version answer correct.
    const std::string checksum = fault == FileFault::WrongChecksum ? Sha1Hex(*bytes + "x") : Sha1Hex(*bytes);
    return Reply::Of(server.Envelope(Json{{"Version", Version()}, {"Checksum", checksum}, {"Url", FileUrl(server)}}));
}

} // namespace TestBackend
