#pragma once
// Shows a generic message with up to two buttons ("message_box"). A button closes the popup, then
// runs its action; a close button of the template runs the close callback, then closes the popup,
// once per press (the game popup base's own close wiring of the same button finds it closing).
#include <functional>
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/ButtonBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBox/MessageBoxPopupParameters.h"

namespace Game::Presentation::UI::Popups {

class MessageBoxPopup : public Engine::Cloneable<MessageBoxPopup, UI::Popup::CVPopup<MessageBoxPopupParameters>> {
    using Base = UI::Popup::CVPopup<MessageBoxPopupParameters>;

public:
    MessageBoxPopup() = default;
    // A copy takes the template's fields, no actions.
    MessageBoxPopup(const MessageBoxPopup& other)
        : Cloneable(other), _header(other._header), _message(other._message), _button1(other._button1),
          _button2(other._button2) {}

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _header;
    Engine::Ref<Engine::TextComponent> _message;
    Engine::Ref<SharedWidgets::ButtonBehaviour> _button1;
    Engine::Ref<SharedWidgets::ButtonBehaviour> _button2;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(MessageBoxPopupParameters::PopupId); }

    void OnButton1Clicked();
    void OnButton2Clicked();
    void OnCloseButtonClicked();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_header);
        map(_message);
        map(_button1);
        map(_button2);
    }
    std::string TypeName() const override { return "MessageBoxPopup"; }

protected:
    void Init() override;
    void InitCloseButtons() override;

private:
    void InitButton(const Engine::Ref<SharedWidgets::ButtonBehaviour>& widget,
                    const std::optional<MessageBoxButton>& button, std::function<void()>& store,
                    void (MessageBoxPopup::*onClicked)());
    void CloseThenRun(const std::function<void()>& action);

    std::function<void()> _onButton1Clicked;
    std::function<void()> _onButton2Clicked;
    std::function<void()> _onClose;
};

} // namespace Game::Presentation::UI::Popups
