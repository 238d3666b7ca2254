#pragma once
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/TimeSpan.h"

namespace Game::Model::Boost {

// All three are queued: they reach handlers at the next tick.
struct BoostModelEvents {
    BoostModelEvents() = delete;

    struct OnBoostStarted {
        QUARROWE_VALUE_EVENT(OnBoostStarted, "Game.Model.Boost.BoostModelEvents+OnBoostStarted");
        Identifiers::BoostId DefinitionId;
        System::TimeSpan Duration;
    };
    struct OnBoostExpired {
        QUARROWE_VALUE_EVENT(OnBoostExpired, "Game.Model.Boost.BoostModelEvents+OnBoostExpired");
        Identifiers::BoostId DefinitionId;
    };
    // Boosted values of the category may have changed; listeners read them again.
    struct OnBoostCategoryChanged {
        QUARROWE_VALUE_EVENT(OnBoostCategoryChanged, "Game.Model.Boost.BoostModelEvents+OnBoostCategoryChanged");
        std::string Category;
    };
};

} // namespace Game::Model::Boost
