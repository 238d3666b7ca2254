/*
 * Lets the player type a new company name, checks it locally on every change and sends it to the
 * command processor on save. Init wires the input field, the two panel buttons and the
 * name-changed event; typing then runs ValidateCompanyName, which decides whether save can be
 * pressed. SaveCompanyName sends the text and locks the button, and OnPlayerNameChanged unlocks it
 * when the result arrives as an event. OnClosed takes the wiring down again, so Init can run anew
 * on the next opening.
 */
#include "Scripts/Game/Presentation/UI/Popups/CompanyName/CompanyNamePopupBehaviour.h"

#include "Engine/Random.h"
#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/Player/PlayerProfileCommands.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/UI/Utils/StringUtils.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Game::Model::Player::PlayerEvents;
using Status = PlayerEvents::PlayerNameChangedEvent::StatusEnum;

// Registering and unregistering both build their handler here, so the two calls name the same
// method on the same popup and the removal can match the earlier registration.
Quarrowe::Common::EventHandler<PlayerEvents::PlayerNameChangedEvent> NameHandler(CompanyNamePopupBehaviour* popup) {
    return Quarrowe::Common::MakeHandler<&CompanyNamePopupBehaviour::OnPlayerNameChanged>(popup);
}

} // namespace

void CompanyNamePopupBehaviour::Init() {
    Engine::Ref<CompanyNamePopupBehaviour> self(this);
    if (auto* input = _inputField.Get()) {
        // Old listeners go first; otherwise a reopened popup would validate each change more than
        // once.
        input->OnValueChanged().RemoveAllListeners();
        input->OnValueChanged().AddListener(
            Engine::InputField::OnChangeEvent::Listener::Bind<&CompanyNamePopupBehaviour::ValidateCompanyName>(this));
    }
    UnregisterEvent<PlayerEvents::PlayerNameChangedEvent>(NameHandler(this));
    RegisterEvent<PlayerEvents::PlayerNameChangedEvent>(NameHandler(this));
    // The order of this list fixes the button indices: discard is 0 and save is 1, which
    // SetSaveInteractable relies on.
    if (auto* panel = _modularComponent.Get()) {
        panel->SetButtons({[self](bool interactable) {
                               if (auto* popup = self.Get()) popup->Discard(interactable);
                           },
                           [self](bool interactable) {
                               if (auto* popup = self.Get()) popup->SaveCompanyName(interactable);
                           }});
    }
    // Save starts disabled, because the field is about to show the name the player already has.
    SetSaveInteractable(false);
    SetWarning("");
    if (auto* input = _inputField.Get()) input->SetText(CurrentName());
}

// Works on a copy of the typed text and leaves through the first rule that applies; only a name
// that passes them all enables save.
void CompanyNamePopupBehaviour::ValidateCompanyName(const std::string& name) {
    std::string checked = name;
    // With 30 units typed, the first 24 are kept and written back. The write skips notification,
    // so this listener is not entered again, and the remaining checks use the shortened text.
    if (System::String::Utf16Length(checked) > MAX_NAME_CHARACTERS) {
        checked = System::String::Utf16Truncate(checked, MAX_NAME_CHARACTERS);
        if (auto* input = _inputField.Get()) input->SetTextWithoutNotify(checked);
    }
    if (checked == CurrentName()) return;
    if (checked.empty()) {
        SetWarning("");
        SetSaveInteractable(false);
        return;
    }
    const PresentationServices* services = GameServices();
    // Without services or a game model the word check is skipped and the name goes on to be
    // accepted here.
    if (services != nullptr && services->GameModel != nullptr &&
        StringUtils::ContainsProfanity(*services->GameModel, checked)) {
        SetWarning(Translate("GUI197"));
        SetSaveInteractable(false);
        return;
    }
    SetWarning("");
    SetSaveInteractable(true);
}

void CompanyNamePopupBehaviour::SaveCompanyName(bool interactable) {
    // A press on the disabled button still arrives, with false; it sends nothing and pulses the
    // notice area instead.
    if (!interactable) {
        PresentationContext* context = Base::Context();
        Managers::VisualFeedbackManager* feedback = context != nullptr ? context->VisualFeedbackManager() : nullptr;
        if (feedback != nullptr && _notifyRT) feedback->PlayPulse(_notifyRT.Get());
        return;
    }
    SetWarning(Translate("GUI251"));
    // Locked until a name-changed event comes back, so a second press cannot send the command
    // again meanwhile.
    SetSaveInteractable(false);
    const PresentationServices* services = GameServices();
    if (services == nullptr || services->CommandProcessor == nullptr) {
        throw System::NullReferenceException("The company name popup has no command processor");
    }
    Game::Model::Player::PlayerNameSetInput input;
    input.Name = _inputField ? _inputField->Text() : std::string();
    services->CommandProcessor->Process(input);
}

void CompanyNamePopupBehaviour::OnPlayerNameChanged(const PlayerEvents::PlayerNameChangedEvent& eventData) {
    switch (eventData.Status) {
    case Status::ErrorAlreadyUsed:
        // For a taken name "Acme" and a draw of 421, the message ends in "Acme421". The suggestion
        // appears only in the label; the input field keeps its text.
        SetWarning(Translate("SYS030") + (_inputField ? _inputField->Text() : std::string()) +
                   std::to_string(Engine::Random::Range(100, 999)));
        break;
    case Status::ErrorWrongName:
        SetWarning(Translate("SYS029"));
        break;
    case Status::Ok:
        SetWarning(Translate("GUI250"));
        CloseSelf();
        break;
    default:
        break;
    }
    // Reached for every status, including ones the switch does not handle, so the lock set by
    // SaveCompanyName is released.
    SetSaveInteractable(true);
}

void CompanyNamePopupBehaviour::Discard(bool) { CloseSelf(); }

void CompanyNamePopupBehaviour::OnClosed() {
    Base::OnClosed();
    // After this a late answer no longer reaches the closed popup.
    UnregisterEvent<PlayerEvents::PlayerNameChangedEvent>(NameHandler(this));
    if (auto* panel = _modularComponent.Get()) panel->RemoveAllListeners();
    if (auto* input = _inputField.Get()) input->OnValueChanged().RemoveAllListeners();
}

void CompanyNamePopupBehaviour::SetSaveInteractable(bool interactable) {
    SharedWidgets::ModularComponent* panel = _modularComponent.Get();
    // A panel with fewer than two buttons has no save button, so the call does nothing.
    if (panel == nullptr || panel->Buttons.size() <= SaveButton) return;
    if (auto* save = panel->Buttons[SaveButton].Get()) save->SetInteractable(interactable);
}

void CompanyNamePopupBehaviour::SetWarning(const std::string& text) {
    if (auto* warning = _warningLabelText.Get()) warning->SetText(text);
}

const PresentationServices* CompanyNamePopupBehaviour::GameServices() const {
    PresentationContext* context = Base::Context();
    return context != nullptr ? &context->Services() : nullptr;
}

std::string CompanyNamePopupBehaviour::Translate(const std::string& key) const {
    PresentationContext* context = Base::Context();
    // Without localization the key itself is shown, such as "GUI197".
    return context != nullptr && context->HasLocalization() ? context->Localization().Translate(key) : key;
}

// Gives an empty string when the game model or player model is absent.
std::string CompanyNamePopupBehaviour::CurrentName() const {
    const PresentationServices* services = GameServices();
    if (services == nullptr || services->GameModel == nullptr) return {};
    const auto* player = services->GameModel->GetReadOnly<Game::Model::Player::IPlayerModel>();
    return player != nullptr ? player->GetData().Name : std::string();
}

} // namespace Game::Presentation::UI::Popups
