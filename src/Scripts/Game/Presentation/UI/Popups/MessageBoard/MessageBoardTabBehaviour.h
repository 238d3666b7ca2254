#pragma once
// One news tab: its badge follows the message's own id, its look follows the message type, and its
// thumbnail state says whether the message has a thumbnail. The state names come from the template.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"

namespace Game::Presentation::UI::Popups {

class MessageBoardTabBehaviour final : public Engine::Cloneable<MessageBoardTabBehaviour, Engine::Behaviour> {
public:
    MessageBoardTabBehaviour() = default;
    MessageBoardTabBehaviour(const MessageBoardTabBehaviour&) = default;

    // Set on the template.
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _notification;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _noneState;
    std::string _newsState;
    std::string _updateState;
    std::string _rewardClaimState;
    std::string _rewardsClaimedState;
    std::string _videoState;
    std::string _maintenanceState;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _thumbnailStateManager;
    std::string _defaultState;
    std::string _noThumbnailState;

    static constexpr const char* _news = "news";
    static constexpr const char* _update = "update";
    static constexpr const char* _reward = "reward";
    static constexpr const char* _video = "video";
    static constexpr const char* _maintenance = "maintenance";

    void AssignMessageId(const std::string& id);
    // An unknown type shows the none state.
    void ChangeStateTo(const std::string& messageType);
    void SetThumbnail(bool hasThumbnail);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Engine::Behaviour::RemapReferences(map);
        map(_notification);
        map(_stateManager);
        map(_thumbnailStateManager);
    }
    std::string TypeName() const override { return "MessageBoardTabBehaviour"; }
};

} // namespace Game::Presentation::UI::Popups
