/*
 * Adds passenger and automation badges to the building codes that the shared base manages for the
 * station. Four checks here cover a full station, unseen automation lines, waiting depot income
 * and the unseen claim of that income; the last two share HasUncollectedIncome so that they agree
 * on what counts as waiting. Init mixes its own registrations with the base's helpers, and the
 * handlers queue the codes that an event can affect. Seen marks come from client storage, the rest
 * from the station and depot models.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/PassengerStationNotifications.h"

#include "Scripts/Game/Model/PassengerAutomation/IPassengerAutomationDepotModel.h"

namespace Game::Presentation::Managers {

namespace {

using Code = GameNotificationTypeEnum;
using DepotEvents = Game::Model::PassengerAutomation::PassengerAutomationDepotEvents;

} // namespace

void PassengerStationNotifications::Init(PresentationContext* context, GameNotificationsManager* manager) {
    // Stores the context and manager first, since the subscriptions below, including those of the
    // building helper, need the context's event bus.
    NotificationsBase::Init(context, manager);
    RegisterCheck(Code::PASSENGER_STATION_FULL, [this] { FullPassengerCheck(); });
    RegisterBuildingChecks();
    RegisterClaimCheck();
    RegisterCheck(Code::PASSENGER_STATION_LINE_UNSEEN, [this] { LineUnseenCheck(); });
    RegisterCheck(Code::PASSENGER_STATION_INCOME_CLAIM, [this] { IncomeClaimCheck(); });
    RegisterCheck(Code::PASSENGER_STATION_INCOME_CLAIM_UNSEEN, [this] { IncomeClaimUnseenCheck(); });
    Subscribe<&PassengerStationNotifications::OnPassengerChanged>(this);
    SubscribeBuildingHandlers();
    Subscribe<&PassengerStationNotifications::OnPassengerAutomationLineChanged>(this);
    Subscribe<&PassengerStationNotifications::OnPassengerAutomationLineIncomeChanged>(this);
    Subscribe<&PassengerStationNotifications::OnClientStorageDataChanged>(this);
}

void PassengerStationNotifications::FullPassengerCheck() {
    const Model* station = ModelView();
    const auto level = station != nullptr ? station->LevelDefinition() : nullptr;
    // Level 0 is refused even if the model reports the maximum number of passengers. A missing
    // station gives a null level too, so past this block station is known to be non-null.
    if (level == nullptr || level->Level == 0) {
        Manager()->RefreshNotificationType(Code::PASSENGER_STATION_FULL, false, 0);
        return;
    }
    // The count is 1 even when the station is not full; the condition alone tells whether the
    // badge is active.
    Manager()->RefreshNotificationType(Code::PASSENGER_STATION_FULL, station->HasMaxPassengers(), 1);
}

void PassengerStationNotifications::LineUnseenCheck() {
    std::vector<std::string> ids;
    const auto* depot = Context()->GetModel<Game::Model::PassengerAutomation::IPassengerAutomationDepotModel>();
    const auto* seen = ClientStorage();
    // Lines are listed only when both the depot and the seen marks are available. Otherwise the
    // empty list is reported and the badge goes off.
    if (depot != nullptr && seen != nullptr) {
        for (const auto& line : depot->GetData().Lines)
            if (!seen->IsPassengerAutomationLineSeen(line.DefinitionId)) ids.push_back(line.DefinitionId.Id());
    }
    ReportIds(Code::PASSENGER_STATION_LINE_UNSEEN, std::move(ids));
}

// HasIncome judges by the first material alone: a list starting with an amount of 0 gives false
// even if a later entry holds 50, while a first amount of 1 is enough.
bool PassengerStationNotifications::HasUncollectedIncome() const {
    const auto* depot = Context()->GetModel<Game::Model::PassengerAutomation::IPassengerAutomationDepotModel>();
    return depot != nullptr && HasIncome(depot->GetData().UncollectedIncome);
}

void PassengerStationNotifications::IncomeClaimCheck() {
    const bool condition = HasUncollectedIncome();
    Manager()->RefreshNotificationType(Code::PASSENGER_STATION_INCOME_CLAIM, condition, condition ? 1 : 0);
}

void PassengerStationNotifications::IncomeClaimUnseenCheck() {
    const auto* seen = ClientStorage();
    // Narrower than the plain income badge: it needs waiting income and also a claim not yet
    // marked as seen. Once the claim is marked, this one goes off while the income badge stays on
    // until the income is gone. Missing client storage counts as seen.
    const bool condition = HasUncollectedIncome() && seen != nullptr && !seen->IsPassengerAutomationIncomeClaimSeen();
    Manager()->RefreshNotificationType(Code::PASSENGER_STATION_INCOME_CLAIM_UNSEEN, condition, condition ? 1 : 0);
}

// Lets the automation lines' badge be queued along with the building's unseen codes, since it
// depends on seen marks as they do.
void PassengerStationNotifications::QueueExtraUnseenCodes() {
    Manager()->AddTypeToRefreshList(Code::PASSENGER_STATION_LINE_UNSEEN);
}

// A change in passengers queues the upgrade code as well as the full one, so both are judged
// again.
void PassengerStationNotifications::OnPassengerChanged(
    const Game::Model::PassengerStation::PassengerStationEvents::PassengerChangedEvent&) {
    Manager()->AddTypeToRefreshList(Code::PASSENGER_STATION_FULL);
    Manager()->AddTypeToRefreshList(Code::PASSENGER_STATION_UPGRADE);
}

void PassengerStationNotifications::OnPassengerAutomationLineChanged(const DepotEvents::PassengerAutomationLineChangedEvent&) {
    Manager()->AddTypeToRefreshList(Code::PASSENGER_STATION_LINE_UNSEEN);
}

void PassengerStationNotifications::OnPassengerAutomationLineIncomeChanged(
    const DepotEvents::PassengerAutomationLineIncomeChangedEvent&) {
    Manager()->AddTypeToRefreshList(Code::PASSENGER_STATION_INCOME_CLAIM);
}

// The full and income codes are left out because their checks do not read client storage. The
// unseen income code has to be here, as marking the claim as seen changes only the stored mark and
// not the income.
void PassengerStationNotifications::OnClientStorageDataChanged(
    const Game::Model::ClientStorageData::ClientStorageDataEvents::ClientStorageDataChangedEvent&) {
    for (Code code : {Code::PASSENGER_STATION_UNSEEN, Code::PASSENGER_STATION_UPGRADE_UNSEEN,
                      Code::PASSENGER_STATION_LINE_UNSEEN, Code::PASSENGER_STATION_INCOME_CLAIM_UNSEEN})
        Manager()->AddTypeToRefreshList(code);
}

} // namespace Game::Presentation::Managers
