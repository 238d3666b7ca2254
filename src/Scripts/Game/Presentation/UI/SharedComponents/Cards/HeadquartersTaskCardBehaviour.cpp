/*
 * Draws one goal from the model and lets the player collect its level. Init looks up the goal's
 * definition and subscribes once to the goal events, then Refresh rebuilds the whole card from the
 * model's current state, as it does again on each event. Refresh also fills the list of reward
 * views, from which a claim later takes the starting points of its flights. The claim itself
 * changes nothing on the card: it sends a command, and the redraw comes through the event.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/HeadquartersTaskCardBehaviour.h"

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/EraGoal/EraGoalCommands.h"
#include "Scripts/Game/Model/EraGoal/IEraGoalModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::SharedComponents {

namespace EG = Game::Model::EraGoal;
using Game::Model::Identifiers::MaterialId;

namespace {

// Passes a missing context or model on as null, so callers need only one test on the result.
const EG::IEraGoalModel* EraGoals(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<EG::IEraGoalModel>() : nullptr;
}

// A level's rewards; none for a level without a list.
const std::vector<Game::Model::ValueObjects::Item>& Rewards(const ::Definitions::EraGoalLevelDefinition& level) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<Game::Model::ValueObjects::Item> none;
    const auto& items = level.Reward().Items();
    return items ? *items : none;
}

std::string Translate(PresentationContext* context, const std::string& key) {
    return UI::Popup::PopupActions::Translate(context, key);
}

} // namespace

std::shared_ptr<const ::Definitions::EraGoalLevelDefinition> NextEraGoalLevel(
    ::Definitions::GameDefinitions& definitions, const Game::Model::Identifiers::EraGoalId& eraGoalId,
    const EG::EraGoalData* data, std::shared_ptr<const ::Definitions::EraGoalLevelDefinition>* lastCollected) {
    std::shared_ptr<const ::Definitions::EraGoalLevelDefinition> last;
    // Without goal data or a collected level, last stays null and the lookup below asks for level
    // 1.
    if (data != nullptr && data->LastCollectedLevelDefinitionId.HasValue())
        last = definitions.Find<::Definitions::EraGoalLevelDefinition>(data->LastCollectedLevelDefinitionId.Id());
    // Written even when null, so a caller's old value never survives the call.
    if (lastCollected != nullptr) *lastCollected = last;
    // With level 3 collected last this asks for level 4. An id whose definition is not found
    // counts as nothing collected and asks for level 1.
    return ::Definitions::EraGoalLevelDefinitionExtension::GetEraGoalLevelByGoalAndLevel(definitions, eraGoalId,
                                                                                        last ? last->Level + 1 : 1);
}

void HeadquartersTaskCardBehaviour::Init(const Game::Model::Identifiers::EraGoalId& eraGoalId,
                                         Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig* collectSystemConfig) {
    // These fields are set before the shared Init, and that one does not reset them: a card set up
    // here keeps its configured flight even if the plain Init is called on it later.
    _isInnerCollect = true;
    _collectSystemConfig = collectSystemConfig;
    _collectPair = {MaterialId(InnerCollectMaterial), _collectSystemConfig};
    Init(eraGoalId);
}

void HeadquartersTaskCardBehaviour::Init(const Game::Model::Identifiers::EraGoalId& eraGoalId) {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // An unknown goal leaves this null, and Refresh then returns without touching the card.
    _eraGoalDefinition = definitions != nullptr ? definitions->Find<::Definitions::EraGoalDefinition>(eraGoalId.Id()) : nullptr;
    // Init may run again on the same card for another goal, and the flag keeps the handler from
    // being registered twice. Without a context the flag stays false, so a later Init can still
    // subscribe.
    if (!_subscribed && context != nullptr) {
        RegisterEvent<&HeadquartersTaskCardBehaviour::OnEraGoalChanged>();
        _subscribed = true;
    }
    Refresh();
}

void HeadquartersTaskCardBehaviour::OnEraGoalChanged(const EG::EraGoalEvents::EraGoalChangedEvent&) { Refresh(); }

std::shared_ptr<const ::Definitions::EraGoalLevelDefinition> HeadquartersTaskCardBehaviour::ShownLevel() const {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const EG::IEraGoalModel* goals = EraGoals(context);
    if (definitions == nullptr || goals == nullptr || !_eraGoalDefinition) return nullptr;
    std::shared_ptr<const ::Definitions::EraGoalLevelDefinition> last;
    auto level = NextEraGoalLevel(*definitions, _eraGoalDefinition->Id(), goals->GetEraGoal(_eraGoalDefinition->Id()), &last);
    // For a goal of three levels with the third collected, the lookup of level 4 gives null and
    // level 3 stays on show. The result is null only when neither exists or a service is missing.
    return level ? level : last;
}

void HeadquartersTaskCardBehaviour::Refresh() {
    if (!_eraGoalDefinition) return;
    PresentationContext* context = Context();
    const EG::IEraGoalModel* goals = EraGoals(context);
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const EG::EraGoalData* data = goals != nullptr ? goals->GetEraGoal(_eraGoalDefinition->Id()) : nullptr;
    // May be null: the card then gets no reward views and a minimum of 0.
    const auto level = ShownLevel();

    if (auto* difficulty = _difficultyStateManager.Get())
        difficulty->ChangeStateTo(_eraGoalDefinition->CategoryIdRaw == "challenge" ? _stateHard : _stateNormal);
    if (auto* info = _taskInfo.Get()) {
        if (auto* image = info->Image.Get(); image != nullptr && context != nullptr && context->HasAssets())
            context->Assets().LoadSprite(image, _eraGoalDefinition->PreviewSpriteId(), false);
        if (auto* name = info->Text.Get()) name->SetText(Translate(context, _eraGoalDefinition->NameLocaKey));
    }
    if (auto* description = _descriptionText.Get()) description->SetText(Translate(context, _eraGoalDefinition->DescLocaKey));

    // Emptied before the old views are destroyed, so the list holds only views made in this pass.
    _rewardItemComponents.clear();
    if (auto* parent = _rewardsParent.Get()) {
        // Hidden first: destroyed views go only at the end of the frame, and the layout counts active children.
        for (int i = 0; i < parent->ChildCount(); ++i) parent->GetChild(i)->SceneObject()->SetActive(false);
        Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(parent);
        const auto* prototype = _rewardTemplate.Get();
        if (level && prototype != nullptr && definitions != nullptr) {
            for (const auto& reward : Rewards(*level)) {
                if (reward.Id != ::Definitions::ItemCategoryEnum::material) continue;
                const auto material = definitions->Find<::Definitions::MaterialDefinition>(reward.Value);
                // Hidden materials get no view here, though a claim still goes through the level's
                // full reward list.
                if (material == nullptr || material->Hidden) continue;
                auto* view = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(parent));
                view->SceneObject()->SetActive(true);
                // The context needs no null test here, because definitions is only set when there
                // is one.
                if (auto* image = view->Image.Get(); image != nullptr && context->HasAssets())
                    context->Assets().LoadSprite(image, material->PreviewSpriteId(), false);
                if (auto* text = view->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(reward.Amount));
                _rewardItemComponents.emplace_back(view);
            }
        }
    }
    if (auto* layout = _layoutRewards.Get()) layout->LateAlign();

    const std::int32_t progress = data != nullptr ? data->Progress : 0;
    const std::int32_t minimum = level ? level->MinCompletionProgress : 0;
    if (auto* bar = _progressBar.Get()) {
        // Progress 3 of 5 shows as 3 of 5, while 7 of 5 is capped to 5 of 5 and gets the completed
        // text. A missing level gives a minimum of 0, which also takes the second branch.
        if (progress < minimum) {
            bar->SetProgressImmediately(progress, minimum);
        } else {
            bar->SetProgressImmediately(minimum, minimum);
            if (auto* text = bar->Text.Get()) text->SetText(Translate(context, CompletedKey));
        }
    }

    const bool claimable = goals != nullptr && goals->IsEraGoalReadyToClaim(_eraGoalDefinition->Id());
    if (claimable) {
        if (auto* button = _actionButton.Get()) {
            if (auto* text = button->Text.Get()) text->SetText(Translate(context, ClaimKey));
            // Each refresh of a claimable goal comes through here again, so the listener of the
            // previous pass is removed before a new one is set.
            button->RemoveAllListeners();
            // The handler holds a reference instead of the bare pointer and tests it on each tap,
            // since the button may call it when the card is gone.
            const Engine::Ref<HeadquartersTaskCardBehaviour> self(this);
            button->SetOnClickAction([self](bool isEnabled) {
                if (auto* card = self.Get()) card->OnClaimClicked(isEnabled);
            });
        }
    }
    if (auto* states = _cardStateManager.Get()) states->ChangeStateTo(claimable ? _stateClaim : _stateDefault);
}

void HeadquartersTaskCardBehaviour::OnClaimClicked(bool) {
    PresentationContext* context = Context();
    const EG::IEraGoalModel* goals = EraGoals(context);
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (goals == nullptr || definitions == nullptr || !_eraGoalDefinition) return;
    // The level is asked from the model at the time of the tap, not taken from what was last
    // drawn. Without a level to collect, the tap ends here with no flight, command or sound.
    const Game::Model::Identifiers::EraGoalLevelId levelId = goals->GetCurrentEraGoalLevel(_eraGoalDefinition->Id());
    const auto level = !levelId.HasValue() ? nullptr : definitions->Find<::Definitions::EraGoalLevelDefinition>(levelId.Id());
    if (level == nullptr) return;
    Managers::ICollectManager* collect = context->Services().CollectManager;
    // Only the game's own manager knows the collect system's configurations.
    auto* configured = dynamic_cast<Managers::CollectManager*>(collect);
    const auto& rewards = Rewards(*level);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto& reward = rewards[i];
        // Rewards that are not materials get no flight, but they belong to the level, and the
        // command below names the level as a whole.
        if (reward.Id != ::Definitions::ItemCategoryEnum::material || collect == nullptr) continue;
        // Reward i flies from the i-th view; a reward without its view has no source.
        Engine::Transform* source = nullptr;
        if (i < _rewardItemComponents.size()) {
            if (auto* view = _rewardItemComponents[i].Get(); view != nullptr && !view->SubComponents.empty())
                source = view->SubComponents.front().MainHolder.Get();
            else if (view != nullptr)
                source = view->SceneObject()->Transform();
        }
        // Flights start one after another: indices 0, 1 and 2 wait 0, 0.8 and 1.6. The index also
        // counts skipped rewards, so a skipped one leaves a gap.
        const float delay = static_cast<float>(i) * RewardFlightDelay;
        const MaterialId material(reward.Value);
        // The configured flight needs the inner collect set-up, the matching material, a
        // configuration still alive and the game's own manager. If one is lacking, the reward
        // takes the ordinary flight.
        if (_isInnerCollect && material == _collectPair.first && _collectPair.second && configured != nullptr)
            configured->PlayWithConfig(material, source, _collectPair.second.Get(), reward.Amount, delay);
        else
            collect->Play(material, source, nullptr, reward.Amount, delay);
    }
    // Sent after the flights are started: a goal event raised by the command makes Refresh destroy
    // the reward views and empty the list that the flights take their sources from.
    if (auto* commands = context->Services().CommandProcessor)
        commands->Process(EG::EraGoalCollectLevelInput{level->Id()});
    if (context->Services().GamePopups.PlayUISound)
        context->Services().GamePopups.PlayUISound(Game::Model::ValueObjects::UISoundEffects::ui_reward_claim);
}

void HeadquartersTaskCardBehaviour::OnDestroy() {
    // Drops the claim handler from the button, which is a separate object.
    if (auto* button = _actionButton.Get()) button->RemoveAllListeners();
    // Unregisters only what Init registered; a card that was never initialised has nothing to
    // undo.
    if (_subscribed && Context() != nullptr) UnregisterEvent<&HeadquartersTaskCardBehaviour::OnEraGoalChanged>();
    _subscribed = false;
}

} // namespace Game::Presentation::UI::SharedComponents
