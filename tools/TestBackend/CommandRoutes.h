#pragma once
// The command endpoints of the test backend: "command_processing_collection" (numbered
// collections) and "command_processing" (single commands). Each answer is
// {"Id", "Commands": [server-command envelopes]} with the server commands scripted for it.
//
// A request is identified by its "QRWE-Request-Id": a retry of a request that was answered
// before gets the very same answer (so the same server-command ids). The collection endpoint
// checks the client's protocol and notes each breach in Violations(): a collection whose Id is
// not the previous one plus one, a body that is not a collection, and a new collection arriving
// while another is still being answered.
//
// Safe from any thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestBackend {

class Server;
struct RecordedRequest;
struct Reply;

class CommandEndpoints {
public:
    using Json = nlohmann::ordered_json;

    // The server commands of the next answers of the endpoint, one list per answer, in order;
    // answers beyond the script carry none. Each command is a whole envelope
    // {"Command", "Id", "Data"}, sent as given.
    void QueueServerCommands(const std::string& endpoint, std::vector<Json> commands);
    static Json ServerCommand(std::string command, std::string id, Json data = Json::object());

    // Answers each client command of that wire name, in a single request or a collection, with the
    // server commands the responder makes from its parameters, after the scripted ones. It runs
    // under the endpoints' lock (it must not call them) and once per request: a retry gets the
    // answer kept from the first attempt.
    using Responder = std::function<std::vector<Json>(const Json& parameters)>;
    void Respond(std::string command, Responder responder);
    // As Respond, but after the responder the command has already (when it has one): its answer
    // is both responders' server commands, the earlier's first (a command that several plays
    // answer, such as the heartbeat).
    void AlsoRespond(std::string command, Responder responder);
    // A responder for "Event:Start": a run it holds is answered with the backend's own "Event:Start"
    // carrying that run's record; a run it does not hold gets no answer.
    static Responder EventStart(std::map<std::string, Json> eventsByRun);

    // The next count first attempts of new requests are processed (script consumed, answer
    // kept for their retries) but answered with HTTP 500, as if the answer were lost on the way.
    void LoseAnswers(const std::string& endpoint, int count);
    // The next count new requests are processed and then held until Release (or the server stops).
    void HoldAnswers(const std::string& endpoint, int count);
    // Ends every hold armed so far, also those whose request has not arrived yet.
    void Release();

    // The bodies of the distinct requests (retries left out), in arrival order.
    std::vector<Json> Received(const std::string& endpoint) const;
    std::vector<std::string> Violations() const;
    // The most collections that were being answered at one time.
    int MaxCollectionsInFlight() const;

    // The routing table's members.
    Reply HandleCollection(Server& server, const RecordedRequest& request);
    Reply HandleSingle(Server& server, const RecordedRequest& request);

    // Ends every hold; the server calls it when it stops.
    void Stop();

private:
    Reply Handle(Server& server, const RecordedRequest& request, const std::string& endpoint, bool collection);

    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _stopping = false;
    std::uint64_t _armedHolds = 0;
    std::uint64_t _takenHolds = 0;
    std::uint64_t _releasedHolds = 0;
    std::map<std::string, std::deque<std::vector<Json>>> _scripts;
    std::map<std::string, int> _losing;
    std::map<std::string, int> _holding;
    std::map<std::string, std::vector<Json>> _received;
    // Answers by request id.
    std::map<std::string, std::string> _answers;
    std::vector<std::string> _violations;
    std::int64_t _lastCollectionId = 0;
    int _collectionsInFlight = 0;
    int _maxCollectionsInFlight = 0;
    std::map<std::string, std::int64_t> _nextAnswerId;
    std::map<std::string, Responder> _responders;
};

} // namespace TestBackend
