#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::EraPass {

struct EraPassEvents {
    EraPassEvents() = delete;

    // At the end of a refresh that finds at least one reward waiting.
    struct EraPassHasUnClaimedRewards {
        QUARROWE_VALUE_EVENT(EraPassHasUnClaimedRewards, "Game.Model.EraPass.EraPassEvents+EraPassHasUnClaimedRewards");
    };
    // After a claim and after the backend raised the progress.
    struct EraPassChangedEvent {
        QUARROWE_VALUE_EVENT(EraPassChangedEvent, "Game.Model.EraPass.EraPassEvents+EraPassChangedEvent");
        Identifiers::EraPassId EraPassId;
    };
    struct EraPassUnlockedEvent {
        QUARROWE_VALUE_EVENT(EraPassUnlockedEvent, "Game.Model.EraPass.EraPassEvents+EraPassUnlockedEvent");
        Identifiers::EraPassId EraPassId;
    };
    // A row was marked purchased.
    struct EraPassBoughtEvent {
        QUARROWE_VALUE_EVENT(EraPassBoughtEvent, "Game.Model.EraPass.EraPassEvents+EraPassBoughtEvent");
        Identifiers::EraPassId EraPassId;
    };
    // A claimed milestone carried a year.
    struct EraPassEraYearClaimed {
        QUARROWE_VALUE_EVENT(EraPassEraYearClaimed, "Game.Model.EraPass.EraPassEvents+EraPassEraYearClaimed");
        Identifiers::EraPassMilestoneId EraPassMilestoneId;
    };
    // After every claim, last.
    struct EraPassMilestoneClaimed {
        QUARROWE_VALUE_EVENT(EraPassMilestoneClaimed, "Game.Model.EraPass.EraPassEvents+EraPassMilestoneClaimed");
        Identifiers::EraPassMilestoneId EraPassMilestoneId;
    };
};

} // namespace Game::Model::EraPass
