/*
 * Holds the fixed ranking of the badge codes and looks up a code's place in it. The ranking is one
 * shared list, and a code's place is simply its index there, so moving a line changes the rank of
 * every code between the old and the new spot. The lookup tells unranked codes apart with a
 * negative result.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationTypeEnum.h"

#include <algorithm>

namespace Game::Presentation::Managers {

// Returns a reference to a single list that is built on the first call and lives until the program
// ends. Callers may keep the reference, and since C++11 the first call may come from several
// threads at once. The list is const, so the order cannot change at run time.
const std::vector<GameNotificationTypeEnum>& GameNotificationTypePriority::Priority() {
    using E = GameNotificationTypeEnum;
    // Earlier entries have the smaller position. The order is written out by hand and does not
    // depend on the numeric values of the enum. It is not strictly grouped by suffix either:
    // SUPPLY_DEPOT_UPGRADE stands at 8, after LOCOMOTIVE_DEPOT_LOCOMOTIVE_AND_TRAIN_UNSEEN at 7,
    // while SUPPLY_DEPOT_UPGRADE_UNSEEN comes only at 35. A new enum value has no rank until it is
    // added here.
    static const std::vector<GameNotificationTypeEnum> priority{E::CARGO_CRANE_UPGRADE,
                                                                E::FUEL_STATION_UPGRADE,
                                                                E::LOCOMOTIVE_DEPOT_UPGRADE,
                                                                E::WAREHOUSE_UPGRADE,
                                                                E::PASSENGER_STATION_UPGRADE,
                                                                E::WAGON_DEPOT_UPGRADE,
                                                                E::FACTORY_UPGRADE,
                                                                E::LOCOMOTIVE_DEPOT_LOCOMOTIVE_AND_TRAIN_UNSEEN,
                                                                E::SUPPLY_DEPOT_UPGRADE,
                                                                E::CARGO_CRANE_UPGRADE_UNSEEN,
                                                                E::FUEL_STATION_UPGRADE_UNSEEN,
                                                                E::LOCOMOTIVE_DEPOT_UPGRADE_UNSEEN,
                                                                E::WAREHOUSE_UPGRADE_UNSEEN,
                                                                E::PASSENGER_STATION_UPGRADE_UNSEEN,
                                                                E::WAGON_DEPOT_UPGRADE_UNSEEN,
                                                                E::FACTORY_UPGRADE_UNSEEN,
                                                                E::HQ_ACHIEVEMENTS_CLAIM,
                                                                E::PASSENGER_STATION_FULL,
                                                                E::REGION_LOCATION_UNLOCK,
                                                                E::OFFER_UNSEEN,
                                                                E::ERA_PASS_REWARD,
                                                                E::EVENT_PASS_REWARD,
                                                                E::SUPPLY_DEPOT_INCOME_CLAIM,
                                                                E::CARGO_CRANE_UNSEEN,
                                                                E::FUEL_STATION_UNSEEN,
                                                                E::LOCOMOTIVE_DEPOT_UNSEEN,
                                                                E::WAREHOUSE_UNSEEN,
                                                                E::PASSENGER_STATION_UNSEEN,
                                                                E::WAGON_DEPOT_UNSEEN,
                                                                E::REGION_UNSEEN,
                                                                E::FACTORY_UNSEEN,
                                                                E::REGION_LOCATION_UNSEEN,
                                                                E::HQ_UNSEEN,
                                                                E::MESSAGES_UNSEEN,
                                                                E::SUPPLY_DEPOT_UNSEEN,
                                                                E::SUPPLY_DEPOT_UPGRADE_UNSEEN,
                                                                E::SUPPLY_DEPOT_LINE_UNSEEN,
                                                                E::SUPPLY_DEPOT_INCOME_CLAIM_UNSEEN,
                                                                E::CARGO_CRANE_UPGRADE_CLAIM,
                                                                E::FUEL_STATION_UPGRADE_CLAIM,
                                                                E::LOCOMOTIVE_DEPOT_UPGRADE_CLAIM,
                                                                E::WAREHOUSE_UPGRADE_CLAIM,
                                                                E::PASSENGER_STATION_UPGRADE_CLAIM,
                                                                E::FACTORY_UPGRADE_CLAIM,
                                                                E::WAGON_DEPOT_UPGRADE_CLAIM,
                                                                E::SUPPLY_DEPOT_UPGRADE_CLAIM,
                                                                E::PASSENGER_STATION_LINE_UNSEEN,
                                                                E::PASSENGER_STATION_INCOME_CLAIM,
                                                                E::PASSENGER_STATION_INCOME_CLAIM_UNSEEN,
                                                                E::WEEKLY_TASKS_UNSEEN,
                                                                E::WEEKLY_TASKS_CLAIM,
                                                                E::SOCIAL_INVITE_REWARD};
    return priority;
}

// Searches the list from the front, so the cost grows with the position; with 52 entries that
// stays small. CARGO_CRANE_UPGRADE gives 0, ERA_PASS_REWARD gives 20 and SOCIAL_INVITE_REWARD, the
// last entry, gives 51.
int GameNotificationTypePriority::PositionOf(GameNotificationTypeEnum code) {
    const auto& priority = Priority();
    auto found = std::find(priority.begin(), priority.end(), code);
    // The iterator distance is the zero-based index. A code that is not listed gives -1, which is
    // smaller than every real position, so a caller that compares positions has to test for it
    // first; otherwise an unranked code would sort ahead of CARGO_CRANE_UPGRADE.
    return found == priority.end() ? -1 : static_cast<int>(found - priority.begin());
}

} // namespace Game::Presentation::Managers
