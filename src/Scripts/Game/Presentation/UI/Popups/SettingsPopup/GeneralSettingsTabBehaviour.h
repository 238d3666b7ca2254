/*
 * Gathers the widgets of one settings tab as scene references and declares the handlers that
 * answer them. Init and CleanUp are public, so set-up and teardown are driven from outside, while
 * OnEnable and OnDisable override hooks of the base class. The language list is a component of its
 * own, LanguageSelectorBehaviour; its callback carries an index and a locale code, the same
 * arguments as the first OnLanguageChanged overload. The option list and its flag are state of the
 * single instance and are not carried over to a copy.
 */
#pragma once
// The settings' General tab: music and sound toggles, the alerts toggle (which only explains that
// it cannot be changed here), the language list, the player's account block, support, gift codes,
// account deletion, the player id and the version.
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/LanguageSelectorBehaviour.h"

namespace Game::Presentation::UI::Popups {

class GeneralSettingsTabBehaviour final
    : public Engine::Cloneable<GeneralSettingsTabBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // States are named by text, so the compiler cannot catch a name here that no longer matches
    // the one set up in the UI.
    static constexpr const char* _notConnectedState = "NotConnected";
    static constexpr const char* _connectedState = "Connected";
    static constexpr const char* _selectorOpenState = "LanguageSelectorOpen";
    static constexpr const char* _selectorCloseState = "LanguageSelectorClose";
    static constexpr const char* AlertsLocaKey = "GUI289";
    static constexpr float AlertsTextSeconds = 2.0F;

    // Declaring the copy constructor below removes the implicit default constructor, so it has to
    // be asked for explicitly.
    GeneralSettingsTabBehaviour() = default;
    // The option list is built by each instance on its first use.
    GeneralSettingsTabBehaviour(const GeneralSettingsTabBehaviour& other)
        : Cloneable(other), _languageButton(other._languageButton), _musicButton(other._musicButton),
          _soundsButton(other._soundsButton), _alertsButton(other._alertsButton),
          _languageSelectionDarkBg(other._languageSelectionDarkBg),
          _languageSelectorBehaviour(other._languageSelectorBehaviour), _nuvoIDAvatarImage(other._nuvoIDAvatarImage),
          _playerNameText(other._playerNameText), _playerEmailText(other._playerEmailText),
          _gameProgressSavedHolder(other._gameProgressSavedHolder), _nuvoIDButton(other._nuvoIDButton),
          _saveProgressButton(other._saveProgressButton), _nuvoIdsStateManager(other._nuvoIdsStateManager),
          _contactSupportButton(other._contactSupportButton), _redeemGiftButton(other._redeemGiftButton),
          _deleteAccountButton(other._deleteAccountButton), _gameVersionText(other._gameVersionText),
          _playerIDText(other._playerIDText), _languageSelectorStateManager(other._languageSelectorStateManager) {}

    // The references from here to the last state manager also stand in the copy constructor's
    // list. A new one left out there would be default-constructed in a copy, and the compiler
    // would not report an error.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _languageButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibToggleButton> _musicButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibToggleButton> _soundsButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibToggleButton> _alertsButton;
    Engine::Ref<Engine::Button> _languageSelectionDarkBg;
    Engine::Ref<LanguageSelectorBehaviour> _languageSelectorBehaviour;
    Engine::Ref<Engine::Image> _nuvoIDAvatarImage;
    Engine::Ref<Engine::TextComponent> _playerNameText;
    Engine::Ref<Engine::TextComponent> _playerEmailText;
    Engine::Ref<Engine::UIRect> _gameProgressSavedHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _nuvoIDButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _saveProgressButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _nuvoIdsStateManager;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _contactSupportButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _redeemGiftButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _deleteAccountButton;
    Engine::Ref<Engine::TextComponent> _gameVersionText;
    Engine::Ref<Engine::TextComponent> _playerIDText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _languageSelectorStateManager;

    void Init();
    void CleanUp();
    // A language was picked in the list.
    void OnLanguageChanged(int index, const std::string& langCode);
    // The localization service reports new texts.
    void OnLanguageChanged();
    void CloseLanguageSelection();

    // Empty before the first Init.
    const std::vector<LocalizationOptionData>& LocalizationOptions() const noexcept { return _localizationOptionData; }

    // A new reference field needs an entry here as well as in the copy constructor; otherwise a
    // copy keeps the reference it was copied with.
    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "GeneralSettingsTabBehaviour"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitLanguage();
    void RefreshToggles();
    void RefreshNuvoIDPlayer();
    void RefreshPlayerIdAndVersion();
    // The bool in this and the other click handlers fits the click action of the UXLib components,
    // which passes a bool to its listener.
    void OnLanguageButton(bool interactable);
    void OnAlerts(bool isOn);
    void OpenAccountPopup(bool interactable);
    void OnContactSupport(bool interactable);
    void OnRedeemGift(bool interactable);
    void OnDeleteAccount(bool interactable);
    std::string Translate(const std::string& key) const;
    // Takes the manager as an argument, so one helper can serve both state managers of the tab.
    static void ChangeState(const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager>& manager,
                            const char* state);

    // LocalizationOptions() returns a reference to this vector, not a snapshot, so callers must
    // not hold iterators or element references across a rebuild.
    std::vector<LocalizationOptionData> _localizationOptionData;
    // Kept apart from the vector, so a list built with no entries can be told from one not built
    // yet. A copy starts with false and an empty list, which keeps the two in step.
    bool _optionsBuilt = false;
};

} // namespace Game::Presentation::UI::Popups
