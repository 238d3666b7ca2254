#pragma once
// The definitions of the test backend. "/definitions" answers {"Data": {"Version", "Checksum",
// "Url"}} for the file set here: the checksum is the lower-case SHA-1 of its bytes as they are at
// the time of the request, and "/definitions/data.sqlite" (the reported Url) serves those bytes.
// Without a file the version call answers a plain success envelope and the file URL answers 404.
// A file fault damages what is served: the file cut off mid-answer, an HTML page with status 200
// in its place, a checksum that is not the file's, or a failed download (HTTP 500).
//
// Safe from any thread.
#include <mutex>
#include <string>

namespace TestBackend {

class Server;
struct RecordedRequest;
struct Reply;

class DefinitionsEndpoints {
public:
    enum class FileFault { None, Truncated, HtmlPage, WrongChecksum, Failed };

    static constexpr const char* Key = "definitions";
    static constexpr const char* FilePath = "/definitions/data.sqlite";

    // An empty path serves no file.
    void SetFile(std::string path, std::string version = "1");
    std::string File() const;
    std::string Version() const;
    void SetFileFault(FileFault fault);
    // The lower-case SHA-1 of the bytes.
    static std::string Sha1Hex(const std::string& bytes);
    // "<base>/definitions/data.sqlite".
    static std::string FileUrl(const Server& server);

    Reply Handle(Server& server, const RecordedRequest& request);

private:
    mutable std::mutex _mutex;
    std::string _file;
    std::string _version = "1";
    FileFault _fault = FileFault::None;
};

} // namespace TestBackend
