#pragma once
// A rail point's signal light: green while the point is free; while a train occupies it the red
// lamps light one after another, the first at once, the next a scheduler tick later, then one a
// second. The rail point holding the light switches it.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Trainyard/Rails/ITrafficLight.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Lights {

class PROTOTYP_TrafficLightBehaviour
    : public Engine::Cloneable<PROTOTYP_TrafficLightBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Model::Trainyard::ITrafficLight {
public:
    PROTOTYP_TrafficLightBehaviour() = default;
    PROTOTYP_TrafficLightBehaviour(const PROTOTYP_TrafficLightBehaviour&) = default;

    // Set in the scene; the red lamps in blinking order.
    std::vector<Engine::Ref<Engine::SceneObject>> GreenLights;
    std::vector<Engine::Ref<Engine::SceneObject>> RedLights;

    // Red restarts the blinking cycle from the lamp where the index stands.
    void SetLights(bool isGreen) override;
    // Lights the red lamp at the index alone and moves the index on.
    void BlinkingRedLights();
    int BlinkingIndex() const noexcept { return _blinkingIndex; }
    bool IsGreen() const noexcept { return _isGreen; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(GreenLights);
        map(RedLights);
    }
    std::string TypeName() const override { return "PROTOTYP_TrafficLightBehaviour"; }

protected:
    void Awake() override { SetLights(true); }
    void OnDestroy() override;

private:
    static void SetAll(const std::vector<Engine::Ref<Engine::SceneObject>>& lamps, bool active);

    int _blinkingIndex = 0;
    bool _isGreen = true;
    bool _scheduled = false;
};

} // namespace Game::Presentation::Lights
