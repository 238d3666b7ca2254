#pragma once
// The definitions of the test backend. "/definitions" answers {"Data": {"Version", "Checksum",
// "Url"}} for the file set here: the checksum is the lower-case SHA-1 of its bytes as they are at
// the time of the request, and "/definitions/data.sqlite" (the reported Url) serves those bytes.
// Without a file the version call answers a plain success envelope and the file URL answers 404.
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
    static constexpr const char* Key = "definitions";
    static constexpr const char* FilePath = "/definitions/data.sqlite";

    // An empty path serves no file.
    void SetFile(std::string path, std::string version = "1");
    std::string File() const;
    std::string Version() const;
    // "<base>/definitions/data.sqlite".
    static std::string FileUrl(const Server& server);

    Reply Handle(Server& server, const RecordedRequest& request);

private:
    mutable std::mutex _mutex;
    std::string _file;
    std::string _version = "1";
};

} // namespace TestBackend
