#pragma once
// Events of the era goals. The container keeps the era area's name, which the presentation's
// achievement switch was first declared under.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Era {

struct EraGoalEvents {
    EraGoalEvents() = delete;

    // After a level was collected, and after every progress update.
    struct EraGoalChangedEvent {
        QUARROWE_VALUE_EVENT(EraGoalChangedEvent, "Game.Model.EraGoal.EraGoalEvents+EraGoalChangedEvent");
        Identifiers::EraGoalId EraGoalId;
        Identifiers::EraGoalLevelId EraGoalLevelId;
    };
    // After every progress update, right after EraGoalChangedEvent.
    struct EraGoalProgressUpdatedEvent {
        QUARROWE_VALUE_EVENT(EraGoalProgressUpdatedEvent,
                             "Game.Model.EraGoal.EraGoalEvents+EraGoalProgressUpdatedEvent");
        Identifiers::EraGoalId EraGoalId;
        Identifiers::EraGoalLevelId EraGoalLevelId;
    };
    // Raised by the presentation: switches the achievement notification off and on.
    struct EraGoalSetAchievementsEnabledEvent {
        QUARROWE_VALUE_EVENT(EraGoalSetAchievementsEnabledEvent,
                             "Game.Model.EraGoal.EraGoalEvents+EraGoalSetAchievementsEnabledEvent");
        bool Enabled = false;
    };
};

} // namespace Game::Model::Era

namespace Game::Model::EraGoal {
using EraGoalEvents = Era::EraGoalEvents;
}
