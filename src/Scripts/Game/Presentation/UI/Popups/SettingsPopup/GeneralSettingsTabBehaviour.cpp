/*
 * Runs the general settings tab. Init wires the buttons and fills all texts and toggles, and
 * CleanUp takes the click handlers off again, while OnEnable and OnDisable add and remove the
 * language-changed listener. Services are looked up from the presentation context at the moment of
 * use, so a click made while one is absent is dropped. A language picked in the selector goes to
 * the settings manager; the localization's change event leads back to InitLanguage, which
 * refreshes the selector and the button caption.
 */
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/GeneralSettingsTabBehaviour.h"

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/Popups/AccountDeletionPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/NuvoIdPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Quarrowe::Common::UxLibrary::UXLibBasicComponent;

// A kit component's click bound to a member of the tab; the tab is held weakly.
template <void (GeneralSettingsTabBehaviour::*Method)(bool)>
void Bind(UXLibBasicComponent* component, GeneralSettingsTabBehaviour* tab) {
    // A button the template does not set arrives as null and stays unwired. Since the method is a
    // template argument with a fixed signature, each handler bound here has to take the bool, even
    // if it ignores it.
    if (component == nullptr) return;
    component->SetOnClickAction([self = Engine::Ref<GeneralSettingsTabBehaviour>(tab)](bool value) {
        if (auto* target = self.Get()) (target->*Method)(value);
    });
}

// Reads a string field from loosely typed profile data. A profile that is not an object, a missing
// key or a value of another type gives an empty string: {"Username": 7} yields "" instead of a
// failed conversion.
std::string ProfileText(const Quarrowe::Common::Backend::Json& profile, const char* key) {
    if (!profile.is_object()) return {};
    const auto found = profile.find(key);
    return found != profile.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

// Each reference is mapped by hand, so a new template field has to be added to this list as well.
void GeneralSettingsTabBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_languageButton);
    map(_musicButton);
    map(_soundsButton);
    map(_alertsButton);
    map(_languageSelectionDarkBg);
    map(_languageSelectorBehaviour);
    map(_nuvoIDAvatarImage);
    map(_playerNameText);
    map(_playerEmailText);
    map(_gameProgressSavedHolder);
    map(_nuvoIDButton);
    map(_saveProgressButton);
    map(_nuvoIdsStateManager);
    map(_contactSupportButton);
    map(_redeemGiftButton);
    map(_deleteAccountButton);
    map(_gameVersionText);
    map(_playerIDText);
    map(_languageSelectorStateManager);
}

// Without a localization the key itself is returned, so a caption reads "SYS035" rather than being
// blank.
std::string GeneralSettingsTabBehaviour::Translate(const std::string& key) const {
    PresentationContext* context = Context();
    return context != nullptr && context->HasLocalization() ? context->Localization().Translate(key) : key;
}

void GeneralSettingsTabBehaviour::ChangeState(const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>& manager,
                                              const char* state) {
    if (auto* states = manager.Get()) states->ChangeStateTo(state);
}

void GeneralSettingsTabBehaviour::Init() {
    // Puts the selector into its closed state first, so the tab does not start with the language
    // list left open from an earlier use.
    CloseLanguageSelection();
    if (_languageSelectionDarkBg) {
        Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
            _languageSelectionDarkBg, System::Delegate<void()>::Bind<&GeneralSettingsTabBehaviour::CloseLanguageSelection>(this));
    }
    Bind<&GeneralSettingsTabBehaviour::OnLanguageButton>(_languageButton.Get(), this);
    Bind<&GeneralSettingsTabBehaviour::OnAlerts>(_alertsButton.Get(), this);
    // Music and sounds hand the new toggle state straight to the settings manager and need no
    // handler method. If the tab has gone or there are no settings, the click changes nothing.
    if (auto* music = _musicButton.Get()) {
        music->SetOnClickAction([self = Engine::Ref<GeneralSettingsTabBehaviour>(this)](bool isOn) {
            PresentationContext* context = self ? Context() : nullptr;
            if (context != nullptr && context->Services().Settings != nullptr) context->Services().Settings->SetMusicOn(isOn);
        });
    }
    if (auto* sounds = _soundsButton.Get()) {
        sounds->SetOnClickAction([self = Engine::Ref<GeneralSettingsTabBehaviour>(this)](bool isOn) {
            PresentationContext* context = self ? Context() : nullptr;
            if (context != nullptr && context->Services().Settings != nullptr) context->Services().Settings->SetSoundOn(isOn);
        });
    }
    // Both buttons open the same account popup.
    Bind<&GeneralSettingsTabBehaviour::OpenAccountPopup>(_nuvoIDButton.Get(), this);
    Bind<&GeneralSettingsTabBehaviour::OpenAccountPopup>(_saveProgressButton.Get(), this);
    Bind<&GeneralSettingsTabBehaviour::OnContactSupport>(_contactSupportButton.Get(), this);
    Bind<&GeneralSettingsTabBehaviour::OnRedeemGift>(_redeemGiftButton.Get(), this);
    Bind<&GeneralSettingsTabBehaviour::OnDeleteAccount>(_deleteAccountButton.Get(), this);
    InitLanguage();
    RefreshToggles();
    RefreshNuvoIDPlayer();
    RefreshPlayerIdAndVersion();
}

void GeneralSettingsTabBehaviour::CleanUp() {
    if (_languageSelectionDarkBg) Quarrowe::Common::Utils::SceneObjectUtils::RemoveOnClickListener(_languageSelectionDarkBg);
    // The casts give the different button types one common pointer type, which the braced list
    // needs. The list matches the buttons wired in Init: one added there and not here would keep
    // its click handler after the clean-up.
    for (UXLibBasicComponent* component :
         {static_cast<UXLibBasicComponent*>(_languageButton.Get()), static_cast<UXLibBasicComponent*>(_musicButton.Get()),
          static_cast<UXLibBasicComponent*>(_soundsButton.Get()), static_cast<UXLibBasicComponent*>(_alertsButton.Get()),
          static_cast<UXLibBasicComponent*>(_nuvoIDButton.Get()), static_cast<UXLibBasicComponent*>(_saveProgressButton.Get()),
          static_cast<UXLibBasicComponent*>(_contactSupportButton.Get()),
          static_cast<UXLibBasicComponent*>(_redeemGiftButton.Get()),
          static_cast<UXLibBasicComponent*>(_deleteAccountButton.Get())}) {
        if (component != nullptr) component->RemoveAllListeners();
    }
}

void GeneralSettingsTabBehaviour::OnEnable() {
    if (PresentationContext* context = Context()) {
        if (auto* localization = context->LocalizationService()) {
            // The cast picks the overload without arguments; the one taking an index and a code is
            // the selector's callback. OnDisable has to name the same method and object, or the
            // listener would stay registered.
            localization->RegisterLanguageChangedEvent(
                System::Delegate<void()>::Bind<static_cast<void (GeneralSettingsTabBehaviour::*)()>(
                    &GeneralSettingsTabBehaviour::OnLanguageChanged)>(this));
        }
    }
    // Repeated on each enable, so that an account linked while the tab was hidden shows when it
    // comes back.
    RefreshNuvoIDPlayer();
}

void GeneralSettingsTabBehaviour::OnDisable() {
    if (PresentationContext* context = Context()) {
        if (auto* localization = context->LocalizationService()) {
            localization->UnregisterLanguageChangedEvent(
                System::Delegate<void()>::Bind<static_cast<void (GeneralSettingsTabBehaviour::*)()>(
                    &GeneralSettingsTabBehaviour::OnLanguageChanged)>(this));
        }
    }
}

void GeneralSettingsTabBehaviour::CloseLanguageSelection() { ChangeState(_languageSelectorStateManager, _selectorCloseState); }

void GeneralSettingsTabBehaviour::OnLanguageButton(bool) {
    // No open flag is kept here: the selector object's own active state is the answer, so the
    // state manager's open and closed states must switch that object on and off. An unset selector
    // counts as closed.
    const bool open = _languageSelectorBehaviour && _languageSelectorBehaviour->SceneObject()->ActiveSelf();
    ChangeState(_languageSelectorStateManager, open ? _selectorCloseState : _selectorOpenState);
}

void GeneralSettingsTabBehaviour::OnAlerts(bool) {
    // The click has already flipped the toggle, so it is set back to off at once; the only effect
    // left is the floating text. RefreshToggles shows it as off too.
    if (auto* alerts = _alertsButton.Get()) alerts->SetIsOnImmediately(false);
    PresentationContext* context = Context();
    if (context != nullptr && context->Services().Notifications != nullptr) {
        context->Services().Notifications->ShowFloatingTextHere(Translate(AlertsLocaKey), AlertsTextSeconds);
    }
}

void GeneralSettingsTabBehaviour::RefreshToggles() {
    PresentationContext* context = Context();
    const SettingsManager* settings = context != nullptr ? context->Services().Settings : nullptr;
    // Without a settings manager, music and sounds are shown as on. SetIsOnImmediately only brings
    // the toggles in line with the stored values.
    if (auto* music = _musicButton.Get()) music->SetIsOnImmediately(settings == nullptr || settings->IsMusicOn());
    if (auto* sounds = _soundsButton.Get()) sounds->SetIsOnImmediately(settings == nullptr || settings->IsSoundOn());
    if (auto* alerts = _alertsButton.Get()) alerts->SetIsOnImmediately(false);
}

void GeneralSettingsTabBehaviour::RefreshNuvoIDPlayer() {
    PresentationContext* context = Context();
    Quarrowe::Common::Backend::BackendFacade* backend = context != nullptr ? context->Services().Backend : nullptr;
    const bool linked = backend != nullptr && backend->Login().HasNuvoId();
    // A missing context or backend counts as not connected. The state is set before the early
    // return, so an account that is no longer linked also leaves the connected state.
    ChangeState(_nuvoIdsStateManager, linked ? _connectedState : _notConnectedState);
    if (!linked) return;
    const auto& profile = backend->Login().Profile();
    // The avatar comes with the account screens' sprite cache, which this build does not have.
    if (auto* name = _playerNameText.Get()) name->SetText(ProfileText(profile->NuvoIdProfile, "Username"));
    // A linked account without an email address gets an empty text, which also clears one shown
    // earlier.
    if (auto* email = _playerEmailText.Get()) email->SetText(profile->Email.value_or(std::string()));
}

void GeneralSettingsTabBehaviour::RefreshPlayerIdAndVersion() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    if (auto* id = _playerIDText.Get()) {
        std::string playerId;
        if (services.Backend != nullptr && services.Backend->Login().Profile()) {
            playerId = services.Backend->Login().Profile()->PlayerId.value_or(std::string());
        }
        // The label and the colon are written even when no profile is there yet. With no
        // localization, player id "42" shows as "SYS035: 42", and before login as "SYS035: ".
        id->SetText(Translate("SYS035") + ": " + playerId);
    }
    if (auto* version = _gameVersionText.Get()) {
        // Client version "1.4.0" with definitions version "77" and no localization gives "SYS037:
        // 1.4.0 (77)"; without definitions the part in brackets is left out.
        std::string text = Translate("SYS037") + ": " + (services.ClientVersion ? services.ClientVersion() : std::string());
        if (services.Definitions != nullptr) text += " (" + services.Definitions->Version() + ")";
        version->SetText(text);
    }
}

void GeneralSettingsTabBehaviour::InitLanguage() {
    PresentationContext* context = Context();
    Quarrowe::Common::Localization::ILocalization* localization =
        context != nullptr ? context->LocalizationService() : nullptr;
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // InitLanguage runs again on every language change, so the flag keeps the options from being
    // added twice. It is set only once both the localization and the definitions are there; an
    // earlier call leaves the list empty and a later one can still build it.
    if (!_optionsBuilt && localization != nullptr && definitions != nullptr) {
        _optionsBuilt = true;
        for (const std::string& code : localization->AvailableLocales()) {
            // Rows are looked up by the upper-case code, so locale "de" is searched as "DE", but
            // the option keeps "de", the form compared with the selected locale below. A locale
            // without a row is not offered.
            if (auto row = definitions->Find<::Definitions::LanguageDefinition>(System::String::ToUpperInvariant(code))) {
                _localizationOptionData.emplace_back(code, std::move(row));
            }
        }
    }
    const std::string selected =
        localization != nullptr ? localization->SelectedLocale().value_or(std::string()) : std::string();
    if (auto* selector = _languageSelectorBehaviour.Get()) {
        // Done on every call, not only the first, so that the selector follows the current
        // selection. Its callback goes to the overload that takes the index and the code.
        selector->Init(_localizationOptionData, selected,
                       [self = Engine::Ref<GeneralSettingsTabBehaviour>(this)](int index, const std::string& code) {
                           if (auto* tab = self.Get()) tab->OnLanguageChanged(index, code);
                       });
    }
    for (const LocalizationOptionData& option : _localizationOptionData) {
        // Only the option of the selected locale sets the button caption, and the search ends
        // there. If no option matches, for instance because nothing is selected, the caption stays
        // as it was.
        if (option.LangCode != selected || option.LanguageDefinition == nullptr) continue;
        if (_languageButton && _languageButton->Text) _languageButton->Text->SetText(Translate(option.LanguageDefinition->NameLocaKey));
        break;
    }
}

void GeneralSettingsTabBehaviour::OnLanguageChanged(int, const std::string& langCode) {
    // An empty code is no choice: the setting is left alone and the selector stays open.
    if (langCode.empty()) return;
    PresentationContext* context = Context();
    if (context != nullptr && context->Services().Settings != nullptr) context->Services().Settings->SetLanguage(langCode);
    CloseLanguageSelection();
}

void GeneralSettingsTabBehaviour::OnLanguageChanged() { InitLanguage(); }

void GeneralSettingsTabBehaviour::OpenAccountPopup(bool) {
    PresentationContext* context = Context();
    if (context != nullptr && context->Services().NewPopups != nullptr) {
        context->Services().NewPopups->Open(Game::Presentation::Popups::NuvoIdPopupParameters(nullptr));
    }
}

void GeneralSettingsTabBehaviour::OnContactSupport(bool) {
    PresentationContext* context = Context();
    if (context != nullptr && context->Services().Backend != nullptr) {
        PresentationExtensions::OpenSupport(context->Services(), {});
    }
}

void GeneralSettingsTabBehaviour::OnRedeemGift(bool interactable) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    Quarrowe::Common::Backend::BackendFacade* backend = context->Services().Backend;
    // Redeeming needs a linked account, so a player without one, or a game without a backend, is
    // sent to the account popup instead of the browser.
    if (backend == nullptr || !backend->Login().HasNuvoId()) {
        OpenAccountPopup(interactable);
        return;
    }
    // Leaving for the browser must not reload the game.
    if (auto* bus = context->Services().EventAggregator) {
        // Raised before the address is opened, because the game can lose focus as soon as the
        // browser comes up.
        bus->Trigger(Managers::AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLostEvent{});
    }
    Quarrowe::Common::Backend::WebAuthorizedUrlOpener(*backend).OpenWebAuthorizedUrlForRedeemCode(std::nullopt);
}

void GeneralSettingsTabBehaviour::OnDeleteAccount(bool) {
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().NewPopups == nullptr) return;
    // The click deletes nothing by itself; it opens the deletion popup and hands it the
    // application object.
    context->Services().NewPopups->Open(Game::Presentation::AccountDeletionPopupParameters{context->CommonApplication(), std::nullopt});
}

} // namespace Game::Presentation::UI::Popups
