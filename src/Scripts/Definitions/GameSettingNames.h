/*
 * Gives compile-time names to the texts that address rows of the settings table, so that callers
 * do not spell them out as literals. One struct holds texts for the module column and the other
 * texts for the name column, and a setting is addressed by one of each. The constants carry no
 * type, default or link between a key and its module; the caller chooses the pair and, through the
 * typed read, the type and fallback.
 */
#pragma once
// The vocabulary of the settings table: module (section) names and key names. Keys are unique only
// within a module.
#include <string_view>

namespace Definitions {

// What has to equal the module column is the text in quotes, not the constant's name. A constant
// can be renamed freely as long as its uses follow, but a changed text addresses other rows. A
// mistyped text still compiles and simply reads as a missing setting, so the caller gets its
// fallback without an error.
struct GameSettingModule {
    // The struct is only a scope for constants, so creating an instance is ruled out.
    GameSettingModule() = delete;
    // The text ends in "depot" although the constant ends in Line; the cargo constant below ends
    // in "line" in both. Neither text can be derived from the other by swapping the first word.
    static constexpr std::string_view PassengerAutomationLine = "passenger_automation_depot";
    static constexpr std::string_view CargoAutomationLine = "cargo_automation_line";
    // VideoAd, VideoReward and Ads are three separate modules with texts of their own, so a key
    // looked up under one is not found under another.
    static constexpr std::string_view VideoAd = "video_ad";
    static constexpr std::string_view FuelStation = "fuel_station";
    static constexpr std::string_view Game = "game";
    static constexpr std::string_view TrainRoute = "train_route";
    static constexpr std::string_view MegaJobLocomotive = "mega_job_locomotive";
    static constexpr std::string_view WagonDepot = "wagon_depot";
    static constexpr std::string_view CityMap = "city_map";
    static constexpr std::string_view Tutorial = "tutorial";
    // Singular and plural are different modules: "event" here and "events" under Events. Swapping
    // the two constants compiles but addresses other rows.
    static constexpr std::string_view Event = "event";
    static constexpr std::string_view NuvoId = "nuvo_id";
    static constexpr std::string_view Trainyard = "trainyard";
    static constexpr std::string_view Vehicles = "vehicles";
    static constexpr std::string_view RateBox = "rate_box";
    static constexpr std::string_view SocialInvite = "social_invite";
    static constexpr std::string_view Connection = "connection";
    // Distinct from "wagon_depot" and from the "passenger_automation_depot" text above; module
    // texts are whole names, not prefixes of one another.
    static constexpr std::string_view Depot = "depot";
    static constexpr std::string_view Dispatcher = "dispatcher";
    static constexpr std::string_view Events = "events";
    static constexpr std::string_view Factory = "factory";
    static constexpr std::string_view Global = "global";
    static constexpr std::string_view Guild = "guild";
    static constexpr std::string_view Player = "player";
    // The text carries the suffix "_loop", which the constant leaves out, whereas CityLoop keeps
    // it in both.
    static constexpr std::string_view Ship = "ship_loop";
    // "train", "train_region", "train_ride" and "train_route" are four modules, not one module
    // with subsections.
    static constexpr std::string_view Train = "train";
    static constexpr std::string_view TrainRegion = "train_region";
    static constexpr std::string_view TrainRide = "train_ride";
    static constexpr std::string_view UI = "ui";
    static constexpr std::string_view VideoReward = "video_reward";
    static constexpr std::string_view OfferWall = "offer_wall";
    static constexpr std::string_view CityLoop = "city_loop";
    static constexpr std::string_view Reengagement = "reengagement";
    static constexpr std::string_view Payment = "payment";
    static constexpr std::string_view Competition = "competition";
    static constexpr std::string_view Shop = "shop";
    static constexpr std::string_view SpecialOffer = "special_offer";
    static constexpr std::string_view Region = "region";
    // Separate from "floating_notification", which has its own constant below.
    static constexpr std::string_view Notification = "notification";
    static constexpr std::string_view LogisticsCenter = "logistics_center";
    static constexpr std::string_view Leaderboard = "leaderboard";
    static constexpr std::string_view Ads = "ads";
    static constexpr std::string_view FloatingNotification = "floating_notification";
    static constexpr std::string_view Destination = "destination";
    static constexpr std::string_view Crate = "crate";
    // The word order is reversed between constant and text: CrateAd stands for "ad_crate".
    static constexpr std::string_view CrateAd = "ad_crate";
};

// Texts for the name column. They have the same type as the module texts, so the compiler does not
// notice when a module and a key are passed in the wrong order. Several constants differ from
// their text in wording, so search the data for the quoted text, not for the constant.
struct GameSettingKey {
    GameSettingKey() = delete;
    // The text has no "limit" at its end, unlike the constant.
    static constexpr std::string_view ShitDeviceRamSizeLimit = "shit_device_ram_size";
    static constexpr std::string_view FpsTrackInterval = "fps_track_interval";
    static constexpr std::string_view CleanUpInterval = "clean_up_interval";
    static constexpr std::string_view FailRewardTimeout = "fail_reward_timeout";
    static constexpr std::string_view AutoRewardTime = "auto_reward_time";
    static constexpr std::string_view AutoDetachToCargoCraneLevel = "auto_detach_to_cargo_crane_level";
    static constexpr std::string_view MinAvailablePassengerTrains = "min_available_passenger_trains";
    static constexpr std::string_view TravelTime = "travel_time";
    static constexpr std::string_view IncomeMaterialId = "income_material_id";
    static constexpr std::string_view MinAvailableLocomotives = "min_available_locomotives";
    static constexpr std::string_view RewardCoefficientForAd = "reward_coefficient_for_ad";
    static constexpr std::string_view MinSpeedUpPriceCoefficient = "min_speed_up_price_coefficient";
    // The FuelStation prefix belongs to the constant only; the text is the bare
    // "full_capacity_regen".
    static constexpr std::string_view FuelStationFullCapacityRegen = "full_capacity_regen";
    // The four BuildingUpgradeSpeedUp constants share the text prefix
    // "train_yard_building_upgrade_speed_up_", written with "train_yard" as two words, while the
    // module text is "trainyard".
    static constexpr std::string_view BuildingUpgradeSpeedUpPriceSecondsDivisor =
        "train_yard_building_upgrade_speed_up_price_seconds_divisor";
    static constexpr std::string_view BuildingUpgradeSpeedUpPriceCoefficient =
        "train_yard_building_upgrade_speed_up_price_coefficient";
    static constexpr std::string_view BuildingUpgradeSpeedUpPriceMultiplier =
        "train_yard_building_upgrade_speed_up_price_multiplier";
    static constexpr std::string_view BuildingUpgradeSpeedUpMinPrice = "train_yard_building_upgrade_speed_up_min_price";
    // The SocialInvite_ prefix keeps these generic key names apart in C++ and is not part of the
    // text. The same text may occur under another module with another meaning, since a key is
    // unique only inside its module.
    static constexpr std::string_view SocialInvite_RewardsGenerateDuration = "rewards_generate_duration";
    static constexpr std::string_view SocialInvite_RewardMaterialId = "reward_material_id";
    static constexpr std::string_view SocialInvite_RewardAmount = "reward_amount";
    static constexpr std::string_view NumberOfWagonsOnRail = "number_of_wagons_on_rail";
    // Constant and text differ here and in the next line: "road_price" has no "add", and the
    // removal key says "removing".
    static constexpr std::string_view RoadAddPrice = "road_price";
    static constexpr std::string_view RoadRemovePrice = "road_removing_price";
    static constexpr std::string_view TutorialEventId = "tutorial_event_id";
    static constexpr std::string_view MaxAdsCount = "max_ads_count";
    static constexpr std::string_view AdsCooldown = "ads_cooldown";
    static constexpr std::string_view SupportNodeDelete = "support_node_delete";
    static constexpr std::string_view SupportNodeFeedback = "support_node_feedback";
    // The text says "nuvo_daily_gift_fuel_amount", with "fuel" in it and without the "id" of the
    // constant.
    static constexpr std::string_view NuvoIdDailyGiftAmount = "nuvo_daily_gift_fuel_amount";
    static constexpr std::string_view SpawnDurations = "spawn_durations";
    static constexpr std::string_view PayerSpawnLimit = "payer_spawn_limit";
    static constexpr std::string_view NonPayerSpawnLimit = "non_payer_spawn_limit";
    static constexpr std::string_view ResetDuration = "reset_duration";
    static constexpr std::string_view ChanceToSpawn = "chance_to_spawn";
    static constexpr std::string_view ChanceToSpawnFromPlayerLevel = "chance_to_spawn_from_player_level";
    // The only key text with capital letters. Keep "NPC" as it is, because std::string_view
    // compares case-sensitively.
    static constexpr std::string_view RateBoxNPC = "rate_box_NPC_default";
    static constexpr std::string_view SpeedUpFreeLimit = "speed_up_free_limit";
    static constexpr std::string_view CmpEnabled = "cmp_enabled";
    static constexpr std::string_view EnableTimeout = "enable_timeout";
    static constexpr std::string_view TimeoutDuration = "timeout_duration";
    static constexpr std::string_view NightTimeFrom = "night_time_from";
    static constexpr std::string_view NightTimeTo = "night_time_to";
    // The text reads "maxper" as one word; it has to match the row letter for letter.
    static constexpr std::string_view MaxNotificationsPerDay = "notification_maxper_day";
    static constexpr std::string_view MinNotificationsScheduleDelay = "notification_delay";
    static constexpr std::string_view TrainMarkerOffsetPerRail = "marker_offset_per_rail";
    static constexpr std::string_view TrainMarkerBasePosition = "marker_base_position";
    static constexpr std::string_view TrainMaxSpeed = "train_max_speed";
    // The doubled "p" in "unoccuppy" is part of the lookup text, so it can change only together
    // with the data.
    static constexpr std::string_view UnoccupyRailDistanceFlat = "unoccuppy_rail_point_distance_flat";
    static constexpr std::string_view NumberOfWagons = "number_of_wagons";
    // The text starts with "hq_", which the constant omits; the name cooldown below has no such
    // prefix.
    static constexpr std::string_view LogoChangeCooldown = "hq_logo_change_cooldown";
    static constexpr std::string_view NameChangeCooldown = "name_change_cooldown";
    static constexpr std::string_view DemoSurveyEnabled = "demographic_survey_enabled";
    static constexpr std::string_view DemoSurveyGemRewardAmount = "demographic_survey_gem_reward_amount";
    static constexpr std::string_view MainRailsPriority = "main_rails_priority";
    static constexpr std::string_view UnlockStartPointsOnCargoLevel = "unlock_start_points_on_cargo_level";
    static constexpr std::string_view UnlockEndPointsOnCargoLevel = "unlock_end_points_on_cargo_level";
    static constexpr std::string_view CarsGoingToCityPercent = "cars_going_to_city_percent";
    // Both timer texts start with "hud_" and end in "show", where the constants say Duration.
    static constexpr std::string_view ShopTimerDuration = "hud_shop_timer_show";
    static constexpr std::string_view OffersTimerDuration = "hud_offers_timer_show";
};

} // namespace Definitions
