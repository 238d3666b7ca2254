/*
 * Serves one sprite per request: Handle strips the endpoint's prefix from the path, checks the
 * name, reads the file whole and answers its bytes, or the server's error envelope with status
 * 404.
 */
#include "TestBackend/SpriteRoutes.h"

#include <fstream>
#include <iterator>

#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    // The character set above lets dots through, so a name like "a..png" is caught here.
    return name.find("..") == std::string::npos;
}

} // namespace

std::string SpriteEndpoints::Folder() { return CORVALE_TESTBACKEND_SPRITES; }

Reply SpriteEndpoints::Handle(Server& server, const RecordedRequest& request) {
    const std::string prefix = std::string("/") + Key + "/";
    // "/Sprites/a.png" leaves "a.png"; a path no longer than the prefix leaves no name and ends as
    // a 404.
    const std::string name = request.Path.size() > prefix.size() ? request.Path.substr(prefix.size()) : std::string();
    const std::string suffix = ".png";
    const bool png =
        name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (!png || !IsPlainFileName(name)) return Reply::Of(server.ErrorEnvelope(404, "No such sprite"), 404);
    std::ifstream in(Folder() + "/" + name, std::ios::binary);
    if (!in) return Reply::Of(server.ErrorEnvelope(404, "No such sprite"), 404);
    Reply reply;
    reply.Body.assign(std::istreambuf_iterator<char>(in), {});
    reply.ContentType = "image/png";
    return reply;
}

} // namespace TestBackend
