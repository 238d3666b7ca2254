/*
 * Holds plain event records inside structs that cannot be instantiated and serve as named scopes;
 * the "+" in the registered names mirrors that nesting. A spend carries its price and an item
 * name, a finished animation just the material's id.
 */
#pragma once
// Event records shared across the client: a spend of virtual currency (nothing in the client
// raises it; the analytics bridge reports it) and the end of a collect animation.
#include <string>
#include <string_view>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Game::Model {

struct CommonEvents {
    CommonEvents() = delete;

    // Inside this record the field ItemName hides the struct of the same name below, so code in
    // this scope has to write CommonEvents::ItemName to reach the constants.
    struct OnSpendVirtualCurrency {
        QUARROWE_VALUE_EVENT(OnSpendVirtualCurrency, "Game.Model.Common.CommonEvents+OnSpendVirtualCurrency");
        ValueObjects::Material Price;
        // Free text rather than an enum, meant to take one of the constants below. They are string
        // views, so constructing the string from one needs an explicit std::string, while plain
        // assignment works.
        std::string ItemName;
    };

    // The item names a spend is reported under.
    struct ItemName {
        ItemName() = delete;
        // These texts are the reported values themselves, so changing one splits its spends across
        // two names. City items have names of their own next to the general ones, such as
        // "city_building" beside "building"; pick by where the spend happened.
        static constexpr std::string_view CityBuilding = "city_building";
        static constexpr std::string_view CityBuildingUpgrade = "city_building_upgrade";
        static constexpr std::string_view CityParcel = "city_parcel";
        static constexpr std::string_view Building = "building";
        static constexpr std::string_view BuildingUpgrade = "building_upgrade";
        static constexpr std::string_view FactoryProduct = "factory_product";
        static constexpr std::string_view BuyContainer = "buy_container";
        static constexpr std::string_view BuyDailyOffer = "buy_daily_offer";
        static constexpr std::string_view BuyFactorySlot = "buy_factory_slot";
        static constexpr std::string_view BuyTicket = "buy_ticket";
        static constexpr std::string_view BuyTemporaryDispatcher = "buy_temporary_dispatcher";
        static constexpr std::string_view BuyPermanentDispatcher = "buy_permanent_dispatcher";
        static constexpr std::string_view BuySpecialOffer = "buy_special_offer";
        static constexpr std::string_view BuyGoldOffer = "buy_gold_offer";
        static constexpr std::string_view BuyMarketOffer = "buy_market_offer";
        static constexpr std::string_view UpgradeWarehouse = "upgrade_warehouse";
        static constexpr std::string_view SpeedUpTrain = "speed_up_train";
        static constexpr std::string_view SpeedUpContract = "speed_up_contract";
        static constexpr std::string_view SpeedUpContractList = "speed_up_contract_list";
        static constexpr std::string_view SpeedUpCityUpgradeTask = "speed_up_city_upgrade_task";
        static constexpr std::string_view SpeedUpUpgradeTask = "speed_up_upgrade_task";
        static constexpr std::string_view SpeedUpFactoryProduct = "speed_up_factory_product";
        static constexpr std::string_view ReplaceJobInstantly = "replace_job_instantly";
        static constexpr std::string_view ReplaceCityUpgradeTaskInstantly = "replace_city_upgrade_task_instantly";
        static constexpr std::string_view ReplaceUpgradeTaskInstantly = "replace_upgrade_task_instantly";
        static constexpr std::string_view ReplaceContractInstantly = "replace_contract_instantly";
        static constexpr std::string_view ReplaceTaskInstantly = "replace_task_instantly";
    };
};

// Kept apart from the spend events because it concerns the display: it tells that an animation is
// over, not that a balance changed.
struct CollectSystemEvents {
    CollectSystemEvents() = delete;

    // The fly-to-HUD animation of a material ended.
    struct CollectCompleteEvent {
        QUARROWE_VALUE_EVENT(CollectCompleteEvent, "Game.Model.CollectSystem.CollectSystemEvents+CollectCompleteEvent");
        // Carries no amount, so a listener that needs one must get it elsewhere. The field shares
        // its type's name, hence the qualified type.
        Identifiers::MaterialId MaterialId;
    };
};

} // namespace Game::Model
