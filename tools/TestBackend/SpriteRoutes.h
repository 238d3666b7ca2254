#pragma once
// The content route of the test backend: "/Sprites/<id>.png" answers the file <id>.png of
// data/Sprites as image/png, or 404 (a test that needs other content sets its own handler for
// the "Sprites" endpoint). Ids are plain file names: one
// path segment of letters, digits, "_", "-" and "." that does not begin with "."; anything else
// is a 404, so no request reaches outside the folder. Safe from any thread.
#include <string>

namespace TestBackend {

class Server;
struct RecordedRequest;
struct Reply;

class SpriteEndpoints {
public:
    static constexpr const char* Key = "Sprites";

    static std::string Folder();
    static Reply Handle(Server& server, const RecordedRequest& request);
};

} // namespace TestBackend
