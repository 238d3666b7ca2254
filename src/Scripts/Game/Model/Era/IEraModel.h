#pragma once
// What the presentation and the factories read of the player's era, and the era-goal achievements switch. The
// live-operations model implements it.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Era {

class IEraModel : public virtual IReadOnlyModel {
public:
    virtual Identifiers::EraYearId GetCurrentEraYear() const = 0;
};

struct EraGoalEvents {
    EraGoalEvents() = delete;
    struct EraGoalSetAchievementsEnabledEvent {
        QUARROWE_VALUE_EVENT(EraGoalSetAchievementsEnabledEvent,
                             "Game.Model.Era.EraGoalEvents+EraGoalSetAchievementsEnabledEvent");
        bool Enabled = false;
    };
};

} // namespace Game::Model::Era
