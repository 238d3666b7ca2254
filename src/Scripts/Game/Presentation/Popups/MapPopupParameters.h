#pragma once
// The popups the screen navigator opens once the era map or the headquarters is shown.
#include <string_view>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Popups {

struct MapPopupParameters {
    static constexpr std::string_view PopupId = "map";
    // The era whose map is shown.
    Game::Model::Identifiers::EraId EraId;
};

// The headquarters popup's tab.
enum class HeadquartersState : int {
    DEFAULT = 0,
    ACHIEVEMNTS_CITY = 1,
    ACHIEVEMNTS_FLEET = 2,
    ACHIEVEMNTS_HOMEBASE = 3,
    CHALLENGES = 4,
    COMPANY_PROFILE = 5,
};

struct HeadquartersPopupParameters {
    static constexpr std::string_view PopupId = "headquarters";
    Popups::HeadquartersState HeadquartersState = Popups::HeadquartersState::DEFAULT;
};

} // namespace Game::Presentation::Popups
