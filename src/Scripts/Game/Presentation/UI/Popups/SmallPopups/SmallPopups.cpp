#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopups.h"

namespace Game::Presentation::UI::Popups {

void QuitGamePopupBehaviour::Init() {
    if (auto* panel = _modularComponent.Get()) {
        Engine::Ref<QuitGamePopupBehaviour> self(this);
        panel->SetButtons({[self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnQuitClicked(isEnabled);
        }});
    }
}

void QuitGamePopupBehaviour::OnQuitClicked(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Base::Context();
    if (context != nullptr && context->Services().QuitApplication) context->Services().QuitApplication();
}

void QuitGamePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* panel = _modularComponent.Get()) panel->RemoveAllListeners();
}

void InputPopupBehaviour::Init() {
    const InputPopupParameters& parameters = Parameters();
    if (auto* header = _headerText.Get()) header->SetText(parameters.HeaderText);
    if (auto* field = _inputField.Get()) {
        field->SetText(parameters.CurrentValue);
        field->SetInteractable(true);
    }
    if (auto* placeholder = _placeholderText.Get()) placeholder->SetText(parameters.PlaceholderText);
    if (auto* button = _confirmButton.Get()) {
        Engine::Ref<InputPopupBehaviour> self(this);
        button->Init([self] {
            if (auto* popup = self.Get()) popup->OnConfirmClick();
        }, nullptr);
        button->SetEnabled(true);
    }
    _returnValue = parameters.ReturnValue;
}

void InputPopupBehaviour::OnConfirmClick() {
    const std::string text = _inputField ? _inputField->Text() : std::string();
    if (const auto returnValue = _returnValue) returnValue(text);
    CloseSelf();
}

std::string GenericInfoPopupBehaviour::Translate(const std::string& key) const {
    PresentationContext* context = Base::Context();
    return context != nullptr && context->HasLocalization() ? context->Localization().Translate(key) : key;
}

void GenericInfoPopupBehaviour::Init() {
    const GenericInfoParameters& parameters = Parameters();
    const bool translate = parameters.Translate;
    if (auto* title = _titleText.Get()) title->SetText(translate ? Translate(parameters.TitleLoca) : parameters.TitleLoca);
    if (auto* body = _bodyText.Get()) body->SetText(translate ? Translate(parameters.BodyLoca) : parameters.BodyLoca);
    _onClickAction = translate ? parameters.ButtonAction : nullptr;
    if (auto* button = _actionButton.Get()) {
        Engine::Ref<GenericInfoPopupBehaviour> self(this);
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnActionClicked(isEnabled);
        });
    }
}

void GenericInfoPopupBehaviour::OnActionClicked(bool) {
    const std::function<void()> action = _onClickAction;
    CloseSelf();
    if (action) action();
}

} // namespace Game::Presentation::UI::Popups
