/*
 * Shows the goals of one era on the map and lets the player enter the next era once they are met.
 * Init subscribes to model events; the map-loaded event then brings the era id, from which
 * SetupEraCard builds four goal cards and the button. Each card's setup also stores a completion
 * flag, so RefreshState has to come after the setups. Later events rebuild one card and refresh
 * the whole. When the era changes, LoadEraMap closes the open popups and opens the transition
 * screen.
 */
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapEraCardBehaviour.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/SupplyDepotLevelDefinition.h"
#include "Scripts/Game/Model/CargoAutomation/ICargoAutomationLineModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/EraPass/IEraPassModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/PassengerAutomation/IPassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotModel.h"
#include "Scripts/Game/Model/Trainyard/IUpgradableBuildingModel.h"
#include "Scripts/Game/Model/UnlockKey/UnlockCommandInputs.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/EraScreenTransition/EraScreenTransitionPopupParameters.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using Game::Model::Identifiers::EraId;

// Gives null if the context or the game model is absent, so callers need one null check instead of
// three.
template <class T>
const T* ReadOnly(PresentationContext* context) {
    const auto* model = context != nullptr ? context->Services().GameModel : nullptr;
    return model != nullptr ? model->template GetReadOnly<T>() : nullptr;
}

const Game::Model::Era::IEraModel* Eras(PresentationContext* context) {
    return context != nullptr ? context->Services().EraModel : nullptr;
}

// Null covers a missing context, missing definitions, an empty id and an unknown one alike. The
// shared pointer lets the caller hold on to the row.
std::shared_ptr<const ::Definitions::EraDefinition> EraRow(PresentationContext* context, const EraId& eraId) {
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    return definitions != nullptr && eraId.HasValue() ? definitions->Find<::Definitions::EraDefinition>(eraId.Id())
                                                      : nullptr;
}

} // namespace

// The flag makes repeated calls harmless; without it each event would be handled twice after a
// second Init. Every handler registered here needs its counterpart in CleanUp.
void MapEraCardBehaviour::Init() {
    if (_subscribed) return;
    _subscribed = true;
    RegisterEvent<&MapEraCardBehaviour::OnEraMapLoaded>();
    RegisterEvent<&MapEraCardBehaviour::LoadEraMap>();
    RegisterEvent<&MapEraCardBehaviour::OnEraPassChanged>();
    RegisterEvent<&MapEraCardBehaviour::OnCargoLineChanged>();
    RegisterEvent<&MapEraCardBehaviour::OnPassengerLineChanged>();
}

// Only the event part depends on the flag. Listeners, shines and cards are cleaned on every call,
// so it also works for a card that had no Init.
void MapEraCardBehaviour::CleanUp() {
    if (_subscribed) {
        _subscribed = false;
        UnregisterEvent<&MapEraCardBehaviour::OnEraMapLoaded>();
        UnregisterEvent<&MapEraCardBehaviour::LoadEraMap>();
        UnregisterEvent<&MapEraCardBehaviour::OnEraPassChanged>();
        UnregisterEvent<&MapEraCardBehaviour::OnCargoLineChanged>();
        UnregisterEvent<&MapEraCardBehaviour::OnPassengerLineChanged>();
    }
    if (auto* button = _showHideButton.Get()) button->RemoveAllListeners();
    if (auto* shine = _backgroundShine.Get()) shine->Stop();
    if (auto* shine = _starsShine.Get()) shine->Stop();
    for (auto* card : {_eraPassCard.Get(), _campaignCard.Get(), _passengerLineCard.Get(), _freightLineCard.Get()}) {
        if (card != nullptr) card->CleanUp();
    }
}

std::string MapEraCardBehaviour::CurrentSize() const {
    return _sizeStateManager ? _sizeStateManager->CurrentStateName() : std::string();
}

// Skips a card that is already small, because SetSize would restart its shine effects for no
// change.
void MapEraCardBehaviour::Collapse() {
    if (CurrentSize() != SmallSizeState) SetSize(false);
}

// SetupEraCard leaves the card small even when all goals are met, and this is the separate step
// that opens it. A card already big is left alone, so its shine does not start again.
void MapEraCardBehaviour::ControlEraGoalsAndSetSize() {
    if (IsEraGoalsCompleted() && CurrentSize() == SmallSizeState) SetSize(true);
}

void MapEraCardBehaviour::OnEraMapLoaded(const Game::Model::Era::EraModelEvents::EraMapLoadedEvent& evt) {
    SetupEraCard(evt.EraId);
}

// Can run again for another era. The four goal cards come before RefreshState because they set the
// completion flags it depends on, and the button gets its action before RefreshState decides
// whether it can be pressed.
void MapEraCardBehaviour::SetupEraCard(const EraId& eraId) {
    _eraId = eraId;
    _eraDefinition = EraRow(Context(), eraId);
    if (auto* button = _showHideButton.Get()) {
        // The Ref yields null once the card is gone, so a late click does nothing.
        button->SetOnClickAction([self = Engine::Ref<MapEraCardBehaviour>(this)](bool isEnabled) {
            if (auto* card = self.Get(); card != nullptr && isEnabled) card->ToggleSize();
        });
    }
    SetupEraPassCard();
    SetupCampaignCard();
    SetupFreightLineCard();
    SetupPassengerLineCard();
    SetNextEraButton();
    RefreshState(true);
}

void MapEraCardBehaviour::SetupEraPassCard() {
    PresentationContext* context = Context();
    const auto* eraPass = ReadOnly<Game::Model::EraPass::IEraPassModel>(context);
    const auto [current, max] = eraPass != nullptr ? eraPass->GetTotalProgressBarValues() : std::pair<int, int>{0, 0};
    // Completion is the model's own answer and is not worked out from the progress values. Without
    // the model the goal stays open at 0 of 0.
    _isEraPassCompleted = eraPass != nullptr && eraPass->CanEnterNewEra();
    const EraId era = _eraId.value_or(EraId());
    if (auto* card = _eraPassCard.Get()) {
        card->Init(Actions::Translate(context, "GUI035"), current, max, _isEraPassCompleted, false,
                   [era] {
                       // The context is fetched at the time of the click, and the lambda holds
                       // just the era id, so it keeps no pointer to this card or to the context of
                       // the setup.
                       PresentationContext* now = Context();
                       if (auto* routines = now != nullptr ? now->AutoPopupManager() : nullptr) routines->OpenEraPass(era);
                   },
                   false);
    }
}

void MapEraCardBehaviour::SetupCampaignCard() {
    PresentationContext* context = Context();
    const auto* eras = Eras(context);
    const auto [current, max] =
        eras != nullptr && _eraId.has_value() ? eras->GetMapPointProgressInEra(*_eraId) : std::pair<int, int>{0, 0};
    // An era without map points gives 0 of 0 and counts as completed. No click action is passed
    // for this card.
    _isCampaignCompleted = current >= max;
    if (auto* card = _campaignCard.Get())
        card->Init(Actions::Translate(context, "GUI223"), current, max, _isCampaignCompleted, false, nullptr, false);
}

// Requirements are running totals over the eras, so this returns the previous era's total and this
// one's. With 3 before and 5 now, 4 active lines are shown as 1 of 2, and the goal is met at 5,
// shown as 2 of 2. The first era has no previous id and starts from 0. The member pointer lets
// both line cards share the method.
std::pair<int, int> MapEraCardBehaviour::Requirements(int ::Definitions::EraDefinition::*field) const {
    if (_eraDefinition == nullptr) return {0, 0};
    int base = 0;
    if (_eraDefinition->PreviousEraIdRaw.has_value() && !_eraDefinition->PreviousEraIdRaw->empty()) {
        if (auto previous = EraRow(Context(), EraId(*_eraDefinition->PreviousEraIdRaw))) base = (*previous).*field;
    }
    return {base, (*_eraDefinition).*field};
}

// Open from supply depot level 1; a missing depot or level row counts as closed.
bool MapEraCardBehaviour::CargoAutomationOpen() const {
    const auto* depot = ReadOnly<Game::Model::SupplyDepot::ISupplyDepotModel>(Context());
    const auto level = depot != nullptr ? depot->LevelDefinition() : nullptr;
    return level != nullptr && level->Level > 0;
}

// Asks for more than the cargo check does: besides a station of level 1 or higher, the depot must
// already hold at least one line.
bool MapEraCardBehaviour::PassengerAutomationOpen() const {
    PresentationContext* context = Context();
    const auto* station = context != nullptr ? context->Services().PassengerStationBuilding : nullptr;
    const auto* depot = context != nullptr ? context->Services().PassengerAutomationDepotModel : nullptr;
    return station != nullptr && station->LevelDefinition().Level > 0 && depot != nullptr &&
           !depot->GetData().Lines.empty();
}

void MapEraCardBehaviour::SetupFreightLineCard() {
    PresentationContext* context = Context();
    const auto* lines = ReadOnly<Game::Model::CargoAutomation::ICargoAutomationLineModel>(context);
    const int active = lines != nullptr ? lines->GetActiveLinesCount() : 0;
    const auto [base, required] = Requirements(&::Definitions::EraDefinition::RequiredCargoAutomations);
    // Completion compares the full totals, not the reduced numbers shown on the card. Lines opened
    // in earlier eras therefore count, and a requirement of 0 is met with no lines.
    _isCargoAutomationCompleted = active >= required;
    if (auto* card = _freightLineCard.Get()) {
        card->Init(Actions::Translate(context, "GUI482"), active - base, required - base, _isCargoAutomationCompleted,
                   !CargoAutomationOpen(),
                   [self = Engine::Ref<MapEraCardBehaviour>(this)] {
                       // GoToCargoAutomation tests again whether the feature is open, since that
                       // can have changed after the card was drawn.
                       if (auto* era = self.Get()) era->GoToCargoAutomation();
                   },
                   true);
    }
}

// Works like the freight card, but the line count comes straight from the depot service, and no
// depot means 0 active lines.
void MapEraCardBehaviour::SetupPassengerLineCard() {
    PresentationContext* context = Context();
    const auto* depot = context != nullptr ? context->Services().PassengerAutomationDepotModel : nullptr;
    const int active = depot != nullptr ? depot->GetActiveLinesCount() : 0;
    const auto [base, required] = Requirements(&::Definitions::EraDefinition::RequiredPassengerAutomations);
    _isPassengerAutomationCompleted = active >= required;
    if (auto* card = _passengerLineCard.Get()) {
        card->Init(Actions::Translate(context, "GUI483"), active - base, required - base,
                   _isPassengerAutomationCompleted, !PassengerAutomationOpen(),
                   [self = Engine::Ref<MapEraCardBehaviour>(this)] {
                       if (auto* era = self.Get()) era->GoToPassengerAutomation();
                   },
                   false);
    }
}

// Sets the label and the click action but not whether the button can be pressed; RefreshState does
// that from the goals.
void MapEraCardBehaviour::SetNextEraButton() {
    PresentationContext* context = Context();
    auto* button = _enterButton.Get();
    if (button == nullptr) return;
    const auto* eras = Eras(context);
    const auto next = eras != nullptr && _eraId.has_value() ? eras->GetNextEra(*_eraId) : std::nullopt;
    const auto nextRow = next.has_value() ? EraRow(context, *next) : nullptr;
    // Without a following era just the label changes, as there is no row to take a name or an
    // availability from.
    if (nextRow == nullptr) {
        if (button->Text) button->Text->SetText(Actions::Translate(context, "GUI224"));
        return;
    }
    Engine::Ref<MapEraCardBehaviour> self(this);
    // An era can be defined before it is open to players. The button still names it, but a click
    // then shows a notice instead of sending the unlock command.
    if (nextRow->IsAvailable) {
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* era = self.Get(); era != nullptr && isEnabled) era->GoToNewEra();
        });
    } else {
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* era = self.Get(); era != nullptr && isEnabled) era->EraComingSoon();
        });
    }
    if (button->Text) button->Text->SetText(Actions::Translate(context, nextRow->NameLocaKey) + " " + nextRow->YearLocaKey);
}

// Brings the card in line with the flags the goal setups left behind. With isInit the card ends up
// small even when complete; after a change event it becomes big when complete and small otherwise,
// which overrides a size the player had chosen.
void MapEraCardBehaviour::RefreshState(bool isInit) {
    const bool completed = IsEraGoalsCompleted();
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(completed ? CompleteState : IncompleteState);
    if (completed) {
        // Repeated on every refresh because a change event has just initialised one of the cards
        // anew, and it has to return to the completed look with the others.
        for (auto* card : {_eraPassCard.Get(), _campaignCard.Get(), _passengerLineCard.Get(), _freightLineCard.Get()}) {
            if (card != nullptr) card->SetCompleteEraGoalsState();
        }
    }
    SetSize(completed && !isInit);
    if (auto* button = _enterButton.Get()) button->SetInteractable(completed);
}

// Shine effects belong to a completed card, so while goals remain open just the size state
// changes.
void MapEraCardBehaviour::SetSize(bool big) {
    if (auto* sizes = _sizeStateManager.Get()) sizes->ChangeStateTo(big ? BigSizeState : SmallSizeState);
    if (!IsEraGoalsCompleted()) return;
    auto* feedback = Context() != nullptr ? Context()->VisualFeedbackManager() : nullptr;
    if (auto* shine = _backgroundShine.Get()) {
        // Stopped before the new values are set, since duration and distance depend on the size
        // and a running shine was started with the old ones.
        shine->Stop();
        shine->SetDuration(big ? BigShineSeconds : SmallShineSeconds);
        shine->SetUseLongDistanceAnimation(big);
        if (feedback != nullptr) feedback->PlayShineVertical(shine, true);
    }
    if (auto* stars = _starsShine.Get()) {
        stars->Stop();
        if (feedback != nullptr) feedback->PlayShineObjects(stars, true);
    }
}

// Anything other than the small state goes to small, so a toggle ends in one of the two known
// sizes.
void MapEraCardBehaviour::ToggleSize() { SetSize(CurrentSize() == SmallSizeState); }

void MapEraCardBehaviour::GoToCargoAutomation() {
    PresentationContext* context = Context();
    if (CargoAutomationOpen()) {
        if (auto* routines = context != nullptr ? context->AutoPopupManager() : nullptr) routines->OpenCargoAutomation();
        return;
    }
    // A closed feature answers the click with a hint instead of ignoring it.
    Actions::ShowFloatingText(context, "GUI492", FloatingTextSeconds);
}

void MapEraCardBehaviour::GoToPassengerAutomation() {
    PresentationContext* context = Context();
    if (PassengerAutomationOpen()) {
        if (auto* routines = context != nullptr ? context->AutoPopupManager() : nullptr)
            routines->OpenPassengerAutomation();
        return;
    }
    Actions::ShowFloatingText(context, "GUI493", FloatingTextSeconds);
}

// Only submits the command. The transition screen is left to LoadEraMap, which reacts to the era
// change event and not to this click.
void MapEraCardBehaviour::GoToNewEra() {
    Actions::Process(Context(), Game::Model::UnlockKey::EraUnlockNextInput{});
}

void MapEraCardBehaviour::EraComingSoon() {
    PresentationContext* context = Context();
    if (context != nullptr && context->Services().Notifications != nullptr)
        context->Services().Notifications->ShowFloatingTextHere(Actions::Translate(context, "GUI289"), FloatingTextSeconds);
}

// Despite its name this handles the era change: it opens the transition popup from the old era to
// the next. _eraId is still the era this card was set up for, so the one after it is the era being
// entered.
void MapEraCardBehaviour::LoadEraMap(const Game::Model::Era::EraModelEvents::EraChangedEvent& evt) {
    PresentationContext* context = Context();
    const auto* eras = Eras(context);
    if (!_eraId.has_value() || eras == nullptr) return;
    const auto next = eras->GetNextEra(*_eraId);
    const auto nextRow = next.has_value() ? EraRow(context, *next) : nullptr;
    // The row is copied to a local, and next was read above, because CloseAll may tear down the
    // popup this card sits in. The code after CloseAll uses locals and the event, not members.
    const auto currentRow = _eraDefinition;
    Actions::CloseAll();
    auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    if (popups == nullptr) return;
    // A missing row turns into empty texts and a missing next era into a default id, so the
    // transition still opens.
    popups->Open(EraScreenTransitionPopupParameters{
        evt.FromEraYearId.HasValue() ? evt.FromEraYearId.ToString() : std::string(),
        nextRow != nullptr ? nextRow->YearLocaKey : std::string(),
        currentRow != nullptr ? Actions::Translate(context, currentRow->NameLocaKey) : std::string(),
        nextRow != nullptr ? Actions::Translate(context, nextRow->NameLocaKey) : std::string(),
        next.value_or(EraId())});
}

// Changes that arrive before an era is known are ignored, as there is nothing to draw yet. Only
// the era pass card is rebuilt; the other three flags keep their values, and RefreshState judges
// all the goals together.
void MapEraCardBehaviour::OnEraPassChanged(const Game::Model::EraPass::EraPassEvents::EraPassChangedEvent&) {
    if (!_eraId.has_value()) return;
    SetupEraPassCard();
    RefreshState(false);
}

// Any line change can move the active count past the requirement in either direction, so the
// card's flag is worked out again before the refresh.
void MapEraCardBehaviour::OnCargoLineChanged(
    const Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineChangedEvent&) {
    if (!_eraId.has_value()) return;
    SetupFreightLineCard();
    RefreshState(false);
}

// The passenger counterpart. Its setup also asks again whether passenger automation is open, so a
// first line added to the depot can unlock the card here.
void MapEraCardBehaviour::OnPassengerLineChanged(
    const Game::Model::PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineChangedEvent&) {
    if (!_eraId.has_value()) return;
    SetupPassengerLineCard();
    RefreshState(false);
}

} // namespace Game::Presentation::UI::Popups
