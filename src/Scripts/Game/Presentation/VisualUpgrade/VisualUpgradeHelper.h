#pragma once
// A developer component for trying the dust out in a scene: SpawnDust asks for one instant dust
// puff above the test node. Nothing in the game calls it.
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {
class VisualUpgradeManager;
}

namespace Game::Presentation::VisualUpgrade {

class VisualUpgradeHelper final
    : public Engine::Cloneable<VisualUpgradeHelper, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    Engine::Ref<Engine::Transform> TestNode;
    Engine::Vector3 Size{10.0F, 10.0F, 10.0F};

    // At the test node's position raised by Size.y + 3, of the given size; nothing before Start
    // found the manager or without a test node.
    void SpawnDust();
    void RemapReferences(const Engine::ReferenceMap& map) override { map(TestNode); }

protected:
    void Start() override;

private:
    Managers::VisualUpgradeManager* _manager = nullptr;
};

} // namespace Game::Presentation::VisualUpgrade
