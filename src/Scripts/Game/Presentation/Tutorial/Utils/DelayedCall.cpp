/*
 * Turns a delay into a tween on a throwaway integer and runs the callback from the tween's
 * completion.
 */
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"

#include <memory>

namespace Game::Presentation::Tutorial {

Engine::Tween DelayedCall::To(std::function<void()> callback, float delay) {
    // The call's own holder, animated from 0 to 1.
    auto holder = std::make_shared<int>(0);
    // Both lambdas co-own the holder, which keeps it alive after this function returns.
    Engine::Tween tween = Engine::Tweens::To([holder] { return *holder; }, [holder](int value) { *holder = value; }, 1,
                                             delay);
    tween.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
    return tween;
}

} // namespace Game::Presentation::Tutorial
