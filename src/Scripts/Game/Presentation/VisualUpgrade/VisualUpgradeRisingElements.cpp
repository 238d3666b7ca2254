#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeRisingElements.h"

#include "Engine/Random.h"
#include "Engine/Tween/TransformTweens.h"
#include "System/Exception.h"

namespace Game::Presentation::VisualUpgrade {

namespace {

Engine::Transform* Checked(const Engine::Ref<Engine::Transform>& part) {
    if (!part) throw System::NullReferenceException();
    return part.Get();
}

// Kills the part's tweens and puts it at its starting point.
void Reset(const Engine::Ref<Engine::Transform>& part, const Engine::Vector3& startingPoint) {
    Engine::Transform* transform = Checked(part);
    Engine::Tweens::Kill(transform);
    transform->SetLocalPosition(startingPoint);
}

Engine::Tween Rise(const Engine::Ref<Engine::Transform>& part, float duration, float delay, Engine::Ease ease) {
    return Engine::TransformTweens::LocalMove(Checked(part), Engine::Vector3::zero, duration)
        .SetDelay(delay)
        .SetEase(ease);
}

Engine::Tween Sink(const Engine::Ref<Engine::Transform>& part, const Engine::Vector3& startingPoint, float duration,
                   float delay, Engine::Ease ease) {
    Engine::Transform* transform = Checked(part);
    Engine::Tweens::Kill(transform);
    return Engine::TransformTweens::LocalMove(transform, startingPoint, duration).SetDelay(delay).SetEase(ease);
}

} // namespace

void VisualUpgradeCranePedestalBehaviour::Init(VisualUpgradeHideCallback onHide) {
    Reset(Pedestal, StartingPoint);
    _onHideCallback = std::move(onHide);
}

void VisualUpgradeCranePedestalBehaviour::Show() { Rise(Pedestal, ShowAnimTime, StartDelay, ShowEasingType); }

void VisualUpgradeCranePedestalBehaviour::Hide() {
    Sink(Pedestal, StartingPoint, HideAnimTime, 0.0F, HideEasingType).OnComplete([this] {
        Call(_onHideCallback, this);
    });
}

void VisualUpgradeScaffoldCornerBehaviour::Init(VisualUpgradeHideCallback onHide) {
    Reset(Corner, StartingPoint);
    _onHideCallback = std::move(onHide);
}

void VisualUpgradeScaffoldCornerBehaviour::Show() { Rise(Corner, ShowAnimTime, SpawnDelay, ShowEasingType); }

void VisualUpgradeScaffoldCornerBehaviour::Hide() {
    Sink(Corner, StartingPoint, HideAnimTime, 0.0F, HideEasingType).OnComplete([this] { Call(_onHideCallback, this); });
}

void VisualUpgradeScaffoldingBehaviour::Init(VisualUpgradeHideCallback onHide, bool hideOnShow) {
    _hideOnShow = hideOnShow;
    Init(std::move(onHide));
}

void VisualUpgradeScaffoldingBehaviour::Init(VisualUpgradeHideCallback onHide) {
    Reset(ScaffoldLine, StartingPoint);
    _onHideCallback = std::move(onHide);
}

void VisualUpgradeScaffoldingBehaviour::Show() {
    Rise(ScaffoldLine, ShowAnimTime, 0.0F, ShowEasingType).OnComplete([this] {
        if (_hideOnShow) Hide();
    });
}

void VisualUpgradeScaffoldingBehaviour::Hide() {
    Sink(ScaffoldLine, StartingPoint, HideAnimTime, 0.0F, HideEasingType).OnComplete([this] {
        Call(_onHideCallback, this);
    });
}

void VisualUpgradeFenceBehaviour::Init(VisualUpgradeHideCallback onHide, bool hideOnShow) {
    _usedRandomDelay = 0.0F;
    _hideOnShow = hideOnShow;
    Prepare(std::move(onHide));
}

void VisualUpgradeFenceBehaviour::Init(VisualUpgradeHideCallback onHide) {
    _usedRandomDelay = RandomDelay;
    Prepare(std::move(onHide));
}

void VisualUpgradeFenceBehaviour::Prepare(VisualUpgradeHideCallback onHide) {
    Reset(Fence, StartingPoint);
    _onHideCallback = std::move(onHide);
}

void VisualUpgradeFenceBehaviour::Show() {
    Rise(Fence, ShowAnimTime, Engine::Random::value() * _usedRandomDelay, ShowEasingType).OnComplete([this] {
        if (_hideOnShow) Hide();
    });
}

void VisualUpgradeFenceBehaviour::Hide() {
    Sink(Fence, StartingPoint, HideAnimTime, Engine::Random::value() * _usedRandomDelay, HideEasingType)
        .OnComplete([this] { Call(_onHideCallback, this); });
}

} // namespace Game::Presentation::VisualUpgrade
