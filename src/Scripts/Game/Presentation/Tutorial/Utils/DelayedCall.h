#pragma once
// One-shot delayed calls on the tweening clock: the tutorial's trigger delays and every other
// short wait of the game go through here. Periodic work belongs to the application scheduler.
#include <functional>

#include "Engine/Tween/Tween.h"

namespace Game::Presentation::Tutorial {

class DelayedCall {
public:
    DelayedCall() = delete;

    // Runs callback once `delay` seconds have run on the tweening clock, never inside this call
    // (a delay of 0 runs at the clock's next update). Killing the returned tween first cancels the
    // call; completing it early runs the call at once.
    static Engine::Tween To(std::function<void()> callback, float delay);
};

} // namespace Game::Presentation::Tutorial
