#pragma once
// The sprites the shipped templates show of their own: the pictures of the HUD's buttons and
// panels and of the world markers, and the marks every popup's close and info buttons carry. Each is a tile of the main
// sprite atlas (a new name here is baked into it with tools/IconAtlasBake).
#include <array>
#include <string_view>

namespace Content::Templates::Icons {

// Every popup's close and info buttons.
inline constexpr std::string_view Close = "icon_close";
inline constexpr std::string_view Info = "icon_info";

// The HUD's buttons.
inline constexpr std::string_view Company = "icon_company";
inline constexpr std::string_view News = "icon_news";
inline constexpr std::string_view WeeklyTasks = "icon_weekly_tasks";
inline constexpr std::string_view Settings = "icon_settings";
inline constexpr std::string_view SocialInvite = "icon_social_invite";
inline constexpr std::string_view PiggyBanks = "icon_piggy_bank";
inline constexpr std::string_view Market = "icon_market";
inline constexpr std::string_view RegularShop = "icon_regular_shop";
inline constexpr std::string_view SpecialOffers = "icon_special_offers";
inline constexpr std::string_view Account = "icon_account";
inline constexpr std::string_view Trains = "icon_trains";
inline constexpr std::string_view Warehouse = "icon_warehouse";
inline constexpr std::string_view Depot = "icon_depot";
inline constexpr std::string_view Map = "icon_map";
inline constexpr std::string_view Trainyard = "icon_trainyard";
inline constexpr std::string_view City = "icon_city";
inline constexpr std::string_view Road = "icon_road";
inline constexpr std::string_view BuildingsInventory = "icon_buildings_inventory";
inline constexpr std::string_view ResidentialShop = "icon_residential_shop";
inline constexpr std::string_view ServiceShop = "icon_service_shop";

// The world markers' pictures.
inline constexpr std::string_view Dispatch = "icon_dispatch";

// The HUD's amounts and bars, before code shows a material's own sprite on them.
inline constexpr std::string_view Money = "icon_money";
inline constexpr std::string_view Gems = "icon_gem";
inline constexpr std::string_view TrainFuel = "icon_train_fuel";
inline constexpr std::string_view Population = "icon_population";
inline constexpr std::string_view EraPoint = "icon_xp";
inline constexpr std::string_view PowerPart = "icon_power_part";
inline constexpr std::string_view FuelPart = "icon_fuel_part";
inline constexpr std::string_view DurabilityPart = "icon_durability_part";
inline constexpr std::string_view SpeedPart = "icon_speed_part";
inline constexpr std::string_view AdvancedPart = "icon_advanced_part";
// The map's level marks, one for each automation line an era asks for.
inline constexpr std::string_view AutomationLine = "automatization_icon";

// The company popups' edit buttons.
inline constexpr std::string_view Edit = "icon_edit";

// The plain white nine-slice frame, drawn in its image's colour: a colour swatch, a shade over the
// screen, a page dot, a list row's face. Not among All, whose tiles each carry a word.
inline constexpr std::string_view PlainFrame = "button_frame";

// The stations' pictures on their consumables screens (the same as their ui sprites').
inline constexpr std::string_view FuelStationPicture = "building_fuel_station";
inline constexpr std::string_view PassengerStationPicture = "building_passenger_station";

// The daily tasks' extra bonus.
inline constexpr std::string_view DailyBonus = "icon_daily_bonus";

// The train list's mark of the way a train runs (turned round for a passenger train).
inline constexpr std::string_view Arrow = "icon_arrow";

// The marks of the buttons that count one more or one fewer.
inline constexpr std::string_view Plus = "icon_plus";
inline constexpr std::string_view Minus = "icon_minus";

inline constexpr std::array All{Close,       Info,        Company,       News,         WeeklyTasks,
                                Settings,    SocialInvite, PiggyBanks,   Market,       RegularShop,  SpecialOffers,
                                Account,     Trains,      Warehouse,     Depot,        Map,          Trainyard,
                                City,        Road,        BuildingsInventory, ResidentialShop, ServiceShop, Dispatch, Money,
                                Gems,        TrainFuel,   Population,    EraPoint,     PowerPart,    FuelPart,
                                DurabilityPart, SpeedPart, AdvancedPart, AutomationLine,
                                Edit,        Plus,        Minus,         Arrow,         DailyBonus,    FuelStationPicture, PassengerStationPicture};

} // namespace Content::Templates::Icons
