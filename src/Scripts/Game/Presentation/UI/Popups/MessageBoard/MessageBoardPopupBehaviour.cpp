/*
 * Builds a sorted list of message tabs and opens one message at a time in the reading pane. Init
 * fetches the model and definitions, sorts the messages and hands the first one's id to
 * InitializeTabButtons, which creates and registers the tabs and then calls OpenNews. Later clicks
 * come back from the tab manager through OnClickTabAction to the same OpenNews. The id string of a
 * message ties it all together: it is the manager's key, the badge id and the value kept in
 * _currentTab.
 */
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupBehaviour.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Message/IMessageModel.h"
#include "Scripts/Game/Model/Message/MessageReadCommand.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardTabBehaviour.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;

} // namespace

MessageBoardPopupBehaviour::MessageBoardPopupBehaviour() { MakeTabsManager(); }

// The tab manager is not copied because its callback holds the address of the popup that made it;
// a copied callback would send clicks to the template. The message list, model pointer and current
// tab start empty and are filled when the copy is initialized and opens a message.
MessageBoardPopupBehaviour::MessageBoardPopupBehaviour(const MessageBoardPopupBehaviour& other)
    : Cloneable(other), _tabParent(other._tabParent), _tabButtonTemplate(other._tabButtonTemplate),
      _tabsScrollRect(other._tabsScrollRect), _messageBehaviour(other._messageBehaviour),
      _stateManager(other._stateManager), _specificAnimations(other._specificAnimations) {
    MakeTabsManager();
}

void MessageBoardPopupBehaviour::MakeTabsManager() {
    _tabButtonsUIManager = std::make_unique<TabsManager>();
    _tabButtonsUIManager->OnClickTabAction = [this](const std::string& id, Quarrowe::Common::UxLibrary::UXLibTabButton& tab) {
        OnClickTabAction(id, tab);
    };
}

void MessageBoardPopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    _messageModel = models != nullptr ? models->GetReadOnly<Game::Model::Message::IMessageModel>() : nullptr;
    // A missing context leaves both pointers null, so this one test covers a missing context, game
    // model, message model or definitions.
    if (_messageModel == nullptr || definitions == nullptr)
        throw System::NullReferenceException("The news board has no message model");
    _sortedMessageDefinitions =
        ::Definitions::MessageDefinitionExtension::GetDefinitionsById(*definitions, _messageModel->GetMessages());
    const auto* model = _messageModel;
    // For example, an unread message of 1 May, a read one of 3 May and an unread one of 2 May end
    // up as unread 2 May, unread 1 May, read 3 May. Messages that tie on both tests keep the order
    // GetDefinitionsById gave them. The order is fixed here, so reading a message does not move
    // its tab while the board is open.
    std::stable_sort(_sortedMessageDefinitions.begin(), _sortedMessageDefinitions.end(),
                     [model](const auto& left, const auto& right) {
                         const bool leftUnread = model->IsMessageUnread(left->Id());
                         const bool rightUnread = model->IsMessageUnread(right->Id());
                         if (leftUnread != rightUnread) return leftUnread;
                         return model->GetGeneratedAt(left->Id()) > model->GetGeneratedAt(right->Id());
                     });
    auto* states = _stateManager.Get();
    if (_sortedMessageDefinitions.empty()) {
        if (states != nullptr) states->ChangeStateTo(_noMessageState);
        return;
    }
    if (states != nullptr) states->ChangeStateTo(_defaultState);
    InitializeTabButtons(_sortedMessageDefinitions.front()->Id().ToString());
}

void MessageBoardPopupBehaviour::InitializeTabButtons(const std::string& selectedTabId) {
    PresentationContext* context = Base::Context();
    // Done before the child objects are destroyed, because the manager was given those very tab
    // objects by the previous build.
    _tabButtonsUIManager->CleanUp();
    auto* parent = _tabParent.Get();
    if (parent != nullptr) Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*parent->Transform());
    _usedTabIds.clear();
    if (auto* scroll = _tabsScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0F);
    for (const auto& message : _sortedMessageDefinitions) {
        // Without a parent or a template no tab can be made; _usedTabIds then stays empty and the
        // method returns below without opening a message.
        if (parent == nullptr || !_tabButtonTemplate) break;
        auto* tab = Engine::Instantiate(_tabButtonTemplate, Engine::Ref<Engine::Transform>(parent->Transform()));
        tab->SceneObject()->SetActive(true);
        const std::string id = message->Id().ToString();
        if (auto* label = tab->Text.Get()) label->SetText(Actions::Translate(context, message->TitleLocaKey));
        // The date goes into the first sub-component's text, so a template without sub-components
        // simply shows no date.
        if (!tab->SubComponents.empty()) {
            if (auto* date = tab->SubComponents.front().Text.Get())
                date->SetText(_messageModel->GetGeneratedAt(message->Id()).ToString("d"));
        }
        if (auto* board = tab->SceneObject()->GetComponent<MessageBoardTabBehaviour>()) {
            board->AssignMessageId(id);
            board->ChangeStateTo(message->MessageType);
            const bool hasThumbnail = !message->ThumbnailSprite.empty();
            // The state follows the definition alone, so it is set even when there are no assets
            // to load the picture from.
            board->SetThumbnail(hasThumbnail);
            if (hasThumbnail && tab->Image && context != nullptr && context->HasAssets())
                context->Assets().LoadSprite(tab->Image.Get(), message->ThumbnailSprite, false);
        }
        _tabButtonsUIManager->RegisterTabButton(id, *tab);
        _usedTabIds.push_back(id);
    }
    // One alignment after the loop covers all the new tabs.
    if (parent != nullptr) parent->LateAlign();
    if (_usedTabIds.empty()) return;
    // An id without a tab falls back to the first one: with tabs "a" and "b", asking for "c"
    // selects "a".
    const bool known = std::find(_usedTabIds.begin(), _usedTabIds.end(), selectedTabId) != _usedTabIds.end();
    const std::string selected = known ? selectedTabId : _usedTabIds.front();
    // SetTab marks the tab in the manager, while OpenNews fills the pane; both get the same id so
    // that the highlighted tab and the text agree.
    _tabButtonsUIManager->SetTab(selected);
    OpenNews(selected);
}

void MessageBoardPopupBehaviour::OpenNews(const std::string& tabId) {
    const auto found = std::find_if(_sortedMessageDefinitions.begin(), _sortedMessageDefinitions.end(),
                                    [&tabId](const auto& message) { return message->Id().ToString() == tabId; });
    if (found == _sortedMessageDefinitions.end()) return;
    // A shared copy rather than a reference into the list, so the definition stays alive through
    // the pane's Init and the command even if the list changes meanwhile.
    const std::shared_ptr<const ::Definitions::MessageDefinition> message = *found;
    PresentationContext* context = Base::Context();
    if (auto* pane = _messageBehaviour.Get()) pane->Init(message, _messageModel, context);
    _currentTab = tabId;
    // Asked at the moment of showing, so opening a message the model already counts as read sends
    // no command.
    if (_messageModel != nullptr && _messageModel->IsMessageUnread(message->Id()))
        Actions::Process(context, Game::Model::Message::MessageReadCommandInput{message->Id()});
}

void MessageBoardPopupBehaviour::OnClickTabAction(const std::string& tabId, Quarrowe::Common::UxLibrary::UXLibTabButton&) {
    // Clicking the tab that is already open neither replays the animation nor scrolls the text
    // back to the top.
    if (tabId == _currentTab) return;
    _specificAnimations.Play(ShowMessageEvent);
    OpenNews(tabId);
    _currentTab = tabId;
}

void MessageBoardPopupBehaviour::OnClosed() {
    Base::OnClosed();
    _usedTabIds.clear();
    _tabButtonsUIManager->CleanUp();
    // The pane's button listeners go too, so the web and video buttons do not keep their actions
    // after closing.
    if (auto* pane = _messageBehaviour.Get()) pane->CleanUp();
}

} // namespace Game::Presentation::UI::Popups
