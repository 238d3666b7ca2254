#pragma once
// The view of a factory on its industrial-zone slot: the marker the slot made follows the
// factory's upgrade cycle (hidden while nothing waits and no badge asks for attention), the
// construction visuals stand while an upgrade runs or waits to be claimed, the time-completed
// event comes once per upgrade, the arrows point at the factory while its upgrade waits or while
// its badge shows the new mark, and the building's animations run while it produces. It has no tap
// of its own: taps reach the slot.
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingMeshSwitcherIdentifier.h"
#include "Scripts/Game/Presentation/UI/Markers/Buildings/BuildingMarkers.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/OffscreenIndicators.h"

namespace Game::Model::Factory {
class IFactoryModel;
}

namespace Game::Presentation::Trainyard::Buildings {

class FactoryBuilding final
    : public Engine::Cloneable<FactoryBuilding, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr double CheckPeriod = 0.5;

    FactoryBuilding() = default;
    FactoryBuilding(const FactoryBuilding&) = default;

    std::string FactoryIdRaw;
    Game::Model::Identifiers::FactoryId FactoryId;

    // The slot's marker; the check runs every half second from now on.
    void SetMarker(UI::Markers::IndustrialZoneSlotMarker* marker);
    void Init(const Game::Model::Identifiers::FactoryId& factoryId, BuildingMeshSwitcherIdentifier* meshSwitcher);
    // Does nothing when already initialised, unless forced.
    void Init(bool isForceInit);
    void RefreshVisual();
    void CheckUpgradeChange();
    // The "On" switch of every active animation state machine of the building.
    void AnimateProduction(bool isProducing);

    UI::Markers::IndustrialZoneSlotMarker* Marker() const { return _marker.Get(); }
    const std::string& LastMarkerState() const noexcept { return _lastMarkerState; }
    bool IsTimerActive() const noexcept { return _isTimerActive; }
    bool IsInitialised() const noexcept { return _isInit; }
    UI::OffscreenIndicators::BuildUpgradeOffscreenIndicatorBehaviour* OffscreenUpgradeIndicator() const {
        return _offscreenIndicator.Get();
    }
    UI::OffscreenIndicators::NewOffscreenIndicatorBehaviour* OffscreenNewIndicator() const { return _offscreenNewIndicator.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_meshSwitcher);
        map(_marker);
        for (auto& animator : _animators) map(animator);
        map(_offscreenIndicator);
        map(_offscreenNewIndicator);
    }
    std::string TypeName() const override { return "FactoryBuilding"; }

protected:
    void OnDestroy() override;

private:
    const Game::Model::Factory::IFactoryModel* Model() const;
    std::string GetMarkerState() const;
    void SetupTimer();
    void EndTimer();
    void SpawnConstruction();
    void ShowOffscreenBuildUpgradeIndicator();
    void ShowOffscreenNewIndicator();
    void HideIndicators();

    void OnFactoryUpgradeStarted(const Game::Model::Factory::FactoryModelEvents::FactoryUpgradeStartedEvent& evt);
    void OnFactoryUpgrade(const Game::Model::Factory::FactoryModelEvents::FactoryUpgradedEvent& evt);
    void OnProductionStarted(const Game::Model::Factory::FactoryModelEvents::FactoryProductionStartedEvent& evt);
    void OnSlotChanged(const Game::Model::Factory::FactoryModelEvents::FactorySlotChangedEvent& evt);

    Engine::Ref<BuildingMeshSwitcherIdentifier> _meshSwitcher;
    std::optional<Game::Model::Factory::FactoryData> _factoryData;
    bool _sentUpgradeCompletedEvent = false;
    std::string _lastMarkerState;
    Engine::Ref<UI::Markers::IndustrialZoneSlotMarker> _marker;
    bool _isInit = false;
    bool _isTimerActive = false;
    bool _registered = false;
    bool _scheduled = false;
    std::vector<Engine::Ref<Engine::Animator>> _animators;
    Engine::Ref<UI::OffscreenIndicators::BuildUpgradeOffscreenIndicatorBehaviour> _offscreenIndicator;
    Engine::Ref<UI::OffscreenIndicators::NewOffscreenIndicatorBehaviour> _offscreenNewIndicator;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Trainyard::Buildings
