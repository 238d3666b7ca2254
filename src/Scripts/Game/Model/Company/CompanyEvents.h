#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::Company {

struct CompanyEvents {
    CompanyEvents() = delete;

    // Value points were added.
    struct CompanyPointsChangedEvent {
        QUARROWE_VALUE_EVENT(CompanyPointsChangedEvent, "Game.Model.Company.CompanyEvents+CompanyPointsChangedEvent");
    };
    // The level went up.
    struct CompanyChangedEvent {
        QUARROWE_VALUE_EVENT(CompanyChangedEvent, "Game.Model.Company.CompanyEvents+CompanyChangedEvent");
    };
};

} // namespace Game::Model::Company
