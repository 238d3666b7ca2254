/*
 * Drives the upgrade rows for one vehicle at a time, and the Init overload that is called decides
 * its kind. The vehicle is kept as a reference id with its definitions, while Locomotive() and
 * PassengerTrain() supply the record itself. The private Stat enum is the common key: RowOf,
 * PriceOf, SetupStat and Upgrade each take it, so both kinds can share one path. Init and CleanUp
 * form a pair around the time in which the rows follow model events.
 */
#pragma once
// The detail popup's "UpgradeManager" view: one stat row per stat of an owned locomotive or
// passenger train under its name and level. An upgrade sends the stat's command and redraws the
// rows from the updated record at once; warehouse and locomotive changes redraw them while the
// manager is initialised, until CleanUp.
#include <memory>
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"
#include "Scripts/Game/Model/ValueObjects/IReward.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailStatBehaviour.h"

namespace Game::Model {
class IGameModelContext;
}

namespace Game::Presentation::UI::Popups {

class LocomotiveDetailStatsManagerBehaviour final
    : public Engine::Cloneable<LocomotiveDetailStatsManagerBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // The colour states are named by plain strings, so the compiler cannot check them against the
    // states set up in the UI. Rename both sides together.
    static constexpr const char* DefaultColor = "Default";
    static constexpr const char* AdvancedColor = "Advanced";
    static constexpr const char* InitStatsEvent = "OnInitStats";
    static constexpr const char* ShowStatsEvent = "OnShowStats";
    static constexpr const char* CompleteShowStatsEvent = "OnCompleteShowStats";

    using Price = LocomotiveDetailStatBehaviour::Price;
    using LocomotiveData = Game::Model::Locomotive::LocomotiveData;
    using PassengerTrainData = Game::Model::PassengerTrain::PassengerTrainData;

    LocomotiveDetailStatsManagerBehaviour() = default;
    // Copies the scene references and leaves the vehicle ids and definitions at their defaults, so
    // a clone shows no vehicle until its own Init runs. A new reference field must be added here
    // and in RemapReferences.
    LocomotiveDetailStatsManagerBehaviour(const LocomotiveDetailStatsManagerBehaviour& other)
        : Cloneable(other), _trainNameComponent(other._trainNameComponent),
          _trainLevelComponent(other._trainLevelComponent), _capacityStat(other._capacityStat),
          _powerStat(other._powerStat), _speedStat(other._speedStat), _fuelStat(other._fuelStat),
          _durabilityStat(other._durabilityStat), _colorStateManager(other._colorStateManager),
          _statItemsMask(other._statItemsMask), _animations(other._animations) {}

    // Name text, event badge image and layout.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _trainNameComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _trainLevelComponent;
    Engine::Ref<LocomotiveDetailStatBehaviour> _capacityStat;
    Engine::Ref<LocomotiveDetailStatBehaviour> _powerStat;
    Engine::Ref<LocomotiveDetailStatBehaviour> _speedStat;
    Engine::Ref<LocomotiveDetailStatBehaviour> _fuelStat;
    Engine::Ref<LocomotiveDetailStatBehaviour> _durabilityStat;
    // The power or capacity row's colour.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _colorStateManager;
    Engine::Ref<Engine::Transform> _statItemsMask;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;

    // The panel calls this from GoToTrainManagement with its stored record and definition, before
    // it runs the callback that switches the popup to this view.
    void Init(const Game::Model::Identifiers::LocomotiveReferenceId& reference, const LocomotiveData& data,
              std::shared_ptr<const ::Definitions::LocomotiveDefinition> definition);
    // The type of the reference id picks the overload, so a record of one kind cannot be paired
    // with a definition of the other.
    void Init(const Game::Model::Identifiers::PassengerTrainReferenceId& reference, const PassengerTrainData& data,
              std::shared_ptr<const ::Definitions::PassengerTrainDefinition> definition);
    // Reached from the panel's CleanUp as well, which forwards here even if the upgrade view was
    // not opened. It therefore has to cope with a manager that has had no Init.
    void CleanUp();

    void UpgradePowerStat();
    void UpgradeCapacityStat();
    void UpgradeSpeedStat();
    void UpgradeFuelStat();
    void UpgradeDurabilityStat();

    void SetupStats(bool isInit);
    void SetupHeader();
    void RefreshStats();

    // None when the vehicle has no definition of that kind or no price row.
    Price GetStatPowerPrice(std::int32_t level) const;
    // None and an empty list mean different things in a Price. The panel's CanUpgradeStat treats
    // none as not upgradable, while an empty list has no item to fail on and counts as affordable.
    Price GetStatCapacityPrice(std::int32_t level) const;
    Price GetStatSpeedPrice(std::int32_t level) const;
    Price GetStatFuelCostPrice(std::int32_t level) const;
    Price GetStatDurabilityPrice(std::int32_t level) const;

    // Passes the same references that the copy constructor copies. One left out here would not be
    // redirected by the map and would keep its copied target.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_trainNameComponent);
        map(_trainLevelComponent);
        map(_capacityStat);
        map(_powerStat);
        map(_speedStat);
        map(_fuelStat);
        map(_durabilityStat);
        map(_colorStateManager);
        map(_statItemsMask);
        // The animation set holds references of its own, so it gets the whole map instead of being
        // passed through it.
        _animations.RemapReferences(map);
    }
    std::string TypeName() const override { return "LocomotiveDetailStatsManagerBehaviour"; }

protected:
    void OnDestroy() override;

private:
    // Power belongs to locomotives and Capacity to passenger trains; the other three exist for
    // both kinds.
    enum class Stat { Power, Capacity, Speed, Fuel, Durability };

    void OnInitStart();
    void RegisterEvents();
    void UnregisterEvents();
    void SetEventBadge();
    void OnCompleteShowStats(const Engine::UIGraph::GraphDataPtr& data);
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnLocomotiveStatChanged(const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent& evt);
    void OnTrainStatUpgraded(const Game::Presentation::Train::TrainEvents::TrainStatUpgradedEvent& evt);
    // The live records; null when the model no longer holds the vehicle.
    const LocomotiveData* Locomotive() const;
    const PassengerTrainData* PassengerTrain() const;
    std::int32_t VehicleLevel() const;
    // Declared but not defined here. An optional of it may appear as a return type in these
    // declarations, but the type must be complete wherever ReadStat is defined or called.
    struct StatReading;
    // The stat as the vehicle holds it; none for the other kind's stat (power or capacity).
    static std::optional<StatReading> ReadStat(Stat stat, const Game::Model::IGameModelContext& models,
                                               const LocomotiveData& vehicle,
                                               const ::Definitions::LocomotiveStatDefinition& row);
    // Mirrors the locomotive overload with the passenger train record and stat row. Both are
    // static and take what they need as parameters, so a reading does not depend on which vehicle
    // the manager holds.
    static std::optional<StatReading> ReadStat(Stat stat, const Game::Model::IGameModelContext& models,
                                               const PassengerTrainData& vehicle,
                                               const ::Definitions::PassengerTrainStatDefinition& row);
    // The pointer does not own the row. Use it at once and let the Ref fields do the keeping.
    LocomotiveDetailStatBehaviour* RowOf(Stat stat) const;
    Price PriceOf(Stat stat, std::int32_t level) const;
    void SetupStat(Stat stat);
    void Upgrade(Stat stat);
    static Price ToPrice(const Game::Model::ValueObjects::IPrice* price);

    // An id is kept rather than a pointer to the record, so a vehicle that leaves the model is
    // found missing at the next lookup instead of leaving a dangling pointer.
    Game::Model::Identifiers::LocomotiveReferenceId _locomotiveReferenceId;
    // Shared ownership keeps the definition alive even after the panel that passed it in has moved
    // on to another entry.
    std::shared_ptr<const ::Definitions::LocomotiveDefinition> _locomotiveDefinition;
    std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> _locomotiveStatDefinition;
    Game::Model::Identifiers::PassengerTrainReferenceId _passengerTrainReferenceId;
    std::shared_ptr<const ::Definitions::PassengerTrainDefinition> _passengerTrainDefinition;
    std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition> _passengerTrainStatDefinition;
};

} // namespace Game::Presentation::UI::Popups
