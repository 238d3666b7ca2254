#pragma once
// The popup of one placed service building.
#include <memory>
#include <string_view>

#include "Scripts/Game/Model/City/CitySessionData.h"

namespace Game::Presentation {

struct CityBuildingPopupParameters {
    static constexpr std::string_view PopupId = "city_building";
    std::shared_ptr<Game::Model::City::CityServiceBuildingSessionData> ServiceBuilding;
};

} // namespace Game::Presentation
