/*
 * Answers command requests from scripted server commands and per-command responders, and can lose
 * or delay those answers on demand. Both endpoints go through Handle, which does its bookkeeping
 * and builds the answer under one mutex, keeps the answer by request id, and only then waits out a
 * hold or swaps in an error. Scripts, responders, losses and holds are therefore set up before the
 * request they should affect. Release and Stop change their state under the same mutex and wake
 * the waiting requests.
 */
#include "TestBackend/CommandRoutes.h"

#include <memory>

#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

// Uses up one of the endpoint's counted losses or holds; an absent, zero or negative count takes
// nothing.
template <class Map>
bool TakeOne(Map& counts, const std::string& endpoint) {
    const auto found = counts.find(endpoint);
    if (found == counts.end() || found->second <= 0) return false;
    --found->second;
    return true;
}

// Finds a key regardless of ASCII case, so "commands" matches "Commands"; the first match wins.
// The pointer refers into the given object and is valid only while that object lives unchanged. A
// non-object gives null.
const nlohmann::ordered_json* Member(const nlohmann::ordered_json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().size() == key.size() && std::equal(key.begin(), key.end(), it.key().begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return &it.value();
        }
    }
    return nullptr;
}

} // namespace

CommandEndpoints::Json CommandEndpoints::ServerCommand(std::string command, std::string id, Json data) {
    Json envelope = {{"Command", std::move(command)}, {"Id", std::move(id)}};
    // Null data leaves the member out, while the default empty object is sent as "Data": {}.
    if (!data.is_null()) envelope["Data"] = std::move(data);
    return envelope;
}

void CommandEndpoints::QueueServerCommands(const std::string& endpoint, std::vector<Json> commands) {
    std::lock_guard lock(_mutex);
    _scripts[endpoint].push_back(std::move(commands));
}

void CommandEndpoints::Respond(std::string command, Responder responder) {
    std::lock_guard lock(_mutex);
    _responders[std::move(command)] = std::move(responder);
}

void CommandEndpoints::AlsoRespond(std::string command, Responder responder) {
    std::lock_guard lock(_mutex);
    Responder& slot = _responders[std::move(command)];
    if (!slot) {
        slot = std::move(responder);
        return;
    }
    // The earlier responder is moved into the new one, so further calls nest: after three
    // registrations the answers still come in registration order.
    slot = [earlier = std::move(slot), later = std::move(responder)](const Json& parameters) {
        std::vector<Json> commands = earlier(parameters);
        for (Json& command : later(parameters)) commands.push_back(std::move(command));
        return commands;
    };
}

CommandEndpoints::Responder CommandEndpoints::EventStart(std::map<std::string, Json> eventsByRun) {
    // The counter is shared because copies of a std::function copy its captures; all copies thus
    // continue one sequence, event-start-1, event-start-2, and no id repeats within this
    // responder.
    auto answered = std::make_shared<int>(0);
    return [eventsByRun = std::move(eventsByRun), answered](const Json& parameters) {
        std::vector<Json> commands;
        const Json* run = Member(parameters, "EventRunDefinitionId");
        if (run == nullptr || !run->is_string()) return commands;
        const auto found = eventsByRun.find(run->get<std::string>());
        if (found == eventsByRun.end()) return commands;
        commands.push_back(
            ServerCommand("Event:Start", "event-start-" + std::to_string(++*answered), Json{{"Event", found->second}}));
        return commands;
    };
}

void CommandEndpoints::LoseAnswers(const std::string& endpoint, int count) {
    std::lock_guard lock(_mutex);
    // Replaces the count still left, whereas HoldAnswers adds to it.
    _losing[endpoint] = count;
}

void CommandEndpoints::HoldAnswers(const std::string& endpoint, int count) {
    std::lock_guard lock(_mutex);
    _holding[endpoint] += count;
    // Holds are numbered across both endpoints. After arming 2, Release sets the released mark to
    // 2, so tickets 1 and 2 pass even if their requests come later; a hold armed afterwards gets
    // ticket 3 and waits for the next Release.
    _armedHolds += static_cast<std::uint64_t>(std::max(0, count));
}

void CommandEndpoints::Release() {
    {
        std::lock_guard lock(_mutex);
        _releasedHolds = _armedHolds;
    }
    _released.notify_all();
}

void CommandEndpoints::Stop() {
    {
        std::lock_guard lock(_mutex);
        // Never reset, so from here on no hold waits.
        _stopping = true;
    }
    _released.notify_all();
}

std::vector<CommandEndpoints::Json> CommandEndpoints::Received(const std::string& endpoint) const {
    std::lock_guard lock(_mutex);
    const auto found = _received.find(endpoint);
    return found == _received.end() ? std::vector<Json>{} : found->second;
}

std::vector<std::string> CommandEndpoints::Violations() const {
    std::lock_guard lock(_mutex);
    return _violations;
}

int CommandEndpoints::MaxCollectionsInFlight() const {
    std::lock_guard lock(_mutex);
    return _maxCollectionsInFlight;
}

Reply CommandEndpoints::HandleCollection(Server& server, const RecordedRequest& request) {
    return Handle(server, request, "command_processing_collection", true);
}

Reply CommandEndpoints::HandleSingle(Server& server, const RecordedRequest& request) {
    return Handle(server, request, "command_processing", false);
}

Reply CommandEndpoints::Handle(Server& server, const RecordedRequest& request, const std::string& endpoint,
                               bool collection) {
    const std::string requestId = request.Header("QRWE-Request-Id").value_or("");
    const Json body = request.BodyJson();
    std::string answer;
    bool lose = false;
    bool hold = false;
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(_mutex);
        // A retry returns before any counting, so it consumes no script, loss or hold and is not
        // noted as received. It also gets its answer at once while the first attempt is still
        // held. Requests without an id are processed anew each time.
        if (!requestId.empty()) {
            const auto kept = _answers.find(requestId);
            if (kept != _answers.end()) return Reply{200, kept->second};
        }
        // Single commands are answered with this counter; a well-formed collection is answered
        // with its own Id instead.
        std::int64_t answerId = ++_nextAnswerId[endpoint];
        if (collection) {
            const Json* id = Member(body, "Id");
            if (id == nullptr || !id->is_number_integer() || Member(body, "Commands") == nullptr) {
                _violations.push_back("not a command collection: " + body.dump());
            } else {
                answerId = id->get<std::int64_t>();
                // A new session numbers from 1 again.
                if (answerId != 1 && answerId != _lastCollectionId + 1) {
                    _violations.push_back("collection " + std::to_string(answerId) + " after " +
                                          std::to_string(_lastCollectionId));
                }
                _lastCollectionId = answerId;
            }
            // Checked before this collection is counted, so it sees only the others.
            if (_collectionsInFlight > 0) _violations.push_back("a collection arrived while another was in flight");
            ++_collectionsInFlight;
            _maxCollectionsInFlight = std::max(_maxCollectionsInFlight, _collectionsInFlight);
        }
        _received[endpoint].push_back(body);
        std::vector<Json> commands;
        auto& script = _scripts[endpoint];
        if (!script.empty()) {
            commands = std::move(script.front());
            script.pop_front();
        }
        // Adds the responder's commands behind the scripted ones. A command without a text name or
        // without a responder adds nothing; missing parameters reach the responder as an empty
        // object.
        const auto respond = [&](const Json& command) {
            const Json* name = Member(command, "Command");
            if (name == nullptr || !name->is_string()) return;
            const auto responder = _responders.find(name->get<std::string>());
            if (responder == _responders.end()) return;
            const Json* parameters = Member(command, "Parameters");
            for (Json& answer : responder->second(parameters != nullptr ? *parameters : Json::object()))
                commands.push_back(std::move(answer));
        };
        if (!collection) {
            respond(body);
        } else if (const Json* sent = Member(body, "Commands"); sent != nullptr && sent->is_array()) {
            for (const Json& command : *sent) respond(command);
        }
        Json list = Json::array();
        for (Json& command : commands) list.push_back(std::move(command));
        Json data = {{"Id", answerId}, {"Commands", std::move(list)}};
        answer = server.Envelope(data).dump();
        // Kept before the loss and the hold are applied, so the retry of a lost answer gets the
        // real one.
        if (!requestId.empty()) _answers[requestId] = answer;
        lose = TakeOne(_losing, endpoint);
        hold = TakeOne(_holding, endpoint);
        // The ticket is drawn under the same lock as the hold, so ticket order follows processing
        // order.
        if (hold) ticket = ++_takenHolds;
    }
    if (hold) {
        // The wait gives up the mutex, so other requests and Release can proceed meanwhile.
        std::unique_lock lock(_mutex);
        _released.wait(lock, [&] { return _stopping || _releasedHolds >= ticket; });
    }
    if (collection) {
        // Counted down only after the hold, so a held collection still counts as in flight and a
        // new one arriving meanwhile is noted.
        std::lock_guard lock(_mutex);
        --_collectionsInFlight;
    }
    if (lose) return Reply::Of(server.ErrorEnvelope(500, "The answer was lost"), 500);
    return Reply{200, answer};
}

} // namespace TestBackend
