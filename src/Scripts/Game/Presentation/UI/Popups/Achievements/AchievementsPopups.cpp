/*
 * Fills two popups with task cards for the player's era goals, both through FillCards, which
 * clears the card list and rebuilds it for one category. The achievements popup takes the category
 * from the selected tab and rebuilds on a tab click; the challenges popup has one fixed category
 * and adds a company rank header, which collect events refresh while it is open. After a fill the
 * layout is aligned and an animation played. What Init registers, OnClosed takes back: the tab
 * buttons in one, the event handler and button listeners in the other.
 */
#include "Scripts/Game/Presentation/UI/Popups/Achievements/AchievementsPopups.h"

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Company/Definitions/CompanyDefinitions.h"
#include "Scripts/Game/Model/Company/ICompanyModel.h"
#include "Scripts/Game/Model/EraGoal/IEraGoalModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Card = SharedComponents::HeadquartersTaskCardBehaviour;
using CollectCompleteEvent = Game::Model::CollectSystemEvents::CollectCompleteEvent;

// Removes the cards and creates one per era goal of the player in the category, in the model's
// order; each is handed to bind.
template <class Bind>
void FillCards(PresentationContext* context, Engine::Transform* content, const Card* prototype,
               std::string_view categoryId, Bind bind) {
    if (content == nullptr) return;
    // Hidden first: destroyed cards go only at the end of the frame, and the layout counts active children.
    for (int i = 0; i < content->ChildCount(); ++i) content->GetChild(i)->SceneObject()->SetActive(false);
    Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(content);
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* goals = models != nullptr ? models->GetReadOnly<Game::Model::EraGoal::IEraGoalModel>() : nullptr;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // Checked only after the old cards are gone, so missing data leaves the list empty and not out
    // of date.
    if (goals == nullptr || definitions == nullptr || prototype == nullptr) return;
    for (const auto& goal : goals->GetData().EraGoals) {
        // A goal gets no card if it has no id, its definition is not found, or it belongs to
        // another category.
        if (!goal.DefinitionId.HasValue()) continue;
        const auto definition = definitions->Find<::Definitions::EraGoalDefinition>(goal.DefinitionId.Id());
        if (definition == nullptr || definition->CategoryIdRaw != categoryId) continue;
        auto* card = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(content));
        // Made active whatever the template's own state, and before bind fills it in.
        card->SceneObject()->SetActive(true);
        bind(*card, goal.DefinitionId);
    }
}

std::string_view CategoryOf(AchievementsPopupTabTypeEnum tab) {
    for (const AchievementsTab& entry : AchievementsTabs) {
        if (entry.Tab == tab) return entry.CategoryId;
    }
    // A tab without an entry in the table falls back to the first entry's category.
    return AchievementsTabs[0].CategoryId;
}

} // namespace

void AchievementsPopupBehaviour::Awake() {
    Base::Awake();
    const Engine::Ref<AchievementsPopupBehaviour> self(this);
    const auto close = [self](bool) {
        if (auto* popup = self.Get()) popup->CloseSelf();
    };
    if (auto* back = _backButton.Get()) {
        back->SetOnClickAction(close);
        back->SceneObject()->SetActive(false);
    }
    if (auto* closeButton = _closeButton.Get()) closeButton->SetOnClickAction(close);
    // Made once, when the popup wakes; Init registers the buttons anew for each opening.
    _tabButtonsUIManager =
        std::make_shared<Quarrowe::Common::UxLibrary::UXLibTabButtonsManager<AchievementsPopupTabTypeEnum>>();
    _tabButtonsUIManager->OnClickTabAction = [self](const AchievementsPopupTabTypeEnum& tab,
                                                    Quarrowe::Common::UxLibrary::UXLibTabButton& button) {
        if (auto* popup = self.Get()) popup->OnTabClicked(tab, button);
    };
}

void AchievementsPopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    if (_tabButtonsUIManager) {
        _tabButtonsUIManager->CleanUp();
        // Must keep the order of AchievementsTabs: the index joins button i to the tab and icon of
        // row i. The loop runs over the table's length, so this array needs an entry for each row.
        const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton> tabs[] = {_cityTabButton, _fleetTabButton,
                                                                               _homebaseTabButton};
        for (std::size_t i = 0; i < std::size(AchievementsTabs); ++i) {
            auto* tab = tabs[i].Get();
            // A missing button costs only its own tab.
            if (tab == nullptr) continue;
            _tabButtonsUIManager->RegisterTabButton(AchievementsTabs[i].Tab, *tab);
            if (auto* icon = tab->Image.Get(); icon != nullptr && context != nullptr && context->HasAssets())
                context->Assets().LoadSprite(icon, std::string(AchievementsTabs[i].IconSpriteId), false);
        }
        _tabButtonsUIManager->SetTab(Parameters().AchievementsPopupTabType);
    }
    // The cards are filled by this direct call, whether or not the tab manager exists; true picks
    // the opening animation, where a tab click passes false.
    RefreshCards(Parameters().AchievementsPopupTabType, true);
}

void AchievementsPopupBehaviour::OnTabClicked(AchievementsPopupTabTypeEnum tab,
                                              Quarrowe::Common::UxLibrary::UXLibTabButton&) {
    RefreshCards(tab, false);
}

void AchievementsPopupBehaviour::RefreshCards(AchievementsPopupTabTypeEnum tab, bool isOpening) {
    _selectedTab = tab;
    FillCards(Base::Context(), _taskCardsContent.Get(), _headquartersTaskCardTemplate.Get(), CategoryOf(tab),
              [](Card& card, const Game::Model::Identifiers::EraGoalId& id) { card.Init(id); });
    // Comes after the fill so that the new cards are the ones laid out.
    if (auto* layout = _taskCardsLayout.Get()) layout->LateAlign();
    _functionalityAnimations.Play(isOpening ? AchievementsAnimation::ShowCards
                                            : AchievementsAnimation::ShowCardsWhenChangeCategory,
                                  true);
}

void AchievementsPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (_tabButtonsUIManager) _tabButtonsUIManager->CleanUp();
}

void ChallengesPopupBehaviour::Init() {
    if (auto* back = _backButton.Get()) back->SceneObject()->SetActive(false);
    if (auto* closeButton = _closeButton.Get()) {
        const Engine::Ref<ChallengesPopupBehaviour> self(this);
        closeButton->SetOnClickAction([self](bool) {
            if (auto* popup = self.Get()) popup->CloseSelf();
        });
    }
    // Keeps a second Init without a close in between from registering the handler twice.
    if (!_subscribed) {
        RegisterEvent<CollectCompleteEvent>(Quarrowe::Common::MakeHandler<&ChallengesPopupBehaviour::OnCollectComplete>(this));
        _subscribed = true;
    }
    RefreshCompanyRank();
    RefreshCards();
}

void ChallengesPopupBehaviour::RefreshCards() {
    // May be null, and is then passed on to the cards as null.
    auto* config = _collectSystemConfig.Get();
    FillCards(Base::Context(), _taskCardsContent.Get(), _headquartersTaskCardTemplate.Get(), ChallengeCategoryId,
              [config](Card& card, const Game::Model::Identifiers::EraGoalId& id) { card.Init(id, config); });
    if (auto* layout = _taskCardsLayout.Get()) layout->LateAlign();
    _functionalityAnimations.Play(AchievementsAnimation::ShowCards, true);
}

// Needs the company model and the definitions; if either is missing, or the current level has no
// definition, the header and the bar stay as they were.
void ChallengesPopupBehaviour::RefreshCompanyRank() {
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* company = models != nullptr ? models->GetReadOnly<Game::Model::Company::ICompanyModel>() : nullptr;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (company == nullptr || definitions == nullptr) return;
    const std::int32_t value = company->GetData().TotalCompanyValue;
    const auto current = definitions->Find<::Definitions::CompanyLevelDefinition>(company->GetData().Level);
    if (current == nullptr) return;
    const auto next = ::Definitions::CompanyLevelExtension::GetNextCompanyLevelDefinition(*definitions, current->MinCompanyValue);
    if (auto* header = _ribbonHeaderText.Get()) header->SetText(UI::Popup::PopupActions::Translate(context, current->NameLocaKey));
    auto* bar = _ribbonHeaderProgressBar.Get();
    if (bar == nullptr) return;
    // No next level means there is no range to measure, so the bar is shown full as 1 of 1, with
    // the value alone as its text.
    if (next == nullptr) {
        bar->SetProgressImmediately(1, 1, false);
        if (auto* text = bar->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(value));
        return;
    }
    // The bar counts within the level while the text shows full values: for a level from 1000 to
    // 3000 and a value of 1500, the bar stands at 500 of 2000 and the text reads 1500 / 3000.
    bar->SetProgress(value - current->MinCompanyValue, next->MinCompanyValue - current->MinCompanyValue, false);
    if (auto* text = bar->Text.Get()) text->SetText(std::to_string(value) + " / " + std::to_string(next->MinCompanyValue));
}

// Only the company value material refreshes the header; the cards are left as they are.
void ChallengesPopupBehaviour::OnCollectComplete(const CollectCompleteEvent& evt) {
    if (evt.MaterialId.HasValue() && evt.MaterialId.Id() == CompanyValuePointMaterial) RefreshCompanyRank();
}

void ChallengesPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (_subscribed) {
        // Built from the same method and object as in Init, so that it names the handler
        // registered there. Clearing the flag lets the next Init subscribe again.
        UnregisterEvent<CollectCompleteEvent>(Quarrowe::Common::MakeHandler<&ChallengesPopupBehaviour::OnCollectComplete>(this));
        _subscribed = false;
    }
    if (auto* back = _backButton.Get()) back->RemoveAllListeners();
    // Init sets the close action again at the next opening.
    if (auto* closeButton = _closeButton.Get()) closeButton->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
