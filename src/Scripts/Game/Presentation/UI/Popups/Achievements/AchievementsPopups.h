/*
 * Declares two popups that fill a vertical list with task cards copied from a template: one splits
 * its goals over three tabs, the other adds a rank text and a progress bar above them. Both follow
 * the same scheme: references are set on a template, the copy constructor carries them to the
 * clone, and RemapReferences passes each one to the reference map. State of an open popup, such as
 * the chosen tab or the event subscription, is left out of the copy. A new widget reference
 * therefore has to be added in three places: the field, the copy constructor and RemapReferences.
 */
#pragma once
// The headquarters' goal lists. "achievements": the era goals of one category, chosen with the
// city, fleet and home base tabs. "challenges": the challenge goals under a ribbon with the
// company's rank and its progress to the next company level; the ribbon follows the company value
// points once their flight has landed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemConfig.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Achievements/AchievementsPopupParameters.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/HeadquartersTaskCardBehaviour.h"

namespace Game::Presentation::UI::Popups {

// The era goal category of each tab, and the tab's icon.
struct AchievementsTab {
    AchievementsPopupTabTypeEnum Tab;
    // Views into text owned elsewhere. The table below uses string literals, which live as long as
    // the program; a row built from a temporary string would dangle.
    std::string_view CategoryId;
    std::string_view IconSpriteId;
};
// One row for each tab, so a tab leads to both its goals and its picture: FLEET gives the category
// "train_fleet" and the icon "hq_fleet_icon".
inline constexpr AchievementsTab AchievementsTabs[] = {
    {AchievementsPopupTabTypeEnum::CITY, "city_growth", "hq_city_icon"},
    {AchievementsPopupTabTypeEnum::FLEET, "train_fleet", "hq_fleet_icon"},
    {AchievementsPopupTabTypeEnum::HOMEBASE, "train_yard", "hq_home_icon"},
};
// Kept out of the tab table, so no tab leads to this category.
inline constexpr std::string_view ChallengeCategoryId = "challenge";

namespace AchievementsAnimation {
inline constexpr const char* ShowCards = "OnShowCards";
inline constexpr const char* ShowCardsWhenChangeCategory = "OnShowCardsWhenChangeCategory";
} // namespace AchievementsAnimation

class AchievementsPopupBehaviour final
    : public Engine::Cloneable<AchievementsPopupBehaviour, UI::Popup::CVPopup<AchievementsPopupParameters>> {
    using Base = UI::Popup::CVPopup<AchievementsPopupParameters>;

public:
    AchievementsPopupBehaviour() = default;
    // Copies the template's references but neither _tabButtonsUIManager nor _selectedTab: a clone
    // starts without a tab manager and on CITY, whatever the source had selected. A reference
    // missing from this list would be empty in the clone.
    AchievementsPopupBehaviour(const AchievementsPopupBehaviour& other)
        : Cloneable(other), _infoButton(other._infoButton), _backButton(other._backButton),
          _closeButton(other._closeButton), _tabButtonsLayout(other._tabButtonsLayout),
          _cityTabButton(other._cityTabButton), _fleetTabButton(other._fleetTabButton),
          _homebaseTabButton(other._homebaseTabButton), _headquartersTaskCardTemplate(other._headquartersTaskCardTemplate),
          _taskCardsContent(other._taskCardsContent), _taskCardsLayout(other._taskCardsLayout),
          _functionalityAnimations(other._functionalityAnimations) {}

    // Set on the template.
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _backButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _closeButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _tabButtonsLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton> _cityTabButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton> _fleetTabButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton> _homebaseTabButton;
    Engine::Ref<SharedComponents::HeadquartersTaskCardBehaviour> _headquartersTaskCardTemplate;
    Engine::Ref<Engine::Transform> _taskCardsContent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _taskCardsLayout;
    Quarrowe::Common::UxLibrary::UXLibAnimations _functionalityAnimations;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(AchievementsPopupParameters::PopupId); }
    // CITY until something else is selected, because of the field's initial value.
    AchievementsPopupTabTypeEnum SelectedTab() const noexcept { return _selectedTab; }
    void OnTabClicked(AchievementsPopupTabTypeEnum tab, Quarrowe::Common::UxLibrary::UXLibTabButton& button);

    // Right after copying, the references are still the ones of the source. Passing each through
    // the map lets them be exchanged for the clone's own widgets; one left out would keep pointing
    // at the source's widget. The base goes first with the references it holds itself.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_infoButton);
        map(_backButton);
        map(_closeButton);
        map(_tabButtonsLayout);
        map(_cityTabButton);
        map(_fleetTabButton);
        map(_homebaseTabButton);
        map(_headquartersTaskCardTemplate);
        map(_taskCardsContent);
        map(_taskCardsLayout);
        // The animations are a value, not a reference, so the reference inside them is mapped.
        map(_functionalityAnimations.GraphController);
    }
    std::string TypeName() const override { return "AchievementsPopupBehaviour"; }

protected:
    void Awake() override;
    void Init() override;
    void OnClosed() override;

private:
    void RefreshCards(AchievementsPopupTabTypeEnum tab, bool isOpening);

    // Starts null, also in a clone, and has to be created before use.
    std::shared_ptr<Quarrowe::Common::UxLibrary::UXLibTabButtonsManager<AchievementsPopupTabTypeEnum>> _tabButtonsUIManager;
    AchievementsPopupTabTypeEnum _selectedTab = AchievementsPopupTabTypeEnum::CITY;
};

class ChallengesPopupBehaviour final
    : public Engine::Cloneable<ChallengesPopupBehaviour, UI::Popup::CVPopup<ChallengesPopupParameters>> {
    using Base = UI::Popup::CVPopup<ChallengesPopupParameters>;

public:
    static constexpr const char* CompanyValuePointMaterial = "bonus_company_value_point";

    ChallengesPopupBehaviour() = default;
    // Leaves out _callbackOnClose and _subscribed. A clone has made no subscription of its own, so
    // copying a true flag would claim one that does not exist.
    ChallengesPopupBehaviour(const ChallengesPopupBehaviour& other)
        : Cloneable(other), _infoButton(other._infoButton), _backButton(other._backButton),
          _closeButton(other._closeButton), _headquartersTaskCardTemplate(other._headquartersTaskCardTemplate),
          _taskCardsContent(other._taskCardsContent), _taskCardsLayout(other._taskCardsLayout),
          _ribbonHeaderText(other._ribbonHeaderText), _ribbonHeaderProgressBar(other._ribbonHeaderProgressBar),
          _functionalityAnimations(other._functionalityAnimations), _collectSystemConfig(other._collectSystemConfig) {}

    // Set on the template.
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _backButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _closeButton;
    Engine::Ref<SharedComponents::HeadquartersTaskCardBehaviour> _headquartersTaskCardTemplate;
    Engine::Ref<Engine::Transform> _taskCardsContent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _taskCardsLayout;
    Engine::Ref<Engine::TextComponent> _ribbonHeaderText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _ribbonHeaderProgressBar;
    Quarrowe::Common::UxLibrary::UXLibAnimations _functionalityAnimations;
    // Copied and mapped like the widgets, so it has to be set on the template too.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig> _collectSystemConfig;
    // Kept for the caller; the popup does not run it.
    std::function<void()> _callbackOnClose;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(ChallengesPopupParameters::PopupId); }

    // Has to list the same references as the copy constructor, including the two of the ribbon and
    // the collect configuration.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_infoButton);
        map(_backButton);
        map(_closeButton);
        map(_headquartersTaskCardTemplate);
        map(_taskCardsContent);
        map(_taskCardsLayout);
        map(_ribbonHeaderText);
        map(_ribbonHeaderProgressBar);
        map(_functionalityAnimations.GraphController);
        map(_collectSystemConfig);
    }
    std::string TypeName() const override { return "ChallengesPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void RefreshCompanyRank();
    void RefreshCards();
    // Takes the event by const reference, so whatever is needed after the call has to be copied
    // out of it.
    void OnCollectComplete(const Game::Model::CollectSystemEvents::CollectCompleteEvent& evt);
    // False in each new popup and each clone; it belongs to one instance and its own subscription.
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
