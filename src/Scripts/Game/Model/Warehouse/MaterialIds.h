/*
 * Gives the material ids that code refers to directly one shared constant each, so that
 * comparisons such as those in MaterialColor do not repeat the text.
 */
#pragma once
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Warehouse {

// The materials the game knows by id. VideoReward ("16") and Free ("17") are price markers, not
// stock: the warehouse never stores them and always holds enough of them.
struct MaterialIds {
    // The struct only groups constants, so creating an instance is ruled out.
    MaterialIds() = delete;
    // Being inline, each constant is one object for the whole program, however many sources
    // include the header.
    static inline const Identifiers::MaterialId Xp{"xp"};
    static inline const Identifiers::MaterialId LevelPoint{"level_point"};
    static inline const Identifiers::MaterialId MapPoint{"map_point"};
    // The text is the key, not the member's name: it is the singular "gem", and an id of "gems"
    // would not match here and would get white from MaterialColor::GetColor.
    static inline const Identifiers::MaterialId Gems{"gem"};
    static inline const Identifiers::MaterialId Money{"money"};
    static inline const Identifiers::MaterialId Fuel{"train_fuel"};
    static inline const Identifiers::MaterialId Passenger{"passenger"};
    static inline const Identifiers::MaterialId PowerPart{"power_part"};
    static inline const Identifiers::MaterialId FuelPart{"fuel_part"};
    static inline const Identifiers::MaterialId DurabilityPart{"durability_part"};
    static inline const Identifiers::MaterialId SpeedPart{"speed_part"};
    static inline const Identifiers::MaterialId AdvancedPart{"advanced_part"};
    static inline const Identifiers::MaterialId EraCompanyValuePoint{"era_company_value_point"};
    static inline const Identifiers::MaterialId BonusCompanyValuePoint{"bonus_company_value_point"};
    static inline const Identifiers::MaterialId CityPlanBasic{"city_plan_basic"};
    static inline const Identifiers::MaterialId CityPlanAdvanced{"city_plan_advanced"};
    static inline const Identifiers::MaterialId CityPlanSuperior{"city_plan_superior"};
    static inline const Identifiers::MaterialId EventEndlessChest{"event_endless_chest"};
    static inline const Identifiers::MaterialId NuvoCoin{"nuvo_coin"};
    // Digits held as text like the other ids, so compare against the constant and never against a
    // number.
    static inline const Identifiers::MaterialId VideoReward{"16"};
    static inline const Identifiers::MaterialId CV2CrosspromoDecoration{"cv2_crosspromo_decoration"};
    static inline const Identifiers::MaterialId Free{"17"};
};

} // namespace Game::Model::Warehouse
