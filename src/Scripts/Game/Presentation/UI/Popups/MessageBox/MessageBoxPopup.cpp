/*
 * Fills a message popup from its parameters and decides in which order closing and callbacks
 * happen. Init copies the callbacks into members and wires the widgets; InitCloseButtons then
 * completes the wiring for close buttons without a kit component. Button presses go through
 * CloseThenRun, close presses through OnCloseButtonClicked. Click handlers set in Init look the
 * popup up through a reference at each press instead of trusting a raw pointer.
 */
#include "Scripts/Game/Presentation/UI/Popups/MessageBox/MessageBoxPopup.h"

#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "System/Delegate.h"

namespace Game::Presentation::UI::Popups {

namespace {

// Returns null for a plain engine button; that result decides which of the two wiring paths a
// close button takes.
Quarrowe::Common::UxLibrary::UXLibButton* KitButtonFor(const Engine::Button& button) {
    return button.SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
}

} // namespace

void MessageBoxPopup::Init() {
    const MessageBoxPopupParameters& parameters = Parameters();
    if (auto* header = _header.Get()) header->SetText(parameters.Header);
    if (auto* message = _message.Get()) message->SetText(parameters.Message);
    _onClose = parameters.OnClose;
    Engine::Ref<MessageBoxPopup> self(this);
    for (const auto& button : CloseButtons) {
        if (!button) continue;
        if (auto* kit = KitButtonFor(*button)) {
            kit->SetOnClickAction([self](bool isEnabled) {
                auto* popup = self.Get();
                if (popup != nullptr && isEnabled) popup->OnCloseButtonClicked();
            });
        }
    }
    InitButton(_button1, parameters.Button1, _onButton1Clicked, &MessageBoxPopup::OnButton1Clicked);
    InitButton(_button2, parameters.Button2, _onButton2Clicked, &MessageBoxPopup::OnButton2Clicked);
}

void MessageBoxPopup::InitButton(const Engine::Ref<SharedWidgets::ButtonBehaviour>& widget,
                                 const std::optional<MessageBoxButton>& button, std::function<void()>& store,
                                 void (MessageBoxPopup::*onClicked)()) {
    // Assigned before the widget test, so an absent button always clears an action left by earlier
    // parameters, even where the template has no widget for it.
    store = button ? button->Action : nullptr;
    SharedWidgets::ButtonBehaviour* live = widget.Get();
    if (live == nullptr) return;
    // A message with one button hides the other widget; nothing more is set on a hidden one.
    live->SceneObject()->SetActive(button.has_value());
    if (!button) return;
    Engine::Ref<MessageBoxPopup> self(this);
    live->Init(button->ButtonStyle, [self, onClicked] {
        if (auto* popup = self.Get()) (popup->*onClicked)();
    }, nullptr);
    live->SetContent(std::string_view(button->Text));
}

void MessageBoxPopup::InitCloseButtons() {
    // The base wires every close button to closing: a kit button keeps the action Init gave it
    // (run first), a plain one has its listeners replaced, so it gets this popup's handler again.
    Base::InitCloseButtons();
    for (const auto& button : CloseButtons) {
        if (!button || KitButtonFor(*button) != nullptr) continue;
        // A copy for the closure, because the loop variable is only a reference into CloseButtons
        // and the handler must still test the button when it is pressed.
        Engine::Ref<Engine::Button> target = button;
        Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
            button, System::Delegate<void()>::FromCallable(this, [this, target] {
                if (target && target->Interactable()) OnCloseButtonClicked();
            }));
    }
}

void MessageBoxPopup::OnButton1Clicked() { CloseThenRun(_onButton1Clicked); }
void MessageBoxPopup::OnButton2Clicked() { CloseThenRun(_onButton2Clicked); }

void MessageBoxPopup::CloseThenRun(const std::function<void()>& action) {
    // The argument refers to a member of this popup. The local copy keeps the action usable
    // whatever closing does to the popup, and nothing after CloseSelf touches a member.
    const std::function<void()> run = action;
    CloseSelf();
    if (run) run();
}

void MessageBoxPopup::OnCloseButtonClicked() {
    // Presses during the opening or closing animation are dropped, so a second quick press cannot
    // run the close callback again while the popup is going away.
    const auto state = State();
    if (state == Quarrowe::Common::Popups::PopupState::Opening || state == Quarrowe::Common::Popups::PopupState::Closing)
        return;
    if (_onClose) {
        // Run from a copy, so the callback may replace _onClose without destroying the function
        // being executed.
        const std::function<void()> onClose = _onClose;
        onClose();
    }
    CloseSelf();
}

} // namespace Game::Presentation::UI::Popups
