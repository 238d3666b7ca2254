#pragma once
// The popups of one placed service building: its aura and level, and its upgrade.
#include <memory>
#include <string_view>

#include "Scripts/Game/Model/City/CitySessionData.h"

namespace Game::Presentation {

struct CityBuildingPopupParameters {
    static constexpr std::string_view PopupId = "city_building";
    // The building's owned record.
    std::shared_ptr<Game::Model::City::CityServiceBuildingSessionData> BuildingData;
};

struct CityBuildingUpgradePopupParameters {
    static constexpr std::string_view PopupId = "city_building_upgrade";
    std::shared_ptr<Game::Model::City::CityServiceBuildingSessionData> BuildingData;
};

} // namespace Game::Presentation
