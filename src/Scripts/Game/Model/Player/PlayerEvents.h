#pragma once
// The player's events. Every one of them is also a PlayerEvents::IPlayerEvent, so a single handler
// of that interface hears them all.
#include <cstdint>
#include <memory>

#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::ValueObjects {
class ItemCollectionVO;
}

namespace Game::Model::Player {

struct PlayerEvents {
    PlayerEvents() = delete;

    struct IPlayerEvent {
        QUARROWE_EVENT_INTERFACE(IPlayerEvent, "Game.Model.Player.PlayerEvents+IPlayerEvent");
        IPlayerEvent() = delete;
    };

    struct PlayerNameChangedEvent {
        QUARROWE_VALUE_EVENT(PlayerNameChangedEvent, "Game.Model.Player.PlayerEvents+PlayerNameChangedEvent",
                             IPlayerEvent);
        // Error: the backend refused for another reason, or did not answer; the name is unchanged.
        enum class StatusEnum : int { Ok = 0, ErrorWrongName = 1, ErrorAlreadyUsed = 2, Error = 3 };
        StatusEnum Status{};
    };
    struct PlayerLeveledUpEvent {
        QUARROWE_VALUE_EVENT(PlayerLeveledUpEvent, "Game.Model.Player.PlayerEvents+PlayerLeveledUpEvent", IPlayerEvent);
        std::int32_t Level{};
        // The new level's whole reward, also the categories the level-up does not pay. Held by
        // pointer so that this header needs no value-object code (the bus's own tests include it).
        std::shared_ptr<const ValueObjects::ItemCollectionVO> Rewards;
    };
    struct PlayerLevelPointsChangedEvent {
        QUARROWE_VALUE_EVENT(PlayerLevelPointsChangedEvent,
                             "Game.Model.Player.PlayerEvents+PlayerLevelPointsChangedEvent", IPlayerEvent);
    };
    struct PlayerCompanyLogoChangedEvent {
        QUARROWE_VALUE_EVENT(PlayerCompanyLogoChangedEvent,
                             "Game.Model.Player.PlayerEvents+PlayerCompanyLogoChangedEvent", IPlayerEvent);
    };
    struct PlayerPayerChangedEvent {
        QUARROWE_VALUE_EVENT(PlayerPayerChangedEvent, "Game.Model.Player.PlayerEvents+PlayerPayerChangedEvent",
                             IPlayerEvent);
    };
    struct PlayerDemographicSurveyCompleteEvent {
        QUARROWE_VALUE_EVENT(PlayerDemographicSurveyCompleteEvent,
                             "Game.Model.Player.PlayerEvents+PlayerDemographicSurveyCompleteEvent", IPlayerEvent);
    };
    struct DebugTextsToggledEvent {
        QUARROWE_VALUE_EVENT(DebugTextsToggledEvent, "Game.Model.Player.PlayerEvents+DebugTextsToggledEvent",
                             IPlayerEvent);
    };
};

} // namespace Game::Model::Player
