#pragma once
// Events of the graphics quality: a level applied, a level preferred by automatic selection, the
// measured frame rate, and the player switching automatic optimisation back on.
#include <cstdint>

#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation {

struct FpsQualityEvents {
    FpsQualityEvents() = delete;

    struct QualityLevelChanged {
        QUARROWE_VALUE_EVENT(QualityLevelChanged, "Game.Presentation.Events.FpsQualityEvents+QualityLevelChanged");
        std::int32_t QualityLevel = 0;
    };
    struct PreferredQualityLevelChanged {
        QUARROWE_VALUE_EVENT(PreferredQualityLevelChanged,
                             "Game.Presentation.Events.FpsQualityEvents+PreferredQualityLevelChanged");
        std::int32_t QualityLevel = 0;
    };
    struct AverageFpsEvent {
        QUARROWE_VALUE_EVENT(AverageFpsEvent, "Game.Presentation.Events.FpsQualityEvents+AverageFpsEvent");
        float AverageFps = 0.0F;
    };
    struct AutomaticQualityOptimizationSetEvent {
        QUARROWE_VALUE_EVENT(AutomaticQualityOptimizationSetEvent,
                             "Game.Presentation.Events.FpsQualityEvents+AutomaticQualityOptimizationSetEvent");
    };
};

} // namespace Game::Presentation
