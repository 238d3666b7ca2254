#pragma once
// Everything the test backend plays for the players of a backend that serves initial data: the
// trainyard of a new player (TrainyardPlay.h) and each player's state (PlayerState.h) with the rule
// of every command that changes it, each play in its own file, and the noted commands
// (CommandNotes.h). The backend program and the tests that check the rules install the same plays.
#include <cstdint>
#include <optional>
#include <string>

#include "TestBackend/BonusCoinsPlay.h"
#include "TestBackend/PaymentPlay.h"
#include "TestBackend/PlayerState.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

class Server;

class Plays {
public:
    struct Settings {
        // The definitions the rules read; none checks nothing that needs them.
        std::string DefinitionsFile;
        // The first real-money purchases declined (PaymentPlay.h).
        int DeclinedPurchases = 0;
        // The status with which every charge of the maker's coin fails (BonusCoinsPlay.h).
        std::optional<std::int64_t> CoinSpendingFails;
        // The player is asked for a rating (RateBoxPlay.h).
        bool AskRating = false;
        // The device's platform login holds another player's progress (RestorePlay.h).
        bool OfferRestore = false;
    };

    // The player state outlives the plays, the plays the server they are installed on.
    Plays(PlayerState& players, Settings settings);

    // Installs the plays and the player state on the server, whose initial data is laid already.
    void Install(Server& server);

    // The distance of a job's location by the definitions file; below 0 without one.
    static TrainyardPlay::JobDistance JobDistances(const std::string& definitionsFile);

private:
    PlayerState& _players;
    Settings _settings;
    PlayerState::Lookup _definitions;
    PaymentPlay _payments;
    BonusCoinsPlay _coins;
};

} // namespace TestBackend
