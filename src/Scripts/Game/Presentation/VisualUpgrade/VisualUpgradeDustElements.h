#pragma once
// The construction elements made of particle effects: the construction dust and the workers, both
// spread over an area (a box or an outline of world points), the one-off instant dust and three
// fixed-size dust variants. The dusts stop emitting when hidden and call back once the last
// particles had time to settle; an inactive dust calls back at once, so it still goes back to the
// pool. Pending scheduler entries end with the element.
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector3.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeElement.h"

namespace Game::Presentation::VisualUpgrade {

class VisualUpgradeDustBehaviour final : public Engine::Cloneable<VisualUpgradeDustBehaviour, VisualUpgradeElement> {
public:
    Engine::Ref<Engine::ParticleSystem> DustEffect;
    // One particle per second for every this many square units.
    float AreaPerDustParticle = 50.0F;
    float HideDelay = 3.0F;

    // A box emitter of (size.x, 0, size.z); with a positive duration the dust hides itself after
    // that many seconds, otherwise it plays until hidden.
    void Init(VisualUpgradeHideCallback onHide, const Engine::Vector3& size, float duration);
    void Init(VisualUpgradeHideCallback onHide, const Engine::Bounds& box);
    // A mesh emitter over the outline, whose points are world positions.
    void Init(VisualUpgradeHideCallback onHide, const std::vector<Engine::Vector3>& outline);
    // Starts the effect.
    void Init(VisualUpgradeHideCallback onHide) override;
    void Show() override {}
    void Hide() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(DustEffect); }

protected:
    void OnDestroy() override;

private:
    void SetBoxEmitter(float width, float depth);
    void OnHideCompleted();

    VisualUpgradeHideCallback _onHideCallback;
};

class VisualUpgradeWorkerBehaviour final : public Engine::Cloneable<VisualUpgradeWorkerBehaviour, VisualUpgradeElement> {
public:
    // Its particles are the workers; the effect plays by itself once its object is active.
    Engine::Ref<Engine::ParticleSystem> Workers;
    float AreaPerWorker = 100.0F;
    float WorkerVariance = 0.2F;
    float FastWorkerRatio = 0.5F;

    void Init(VisualUpgradeHideCallback onHide, const Engine::Bounds& box);
    void Init(VisualUpgradeHideCallback onHide, const std::vector<Engine::Vector3>& outline);
    void Init(VisualUpgradeHideCallback onHide) override { _onHideCallback = std::move(onHide); }
    void Show() override {}
    // Calls back at once.
    void Hide() override { Call(_onHideCallback, this); }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Workers); }

private:
    // Replaces the effect's bursts with the two of an area: the steady workers once, the fast ones
    // four times half a second apart.
    void SetBursts(float area);

    VisualUpgradeHideCallback _onHideCallback;
};

class VisualUpgradeInstantDustBehaviour final
    : public Engine::Cloneable<VisualUpgradeInstantDustBehaviour, VisualUpgradeElement> {
public:
    Engine::Ref<Engine::ParticleSystem> DustEffect;
    float HideDelay = 3.0F;

    // Starts the effect and shows it: it hides itself HideDelay seconds later.
    void Init(VisualUpgradeHideCallback onHide) override;
    void Show() override;
    void Hide() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(DustEffect); }

protected:
    void OnDestroy() override;

private:
    VisualUpgradeHideCallback _onHideCallback;
};

// The fixed-size dust variants: a routine of game time waits HideDelay after the effect stops.
template <class Derived>
class VisualUpgradeFixedSizeDust : public Engine::Cloneable<Derived, VisualUpgradeElement> {
public:
    Engine::Ref<Engine::ParticleSystem> DustEffect;
    float HideDelay = 3.0F;

    void Init(VisualUpgradeHideCallback onHide) override;
    void Show() override {}
    void Hide() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(DustEffect); }

private:
    VisualUpgradeHideCallback _onHideCallback;
};

class VisualUpgradeDustLargeBehaviour final : public VisualUpgradeFixedSizeDust<VisualUpgradeDustLargeBehaviour> {};
class VisualUpgradeDustMediumBehaviour final : public VisualUpgradeFixedSizeDust<VisualUpgradeDustMediumBehaviour> {};
class VisualUpgradeDustSmallBehaviour final : public VisualUpgradeFixedSizeDust<VisualUpgradeDustSmallBehaviour> {};

} // namespace Game::Presentation::VisualUpgrade
