#pragma once
// The road tool of the city ("edit_city_road"): no fields.
#include <string_view>

namespace Game::Presentation {

struct EditCityRoadPopupParameters {
    static constexpr std::string_view PopupId = "edit_city_road";
};

} // namespace Game::Presentation
