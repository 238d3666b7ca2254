#pragma once
// The reading pane of the news board: title, date, body, and the picture, web link and video link
// the message has. A video link needs both its sprite and its address.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Definitions/MessageDefinition.h"

namespace Game::Model::Message {
class IMessageModel;
}

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::UI::Popups {

class MessageBehaviour final : public Engine::Cloneable<MessageBehaviour, Engine::Behaviour> {
public:
    MessageBehaviour() = default;
    // A copy takes the template's fields, no message.
    MessageBehaviour(const MessageBehaviour& other)
        : Cloneable(other), _titleText(other._titleText), _dateText(other._dateText), _bodyText(other._bodyText),
          _bodyImage(other._bodyImage), _videoButton(other._videoButton), _visitWebButton(other._visitWebButton),
          _verticalLayout(other._verticalLayout), _contentScrollRect(other._contentScrollRect) {}

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _titleText;
    Engine::Ref<Engine::TextComponent> _dateText;
    Engine::Ref<Engine::TextComponent> _bodyText;
    Engine::Ref<Engine::Image> _bodyImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _videoButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _visitWebButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _verticalLayout;
    Engine::Ref<Engine::ScrollRect> _contentScrollRect;

    // The model gives the message's generation time; the context translates and loads sprites
    // (without it the keys show as they are and no sprite is loaded).
    void Init(std::shared_ptr<const ::Definitions::MessageDefinition> messageDefinition,
              const Game::Model::Message::IMessageModel* messageModel, PresentationContext* context);
    // Takes the two buttons' listeners off.
    void CleanUp();

    const std::shared_ptr<const ::Definitions::MessageDefinition>& MessageDefinition() const noexcept {
        return _messageDefinition;
    }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Engine::Behaviour::RemapReferences(map);
        map(_titleText);
        map(_dateText);
        map(_bodyText);
        map(_bodyImage);
        map(_videoButton);
        map(_visitWebButton);
        map(_verticalLayout);
        map(_contentScrollRect);
    }
    std::string TypeName() const override { return "MessageBehaviour"; }

private:
    std::shared_ptr<const ::Definitions::MessageDefinition> _messageDefinition;
    const Game::Model::Message::IMessageModel* _messageModel = nullptr;
};

} // namespace Game::Presentation::UI::Popups
