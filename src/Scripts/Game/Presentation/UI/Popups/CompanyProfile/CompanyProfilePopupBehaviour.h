/*
 * Declares a popup whose state is mostly derived: it stores the player model pointer and the two
 * cooldowns, and reads names, levels and change times from the models whenever it refreshes. Init
 * fills the stored part and then calls the public set-up and refresh methods, which the event
 * handlers call again later. The widget references come from the template and are carried into a
 * clone by the copy constructor and RemapReferences.
 */
#pragma once
// The player's company ("company_profile"): its name, its company level with the progress towards
// the next level, and the two edit buttons that open the name popup and the logo editor. Each edit
// has a cooldown (settings "player"/"hq_logo_change_cooldown" and "name_change_cooldown", seconds;
// missing or unreadable counts as 0); while it runs the button is disabled and counts the
// remaining time down once a second against the server time.
#include <string>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/Company/CompanyEvents.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyProfile/CompanyProfilePopupParameters.h"
#include "System/TimeSpan.h"

namespace Game::Model::Player {
// A forward declaration is enough here, as the class only holds a pointer to the model and returns
// a reference; the source file includes the full type.
class IPlayerModel;
}

namespace Game::Presentation::UI::Popups {

// One object may be opened and closed several times, so Init has to cope with registrations and
// values left from an earlier opening.
class CompanyProfilePopupBehaviour final
    : public Engine::Cloneable<CompanyProfilePopupBehaviour, UI::Popup::CVPopup<CompanyProfilePopupParameters>> {
    using Base = UI::Popup::CVPopup<CompanyProfilePopupParameters>;

public:
    // Module and keys under which ReadCooldown looks up the two waiting times; they must match the
    // rows in the settings definitions.
    static constexpr const char* SettingsModule = "player";
    static constexpr const char* LogoCooldownSetting = "hq_logo_change_cooldown";
    static constexpr const char* NameCooldownSetting = "name_change_cooldown";

    CompanyProfilePopupBehaviour() = default;
    // Copies the template's references only. The player model pointer and the cooldowns keep their
    // defaults in the clone until its own Init runs.
    CompanyProfilePopupBehaviour(const CompanyProfilePopupBehaviour& other)
        : Cloneable(other), _editLogoButton(other._editLogoButton), _editCompanyNameButton(other._editCompanyNameButton),
          _companyName(other._companyName), _companyRank(other._companyRank), _rankNameText(other._rankNameText),
          _trophyHolder(other._trophyHolder), _trophyItemTemplate(other._trophyItemTemplate),
          _progressBar(other._progressBar), _backButton(other._backButton), _closeButton(other._closeButton) {}

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _editLogoButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _editCompanyNameButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _companyName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _companyRank;
    Engine::Ref<Engine::TextComponent> _rankNameText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _trophyHolder;
    Engine::Ref<Engine::SceneObject> _trophyItemTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _backButton;
    Engine::Ref<Engine::Button> _closeButton;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(CompanyProfilePopupParameters::PopupId); }

    // The set-up methods start the matching update method on a schedule when the cooldown is still
    // running, and the update calls the set-up again at the end. A change to the ready condition
    // in one must be made in the other.
    void SetUpEditLogoButton();
    void UpdateEditLogoButton();
    void SetUpEditNameButton();
    void UpdateEditNameButton();
    void OnEditLogoClicked(bool interactable);
    void OnEditNameClicked(bool interactable);
    void SetCompanyName();
    void RefreshCompanyRank();
    void SetCompanyTrophies();

    void OnPlayerNameChanged(const Game::Model::Player::PlayerEvents::PlayerNameChangedEvent& eventData);
    void OnCompanyLogoChanged(const Game::Model::Player::PlayerEvents::PlayerCompanyLogoChangedEvent& eventData);
    void OnCompanyPointsChanged(const Game::Model::Company::CompanyEvents::CompanyPointsChangedEvent& eventData);

    // Hold the values read by the latest Init, so a setting changed while the popup is open is not
    // seen until it is opened again.
    System::TimeSpan LogoEditCooldown() const noexcept { return _logoEditCooldown; }
    System::TimeSpan NameEditCooldown() const noexcept { return _nameEditCooldown; }

    // Covers the same ten references as the copy constructor. A new template reference has to be
    // added in both places, or a clone would lose it or keep it unmapped.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_editLogoButton);
        map(_editCompanyNameButton);
        map(_companyName);
        map(_companyRank);
        map(_rankNameText);
        map(_trophyHolder);
        map(_trophyItemTemplate);
        map(_progressBar);
        map(_backButton);
        map(_closeButton);
    }
    std::string TypeName() const override { return "CompanyProfilePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    const PresentationServices* GameServices() const;
    // Throws when no player model can be found, so callers use the result without a check.
    const Game::Model::Player::IPlayerModel& Player() const;
    System::DateTime ServerNow() const;
    System::TimeSpan ReadCooldown(const char* key) const;
    std::string Translate(const std::string& key) const;
    void UnregisterHandlers();

    // Not owned; null until Init, and kept after closing.
    const Game::Model::Player::IPlayerModel* _playerModel = nullptr;
    // Zero means no waiting time, which is also what an unreadable setting yields.
    System::TimeSpan _logoEditCooldown;
    System::TimeSpan _nameEditCooldown;
};

} // namespace Game::Presentation::UI::Popups
