/*
 * Fills the error popup anew on each open and wires its buttons. Init takes the texts and the
 * action from the parameters, and the player id, version and time from the services, leaving blank
 * what is not available, so the popup can also show early in start-up. Captions go through
 * Translate, which has its own fallback. A click on the action button closes the popup before the
 * action runs, while the close buttons close it without running the action.
 */
#include "Scripts/Game/Presentation/UI/Popups/ServerError/ServerErrorPopupBehaviour.h"

#include <exception>

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Quarrowe.Common.Localization/Localization.h"
#include "Quarrowe.Common.Localization/LocalizationConfig.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "System/Delegate.h"

namespace Game::Presentation::UI::Popups {

namespace {
constexpr const char* LogTag = "ServerErrorPopup";
}

// The members are listed by hand, so a new template reference has to be added here and in
// RemapReferences; otherwise a clone starts without it or keeps the template's target.
ServerErrorPopupBehaviour::ServerErrorPopupBehaviour(const ServerErrorPopupBehaviour& other)
    : Cloneable(other), _headerText(other._headerText), _messageText(other._messageText),
      _playerIdText(other._playerIdText), _timestampText(other._timestampText),
      _gameVersionText(other._gameVersionText), _playerIdLabel(other._playerIdLabel),
      _timestampLabel(other._timestampLabel), _gameVersionLabel(other._gameVersionLabel),
      _contactSupportLabel(other._contactSupportLabel), _actionButton(other._actionButton),
      _contactSupportButton(other._contactSupportButton) {}

// Defined here because the header only forward-declares ILocalization, and destroying the
// unique_ptr needs the complete type.
ServerErrorPopupBehaviour::~ServerErrorPopupBehaviour() = default;

// A reference with no live target is skipped, so a template may leave out any of the texts.
void ServerErrorPopupBehaviour::SetText(const Engine::Ref<Engine::TextComponent>& text, const std::string& value) {
    if (Engine::TextComponent* live = text.Get()) live->SetText(value);
}

void ServerErrorPopupBehaviour::Init() {
    PresentationContext* context = Context();
    if (context != nullptr) {
        if (Managers::HUDManager* hud = context->HUDManager()) hud->HideHUDCanvas();
    }
    SetText(_playerIdLabel, Translate("SYS035"));
    SetText(_timestampLabel, Translate("SYS034"));
    SetText(_gameVersionLabel, Translate("SYS037"));
    SetText(_contactSupportLabel, Translate("SYS036"));

    const ServerErrorPopupParameters& parameters = Parameters();
    _action = parameters.Action;
    SetText(_headerText, parameters.Title);
    // The hash is added only when there is one: message "Failed" with hash "ab12" shows "Failed
    // (ab12)", and with an empty hash just "Failed".
    SetText(_messageText, parameters.Hash.empty() ? parameters.Message
                                                  : parameters.Message + " (" + parameters.Hash + ")");

    const PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    // Stays empty until the login has a profile with a player id, so an error raised before login
    // still shows the popup.
    std::string playerId;
    if (services != nullptr && services->Backend != nullptr) {
        const auto& profile = services->Backend->Login().Profile();
        if (profile && profile->PlayerId) playerId = *profile->PlayerId;
    }
    SetText(_playerIdText, playerId);

    std::string version = services != nullptr && services->ClientVersion ? services->ClientVersion() : std::string();
    // Client version "1.4.0" with definitions version "77" gives "1.4.0 (77)"; before the
    // definitions are loaded, the client version stands alone.
    if (context != nullptr && context->Definitions() != nullptr) version += " (" + context->Definitions()->Version() + ")";
    SetText(_gameVersionText, version);

    // ServerNow is called only when a ServerTime source is set; without one the timestamp is left
    // blank rather than showing a made-up time.
    SetText(_timestampText, services != nullptr && services->ServerTime ? services->ServerNow().ToString("G")
                                                                        : std::string());

    using ClickAction = Quarrowe::Common::UxLibrary::UXLibBasicComponent::ClickAction;
    // The click actions hold this reference instead of a bare this and resolve it at each click,
    // so a click that arrives after the popup has gone does nothing.
    Engine::Ref<ServerErrorPopupBehaviour> self(this);
    if (auto* support = _contactSupportButton.Get()) {
        support->SetOnClickAction(ClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnContactSupportButtonClicked(isEnabled);
        }));
    }
    if (auto* action = _actionButton.Get()) {
        action->SetOnClickAction(ClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnActionButtonClicked(isEnabled);
        }));
        if (auto* label = action->Text.Get()) label->SetText(parameters.ActionName);
    }
}

std::string ServerErrorPopupBehaviour::Translate(const std::string& key) {
    using namespace Quarrowe::Common::Localization;
    // Asked again on every call, so captions move to the shared localization as soon as it is
    // initialised, even if the fallback has been made by then.
    if (const ILocalization* shared = LocalizationProvider::GetActiveInstance(); shared && shared->IsInitialized()) {
        return shared->Translate(key);
    }
    if (!_fallbackTried) {
        // Set before the attempt, so a missing configuration or an exception is logged once and
        // not tried again for each caption; from then on Translate returns the key.
        _fallbackTried = true;
        try {
            if (LocalizationConfig::LoadConfigDefinition() == nullptr) {
                Log::Warning("No fallback localization: there is no localization configuration", LogTag);
            } else {
                _fallbackLocalization = std::make_unique<Localization>(nullptr, false);
            }
        } catch (const std::exception& ex) {
            Log::Warning(std::string("No fallback localization: ") + ex.what(), LogTag);
        }
    }
    return _fallbackLocalization != nullptr ? _fallbackLocalization->Translate(key) : key;
}

void ServerErrorPopupBehaviour::OnContactSupportButtonClicked(bool) {
    PresentationContext* context = Context();
    // Support is opened through the backend, so without one the click has no effect and the popup
    // stays open.
    if (context == nullptr || context->Services().Backend == nullptr) return;
    PresentationExtensions::OpenSupport(context->Services(), {});
}

void ServerErrorPopupBehaviour::OnActionButtonClicked(bool) {
    // Taken first: the close may reach this popup's next open before the action runs.
    std::function<void()> action = _action;
    CloseSelf();
    if (action) action();
}

// Each close button that is set leads to CloseFromButton, which passes this popup's id and
// instance to the manager. Empty entries in the list are skipped.
void ServerErrorPopupBehaviour::InitCloseButtons() {
    for (const auto& button : CloseButtons) {
        if (!button) continue;
        Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
            button, System::Delegate<void()>::Bind<&ServerErrorPopupBehaviour::CloseFromButton>(this));
    }
}

void ServerErrorPopupBehaviour::CloseFromButton() {
    Quarrowe::Common::Popups::PopupManager::Instance().Close(PopupId(), InstanceId(), false);
}

void ServerErrorPopupBehaviour::OnClosed() {
    Base::OnClosed();
    // The base class handles the close first; only then is the scene object switched off.
    SceneObject()->SetActive(false);
}

void ServerErrorPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_headerText);
    map(_messageText);
    map(_playerIdText);
    map(_timestampText);
    map(_gameVersionText);
    map(_playerIdLabel);
    map(_timestampLabel);
    map(_gameVersionLabel);
    map(_contactSupportLabel);
    map(_actionButton);
    map(_contactSupportButton);
}

} // namespace Game::Presentation::UI::Popups
