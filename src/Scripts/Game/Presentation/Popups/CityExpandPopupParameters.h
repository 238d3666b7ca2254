#pragma once
// The popup that buys the next parcel of the city.
#include <string_view>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelBehaviour.h"

namespace Game::Presentation {

struct CityExpandPopupParameters {
    static constexpr std::string_view PopupId = "city_expand";
    // The parcel tapped; its grid is hidden when the popup has closed.
    Engine::Ref<City::Parcels::CityParcelBehaviour> CityParcelBehaviour;
    Game::Model::Identifiers::CityParcelId CityParcelId;
};

} // namespace Game::Presentation
