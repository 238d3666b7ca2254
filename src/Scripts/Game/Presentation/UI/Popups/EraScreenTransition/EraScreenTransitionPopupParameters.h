#pragma once
// The era-change screen: the completed and the new era, and the era whose map loads behind it.
#include <string>
#include <string_view>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::UI::Popups {

struct EraScreenTransitionPopupParameters {
    static constexpr std::string_view PopupId = "era_screen_transition";
    std::string CompletedYear;
    std::string NewYear;
    // Both names come translated.
    std::string CompletedRegionName;
    std::string NewRegionName;
    Game::Model::Identifiers::EraId NewEraId;
};

} // namespace Game::Presentation::UI::Popups
