#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationPopup.h"

#include "Engine/Input/Input.h"

namespace Game::Presentation::UI::Popups {

ConfirmationPopup::~ConfirmationPopup() {
    if (_strategy != nullptr) _strategy->Dispose();
}

void ConfirmationPopup::Init() {
    Clear();
    Engine::Ref<ConfirmationPopup> self(this);
    _references.Confirm = [self] {
        if (auto* popup = self.Get()) popup->OnConfirm();
    };
    _references.Close = [self] {
        if (auto* popup = self.Get()) popup->CloseSelf();
    };
    const ConfirmationPopupParameters& parameters = Parameters();
    _confirmAction = parameters.ConfirmAction;
    _cancelAction = parameters.CancelAction;
    _strategy = parameters.Strategy;
    if (_strategy != nullptr) _strategy->Init(Base::Context(), _references);
}

void ConfirmationPopup::Clear() {
    if (_strategy != nullptr) _strategy->Dispose();
    _strategy = nullptr;
    _confirmAction = nullptr;
    _cancelAction = nullptr;
}

void ConfirmationPopup::OnUpdate() {
    if (State() != Quarrowe::Common::Popups::PopupState::Open) return;
    // Held for the call: a strategy that closes the popup is disposed and dropped inside it.
    if (const std::shared_ptr<ConfirmationStrategy> strategy = _strategy) strategy->Update();
    if (State() == Quarrowe::Common::Popups::PopupState::Open && Engine::Input::GetKeyUp(Engine::KeyCode::Return)) {
        OnConfirm();
    }
}

void ConfirmationPopup::OnConfirm() {
    // Once the popup is closing (a second click during its closing animation) the confirm has been
    // taken: running the action again would pay twice.
    const Quarrowe::Common::Popups::PopupState state = State();
    if (state == Quarrowe::Common::Popups::PopupState::Closing ||
        state == Quarrowe::Common::Popups::PopupState::Closed) {
        return;
    }
    std::function<void()> confirm = std::move(_confirmAction);
    _confirmAction = nullptr;
    _cancelAction = nullptr;
    CloseSelf();
    if (confirm) confirm();
}

void ConfirmationPopup::OnClosed() {
    Base::OnClosed();
    std::function<void()> cancel = std::move(_cancelAction);
    _cancelAction = nullptr;
    if (cancel) cancel();
    if (_strategy != nullptr) _strategy->Dispose();
    _strategy = nullptr;
}

} // namespace Game::Presentation::UI::Popups
