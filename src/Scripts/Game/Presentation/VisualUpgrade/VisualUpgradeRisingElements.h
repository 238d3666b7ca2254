#pragma once
// The construction elements whose one moving part rises from a starting point below to the
// element's origin when shown and sinks back when hidden: the crane pedestal, the scaffold corner,
// the scaffolding piece and the fence piece.
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeElement.h"

namespace Game::Presentation::VisualUpgrade {

// The rise and the sink of the element's part; each element names its part and its waits.
class VisualUpgradeRisingElement : public VisualUpgradeElement {
public:
    Engine::Vector3 StartingPoint;
    float ShowAnimTime = 0.5F;
    Engine::Ease ShowEasingType = Engine::Ease::OutCubic;
    float HideAnimTime = 0.5F;
    Engine::Ease HideEasingType = Engine::Ease::InCubic;

    void Init(VisualUpgradeHideCallback onHide) override;
    // Sinks after HideDelay, then calls the callback.
    void Hide() override;

protected:
    VisualUpgradeRisingElement() = default;
    VisualUpgradeRisingElement(const VisualUpgradeRisingElement&) = default;

    virtual const Engine::Ref<Engine::Transform>& Part() const = 0;
    virtual float HideDelay() { return 0.0F; }
    // Whether the element starts hiding as soon as it has risen.
    virtual bool HidesOnShow() const noexcept { return false; }
    // Rises after the delay.
    void Rise(float delay);

private:
    VisualUpgradeHideCallback _onHideCallback;
};

class VisualUpgradeCranePedestalBehaviour final
    : public Engine::Cloneable<VisualUpgradeCranePedestalBehaviour, VisualUpgradeRisingElement> {
public:
    VisualUpgradeCranePedestalBehaviour() { StartingPoint = {0.0F, -20.0F, 0.0F}; ShowAnimTime = 1.5F; }

    Engine::Ref<Engine::Transform> Pedestal;
    float StartDelay = 0.5F;

    void Show() override { Rise(StartDelay); }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Pedestal); }

protected:
    const Engine::Ref<Engine::Transform>& Part() const override { return Pedestal; }
};

class VisualUpgradeScaffoldCornerBehaviour final
    : public Engine::Cloneable<VisualUpgradeScaffoldCornerBehaviour, VisualUpgradeRisingElement> {
public:
    VisualUpgradeScaffoldCornerBehaviour() { StartingPoint = {0.0F, -20.0F, 0.0F}; ShowAnimTime = 1.5F; }

    Engine::Ref<Engine::Transform> Corner;
    float SpawnDelay = 0.5F;

    void Show() override { Rise(SpawnDelay); }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Corner); }

protected:
    const Engine::Ref<Engine::Transform>& Part() const override { return Corner; }
};

class VisualUpgradeScaffoldingBehaviour final
    : public Engine::Cloneable<VisualUpgradeScaffoldingBehaviour, VisualUpgradeRisingElement> {
public:
    VisualUpgradeScaffoldingBehaviour() { StartingPoint = {0.0F, -25.0F, 0.0F}; }

    Engine::Ref<Engine::Transform> ScaffoldLine;

    // With hideOnShow the piece starts hiding as soon as it has risen.
    void Init(VisualUpgradeHideCallback onHide, bool hideOnShow);
    using VisualUpgradeRisingElement::Init;
    void Show() override { Rise(0.0F); }
    bool HideOnShow() const noexcept { return _hideOnShow; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(ScaffoldLine); }

protected:
    const Engine::Ref<Engine::Transform>& Part() const override { return ScaffoldLine; }
    bool HidesOnShow() const noexcept override { return _hideOnShow; }

private:
    bool _hideOnShow = false;
};

class VisualUpgradeFenceBehaviour final
    : public Engine::Cloneable<VisualUpgradeFenceBehaviour, VisualUpgradeRisingElement> {
public:
    VisualUpgradeFenceBehaviour() { StartingPoint = {0.0F, -5.0F, 0.0F}; }

    Engine::Ref<Engine::Transform> Fence;
    // Largest random wait before rising and again before sinking.
    float RandomDelay = 0.5F;

    // No random wait; with hideOnShow the piece starts hiding as soon as it has risen.
    void Init(VisualUpgradeHideCallback onHide, bool hideOnShow);
    // Waits a random part of RandomDelay; the hide-on-show flag keeps its value.
    void Init(VisualUpgradeHideCallback onHide) override;
    void Show() override;
    float UsedRandomDelay() const noexcept { return _usedRandomDelay; }
    bool HideOnShow() const noexcept { return _hideOnShow; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Fence); }

protected:
    const Engine::Ref<Engine::Transform>& Part() const override { return Fence; }
    float HideDelay() override;
    bool HidesOnShow() const noexcept override { return _hideOnShow; }

private:
    float _usedRandomDelay = 0.0F;
    bool _hideOnShow = false;
};

} // namespace Game::Presentation::VisualUpgrade
