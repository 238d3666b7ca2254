/*
 * Turns message data into the look of one tab by choosing state names and passing them to two
 * independent state managers, one for the type and one for the thumbnail. A part whose widget is
 * unset is left alone.
 */
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardTabBehaviour.h"

namespace Game::Presentation::UI::Popups {

void MessageBoardTabBehaviour::AssignMessageId(const std::string& id) {
    if (auto* badge = _notification.Get()) badge->SetUniqueId(id);
}

void MessageBoardTabBehaviour::ChangeStateTo(const std::string& messageType) {
    auto* states = _stateManager.Get();
    if (states == nullptr) return;
    // Points at the chosen member, so no string is copied. The comparison is exact and
    // case-sensitive: "video" selects _videoState, while "Video" stays with the none state.
    const std::string* state = &_noneState;
    if (messageType == _news) {
        state = &_newsState;
    } else if (messageType == _update) {
        state = &_updateState;
    } else if (messageType == _reward) {
        state = &_rewardClaimState;
    } else if (messageType == _video) {
        state = &_videoState;
    } else if (messageType == _maintenance) {
        state = &_maintenanceState;
    }
    states->ChangeStateTo(*state);
}

void MessageBoardTabBehaviour::SetThumbnail(bool hasThumbnail) {
    if (auto* states = _thumbnailStateManager.Get()) states->ChangeStateTo(hasThumbnail ? _defaultState : _noThumbnailState);
}

} // namespace Game::Presentation::UI::Popups
