#pragma once
// The popup that buys the next parcel of the city.
#include <string_view>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::City::Parcels {
class CityParcelBehaviour;
}

namespace Game::Presentation {

struct CityExpandPopupParameters {
    static constexpr std::string_view PopupId = "city_expand";
    City::Parcels::CityParcelBehaviour* CityParcelBehaviour = nullptr;
    Game::Model::Identifiers::CityParcelId CityParcelId;
};

} // namespace Game::Presentation
