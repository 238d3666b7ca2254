#pragma once
// A crane on a pedestal: its body rises out of the ground, then the whole element swings to and
// fro about its base heading until it is hidden, when the body sinks again.
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeElement.h"

namespace Game::Presentation::VisualUpgrade {

class VisualUpgradeCraneBehaviour final : public Engine::Cloneable<VisualUpgradeCraneBehaviour, VisualUpgradeElement> {
public:
    Engine::Ref<Engine::Transform> Crane;
    float YOffset = -15.0F;
    float SpawnDelay = 0.5F;
    Engine::Vector3 StartingPoint{0.0F, -25.0F, 0.0F};
    float ShowAnimTime = 1.5F;
    Engine::Ease ShowEasingType = Engine::Ease::OutCubic;
    // Degrees of the whole swing, centred on the base heading.
    float TurnAngleRange = 90.0F;
    float TurnDuration = 3.0F;
    float TurnDurationVariance = 1.0F;
    Engine::Ease TurnEasingType = Engine::Ease::InOutCubic;
    float HideAnimTime = 0.5F;
    Engine::Ease HideEasingType = Engine::Ease::InCubic;

    void Init(VisualUpgradeHideCallback onHide) override;
    void Show() override;
    // Stops the swing where it is and lowers the body; then the callback.
    void Hide() override;

    float BaseYRotation() const noexcept { return _baseYRotation; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Crane); }

private:
    void Turn();
    void KillTweens();

    VisualUpgradeHideCallback _onHideCallback;
    float _baseYRotation = 0.0F;
};

} // namespace Game::Presentation::VisualUpgrade
