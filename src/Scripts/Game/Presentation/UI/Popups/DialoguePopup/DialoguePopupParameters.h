#pragma once
// Opens the dialogue popup ("dialogue") with the speech rows to play, in list order.
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Scripts/Definitions/LocationSpeechDefinition.h"

namespace Game::Presentation::UI::Popups {

struct DialoguePopupParameters {
    static constexpr std::string_view PopupId = "dialogue";

    DialoguePopupParameters(std::vector<std::shared_ptr<const ::Definitions::LocationSpeechDefinition>> speechDefinitions,
                            std::function<void()> finishedAction, bool hideMarkers, bool showRegion)
        : SpeechDefinitions(std::move(speechDefinitions)), FinishedAction(std::move(finishedAction)),
          HideMarkers(hideMarkers), ShowRegionOnEnd(showRegion) {}

    std::vector<std::shared_ptr<const ::Definitions::LocationSpeechDefinition>> SpeechDefinitions;
    // Run once after the popup has closed; may be empty.
    std::function<void()> FinishedAction;
    // Hide the world markers when the popup starts closing.
    bool HideMarkers = false;
    // Handed to the dialogue-started event.
    bool ShowRegionOnEnd = false;
};

} // namespace Game::Presentation::UI::Popups
