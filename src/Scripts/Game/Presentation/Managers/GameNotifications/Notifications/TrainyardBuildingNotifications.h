/*
 * Supplies one template that runs the badge logic for a building, plus a traits struct per
 * building that plugs in its model, codes, id and events. Init registers the four checks and then
 * subscribes five handlers; a handler puts codes on the manager's refresh list, and the checks
 * later read the model and client storage afresh. No result is cached in the template. Derived
 * families add their own codes through the two virtual hooks, which are called from the era and
 * preference handlers.
 */
#pragma once
// The badge families of the trainyard buildings with upgrades: each owns an unseen, an upgrade, an
// upgrade-unseen and a claim code over its building's model, and re-queues them on that model's
// events, on a new era year, on any material change and on a change of the badge preferences.
// The upgrade-unseen code asks the player to look at an upgrade level only while that level can
// be bought; a building at its last level has neither an upgrade nor an upgrade-unseen badge.
#include <memory>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModelEvent.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotEvents.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/PassengerStation/IPassengerStationModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotEvents.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotModel.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotEvents.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/NotificationsBase.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

// The shared shape. TTraits names the model view, the building, the four codes and the two
// building events (the upgrade and the end of an upgrade).
template <class TTraits>
class TrainyardBuildingNotifications : public NotificationsBase {
public:
    using Model = typename TTraits::Model;
    using UpgradedEvent = typename TTraits::UpgradedEvent;
    using UpgradeEndEvent = typename TTraits::UpgradeEndEvent;

    // Upgrade, unseen, upgrade-unseen and claim, then the building's five handlers; a family with
    // codes of its own places them among these steps in its own order.
    void Init(PresentationContext* context, GameNotificationsManager* manager) override {
        // The base is initialised before checks are registered and handlers subscribed. An
        // override that calls this Init gets all four building codes and must not register them
        // again itself.
        NotificationsBase::Init(context, manager);
        RegisterBuildingChecks();
        RegisterClaimCheck();
        SubscribeBuildingHandlers();
    }
    // The count passed is 1 even when the condition is false; the condition alone tells whether
    // there is something to show. A missing model counts as an upgrade that can't be bought.
    void UpgradeCheck() {
        const Model* model = ModelView();
        Manager()->RefreshNotificationType(TTraits::Upgrade, model != nullptr && model->CanUpgrade(), 1);
    }
    // Asks client storage alone, not the building's model, so the result does not depend on the
    // building's level or on whether it can be upgraded. Without storage the condition is false.
    void UnseenCheck() {
        const auto* seen = ClientStorage();
        Manager()->RefreshNotificationType(TTraits::Unseen,
                                           seen != nullptr && !seen->IsTrainYardBuildingSeen(TTraits::Building()), 1);
    }
    // The seen flag is kept per building and level, so looking at one upgrade does not silence the
    // next. With level 4 next, buyable and not looked at, the condition is true; once level 4 is
    // marked seen it is false. When level 5 has become the next one, the same test asks about 5
    // and can be true again.
    void UnseenUpgradeCheck() {
        const Model* model = ModelView();
        const auto next = model != nullptr ? model->NextLevelDefinition() : nullptr;
        // Covers two cases at once: no model, and no further level. The code below dereferences
        // both model and next without testing them again, so this return has to stay ahead of it.
        if (next == nullptr) {
            Manager()->RefreshNotificationType(TTraits::UpgradeUnseen, false, 0);
            return;
        }
        const auto* seen = ClientStorage();
        // CanUpgrade comes first, so a level that can't be bought yet gives no badge whatever its
        // seen flag says.
        const bool condition = model->CanUpgrade() && seen != nullptr &&
                               !seen->IsTrainYardBuildingUpgradeSeen(TTraits::Building(), next->Level);
        Manager()->RefreshNotificationType(TTraits::UpgradeUnseen, condition, 1);
    }
    // Depends on CanFinishUpgrade alone, apart from the model being there; the seen flags play no
    // part, so looking at the building does not clear a claim.
    void UpgradeClaimCheck() {
        const Model* model = ModelView();
        Manager()->RefreshNotificationType(TTraits::UpgradeClaim, model != nullptr && model->CanFinishUpgrade(), 1);
    }

protected:
    // Kept apart from the claim registration so that a derived Init can place checks of its own
    // between the two. The lambdas capture this, so the object must outlive the use of its
    // registered checks.
    void RegisterBuildingChecks() {
        RegisterCheck(TTraits::Upgrade, [this] { UpgradeCheck(); });
        RegisterCheck(TTraits::Unseen, [this] { UnseenCheck(); });
        RegisterCheck(TTraits::UpgradeUnseen, [this] { UnseenUpgradeCheck(); });
    }
    void RegisterClaimCheck() { RegisterCheck(TTraits::UpgradeClaim, [this] { UpgradeClaimCheck(); }); }
    // Upgraded, era year, material, preferences changed, upgrade end.
    void SubscribeBuildingHandlers() {
        // The handlers are private but named here inside the class, so derived families can
        // subscribe them through this method without having access to them.
        this->template Subscribe<&TrainyardBuildingNotifications::OnUpgraded>(this);
        this->template Subscribe<&TrainyardBuildingNotifications::OnEraChanged>(this);
        this->template Subscribe<&TrainyardBuildingNotifications::OnMaterialChangedEvent>(this);
        this->template Subscribe<&TrainyardBuildingNotifications::OnGameNotificationPrefsDataChanged>(this);
        this->template Subscribe<&TrainyardBuildingNotifications::OnUpgradeEnded>(this);
    }
    // The family's own codes, queued with the shared ones on a new era year and when the
    // preferences change.
    virtual void QueueExtraEraCodes() {}
    // Empty by default, so a family without extra codes needs no override. An override should
    // queue codes and leave the checking to the registered checks, as the handlers here do.
    virtual void QueueExtraUnseenCodes() {}
    // Looks the model up on each call and may return null; the checks above test the result before
    // using it.
    const Model* ModelView() const { return Context()->template GetModel<Model>(); }
    // May be null as well, and the unseen checks treat that as nothing to show.
    const Game::Model::ClientStorageData::IClientStorageDataModel* ClientStorage() const {
        return Context()->template GetModel<Game::Model::ClientStorageData::IClientStorageDataModel>();
    }

private:
    // After an upgrade the model may answer CanUpgrade differently, for instance at the last
    // level, so the code has to be computed again.
    void OnUpgraded(const UpgradedEvent&) { Manager()->AddTypeToRefreshList(TTraits::Upgrade); }
    void OnEraChanged(const Game::Model::Era::EraModelEvents::EraYearChangedEvent&) {
        Manager()->AddTypeToRefreshList(TTraits::Upgrade);
        QueueExtraEraCodes();
    }
    // The event's content is ignored: a change of any material queues the code, and CanUpgrade
    // decides whether it mattered.
    void OnMaterialChangedEvent(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent&) {
        Manager()->AddTypeToRefreshList(TTraits::Upgrade);
    }
    // The seen flags feed both unseen checks, which is why these two codes are queued and the
    // plain upgrade and claim codes are not.
    void OnGameNotificationPrefsDataChanged(
        const std::shared_ptr<GameNotificationEvents::GameNotificationPrefsDataChangedEvent>&) {
        Manager()->AddTypeToRefreshList(TTraits::Unseen);
        Manager()->AddTypeToRefreshList(TTraits::UpgradeUnseen);
        QueueExtraUnseenCodes();
    }
    void OnUpgradeEnded(const UpgradeEndEvent&) { Manager()->AddTypeToRefreshList(TTraits::UpgradeClaim); }
};

namespace Detail {

using Code = GameNotificationTypeEnum;
using BuildingIds = Game::Model::Trainyard::TrainYardBuildingIds;

// A traits struct has to offer a Model with CanUpgrade, NextLevelDefinition and CanFinishUpgrade,
// two event types, four constant codes and Building(). The codes must belong to this building
// alone: two families sharing a code would both refresh the same badge.
struct CargoCraneTraits {
    using Model = Game::Model::CargoCrane::ICargoCraneModel;
    using UpgradedEvent = Game::Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent;
    using UpgradeEndEvent = Game::Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradeEndEvent;
    static constexpr Code Unseen = Code::CARGO_CRANE_UNSEEN, Upgrade = Code::CARGO_CRANE_UPGRADE,
                          UpgradeUnseen = Code::CARGO_CRANE_UPGRADE_UNSEEN,
                          UpgradeClaim = Code::CARGO_CRANE_UPGRADE_CLAIM;
    // The id is returned by reference and read at the time of the call, so nothing is copied
    // during static initialisation.
    static const BuildingIds::Id& Building() { return BuildingIds::CargoCrane; }
};
// The building id is spelled FuelingStation while the model, events and codes say FuelStation;
// both refer to the same family here.
struct FuelStationTraits {
    using Model = Game::Model::FuelStation::IFuelStationModel;
    using UpgradedEvent = Game::Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent;
    using UpgradeEndEvent = Game::Model::FuelStation::FuelStationEvents::FuelStationUpgradeEndEvent;
    static constexpr Code Unseen = Code::FUEL_STATION_UNSEEN, Upgrade = Code::FUEL_STATION_UPGRADE,
                          UpgradeUnseen = Code::FUEL_STATION_UPGRADE_UNSEEN,
                          UpgradeClaim = Code::FUEL_STATION_UPGRADE_CLAIM;
    static const BuildingIds::Id& Building() { return BuildingIds::FuelingStation; }
};
// The warehouse events also include MaterialChangedEvent, which the template subscribes to for all
// families, so it is not listed among these traits.
struct WarehouseTraits {
    using Model = Game::Model::Warehouse::IWarehouseModel;
    using UpgradedEvent = Game::Model::Warehouse::WarehouseEvents::WarehouseUpgradedEvent;
    using UpgradeEndEvent = Game::Model::Warehouse::WarehouseEvents::WarehouseUpgradeEndEvent;
    static constexpr Code Unseen = Code::WAREHOUSE_UNSEEN, Upgrade = Code::WAREHOUSE_UPGRADE,
                          UpgradeUnseen = Code::WAREHOUSE_UPGRADE_UNSEEN, UpgradeClaim = Code::WAREHOUSE_UPGRADE_CLAIM;
    static const BuildingIds::Id& Building() { return BuildingIds::Warehouse; }
};
// The changed event serves as the upgrade event here, so the upgrade code is queued on each such
// event and the check sorts out whether an upgrade is possible.
struct WagonDepotTraits {
    using Model = Game::Model::WagonDepot::IWagonDepotModel;
    using UpgradedEvent = Game::Model::WagonDepot::WagonDepotEvents::WagonDepotChangedEvent;
    using UpgradeEndEvent = Game::Model::WagonDepot::WagonDepotEvents::WagonDepotUpgradeEndEvent;
    static constexpr Code Unseen = Code::WAGON_DEPOT_UNSEEN, Upgrade = Code::WAGON_DEPOT_UPGRADE,
                          UpgradeUnseen = Code::WAGON_DEPOT_UPGRADE_UNSEEN,
                          UpgradeClaim = Code::WAGON_DEPOT_UPGRADE_CLAIM;
    static const BuildingIds::Id& Building() { return BuildingIds::WagonDepot; }
};

// Like the wagon depot, this building uses its changed event in the role of the upgrade event.
struct LocomotiveDepotTraits {
    using Model = Game::Model::LocomotiveDepot::ILocomotiveDepotModel;
    using UpgradedEvent = Game::Model::LocomotiveDepot::LocomotiveDepotEvents::LocomotiveDepotChangedEvent;
    using UpgradeEndEvent = Game::Model::LocomotiveDepot::LocomotiveDepotEvents::LocomotiveDepotUpgradeEndEvent;
    static constexpr Code Unseen = Code::LOCOMOTIVE_DEPOT_UNSEEN, Upgrade = Code::LOCOMOTIVE_DEPOT_UPGRADE,
                          UpgradeUnseen = Code::LOCOMOTIVE_DEPOT_UPGRADE_UNSEEN,
                          UpgradeClaim = Code::LOCOMOTIVE_DEPOT_UPGRADE_CLAIM;
    static const BuildingIds::Id& Building() { return BuildingIds::LocomotiveDepot; }
};
struct PassengerStationTraits {
    using Model = Game::Model::PassengerStation::IPassengerStationModel;
    using UpgradedEvent = Game::Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradedEvent;
    using UpgradeEndEvent = Game::Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradeEndEvent;
    static constexpr Code Unseen = Code::PASSENGER_STATION_UNSEEN, Upgrade = Code::PASSENGER_STATION_UPGRADE,
                          UpgradeUnseen = Code::PASSENGER_STATION_UPGRADE_UNSEEN,
                          UpgradeClaim = Code::PASSENGER_STATION_UPGRADE_CLAIM;
    static const BuildingIds::Id& Building() { return BuildingIds::PassengerStation; }
};

// SupplyDepotNotification builds on these traits and adds the line badges, so the four codes here
// cover the building alone.
struct SupplyDepotTraits {
    using Model = Game::Model::SupplyDepot::ISupplyDepotModel;
    using UpgradedEvent = Game::Model::SupplyDepot::SupplyDepotEvents::SupplyDepotUpgradedEvent;
    using UpgradeEndEvent = Game::Model::SupplyDepot::SupplyDepotEvents::SupplyDepotUpgradeEndEvent;
    static constexpr Code Unseen = Code::SUPPLY_DEPOT_UNSEEN, Upgrade = Code::SUPPLY_DEPOT_UPGRADE,
                          UpgradeUnseen = Code::SUPPLY_DEPOT_UPGRADE_UNSEEN,
                          UpgradeClaim = Code::SUPPLY_DEPOT_UPGRADE_CLAIM;
    static const BuildingIds::Id& Building() { return BuildingIds::SupplyDepot; }
};

} // namespace Detail

// These families have no codes of their own: Init, checks and handlers come from the template
// unchanged, and the extra hooks stay empty.
class CargoCraneNotifications final : public TrainyardBuildingNotifications<Detail::CargoCraneTraits> {};
class FuelStationNotifications final : public TrainyardBuildingNotifications<Detail::FuelStationTraits> {};
class WarehouseNotifications final : public TrainyardBuildingNotifications<Detail::WarehouseTraits> {};
class WagonDepotNotifications final : public TrainyardBuildingNotifications<Detail::WagonDepotTraits> {};

} // namespace Game::Presentation::Managers
