#pragma once
// The construction elements whose one moving part rises from a starting point below to the
// element's origin when shown and sinks back when hidden: the crane pedestal, the scaffold corner,
// the scaffolding piece and the fence piece.
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeElement.h"

namespace Game::Presentation::VisualUpgrade {

class VisualUpgradeCranePedestalBehaviour final
    : public Engine::Cloneable<VisualUpgradeCranePedestalBehaviour, VisualUpgradeElement> {
public:
    Engine::Ref<Engine::Transform> Pedestal;
    float StartDelay = 0.5F;
    Engine::Vector3 StartingPoint{0.0F, -20.0F, 0.0F};
    float ShowAnimTime = 1.5F;
    Engine::Ease ShowEasingType = Engine::Ease::OutCubic;
    float HideAnimTime = 0.5F;
    Engine::Ease HideEasingType = Engine::Ease::InCubic;

    void Init(VisualUpgradeHideCallback onHide) override;
    void Show() override;
    void Hide() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Pedestal); }

private:
    VisualUpgradeHideCallback _onHideCallback;
};

class VisualUpgradeScaffoldCornerBehaviour final
    : public Engine::Cloneable<VisualUpgradeScaffoldCornerBehaviour, VisualUpgradeElement> {
public:
    Engine::Ref<Engine::Transform> Corner;
    float SpawnDelay = 0.5F;
    Engine::Vector3 StartingPoint{0.0F, -20.0F, 0.0F};
    float ShowAnimTime = 1.5F;
    Engine::Ease ShowEasingType = Engine::Ease::OutCubic;
    float HideAnimTime = 0.5F;
    Engine::Ease HideEasingType = Engine::Ease::InCubic;

    void Init(VisualUpgradeHideCallback onHide) override;
    void Show() override;
    void Hide() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Corner); }

private:
    VisualUpgradeHideCallback _onHideCallback;
};

class VisualUpgradeScaffoldingBehaviour final
    : public Engine::Cloneable<VisualUpgradeScaffoldingBehaviour, VisualUpgradeElement> {
public:
    Engine::Ref<Engine::Transform> ScaffoldLine;
    Engine::Vector3 StartingPoint{0.0F, -25.0F, 0.0F};
    float ShowAnimTime = 0.5F;
    Engine::Ease ShowEasingType = Engine::Ease::OutCubic;
    float HideAnimTime = 0.5F;
    Engine::Ease HideEasingType = Engine::Ease::InCubic;

    // With hideOnShow the piece starts hiding as soon as it has risen.
    void Init(VisualUpgradeHideCallback onHide, bool hideOnShow);
    void Init(VisualUpgradeHideCallback onHide) override;
    void Show() override;
    void Hide() override;
    bool HideOnShow() const noexcept { return _hideOnShow; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(ScaffoldLine); }

private:
    bool _hideOnShow = false;
    VisualUpgradeHideCallback _onHideCallback;
};

class VisualUpgradeFenceBehaviour final : public Engine::Cloneable<VisualUpgradeFenceBehaviour, VisualUpgradeElement> {
public:
    Engine::Ref<Engine::Transform> Fence;
    // Largest random wait before rising and again before sinking.
    float RandomDelay = 0.5F;
    Engine::Vector3 StartingPoint{0.0F, -5.0F, 0.0F};
    float ShowAnimTime = 0.5F;
    Engine::Ease ShowEasingType = Engine::Ease::OutCubic;
    float HideAnimTime = 0.5F;
    Engine::Ease HideEasingType = Engine::Ease::InCubic;

    // No random wait; with hideOnShow the piece starts hiding as soon as it has risen.
    void Init(VisualUpgradeHideCallback onHide, bool hideOnShow);
    // Waits a random part of RandomDelay; the hide-on-show flag keeps its value.
    void Init(VisualUpgradeHideCallback onHide) override;
    void Show() override;
    void Hide() override;
    float UsedRandomDelay() const noexcept { return _usedRandomDelay; }
    bool HideOnShow() const noexcept { return _hideOnShow; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Fence); }

private:
    void Prepare(VisualUpgradeHideCallback onHide);

    float _usedRandomDelay = 0.0F;
    bool _hideOnShow = false;
    VisualUpgradeHideCallback _onHideCallback;
};

} // namespace Game::Presentation::VisualUpgrade
