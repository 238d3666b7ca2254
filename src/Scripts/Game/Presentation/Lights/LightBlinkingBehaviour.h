#pragma once
// Lights one lamp of a list at a time, in turn: one step when the engine creates it, the next on
// the following scheduler tick, then one each interval, until it is destroyed.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Lights {

class LightBlinkingBehaviour
    : public Engine::Cloneable<LightBlinkingBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    LightBlinkingBehaviour() = default;
    LightBlinkingBehaviour(const LightBlinkingBehaviour&) = default;

    // Set in the scene.
    std::vector<Engine::Ref<Engine::SceneObject>> Lights;
    float BlinkingIntervalSec = 1.0F;

    // Shows the lamp at the index alone and moves the index on; nothing for an empty list.
    void BlinkStep();
    int BlinkingIndex() const noexcept { return _blinkingIndex; }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(Lights); }
    std::string TypeName() const override { return "LightBlinkingBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _blinkingIndex = 0;
    bool _scheduled = false;
};

} // namespace Game::Presentation::Lights
