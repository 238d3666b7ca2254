#pragma once
// Parameters of the event pass popup and of the event hub popup: the event run shown.
#include <string_view>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::UI::Popups {

struct EventPassPopupParameters {
    static constexpr std::string_view PopupId = "event_pass";
    Game::Model::Identifiers::EventRunId EventRunId;
};

struct EventHubPopupParameters {
    static constexpr std::string_view PopupId = "event_hub";
    Game::Model::Identifiers::EventRunId EventRunId;
};

} // namespace Game::Presentation::UI::Popups
