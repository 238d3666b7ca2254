#pragma once
// The telemetry endpoint of the test backend: discovery lists "/dwh_events/:event_name:", and
// each POST to "/dwh_events/<name>" is kept as one event (its name from the path, its body and
// headers) and answered 200 with an empty body. A name can be made to fail with an HTTP status.
//
// Safe from any thread.
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestBackend {

class Server;
struct RecordedRequest;
struct Reply;

class TelemetryEndpoints {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* Key = "dwh_events";

    struct Event {
        std::string Name; // the path segment after "/dwh_events/", decoded
        std::string Body;
        std::vector<std::pair<std::string, std::string>> Headers;
        Json BodyJson() const;
    };

    // Events in arrival order, failed ones included.
    std::vector<Event> Events() const;
    std::vector<std::string> Names() const;
    bool WaitForEvents(std::size_t count, double seconds = 5.0) const;
    // Every event of this name is answered with status (0 = back to success).
    void FailEvent(const std::string& name, int status = 500);

    Reply Handle(Server& server, const RecordedRequest& request);
    void Stop();

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _arrived;
    bool _stopping = false;
    std::vector<Event> _events;
    std::map<std::string, int> _failing;
};

} // namespace TestBackend
