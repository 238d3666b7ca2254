#pragma once
// Processing a command a moment later, from the animation clock of the main thread.
#include <memory>
#include <utility>

#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model {

class CommandProcessorExtensions {
public:
    CommandProcessorExtensions() = delete;

    static constexpr float AsyncDelaySeconds = 0.1f;

    // Hands the input to the context's command processor 0.1 s later; the caller goes on at once.
    // `owner` is the model that asked: once it is gone (the context disposed) nothing is processed.
    template <class TInput>
    static void ProcessAsync(GameModelContext& context, TInput input, std::weak_ptr<const void> owner) {
        GameModelContext* target = &context;
        Engine::Tweens::DelayedCall(AsyncDelaySeconds, [target, owner = std::move(owner), input = std::move(input)]() {
            if (owner.expired()) return;
            target->CommandProcessor().Process(input);
        });
    }
};

} // namespace Game::Model
