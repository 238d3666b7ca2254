#pragma once
// Train effects announce themselves to the effects switcher when they are enabled and withdraw
// when they are disabled or destroyed. An effect is an engine component: the record holds it
// weakly, and one that is gone reads as null.
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Presentation/Train/Effects/ITrainEffect.h"

namespace Game::Presentation::World {

struct EffectsSwitcherEvents {
    EffectsSwitcherEvents() = delete;

    struct RegisterEffect {
        QUARROWE_VALUE_EVENT(RegisterEffect,
                             "Game.Presentation.World.EffectsSwitcher.EffectsSwitcherEvents+RegisterEffect");
        Engine::Ref<Train::Effects::ITrainEffect> Effect;
    };
    struct UnregisterEffect {
        QUARROWE_VALUE_EVENT(UnregisterEffect,
                             "Game.Presentation.World.EffectsSwitcher.EffectsSwitcherEvents+UnregisterEffect");
        Engine::Ref<Train::Effects::ITrainEffect> Effect;
    };
};

} // namespace Game::Presentation::World
