#pragma once
// Stops the tweens of its object when the object is destroyed, without completing them (no
// completion callbacks run).
#include "Engine/Component.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tween.h"

namespace Game::Presentation::Tutorial {

class KillTweensWhenDestroyed final : public Engine::Cloneable<KillTweensWhenDestroyed> {
protected:
    void OnDestroy() override { Engine::Tweens::Kill(Transform(), false); }
};

} // namespace Game::Presentation::Tutorial
