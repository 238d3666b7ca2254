#pragma once
// The edit popup of a city building being placed or moved: stashing and the buildings-visibility
// switch.
#include <memory>
#include <string_view>

#include "Scripts/Game/Model/ValueObjects/IReward.h"

namespace Game::Presentation::City::Buildings {
class CityBuildingBehaviour;
}

namespace Game::Presentation {

struct EditCityBuildingPopupParameters {
    static constexpr std::string_view PopupId = "edit_city_building";
    City::Buildings::CityBuildingBehaviour* Building = nullptr;
    bool IsPlaceInInventoryButtonVisible = false;
    std::shared_ptr<const Game::Model::ValueObjects::IPrice> Price;
};

} // namespace Game::Presentation
