/*
 * Numbers the categories an item can belong to and registers their names with the enum helper.
 */
#pragma once
// What an item of a reward or price grants or costs.
#include "System/Enum.h"

namespace Definitions {

// The values are written out so that reordering or inserting entries does not renumber the others.
enum class ItemCategoryEnum : int {
    none = 0,
    material = 1,
    year = 2,
    era = 3,
    region = 4,
    location = 5,
    lock_location = 6,
    factory = 7,
    locomotive = 8,
    unlock_key = 9,
    wagon = 10,
    wagon_scaled = 11,
    passenger_train = 12,
    ad = 13,
    mega_job_locomotive = 14,
    mega_job_wagon = 15,
    boost = 16,
    residential_building = 17,
    service_building = 18,
    location_visual_upgrade = 19,
    event_pass = 20,
    era_pass = 21,
};
// The macro cannot read the enumerators from the enum, so a new category has to be entered here as
// well.
SYSTEM_ENUM(ItemCategoryEnum, none, material, year, era, region, location, lock_location, factory, locomotive,
            unlock_key, wagon, wagon_scaled, passenger_train, ad, mega_job_locomotive, mega_job_wagon, boost,
            residential_building, service_building, location_visual_upgrade, event_pass, era_pass)

} // namespace Definitions
