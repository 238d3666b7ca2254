#pragma once
// What the test backend keeps of the client's own entries for each player (PlayerState.h): every
// "ClientDataStorage:Store" sets the entry of its key in the player's "client_storage_data" block
// (adding it when the key is new), so a client started again finds what it stored: content seen,
// its settings, the day of its last low-memory warning.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestBackend/PlayerState.h"

namespace TestBackend {

class ClientStoragePlay {
public:
    using Json = nlohmann::ordered_json;

    static void Install(PlayerState& players);
    // The rule of "ClientDataStorage:Store": the reason it is refused (no key, no text data), or
    // none once it is kept.
    static std::optional<std::string> Store(PlayerState::Player& player, const Json& parameters);
};

} // namespace TestBackend
