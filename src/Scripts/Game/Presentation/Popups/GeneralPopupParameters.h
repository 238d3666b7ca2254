#pragma once
// Parameters of the gift popup and the low-memory warning.
#include <string>
#include <string_view>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Popups {

struct GiftPopupParameters {
    static constexpr std::string_view PopupId = "gift";
    std::string Message;
    Game::Model::Identifiers::GiftReferenceId GiftReferenceId;
};

struct PerformanceWarningPopupParameters {
    static constexpr std::string_view PopupId = "performance_warning";
};

} // namespace Game::Presentation::Popups
