#pragma once
// Asks to confirm putting the building being edited into the inventory
// ("place_building_confirmation"): no fields.
#include <string_view>

namespace Game::Presentation {

struct PlaceBuildingConfirmationPopupParameters {
    static constexpr std::string_view PopupId = "place_building_confirmation";
};

} // namespace Game::Presentation
