#pragma once
// One claim flare: after ShowDelay seconds of game time it turns to the camera's heading and
// lights up, then hides itself HideDelay seconds later. Its effect stays lit until the next Init.
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeElement.h"

namespace Game::Presentation::VisualUpgrade {

class VisualUpgradeFlareBehaviour final : public Engine::Cloneable<VisualUpgradeFlareBehaviour, VisualUpgradeElement> {
public:
    Engine::Ref<Engine::SceneObject> FlareEffect;
    float ShowDelay = 0.5F;
    float HideDelay = 3.0F;

    // camera may be empty: the scene's main camera is then taken when the flare lights up.
    void Init(const Engine::Ref<Engine::Transform>& camera, VisualUpgradeHideCallback onHide);
    void Init(VisualUpgradeHideCallback onHide) override;
    void Show() override;
    void Hide() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(FlareEffect); }

private:
    Engine::Routine ShowRoutine();
    Engine::Routine HideRoutine();

    Engine::Ref<Engine::Transform> _mainCamera;
    VisualUpgradeHideCallback _onHideCallback;
};

} // namespace Game::Presentation::VisualUpgrade
