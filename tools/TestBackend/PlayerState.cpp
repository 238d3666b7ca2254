/*
 * Keeps a copy of the initial-data blocks for each player id and lets commands change it through
 * registered rules. Install puts handlers on the server; they find or create the player through
 * Known, and commands work on a copy that replaces the stored player only if no rule refuses. One
 * non-recursive mutex guards this state and is held while rules, observers and Change callbacks
 * run, so none of them may call back into a locking method here. The static helpers read prices,
 * rewards and numbers for the rules and hold no state.
 */
#include "TestBackend/PlayerState.h"

#include <exception>
#include <iostream>

#include <SQLiteCpp/SQLiteCpp.h>

#include "TestBackend/CommandRoutes.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

constexpr const char* Warehouse = "warehouse";
constexpr const char* CollectionEndpoint = "command_processing_collection";
constexpr const char* SingleEndpoint = "command_processing";

// Finds a material's stock entry. A missing warehouse, a Materials member that is no array and an
// absent material all give null, so callers need one check. The pointer leads into the array and
// ends when the array grows.
Json* MaterialEntry(Json* warehouse, const std::string& material) {
    if (warehouse == nullptr || !warehouse->contains("Materials") || !(*warehouse)["Materials"].is_array())
        return nullptr;
    for (Json& entry : (*warehouse)["Materials"]) {
        if (entry.value("DefinitionId", "") == material) return &entry;
    }
    return nullptr;
}

} // namespace

Json* PlayerState::Player::Block(const std::string& type) {
    for (Json& block : Blocks) {
        if (block.value("Type", "") == type && block.contains("Data")) return &block["Data"];
    }
    return nullptr;
}

const Json* PlayerState::Player::Block(const std::string& type) const {
    return const_cast<Player*>(this)->Block(type);
}

Json* PlayerState::Player::Locomotive(const std::string& reference) {
    Json* block = Block("locomotive");
    if (block == nullptr || !block->contains("Locomotives") || !(*block)["Locomotives"].is_array()) return nullptr;
    for (Json& locomotive : (*block)["Locomotives"]) {
        if (locomotive.value("Reference", "") == reference) return &locomotive;
    }
    return nullptr;
}

std::int64_t PlayerState::Player::Amount(const std::string& material) const {
    const Json* entry = MaterialEntry(const_cast<Player*>(this)->Block(Warehouse), material);
    return entry == nullptr ? 0 : entry->value("Amount", std::int64_t{0});
}

// Builds what is missing on the way: the warehouse block, its Materials array, then the entry. The
// sum is not checked against 0, which is Take's part.
void PlayerState::Player::Add(const std::string& material, std::int64_t amount) {
    Json* warehouse = Block(Warehouse);
    if (warehouse == nullptr) {
        Blocks.push_back(InitialDataEndpoints::Block(Warehouse, Json{{"Materials", Json::array()}}));
        warehouse = Block(Warehouse);
    }
    if (!warehouse->contains("Materials") || !(*warehouse)["Materials"].is_array())
        (*warehouse)["Materials"] = Json::array();
    if (Json* entry = MaterialEntry(warehouse, material)) {
        (*entry)["Amount"] = entry->value("Amount", std::int64_t{0}) + amount;
    } else {
        (*warehouse)["Materials"].push_back(Json{{"DefinitionId", material}, {"Amount", amount}});
    }
}

bool PlayerState::Player::Take(const std::string& material, std::int64_t amount) {
    // Without the check for a negative amount, a Take of -5 would add 5. With 30 in stock, taking
    // 50 fails and taking 30 leaves an entry of 0.
    if (amount < 0 || Amount(material) < amount) return false;
    Add(material, -amount);
    return true;
}

bool PlayerState::IsMaterial(const Json& item) {
    if (!item.is_object() || !item.contains("Id")) return false;
    const Json& category = item["Id"];
    return category.is_string() ? category == "material" : category.is_number_integer() && category == 1;
}

std::vector<std::pair<std::string, std::int64_t>> PlayerState::Materials(const std::optional<std::string>& collection) {
    std::vector<std::pair<std::string, std::int64_t>> materials;
    if (!collection || collection->empty()) return materials;
    // With exceptions off, bad JSON gives a discarded value, which is no object and so ends in the
    // empty list.
    const Json parsed = Json::parse(*collection, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("Items") || !parsed["Items"].is_array()) return materials;
    for (const Json& item : parsed["Items"]) {
        if (IsMaterial(item)) materials.emplace_back(item.value("Value", ""), item.value("Amount", std::int64_t{0}));
    }
    return materials;
}

PlayerState::Lookup PlayerState::DefinitionsOf(const std::string& definitionsFile) {
    if (definitionsFile.empty()) return {};
    // The path is captured by value and the database is opened anew for each lookup, so the
    // function outlives this call and holds no connection between lookups. Only the first column
    // of the first row counts.
    return [definitionsFile](const char* sql, const std::string& key) -> std::optional<std::string> {
        try {
            SQLite::Database database(definitionsFile, SQLite::OPEN_READONLY);
            SQLite::Statement query(database, sql);
            query.bind(1, key);
            if (query.executeStep() && !query.getColumn(0).isNull()) return query.getColumn(0).getString();
        } catch (const std::exception& error) {
            std::cerr << "TestBackend: cannot read the definitions: " << error.what() << "\n";
        }
        return std::nullopt;
    };
}

std::optional<std::int64_t> PlayerState::Integer(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::size_t used = 0;
    try {
        const std::int64_t value = std::stoll(*text, &used);
        // stoll stops at the first character that is no digit, so the length used must be the
        // whole text: 12abc uses 2 of 5 characters and gives none. Text without a number and
        // values out of range throw and also give none.
        if (used == text->size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void PlayerState::SetRule(std::string command, Rule rule) {
    std::lock_guard lock(_mutex);
    _rules[std::move(command)] = std::move(rule);
}

void PlayerState::AlsoRule(std::string command, Rule rule) {
    std::lock_guard lock(_mutex);
    Rule& slot = _rules[std::move(command)];
    if (!slot) {
        slot = std::move(rule);
        return;
    }
    // The chain holds the slot's old rule, moved out before the slot is overwritten. Both rules
    // work on the same player, so the later one sees what the earlier one changed, and a third
    // rule would wrap this pair again.
    slot = [earlier = std::move(slot), later = std::move(rule)](Player& player, const Json& parameters) {
        if (auto refused = earlier(player, parameters)) return refused;
        return later(player, parameters);
    };
}

std::vector<std::string> PlayerState::Booked() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    for (const auto& [name, rule] : _rules) names.push_back(name);
    return names;
}

void PlayerState::OnRefusal(RefusalObserver observer) {
    std::lock_guard lock(_mutex);
    _observer = std::move(observer);
}

void PlayerState::OnServed(ServedObserver observer) {
    std::lock_guard lock(_mutex);
    _served.push_back(std::move(observer));
}

std::optional<PlayerState::Player> PlayerState::Of(const std::string& playerId) const {
    std::lock_guard lock(_mutex);
    const auto found = _players.find(playerId);
    if (found == _players.end()) return std::nullopt;
    return found->second;
}

void PlayerState::Change(Server& server, const std::string& playerId, const std::function<void(Player&)>& change) {
    std::lock_guard lock(_mutex);
    change(Known(server, playerId));
}

PlayerState::Player& PlayerState::Known(Server& server, const std::string& playerId) {
    auto found = _players.find(playerId);
    // The caller must hold _mutex. A map keeps its elements in place when others are added, so the
    // reference stays good for as long as the player is stored.
    if (found == _players.end()) found = _players.emplace(playerId, Player{server.InitialData().Part("1")}).first;
    return found->second;
}

void PlayerState::Install(Server& server) {
    server.SetHandler(InitialDataEndpoints::Key,
                      [this, &server](const RecordedRequest& request) { return HandleInitialData(server, request); });
    server.SetHandler(CollectionEndpoint,
                      [this, &server](const RecordedRequest& request) { return HandleCommands(server, request, true); });
    server.SetHandler(SingleEndpoint,
                      [this, &server](const RecordedRequest& request) { return HandleCommands(server, request, false); });
}

Reply PlayerState::HandleInitialData(Server& server, const RecordedRequest& request) {
    const std::string path = std::string("/") + InitialDataEndpoints::Key + "/1";
    const std::optional<std::string> playerId = request.Header(PlayerHeader);
    // Other parts, and a request that names no player, are the endpoints' own.
    if (request.Path != path || !playerId) return server.InitialData().Handle(server, request);
    Json blocks = Json::array();
    {
        std::lock_guard lock(_mutex);
        Player& player = Known(server, *playerId);
        // The blocks are copied before the observers run, so what an observer changes shows only
        // in the next answer.
        for (const Json& block : player.Blocks) blocks.push_back(block);
        for (const ServedObserver& served : _served) served(player);
    }
    return Reply::Of(server.Envelope(blocks));
}

Reply PlayerState::HandleCommands(Server& server, const RecordedRequest& request, bool collection) {
    const auto pass = [&] {
        return collection ? server.Commands().HandleCollection(server, request)
                          : server.Commands().HandleSingle(server, request);
    };
    const std::string requestId = request.Header("QRWE-Request-Id").value_or("");
    const std::string playerId = request.Header(PlayerHeader).value_or("");
    const Json body = request.BodyJson();
    // A single request is itself the one command. A collection without a Commands array leaves the
    // list empty, so no rule runs and the request is passed on.
    std::vector<Json> commands;
    if (!collection) {
        commands.push_back(body);
    } else if (body.is_object() && body.contains("Commands") && body["Commands"].is_array()) {
        for (const Json& command : body["Commands"]) commands.push_back(command);
    }
    {
        std::lock_guard lock(_mutex);
        // A request without an id is neither looked up nor remembered, so sending it twice applies
        // it twice.
        if (!requestId.empty()) {
            if (const auto refused = _refused.find(requestId); refused != _refused.end())
                return Reply{200, refused->second};
            if (_applied.contains(requestId)) return pass();
        }
        // Rules change this copy in order, each seeing the changes of those before. If the second
        // of three commands is refused, the return drops the copy with the first one's changes,
        // and the third is never checked.
        Player changed = Known(server, playerId);
        for (const Json& command : commands) {
            const std::string name = command.is_object() ? command.value("Command", "") : std::string();
            const auto rule = _rules.find(name);
            if (rule == _rules.end()) continue;
            const Json parameters = command.is_object() && command.contains("Parameters") ? command["Parameters"]
                                                                                            : Json::object();
            if (std::optional<std::string> reason = rule->second(changed, parameters)) {
                const std::string answer =
                    server.ErrorEnvelope(RefusedCode, name + " is refused: " + *reason, Json{{"Command", name}}).dump();
                // The finished text is stored, so a retry gets the same answer without calling the
                // observer again.
                if (!requestId.empty()) _refused[requestId] = answer;
                if (_observer) _observer(name, *reason);
                return Reply{200, answer};
            }
        }
        // Reached only when no rule refused. The copy was made under this same lock, so no change
        // of another request is overwritten here.
        _players[playerId] = std::move(changed);
        if (!requestId.empty()) _applied.insert(requestId);
    }
    return pass();
}

} // namespace TestBackend
