/*
 * Fills a reading pane from one message definition and the message model, revealing just the parts
 * the message has data for. Init stores both sources, writes the texts, hides the picture and the
 * two buttons, then switches each back on when its fields are filled, and aligns the layout last.
 * Widget references may be unset, so each is tested before use. CleanUp drops the click listeners,
 * and a later Init installs new ones where they are needed.
 */
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBehaviour.h"

#include "Engine/Application.h"
#include "Scripts/Game/Model/Message/IMessageModel.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;

void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& sprite) {
    if (context != nullptr && image != nullptr && context->HasAssets()) context->Assets().LoadSprite(image, sprite, false);
}

void Show(Quarrowe::Common::UxLibrary::UXLibButton* button, bool shown) {
    if (button != nullptr) button->SceneObject()->SetActive(shown);
}

} // namespace

void MessageBehaviour::Init(std::shared_ptr<const ::Definitions::MessageDefinition> messageDefinition,
                            const Game::Model::Message::IMessageModel* messageModel, PresentationContext* context) {
    // Checked before anything is stored or drawn, so a throw leaves the former message in place.
    // If both are null, the exception names messageDefinition.
    if (messageDefinition == nullptr || messageModel == nullptr)
        throw System::ArgumentNullException(messageDefinition == nullptr ? "messageDefinition" : "messageModel");
    _messageDefinition = std::move(messageDefinition);
    _messageModel = messageModel;
    const ::Definitions::MessageDefinition& message = *_messageDefinition;
    if (auto* title = _titleText.Get()) title->SetText(Actions::Translate(context, message.TitleLocaKey));
    if (auto* date = _dateText.Get()) date->SetText(_messageModel->GetGeneratedAt(message.Id()).ToString("d"));
    if (auto* body = _bodyText.Get()) body->SetText(Actions::Translate(context, message.BodyLocaKey));
    if (auto* scroll = _contentScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0F);

    // The same pane is filled again for each message, so the optional parts start hidden;
    // otherwise a picture or button from the former message would stay visible under one that has
    // none.
    if (auto* image = _bodyImage.Get()) image->SceneObject()->SetActive(false);
    Show(_visitWebButton.Get(), false);
    Show(_videoButton.Get(), false);

    if (!message.VideoSprite.empty() && !message.VideoUrl.empty()) {
        if (auto* video = _videoButton.Get()) {
            video->SceneObject()->SetActive(true);
            LoadSprite(context, video->Image.Get(), message.VideoSprite);
            // The closure holds its own copy of the address, so a click does not depend on which
            // definition the pane holds by then.
            video->SetOnClickAction([url = message.VideoUrl](bool isEnabled) {
                if (isEnabled) Engine::Application::OpenURL(url);
            });
        }
    }
    if (!message.MessageSprite.empty()) {
        if (auto* image = _bodyImage.Get()) {
            image->SceneObject()->SetActive(true);
            LoadSprite(context, image, message.MessageSprite);
        }
    }
    if (!message.VisitUrl.empty()) {
        if (auto* web = _visitWebButton.Get()) {
            web->SceneObject()->SetActive(true);
            web->SetOnClickAction([url = message.VisitUrl](bool isEnabled) {
                if (isEnabled) Engine::Application::OpenURL(url);
            });
        }
    }
    // Comes after the SetActive calls and the new texts, so the layout is worked out from what is
    // finally shown.
    if (auto* layout = _verticalLayout.Get()) layout->Align();
}

void MessageBehaviour::CleanUp() {
    if (auto* video = _videoButton.Get()) video->RemoveAllListeners();
    if (auto* web = _visitWebButton.Get()) web->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
