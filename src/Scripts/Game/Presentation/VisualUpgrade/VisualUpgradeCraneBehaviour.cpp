/*
 * Drives the crane with two tween targets: the Crane part moves up and down, while the element's
 * own transform turns. Init puts the part at its start, Show raises it and then enters Turn, which
 * restarts itself on completion until Hide kills the tweens.
 */
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeCraneBehaviour.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Random.h"
#include "Engine/Tween/TransformTweens.h"
#include "System/Exception.h"

namespace Game::Presentation::VisualUpgrade {

namespace {
Engine::Transform& Checked(const Engine::Ref<Engine::Transform>& part) {
    if (!part) throw System::NullReferenceException();
    return *part.Get();
}
} // namespace

void VisualUpgradeCraneBehaviour::KillTweens() {
    Engine::Tweens::Kill(Transform());
    Engine::Tweens::Kill(&Checked(Crane));
}

void VisualUpgradeCraneBehaviour::Init(VisualUpgradeHideCallback onHide) {
    // The heading at this moment becomes the centre of the swing, so the element must be placed
    // before Init.
    _baseYRotation = Transform()->EulerAngles().y;
    KillTweens();
    // With the defaults the part starts at y = -25 - 15 = -40, and Show raises it to -15.
    Crane->SetLocalPosition(StartingPoint + Engine::Vector3(0.0F, YOffset, 0.0F));
    _onHideCallback = std::move(onHide);
}

void VisualUpgradeCraneBehaviour::Show() {
    Engine::TransformTweens::LocalMove(&Checked(Crane), Engine::Vector3(0.0F, YOffset, 0.0F), ShowAnimTime)
        .SetDelay(SpawnDelay)
        .SetEase(ShowEasingType)
        .OnComplete([this] { Turn(); });
}

void VisualUpgradeCraneBehaviour::Turn() {
    // With a TurnAngleRange of 90, a random value of 0 gives the base heading - 45 and 1 gives +
    // 45. The default duration lies between 2 and 4 seconds.
    const float yaw = _baseYRotation + Engine::Random::value() * TurnAngleRange - TurnAngleRange / 2.0F;
    const float duration = TurnDuration + Engine::Random::Range(-TurnDurationVariance, TurnDurationVariance);
    Engine::TransformTweens::LocalRotate(Transform(), Engine::Quaternion::Euler(0.0F, yaw, 0.0F), duration)
        .SetEase(TurnEasingType)
        .OnComplete([this] { Turn(); });
}

void VisualUpgradeCraneBehaviour::Hide() {
    // The swing has no end of its own and must be killed here. KillTweens also throws on an empty
    // Crane, so the Get below needs no check.
    KillTweens();
    Engine::TransformTweens::LocalMove(Crane.Get(), StartingPoint + Engine::Vector3(0.0F, YOffset, 0.0F), HideAnimTime)
        .SetEase(HideEasingType)
        .OnComplete([this] { Call(_onHideCallback, this); });
}

} // namespace Game::Presentation::VisualUpgrade
