#pragma once
// Raised asynchronously: each is delivered at the event bus's next tick.
#include <cstdint>
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::BonusCoins {

struct BonusCoinsEvents {
    BonusCoinsEvents() = delete;

    struct OnBalanceUpdated {
        QUARROWE_VALUE_EVENT(OnBalanceUpdated, "Game.Model.BonusCoins.BonusCoinsEvents+OnBalanceUpdated");
    };
    struct OnPendingStatusUpdated {
        QUARROWE_VALUE_EVENT(OnPendingStatusUpdated, "Game.Model.BonusCoins.BonusCoinsEvents+OnPendingStatusUpdated");
    };
    struct OnTransactionCreated {
        QUARROWE_VALUE_EVENT(OnTransactionCreated, "Game.Model.BonusCoins.BonusCoinsEvents+OnTransactionCreated");
        std::string TransactionId;
    };
    // A non-zero status is the backend's failure code for the spending.
    struct OnTransactionUpdated {
        QUARROWE_VALUE_EVENT(OnTransactionUpdated, "Game.Model.BonusCoins.BonusCoinsEvents+OnTransactionUpdated");
        std::string TransactionId;
        std::int32_t Status = 0;
    };
    struct OnTransactionConsumed {
        QUARROWE_VALUE_EVENT(OnTransactionConsumed, "Game.Model.BonusCoins.BonusCoinsEvents+OnTransactionConsumed");
        std::string TransactionId;
    };
};

struct BonusCoinsErrors {
    BonusCoinsErrors() = delete;
    static constexpr std::int32_t TransactionNotFound = 9800;
    static constexpr std::int32_t TransactionNotConsumable = 9810;
};

struct BonusCoinsConstants {
    BonusCoinsConstants() = delete;
    // The material ids that are bonus coins.
    static constexpr const char* MaterialIds[] = {"nuvo_coin"};
};

} // namespace Game::Model::BonusCoins
