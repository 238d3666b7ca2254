#pragma once
// The era screen transition's signals; they carry nothing but their type.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::EraScreenTransition {

struct EraScreenTransitionEvents {
    EraScreenTransitionEvents() = delete;

    struct ChangeEraAnimationComplete {
        QUARROWE_VALUE_EVENT(ChangeEraAnimationComplete,
                             "Game.Model.EraScreenTransition.EraScreenTransitionEvents+ChangeEraAnimationComplete");
    };
    struct NewEraConfirmation {
        QUARROWE_VALUE_EVENT(NewEraConfirmation,
                             "Game.Model.EraScreenTransition.EraScreenTransitionEvents+NewEraConfirmation");
    };
};

} // namespace Game::Model::EraScreenTransition
