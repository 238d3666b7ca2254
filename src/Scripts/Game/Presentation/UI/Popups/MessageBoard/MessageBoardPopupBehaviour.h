/*
 * Declares a popup that joins three template parts: a column of tabs, a reading pane and a state
 * manager for the empty case. The template supplies the widget references, while the private
 * members hold what one opening of the board works with. Init must run before the public tab
 * methods are of use, since they read the message list and model it stores. The list order decides
 * the tab order, and _currentTab records which message the pane shows.
 */
#pragma once
// The news board ("news"): the player's messages as tabs, unread first and newest first, with the
// selected one in the reading pane. Showing an unread message sends "Message:Read" for it. The
// tabs are rebuilt at every open; without messages the board shows its "NoMessage" state.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/ScrollRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Definitions/MessageDefinition.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupParameters.h"

namespace Game::Model::Message {
class IMessageModel;
}

namespace Game::Presentation::UI::Popups {

class MessageBoardPopupBehaviour final
    : public Engine::Cloneable<MessageBoardPopupBehaviour, UI::Popup::CVPopup<MessageBoardPopupParameters>> {
    using Base = UI::Popup::CVPopup<MessageBoardPopupParameters>;
    using TabsManager = Quarrowe::Common::UxLibrary::UXLibTabButtonsManager<std::string>;

public:
    // Also creates the tab manager, so _tabButtonsUIManager is set from construction on and is
    // used without a null test.
    MessageBoardPopupBehaviour();
    // A copy takes the template's fields and gets its own tab manager.
    MessageBoardPopupBehaviour(const MessageBoardPopupBehaviour& other);

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _tabParent;
    // Cloned once per message; each clone is switched on explicitly, so the template itself may be
    // inactive.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton> _tabButtonTemplate;
    Engine::Ref<Engine::ScrollRect> _tabsScrollRect;
    Engine::Ref<MessageBehaviour> _messageBehaviour;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // Held by value, not by reference, which is why RemapReferences passes the map on to it
    // instead of mapping it directly.
    Quarrowe::Common::UxLibrary::UXLibAnimations _specificAnimations;

    // These names are handed to the state manager and the animations as they are, so they must
    // match the names set up on the template.
    static constexpr const char* _defaultState = "Default";
    static constexpr const char* _noMessageState = "NoMessage";
    static constexpr const char* ShowMessageEvent = "OnShowMessage";

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(MessageBoardPopupParameters::PopupId); }

    // Rebuilds all tabs from the sorted list and opens the asked one, or the first if that id has
    // no tab. Needs the model set by Init, because it reads each message's date from it.
    void InitializeTabButtons(const std::string& selectedTabId);
    // Does nothing for an id that is not in the sorted list, so the pane and the current tab stay
    // as they were.
    void OpenNews(const std::string& tabId);
    void OnClickTabAction(const std::string& tabId, Quarrowe::Common::UxLibrary::UXLibTabButton& tabButton);

    // In display order, top tab first; emptied when the popup closes.
    const std::vector<std::string>& UsedTabIds() const noexcept { return _usedTabIds; }
    const std::string& CurrentTab() const noexcept { return _currentTab; }

    // A widget reference added to this class must be mapped here as well, or a clone would go on
    // pointing at the template's widget.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_tabParent);
        map(_tabButtonTemplate);
        map(_tabsScrollRect);
        map(_messageBehaviour);
        map(_stateManager);
        _specificAnimations.RemapReferences(map);
    }
    std::string TypeName() const override { return "MessageBoardPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void MakeTabsManager();

    std::vector<std::string> _usedTabIds;
    std::unique_ptr<TabsManager> _tabButtonsUIManager;
    // Not owned; stays null until Init has found the model.
    const Game::Model::Message::IMessageModel* _messageModel = nullptr;
    std::vector<std::shared_ptr<const ::Definitions::MessageDefinition>> _sortedMessageDefinitions;
    // Keeps its value after closing. That does not block the next opening, which calls OpenNews
    // directly and skips the same-tab test.
    std::string _currentTab;
};

} // namespace Game::Presentation::UI::Popups
