/*
 * Keeps a player's client storage as a list of Key/Data entries inside the player's own block,
 * with the rule installed per command name and each refusal returned as a readable reason.
 */
#include "TestBackend/ClientStoragePlay.h"


namespace TestBackend {

namespace {

constexpr const char* StoreCommand = "ClientDataStorage:Store";

} // namespace

void ClientStoragePlay::Install(PlayerState& players) {
    players.SetRule(StoreCommand, &Store);
}

std::optional<std::string> ClientStoragePlay::Store(PlayerState::Player& player, const Json& parameters) {
    const std::string key = parameters.value("Key", "");
    if (key.empty()) return "the entry has no key";
    if (!parameters.contains("Data") || !parameters["Data"].is_string()) return "entry " + key + " has no text";
    Json* block = player.Block("client_storage_data");
    if (block == nullptr || !block->is_object()) return "the player has no client storage";
    // A missing or non-array list is replaced by an empty one, so a first store needs no prepared
    // data.
    if (!block->contains("ClientData") || !(*block)["ClientData"].is_array()) (*block)["ClientData"] = Json::array();
    Json& entries = (*block)["ClientData"];
    for (Json& entry : entries) {
        if (entry.is_object() && entry.value("Key", "") == key) {
            // Overwriting in place and returning keeps one entry per key.
            entry["Data"] = parameters["Data"];
            return std::nullopt;
        }
    }
    entries.push_back(Json{{"Key", key}, {"Data", parameters["Data"]}});
    return std::nullopt;
}

} // namespace TestBackend
