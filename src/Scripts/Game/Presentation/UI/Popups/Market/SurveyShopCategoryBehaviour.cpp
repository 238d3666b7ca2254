/*
 * Fills one strip section with survey cards and keeps it in step with survey events. Init empties
 * the items parent, instantiates cards from two templates, and then either takes the section out
 * at once because no card was made, or animates it in and subscribes. From then on each of the
 * three event handlers adds or drops a single card in _surveyCards and realigns the items layout.
 * OnDestroy ends the subscriptions.
 */
#include "Scripts/Game/Presentation/UI/Popups/Market/SurveyShopCategoryBehaviour.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/Survey/ISurveyModel.h"

namespace Game::Presentation::UI::Popups {

// Only the templates are copied here. The card list, the remove callback and the subscription flag
// start at their defaults, so a clone shows nothing until its own Init runs.
SurveyShopCategoryBehaviour::SurveyShopCategoryBehaviour(const SurveyShopCategoryBehaviour& other)
    : Cloneable(other), _demographicSurveyCardTemplate(other._demographicSurveyCardTemplate),
      _gameplaySurveyCardTemplate(other._gameplaySurveyCardTemplate) {}

void SurveyShopCategoryBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    BaseShopCategory::RemapReferences(map);
    map(_demographicSurveyCardTemplate);
    map(_gameplaySurveyCardTemplate);
}

// Throws before it changes anything when there is no context. The layouts, the labels and the
// callback may all be missing; each is tested where it is used.
void SurveyShopCategoryBehaviour::Init(Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* parentLayout, bool useAnimations,
                                       bool isInitPopup, RemoveAction actionRemoveShopCategory) {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    PresentationServices& services = context->Services();
    _parentLayout = parentLayout;
    if (auto* title = _categoryText.Get()) title->SetText(std::string());
    _actionRemoveShopCategory = std::move(actionRemoveShopCategory);
    if (auto* layout = _itemsLayout.Get(); layout != nullptr && parentLayout != nullptr) layout->RegisterParentLayout(parentLayout);
    if (auto* parent = _itemsParent.Get()) {
        // Runs from the last child down, so a child that leaves the parent during the loop does
        // not shift the indexes still to be visited.
        for (int i = parent->ChildCount() - 1; i >= 0; --i) {
            Engine::SceneObject* child = parent->GetChild(i)->SceneObject();
            // Hidden first, so the old child is out of sight even if Destroy takes effect later
            // than this call.
            child->SetActive(false);
            Engine::Object::Destroy(child);
        }
    }

    const auto* models = services.GameModel;
    const auto* player = models != nullptr ? models->GetReadOnly<Game::Model::Player::IPlayerModel>() : nullptr;
    // The setting is read as a number and just the value 1 switches the demographic card on.
    // Without definitions it counts as 0.
    const std::int32_t enabled =
        services.Definitions != nullptr
            ? ::Definitions::DefinitionExtensions::GetSetting(*services.Definitions, "player", EnabledSetting)->Get(0)
            : 0;
    // An answer time on the player means the survey was done, so the card is left out for good on
    // later openings too.
    if (enabled == 1 && player != nullptr && !player->DemographicSurveyAnsweredAt().has_value()) {
        auto* card = Engine::Instantiate(_demographicSurveyCardTemplate, Engine::Ref<Engine::Transform>(_itemsParent.Get()));
        card->SceneObject()->SetActive(true);
        card->Init();
        _surveyCards.emplace_back(card);
    }
    if (const auto* surveys = models != nullptr ? models->GetReadOnly<Game::Model::Survey::ISurveyModel>() : nullptr) {
        for (const auto& survey : surveys->GetActiveSurveys()) AddGameplayCard(survey);
    }
    // With no card the method ends before the subscription below, so OnDestroy has nothing to
    // undo. The owner hears of it through the callback, which gets this section as its argument.
    if (_surveyCards.empty()) {
        SceneObject()->SetActive(false);
        Engine::Object::Destroy(SceneObject());
        if (_actionRemoveShopCategory) _actionRemoveShopCategory(*this);
        return;
    }
    if (auto* timer = _timer.Get()) timer->SceneObject()->SetActive(false);
    ShowAnimations(useAnimations, isInitPopup);
    // Items are aligned before the parent strip, whose own alignment depends on the section inside
    // it.
    if (auto* layout = _itemsLayout.Get()) layout->LateAlign();
    if (parentLayout != nullptr) parentLayout->Align();
    // The flag keeps a second Init from registering the same handlers twice.
    if (!_subscribed) {
        RegisterEvent<&SurveyShopCategoryBehaviour::OnDemographicSurveyComplete>();
        RegisterEvent<&SurveyShopCategoryBehaviour::OnSurveyAdded>();
        RegisterEvent<&SurveyShopCategoryBehaviour::OnSurveyRemoved>();
        _subscribed = true;
    }
}

// Serves both Init and OnSurveyAdded. Cards go to the end of the list, so a demographic card made
// earlier in Init keeps the first place.
void SurveyShopCategoryBehaviour::AddGameplayCard(const Game::Model::Survey::SurveySessionData::SurveyData& survey) {
    auto* card = Engine::Instantiate(_gameplaySurveyCardTemplate, Engine::Ref<Engine::Transform>(_itemsParent.Get()));
    card->SceneObject()->SetActive(true);
    card->Init(survey);
    _surveyCards.emplace_back(card);
}

void SurveyShopCategoryBehaviour::LateAlignCards() {
    if (auto* layout = _itemsLayout.Get()) layout->LateAlign();
}

// The list holds base-class references, so the demographic card is recognised by its runtime type.
// If the section never had one, nothing happens.
void SurveyShopCategoryBehaviour::OnDemographicSurveyComplete(
    const Game::Model::Player::PlayerEvents::PlayerDemographicSurveyCompleteEvent&) {
    const auto found = std::find_if(_surveyCards.begin(), _surveyCards.end(), [](const auto& card) {
        return dynamic_cast<const Cards::DemographicSurveyCardBehaviour*>(card.Get()) != nullptr;
    });
    if (found == _surveyCards.end()) return;
    // The pointer is taken out before erase, which invalidates the iterator.
    Cards::BaseSurveyCardBehaviour* card = found->Get();
    _surveyCards.erase(found);
    // Destroyed at once and not queued, so the card is already gone when the layout is aligned on
    // the next line.
    if (card != nullptr) Engine::Object::DestroyImmediate(card->SceneObject());
    LateAlignCards();
}

void SurveyShopCategoryBehaviour::OnSurveyAdded(const Game::Model::Survey::SurveyEvents::SurveyAddedEvent& evt) {
    AddGameplayCard(evt.Survey);
    LateAlignCards();
}

void SurveyShopCategoryBehaviour::OnSurveyRemoved(const Game::Model::Survey::SurveyEvents::SurveyRemovedEvent& evt) {
    const auto found = std::find_if(_surveyCards.begin(), _surveyCards.end(), [&evt](const auto& card) {
        const auto* gameplay = dynamic_cast<const Cards::GameplaySurveyCardBehaviour*>(card.Get());
        // A demographic card fails the cast and is passed over, so only a gameplay card with the
        // same survey id can match.
        return gameplay != nullptr && gameplay->GetSurveyId() == evt.DefinitionId;
    });
    if (found == _surveyCards.end()) return;
    Cards::BaseSurveyCardBehaviour* card = found->Get();
    _surveyCards.erase(found);
    Engine::Object::DestroyImmediate(card->SceneObject());
    LateAlignCards();
}

// Without animations no event is sent to the graph at all. Otherwise the event depends on whether
// the section appears with the popup's opening or with a change of category.
void SurveyShopCategoryBehaviour::ShowAnimations(bool useAnimations, bool isInitPopup) {
    if (!useAnimations) return;
    if (auto* graph = _graphController.Get())
        graph->SendEvent(isInitPopup ? ShopCategoryBehaviour::ShowOnOpenEvent : ShopCategoryBehaviour::ShowOnCategoryChangeEvent);
}

void SurveyShopCategoryBehaviour::OnDestroy() {
    // A section that removed itself for lack of cards never subscribed and leaves here.
    if (!_subscribed) return;
    UnregisterEvent<&SurveyShopCategoryBehaviour::OnDemographicSurveyComplete>();
    UnregisterEvent<&SurveyShopCategoryBehaviour::OnSurveyAdded>();
    UnregisterEvent<&SurveyShopCategoryBehaviour::OnSurveyRemoved>();
    _subscribed = false;
}

} // namespace Game::Presentation::UI::Popups
