#pragma once
// The animator front of a character model, called from the editor (animation events, controls).
// Each call first looks for the animator among its children and does nothing without one.
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"

namespace Engine {
class Animator;
}
namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Tutorial {

class TalkingCharacterController final
    : public Engine::Cloneable<TalkingCharacterController, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* Special = "special";
    static constexpr const char* Welcome_Default = "welcome_default";
    static constexpr const char* Talking = "talking";
    static constexpr const char* Idle = "idle";
    static constexpr float ClearIdleSeconds = 0.1F;

    TalkingCharacterController() = default;
    TalkingCharacterController(const TalkingCharacterController& other)
        : Engine::Cloneable<TalkingCharacterController, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>(other),
          TestIdle(other.TestIdle) {}

    int TestIdle = 0;

    // False, after a warning, when no child has an animator.
    bool EnsureAnimator();
    void PlayWelcome_Default();
    void PlaySpecial();
    void StartTalking();
    void StopTalking();
    // The idle variation TestIdle, back to 0 a tenth of a second later.
    void PlayIdle();

    std::string TypeName() const override { return "TalkingCharacterController"; }

private:
    void ClearIdle();
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game::Presentation::Tutorial
