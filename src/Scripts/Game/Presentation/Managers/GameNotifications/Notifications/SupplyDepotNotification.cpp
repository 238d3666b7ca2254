/*
 * Adds three badges over the cargo automation lines to the four that the building base already
 * handles. Its checks read the lines from their model, filter them by income, by seen flag or by
 * both, and report the definition ids. Line events queue the codes they affect, and a change of
 * preferences reaches this class through a hook of the base.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/SupplyDepotNotification.h"

#include "Scripts/Game/Model/CargoAutomation/ICargoAutomationLineModel.h"

namespace Game::Presentation::Managers {

namespace {

using LineEvents = Game::Model::CargoAutomation::CargoAutomationLineEvents;

} // namespace

// The base call registers the building's checks and handlers first; the line checks and line
// events are added after them.
void SupplyDepotNotification::Init(PresentationContext* context, GameNotificationsManager* manager) {
    TrainyardBuildingNotifications::Init(context, manager);
    RegisterCheck(GameNotificationTypeEnum::SUPPLY_DEPOT_INCOME_CLAIM, [this] { DepotIncomeCheck(); });
    RegisterCheck(GameNotificationTypeEnum::SUPPLY_DEPOT_LINE_UNSEEN, [this] { LineUnseenCheck(); });
    RegisterCheck(GameNotificationTypeEnum::SUPPLY_DEPOT_INCOME_CLAIM_UNSEEN, [this] { LineIncomeClaimUnseenCheck(); });
    Subscribe<&SupplyDepotNotification::OnCargoAutomationLineIncomeChanged>(this);
    Subscribe<&SupplyDepotNotification::OnCargoAutomationLineChanged>(this);
}

void SupplyDepotNotification::DepotIncomeCheck() {
    std::vector<std::string> ids;
    if (const auto* lines = Context()->GetModel<Game::Model::CargoAutomation::ICargoAutomationLineModel>()) {
        for (const auto& line : lines->GetData().CargoAutomationLines)
            if (HasIncome(line.UncollectedIncome)) ids.push_back(line.DefinitionId.Id());
    }
    ReportIds(GameNotificationTypeEnum::SUPPLY_DEPOT_INCOME_CLAIM, std::move(ids));
}

// A line must pass both tests: income to collect, and a claim not yet looked at. With three lines
// that have income, one of them with its claim seen, DepotIncomeCheck reports 3 ids and this check
// 2.
void SupplyDepotNotification::LineIncomeClaimUnseenCheck() {
    std::vector<std::string> ids;
    const auto* lines = Context()->GetModel<Game::Model::CargoAutomation::ICargoAutomationLineModel>();
    const auto* seen = ClientStorage();
    if (lines != nullptr && seen != nullptr) {
        for (const auto& line : lines->GetData().CargoAutomationLines)
            if (HasIncome(line.UncollectedIncome) && !seen->IsCargoAutomationLineIncomeClaimSeen(line.DefinitionId))
                ids.push_back(line.DefinitionId.Id());
    }
    ReportIds(GameNotificationTypeEnum::SUPPLY_DEPOT_INCOME_CLAIM_UNSEEN, std::move(ids));
}

void SupplyDepotNotification::LineUnseenCheck() {
    std::vector<std::string> ids;
    const auto* lines = Context()->GetModel<Game::Model::CargoAutomation::ICargoAutomationLineModel>();
    const auto* seen = ClientStorage();
    // Without client storage nothing can be called unseen, so the list stays empty instead of
    // holding all lines.
    if (lines != nullptr && seen != nullptr) {
        for (const auto& line : lines->GetData().CargoAutomationLines)
            if (!seen->IsCargoAutomationLineSeen(line.DefinitionId)) ids.push_back(line.DefinitionId.Id());
    }
    ReportIds(GameNotificationTypeEnum::SUPPLY_DEPOT_LINE_UNSEEN, std::move(ids));
}

// Called by the base handler for changed preferences, after it has queued the building's own two
// unseen codes.
void SupplyDepotNotification::QueueExtraUnseenCodes() {
    Manager()->AddTypeToRefreshList(GameNotificationTypeEnum::SUPPLY_DEPOT_LINE_UNSEEN);
}

// Both income checks filter on UncollectedIncome, so a change of income can alter either list.
void SupplyDepotNotification::OnCargoAutomationLineIncomeChanged(
    const LineEvents::CargoAutomationLineIncomeChangedEvent&) {
    Manager()->AddTypeToRefreshList(GameNotificationTypeEnum::SUPPLY_DEPOT_INCOME_CLAIM);
    Manager()->AddTypeToRefreshList(GameNotificationTypeEnum::SUPPLY_DEPOT_INCOME_CLAIM_UNSEEN);
}

void SupplyDepotNotification::OnCargoAutomationLineChanged(const LineEvents::CargoAutomationLineChangedEvent&) {
    Manager()->AddTypeToRefreshList(GameNotificationTypeEnum::SUPPLY_DEPOT_LINE_UNSEEN);
}

} // namespace Game::Presentation::Managers
