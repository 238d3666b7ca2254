/*
 * Declares a market section that builds its survey cards from two templates and then lives on
 * events. Init creates the cards and reports through the RemoveAction if there are none; after
 * that the private handlers edit the card list until OnDestroy unsubscribes. The visibility, timer
 * and Deinit hooks of the base class are deliberately empty bodies, since no work here hangs on
 * them.
 */
#pragma once
// The first section of the market's "special_offer" tab: the demographic survey while it is
// switched on and unanswered, then one card per active gameplay survey. No title, no timer. It
// follows the survey notices while shown and takes itself out when it starts without a card.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Survey/SurveyEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/BaseShopCategory.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/SurveyCards/SurveyCardBehaviours.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/ShopCategoryBehaviour.h"

namespace Game::Presentation::UI::Popups {

class SurveyShopCategoryBehaviour final : public Engine::Cloneable<SurveyShopCategoryBehaviour, BaseShopCategory> {
public:
    using RemoveAction = std::function<void(BaseShopCategory&)>;
    // Looked up in the "player" settings; Init compares its first value with 1.
    static constexpr const char* EnabledSetting = "demographic_survey_enabled";

    SurveyShopCategoryBehaviour() = default;
    // Takes over the card templates, but no cards, callback or subscription.
    SurveyShopCategoryBehaviour(const SurveyShopCategoryBehaviour& other);

    Engine::Ref<Cards::DemographicSurveyCardBehaviour> _demographicSurveyCardTemplate;
    Engine::Ref<Cards::GameplaySurveyCardBehaviour> _gameplaySurveyCardTemplate;

    // Needs a presentation context and throws without one; parentLayout may be null.
    void Init(Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* parentLayout, bool useAnimations, bool isInitPopup,
              RemoveAction actionRemoveShopCategory);
    // Subscriptions are not dropped here but in OnDestroy.
    void Deinit() override {}
    void OnCategoryVisible() override {}
    void OnCategoryHide() override {}
    const std::vector<Engine::Ref<Cards::BaseSurveyCardBehaviour>>& SurveyCards() const noexcept { return _surveyCards; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "SurveyShopCategoryBehaviour"; }

protected:
    void ShowAnimations(bool useAnimations, bool isInitPopup) override;
    // Init hides the timer object, so there is no text to refresh.
    void RefreshTimer() override {}
    void OnDestroy() override;

private:
    void AddGameplayCard(const Game::Model::Survey::SurveySessionData::SurveyData& survey);
    void OnDemographicSurveyComplete(const Game::Model::Player::PlayerEvents::PlayerDemographicSurveyCompleteEvent& evt);
    void OnSurveyAdded(const Game::Model::Survey::SurveyEvents::SurveyAddedEvent& evt);
    void OnSurveyRemoved(const Game::Model::Survey::SurveyEvents::SurveyRemovedEvent& evt);
    void LateAlignCards();

    // The demographic card, if there is one, comes first; gameplay cards follow in the order they
    // were added.
    std::vector<Engine::Ref<Cards::BaseSurveyCardBehaviour>> _surveyCards;
    Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* _parentLayout = nullptr;
    // Called when Init ends up without a card; an empty function is allowed.
    RemoveAction _actionRemoveShopCategory;
    // True between a successful Init and OnDestroy, so handlers are registered and removed once.
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
