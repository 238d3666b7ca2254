#pragma once
#include <memory>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/CrateAd/CrateData.h"

namespace Game::Model::CrateAd {

struct CrateAdEvents {
    CrateAdEvents() = delete;

    // The premium crate's counters or its pending reward changed.
    struct CratePremiumChangedEvent {
        QUARROWE_VALUE_EVENT(CratePremiumChangedEvent, "Game.Model.CrateAd.CrateAdEvents+CratePremiumChangedEvent");
    };
};

struct CrateEvents {
    CrateEvents() = delete;

    // The backend's reward reached a platform crate; the record is the model's own.
    struct CrateRewardUpdatedEvent {
        QUARROWE_VALUE_EVENT(CrateRewardUpdatedEvent, "Game.Model.CrateContainer.CrateEvents+CrateRewardUpdatedEvent");
        std::shared_ptr<CrateAd::CrateData> CrateData;
    };
    // A platform crate was claimed and left the model.
    struct CrateClaimedEvent {
        QUARROWE_VALUE_EVENT(CrateClaimedEvent, "Game.Model.CrateContainer.CrateEvents+CrateClaimedEvent");
        std::shared_ptr<CrateAd::CrateData> CrateData;
    };
};

} // namespace Game::Model::CrateAd
