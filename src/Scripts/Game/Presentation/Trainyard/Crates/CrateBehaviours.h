#pragma once
// The crates on the trainyard's rail platforms. A platform holds four slots in a line between its
// two end points; the crate manager asks it for a crate or the premium crate, which takes a free
// slot at random. A plain crate falls from its wagon onto its slot, waits there until its rail is
// free and its reward is known, then shows its marker; the claim swings the crane over, sends
// "Crate:Claim", flies the reward to the HUD and opens the crate, which goes two seconds later. The
// premium crate shows its marker at once and is claimed after a rewarded video ("AdCrate:Claim").
// A crate that goes, at any stage, frees its slot.
#include <functional>
#include <memory>
#include <vector>

#include "Engine/AnimationCurve.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Scripts/Game/Model/CrateAd/CrateData.h"
#include "Scripts/Game/Model/CrateAd/CrateEvents.h"
#include "Scripts/Game/Model/Trainyard/Station/MainTrains/TrainyardMainRailEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Markers/Crate/CrateMarkers.h"

namespace Game::Presentation::Trainyard {

class CrateBehaviour final : public Engine::Cloneable<CrateBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
                             public Engine::IPointerClickHandler {
public:
    static constexpr double DestroyDelay = 2.0;

    Engine::Ref<Engine::SceneObject> _destroyParticleTemplate;
    Engine::Ref<Engine::Animator> _animator;
    // Height added to the fall, by its progress.
    Engine::AnimationCurve _animationYCurve;
    float _animationDuration = 2.0F;
    Engine::Ease _animationEase = Engine::Ease::Linear;

    void Init(std::shared_ptr<Game::Model::CrateAd::CrateData> crateData, std::function<void()> releasePlatformSlotIndexCallback);
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    // What the marker calls once tapped enough.
    void OnClickMarker();
    // The warehouse has room for at least part of the reward's first item.
    bool CanClaim() const;

    const std::shared_ptr<Game::Model::CrateAd::CrateData>& CrateData() const noexcept { return _crateData; }
    UI::Markers::CrateMarker* Marker() const { return _marker.Get(); }
    bool IsAvailableSpawnOnRail() const noexcept { return _availableSpawnOnRail; }
    bool IsFalling() const noexcept { return _tweener.IsActive(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_destroyParticleTemplate);
        map(_animator);
    }
    std::string TypeName() const override { return "CrateBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void OnCrateRewardUpdated(const Game::Model::CrateAd::CrateEvents::CrateRewardUpdatedEvent& evt);
    void OnStationRailOccupied(const Game::Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents::StationRailOccupiedEvent& evt);
    void CreateMarker();
    void RemoveMarker();
    void UnregisterEvents();
    void DestroySelf();

    Engine::Ref<UI::Markers::CrateMarker> _marker;
    std::shared_ptr<Game::Model::CrateAd::CrateData> _crateData;
    Engine::Tween _tweener;
    bool _availableSpawnOnRail = false;
    std::function<void()> _releasePlatformSlotIndexCallback;
    bool _registered = false;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

class CratePremiumBehaviour final
    : public Engine::Cloneable<CratePremiumBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Engine::IPointerClickHandler {
public:
    static constexpr double DestroyDelay = 2.0;

    Engine::Ref<Engine::SceneObject> _destroyParticleTemplate;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::ParticleSystem> _claimParticleSystem;
    Engine::Ref<Engine::SceneObject> _characterPathFollower;

    void Init(std::function<void()> releasePlatformSlotIndexCallback);
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    // Asks for the rewarded video; the claim follows its result.
    void OnClickMarker();
    // The video's result: nothing without a reward.
    void Claim(bool rewarded);

    UI::Markers::CratePremiumMarker* Marker() const { return _marker.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_destroyParticleTemplate);
        map(_animator);
        map(_claimParticleSystem);
        map(_characterPathFollower);
    }
    std::string TypeName() const override { return "CratePremiumBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void DestroySelf();

    Engine::Ref<UI::Markers::CratePremiumMarker> _marker;
    std::function<void()> _releasePlatformSlotIndexCallback;
};

class CrateRailPlatformBehaviour final
    : public Engine::Cloneable<CrateRailPlatformBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr int SlotCount = 4;

    int _index = 0;
    Engine::Ref<Engine::Transform> _startPoint;
    Engine::Ref<Engine::Transform> _endPoint;
    Engine::Ref<CrateBehaviour> _crateTemplate;
    Engine::Ref<CratePremiumBehaviour> _cratePremiumTemplate;

    int GetRailPlatformIndex() const noexcept { return _index; }
    // A crate on a free slot; none (a warning) while every slot is taken.
    CrateBehaviour* SpawnCrate(const std::shared_ptr<Game::Model::CrateAd::CrateData>& crateData);
    CratePremiumBehaviour* SpawnCratePremium();
    void ReleaseSlot(int slotIndex);
    const std::vector<int>& OccupiedSlots() const noexcept { return _slotPositionIndexesOccupied; }
    // The position of a slot: from the start point moved by the rail's offset and 40 units towards
    // -X, a quarter of the way to the end point per slot.
    Engine::Vector3 SlotPosition(int slotIndex) const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_startPoint);
        map(_endPoint);
        map(_crateTemplate);
        map(_cratePremiumTemplate);
    }
    std::string TypeName() const override { return "CrateRailPlatformBehaviour"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A free slot at random, marked taken; -1 when none is free.
    int TakeRandomFreeSlot();
    std::function<void()> ReleaseCallback(int slotIndex);

    std::vector<int> _slotPositionIndexesOccupied;
    bool _registered = false;
};

} // namespace Game::Presentation::Trainyard
