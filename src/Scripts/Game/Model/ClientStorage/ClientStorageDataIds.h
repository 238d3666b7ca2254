/*
 * Names the keys of the client storage entries. All groups share one flat list and are found by
 * exact text, so a key must be unique across groups, and changing its text leaves entries already
 * stored under the old one unreachable. The key also settles how the model reads the data: seen
 * keys hold lists joined by ";", hints and settings hold one integer, and the last key holds a
 * tick count.
 */
#pragma once
#include <string_view>

namespace Game::Model::ClientStorageData {

struct ClientStorageDataIds {
    ClientStorageDataIds() = delete;

    static constexpr std::string_view LOCOMOTIVE_SEEN = "locomotive_seen";
    static constexpr std::string_view PASSENGER_TRAIN_SEEN = "passenger_train_seen";
    static constexpr std::string_view REGION_SEEN = "region_seen";
    static constexpr std::string_view REGION_LOCATION_SEEN = "region_location_seen";
    // The parts of both special offer lists are an offer id and a recurrence joined by "___", so a
    // later recurrence of an offer counts as unseen again.
    static constexpr std::string_view SPECIAL_OFFER_SEEN = "special_offer_seen";
    static constexpr std::string_view SPECIAL_OFFER_EXPIRE_SOON_SEEN = "special_offer_expire_soon_seen";
    static constexpr std::string_view TRAINYARD_BUILDING_UPGRADE_SEEN = "trainyard_building_upgrade_seen";
    static constexpr std::string_view TRAINYARD_BUILDING_SEEN = "trainyard_building_seen";
    static constexpr std::string_view FACTORY_UPGRADE_SEEN = "factory_upgrade_seen";
    static constexpr std::string_view FACTORY_SEEN = "factory_seen";
    static constexpr std::string_view CARGO_AUTOMATION_LINE_SEEN = "cargo_automation_line_seen";
    static constexpr std::string_view CARGO_AUTOMATION_LINE_INCOME_CLAIM_SEEN =
        "cargo_automation_line_income_claim_seen";
    static constexpr std::string_view PASSENGER_AUTOMATION_LINE_SEEN = "passenger_automation_line_seen";
    // Unlike the cargo key above, which lists line ids, this one holds the single part "1" for all
    // passenger lines together.
    static constexpr std::string_view PASSENGER_AUTOMATION_LINE_INCOME_CLAIM_SEEN =
        "passenger_automation_line_income_claim_seen";

    static constexpr std::string_view HINT_TRAINYARD = "hint_trainyard";
    static constexpr std::string_view HINT_DEPOT = "hint_depot";
    static constexpr std::string_view HINT_MAP = "hint_map";
    static constexpr std::string_view HINT_HQ = "hint_hq";
    static constexpr std::string_view HINT_REGION = "hint_region";
    static constexpr std::string_view HINT_SPECIAL_OFFER = "hint_special_offer";

    static constexpr std::string_view SETTING_MUSIC = "setting_music";
    static constexpr std::string_view SETTING_SOUNDS = "setting_sounds";
    static constexpr std::string_view SETTING_PAYMENT_CONFIRMATION = "setting_payment_confirmation";
    static constexpr std::string_view SETTING_BATTERY_SAVER = "setting_battery_saver";
    static constexpr std::string_view SETTING_MANUAL_QUALITY = "setting_manual_quality";
    static constexpr std::string_view SETTING_METRIC_UNITS = "setting_metric_units";
    static constexpr std::string_view SETTING_NOTIFICATION_CATEGORY = "setting_notification_category";
    static constexpr std::string_view SETTING_QUALITY_LEVEL = "setting_quality_level";

    static constexpr std::string_view SHIT_DEVICE_DATE = "shit_device_data";
};

} // namespace Game::Model::ClientStorageData
