/*
 * Turns the state of the player's factories into four badge codes. Init ties each code to a check,
 * and the event handlers only queue codes with the manager, so no factory is examined inside a
 * handler. Every check funnels through Report, which walks the factory list and hands the accepted
 * ids to ReportIds; the checks differ only in their predicate. The class keeps no badge state of
 * its own, so each check recomputes its whole id list from the models.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/FactoryNotifications.h"

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

namespace {

using Quarrowe::Common::MakeHandler;
using Code = GameNotificationTypeEnum;
using FactoryEvents = Game::Model::Factory::FactoryModelEvents;
using Game::Model::Factory::FactoryData;

} // namespace

void FactoryNotifications::Init(PresentationContext* context, GameNotificationsManager* manager) {
    // Has to come first: it stores the context whose event bus the Subscribe calls below attach
    // to, and the manager that the handlers use.
    NotificationsBase::Init(context, manager);
    RegisterCheck(Code::FACTORY_UPGRADE, [this] { UpgradeCheck(); });
    RegisterCheck(Code::FACTORY_UNSEEN, [this] { UnseenCheck(); });
    RegisterCheck(Code::FACTORY_UPGRADE_UNSEEN, [this] { UnseenUpgradeCheck(); });
    RegisterCheck(Code::FACTORY_UPGRADE_CLAIM, [this] { UpgradeClaimCheck(); });
    Subscribe<&FactoryNotifications::OnWarehouseUpgradedEvent>(this);
    Subscribe<&FactoryNotifications::OnEraChanged>(this);
    Subscribe<&FactoryNotifications::OnMaterialChangedEvent>(this);
    Subscribe<&FactoryNotifications::OnGameNotificationPrefsDataChanged>(this);
    Subscribe<&FactoryNotifications::OnFactoryUpgradeEnd>(this);
    Subscribe<&FactoryNotifications::OnEventChanged>(this);
}

// The predicate runs only while a factory model exists, so callers may use their own pointer to
// that model inside it without a null check. Without the model the id list stays empty and is
// still reported, which turns the badge off instead of leaving an old state standing.
void FactoryNotifications::Report(Code code, const std::function<bool(const FactoryData&)>& counts) {
    std::vector<std::string> ids;
    if (const auto* factories = Context()->GetModel<Game::Model::Factory::IFactoryModel>()) {
        for (const FactoryData& factory : factories->GetFactories())
            if (counts(factory)) ids.push_back(factory.DefinitionId.Id());
    }
    ReportIds(code, std::move(ids));
}

void FactoryNotifications::UpgradeCheck() {
    const auto* factories = Context()->GetModel<Game::Model::Factory::IFactoryModel>();
    const auto* events = Context()->GetModel<Game::Model::Event::IEventModel>();
    Report(Code::FACTORY_UPGRADE, [&](const FactoryData& factory) {
        if (!factories->CanUpgrade(factory)) return false;
        // A null run means that the factory belongs to no event run, or that there is no event
        // model; either way CanUpgrade alone decides. A non-null run also proves that events is
        // non-null, which the next line relies on. For example, an upgradable factory whose run
        // has left progression is not counted, while an upgradable one without a run is.
        const auto run = events != nullptr ? events->GetEventRunByFactory(factory.DefinitionId) : nullptr;
        return run == nullptr || events->IsEventInProgression(run->Id());
    });
}

void FactoryNotifications::UnseenCheck() {
    const auto* seen = Context()->GetModel<Game::Model::ClientStorageData::IClientStorageDataModel>();
    Report(Code::FACTORY_UNSEEN, [&](const FactoryData& factory) {
        // Without client storage nobody can tell what was looked at, so no factory counts as
        // unseen.
        return seen != nullptr && !seen->IsFactoryBuildingSeen(factory.DefinitionId);
    });
}

void FactoryNotifications::UnseenUpgradeCheck() {
    const auto* seen = Context()->GetModel<Game::Model::ClientStorageData::IClientStorageDataModel>();
    Report(Code::FACTORY_UPGRADE_UNSEEN, [&](const FactoryData& factory) {
        // The seen mark is looked up by factory and level together, so having looked at a factory
        // at one level does not answer for its next level.
        return seen != nullptr && !seen->IsFactoryBuildingUpgradeSeen(factory.DefinitionId, factory.LevelDefinitionId);
    });
}

void FactoryNotifications::UpgradeClaimCheck() {
    const auto* factories = Context()->GetModel<Game::Model::Factory::IFactoryModel>();
    Report(Code::FACTORY_UPGRADE_CLAIM,
           [&](const FactoryData& factory) { return factories->CanFinishUpgrade(factory); });
}

void FactoryNotifications::OnWarehouseUpgradedEvent(const FactoryEvents::FactoryUpgradedEvent&) {
    Manager()->AddTypeToRefreshList(Code::FACTORY_UPGRADE);
}
void FactoryNotifications::OnEraChanged(const Game::Model::Era::EraModelEvents::EraYearChangedEvent&) {
    Manager()->AddTypeToRefreshList(Code::FACTORY_UPGRADE);
}
void FactoryNotifications::OnMaterialChangedEvent(
    const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent&) {
    Manager()->AddTypeToRefreshList(Code::FACTORY_UPGRADE);
}
void FactoryNotifications::OnGameNotificationPrefsDataChanged(
    const std::shared_ptr<GameNotificationEvents::GameNotificationPrefsDataChangedEvent>&) {
    Manager()->AddTypeToRefreshList(Code::FACTORY_UNSEEN);
    Manager()->AddTypeToRefreshList(Code::FACTORY_UPGRADE_UNSEEN);
}
void FactoryNotifications::OnFactoryUpgradeEnd(const FactoryEvents::FactoryUpgradeEndEvent&) {
    Manager()->AddTypeToRefreshList(Code::FACTORY_UPGRADE_CLAIM);
}
// The upgrade check asks whether a factory's event run is in progression, so an event change can
// switch the badge with no change to the factory itself.
void FactoryNotifications::OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent&) {
    Manager()->AddTypeToRefreshList(Code::FACTORY_UPGRADE);
}

} // namespace Game::Presentation::Managers
