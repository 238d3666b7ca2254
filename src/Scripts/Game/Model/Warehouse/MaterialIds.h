#pragma once
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Warehouse {

// The materials the game knows by id.
struct MaterialIds {
    MaterialIds() = delete;
    static inline const Identifiers::MaterialId Gems{"gem"};
    static inline const Identifiers::MaterialId Money{"money"};
    static inline const Identifiers::MaterialId Fuel{"train_fuel"};
    static inline const Identifiers::MaterialId LevelPoint{"level_point"};
    static inline const Identifiers::MaterialId EraCompanyValuePoint{"era_company_value_point"};
    static inline const Identifiers::MaterialId BonusCompanyValuePoint{"bonus_company_value_point"};
    static inline const Identifiers::MaterialId VideoReward{"16"};
    static inline const Identifiers::MaterialId Free{"17"};
    static inline const Identifiers::MaterialId Passenger{"passenger"};
    static inline const Identifiers::MaterialId CV2CrosspromoDecoration{"cv2_crosspromo_decoration"};
};

} // namespace Game::Model::Warehouse
