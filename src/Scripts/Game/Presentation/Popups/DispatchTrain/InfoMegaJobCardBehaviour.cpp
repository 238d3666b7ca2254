/*
 * Fills and animates the mega-job card and the small locomotive cards nested in it. Init stores
 * the record and the owner's callbacks, rebuilds one small card per slot and starts the repeating
 * UpdateState, which derives the phase from the server clock and the facts read about the train. A
 * tap reaches OnFoldClick: a selected card folds itself, while an unselected one only reports to
 * its owner, and Select is what leads on to Unfold. Unfold and FoldIn resize the holder of the
 * small cards and the surrounding category together, and call back so that the owner can prepare
 * and realign. Tweens and their completions hold a Ref and check it before use, since the card or
 * rect may go away meanwhile. DeInit takes back the listeners and the timer.
 */
#include "Scripts/Game/Presentation/Popups/DispatchTrain/InfoMegaJobCardBehaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/Logger.h"
#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/MegaJob/MegaJobCommands.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/IDispatchTrainPopup.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompleteNavigation.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobCardOperations.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"
#include "Scripts/Utils/TextExtensions.h"

namespace Game::Presentation::Popups {

using ::Utils::TextExtensions;

namespace Ids = Game::Model::Identifiers;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using ButtonListener = System::Delegate<void()>;

namespace {

// Does nothing without an image, a context or loaded assets, so callers can pass an unset template
// reference straight in.
void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& spriteId) {
    if (image != nullptr && context != nullptr && context->HasAssets()) context->Assets().LoadSprite(image, spriteId, false);
}

} // namespace

// ---- locomotive card

InfoMegaJobTrainCardBehaviour::InfoMegaJobTrainCardBehaviour(const InfoMegaJobTrainCardBehaviour& other)
    : Cloneable(other), _trainImage(other._trainImage), _trainName(other._trainName), _power(other._power),
      _eraBadge(other._eraBadge), _eventImage(other._eventImage) {}

// Covers the same references that the copy constructor takes over; a new template reference has to
// be added in both places, or a copy would lose it or keep pointing at the template's object.
void InfoMegaJobTrainCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_trainImage);
    map(_trainName);
    map(_power);
    map(_eraBadge);
    map(_eventImage);
}

// Resolves the slot's reference text to a definition first, and everything else hangs on that. The
// definition can exist while the session data does not: the card then still gets its picture, name
// and badge, but the load text stays untouched.
void InfoMegaJobTrainCardBehaviour::Init(const std::string& locomotiveReference, const Ids::WagonCategoryId& wagonCategoryId,
                                         const Ids::JobId& jobId, IDispatchTrainPopup* dispatchTrainPopup) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    const PresentationServices& services = context->Services();
    const auto& locomotives = Require(services.LocomotiveModel);
    _locomotiveDefinition = locomotives.GetLocomotiveDefinitionByReference(locomotiveReference);
    // An empty slot, or a locomotive the player no longer has, shows nothing.
    if (_locomotiveDefinition == nullptr) return;
    const auto* data = locomotives.GetLocomotiveDataByLocomotiveId(_locomotiveDefinition->Id());

    LoadSprite(context, _trainImage.Get(), _locomotiveDefinition->PreviewSpriteId());
    RenderName();

    // The load is worked out in three steps: the boosted power, the wagon capacity for that power
    // with the planned advanced wagons, and the cap by the job's amount.
    if (data != nullptr && services.GameModel != nullptr && services.WagonDepotModel != nullptr) {
        const auto& depot = *services.WagonDepotModel;
        const std::int32_t power = Game::Model::Locomotive::BoostedStats::GetStatPower(*services.GameModel, *data);
        // Without a hosting popup no advanced wagons are counted.
        const std::int32_t advanced =
            dispatchTrainPopup != nullptr ? dispatchTrainPopup->GetAdvancedWagonsCount(data->Reference) : 0;
        // The planned advanced wagons are limited to the power before the depot is asked for them:
        // with power 12 and a plan of 20, it is asked for 12.
        std::int32_t capacity = depot.GetWagonCapacityForLocomotive(
            power, depot.GetAdvancedWagons(std::min(power, advanced), wagonCategoryId, true), wagonCategoryId);
        // The load shown is no larger than the job's current amount, provided that amount is at
        // least 1. A capacity of 80 with an amount of 30 shows 30; with an amount of 0, or with no
        // such job, it stays 80.
        if (const auto* job = services.JobModel != nullptr ? services.JobModel->GetJobData(jobId) : nullptr;
            job != nullptr && job->MaterialProgress.CurrentAmount >= 1)
            capacity = std::min(capacity, job->MaterialProgress.CurrentAmount);
        TextExtensions::SetText(_power.Get(), ::Utils::NumberExtensions::ToCV3Format(capacity));
    }

    // A locomotive that belongs to an event run shows the event's badge in place of its era. Both
    // lookups must succeed, so without an event model the era badge is used.
    const auto run = services.Definitions != nullptr
                         ? Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocomotiveId(
                               *services.Definitions, _locomotiveDefinition->Id())
                         : nullptr;
    const auto* events =
        services.GameModel != nullptr ? services.GameModel->GetReadOnly<Game::Model::Event::IEventModel>() : nullptr;
    if (run != nullptr && events != nullptr) {
        if (auto* image = _eventImage.Get()) {
            // Each branch sets both badges, one on and the other off, so a repeated Init with
            // another locomotive leaves no old badge showing.
            image->SceneObject()->SetActive(true);
            LoadSprite(context, image, events->GetEventBadgeSprite(run->Id()));
        }
        if (auto* badge = _eraBadge.Get()) badge->SceneObject()->SetActive(false);
    } else {
        if (auto* badge = _eraBadge.Get()) {
            badge->SceneObject()->SetActive(true);
            badge->SetBadge(_locomotiveDefinition->EraId());
        }
        if (auto* image = _eventImage.Get()) image->SceneObject()->SetActive(false);
    }

    // A repeated Init must not register the handler a second time. A card that returned early for
    // want of a definition never gets here, and OnDestroy then has nothing to unregister.
    if (!_subscribed) {
        RegisterEvent<&InfoMegaJobTrainCardBehaviour::OnDebugTextsToggled>();
        _subscribed = true;
    }
}

// Kept apart from Init because the debug text toggle has to rebuild the name on its own. The event
// can only arrive after Init has set the definition.
void InfoMegaJobTrainCardBehaviour::RenderName() {
    PresentationContext* context = Context();
    auto* name = _trainName.Get();
    if (name == nullptr || context == nullptr || _locomotiveDefinition == nullptr) return;
    name->SetText(UI::Popup::PopupActions::Translate(context, _locomotiveDefinition->NameLocaKey) +
                  context->AddDebugText(_locomotiveDefinition->Id().Id(), true));
}

void InfoMegaJobTrainCardBehaviour::OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent&) {
    RenderName();
}

void InfoMegaJobTrainCardBehaviour::OnDestroy() {
    // Unregisters only what Init registered, and clearing the flag keeps the two in step.
    if (_subscribed) UnregisterEvent<&InfoMegaJobTrainCardBehaviour::OnDebugTextsToggled>();
    _subscribed = false;
}

// ---- mega-job card

InfoMegaJobCardBehaviour::InfoMegaJobCardBehaviour(const InfoMegaJobCardBehaviour& other)
    : Cloneable(other), _trainsCount(other._trainsCount), _jobName(other._jobName), _timer(other._timer),
      _trainCardTemplate(other._trainCardTemplate), _trainsParent(other._trainsParent),
      _trainsScrollRect(other._trainsScrollRect), _contentLayout(other._contentLayout), _cardUIRect(other._cardUIRect),
      _trainCardsHolder(other._trainCardsHolder), _foldInWidth(other._foldInWidth),
      _cardDefaultWidth(other._cardDefaultWidth), _padding(other._padding), _foldInTime(other._foldInTime),
      _foldOutTime(other._foldOutTime), _cardButton(other._cardButton), _foldButton(other._foldButton),
      _speedUpButton(other._speedUpButton), _viewButton(other._viewButton),
      _animationBehaviour(other._animationBehaviour), _jobCardsAnimation(other._jobCardsAnimation),
      _trainStateManager(other._trainStateManager), _departingState(other._departingState),
      _priorityDepartingState(other._priorityDepartingState), _enRouteState(other._enRouteState),
      _priorityWaitingForRailState(other._priorityWaitingForRailState),
      _priorityArrivingState(other._priorityArrivingState), _arrivedState(other._arrivedState),
      _foldStateManager(other._foldStateManager), _foldedState(other._foldedState),
      _unfoldedState(other._unfoldedState) {}

// Maps the references and the animation members that came from the template. The scroll, row and
// category rects are missing on purpose: the copy constructor does not take them, and Init hands
// them in.
void InfoMegaJobCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_trainsCount);
    map(_jobName);
    map(_timer);
    map(_trainCardTemplate);
    map(_trainsParent);
    map(_trainsScrollRect);
    map(_contentLayout);
    map(_cardUIRect);
    map(_trainCardsHolder);
    map(_cardButton);
    map(_foldButton);
    map(_speedUpButton);
    map(_viewButton);
    _animationBehaviour.RemapReferences(map);
    _jobCardsAnimation.RemapReferences(map);
    map(_trainStateManager);
    map(_foldStateManager);
}

// Can run again on the same card: listeners, small cards and the timer of an earlier run are
// removed before new ones are added. Without a context or a record it returns before changing
// anything.
void InfoMegaJobCardBehaviour::Init(MegaJobRecord megaJobData, const Ids::WagonCategoryId& wagonCategoryId,
                                    const Ids::JobId& jobId, IDispatchTrainPopup* dispatchTrainPopup,
                                    Engine::Ref<Engine::UIRect> parentScrollUIRect, Engine::Ref<Engine::ScrollRect> scrollRect,
                                    Engine::Ref<Engine::UIRect> categoryUIRect, std::function<void()> onSelectAlignCallback,
                                    CardCallback setupCardsForAnimation, CardCallback onSelectCallback) {
    PresentationContext* context = Context();
    if (context == nullptr || megaJobData == nullptr) return;
    const PresentationServices& services = context->Services();
    _megaJobData = std::move(megaJobData);
    _megaJobDefinition =
        Require(services.Definitions).Find<::Definitions::LocomotiveMegaJobDefinition>(_megaJobData->DefinitionId.Id());
    _wagonCategoryId = wagonCategoryId;
    _jobId = jobId;
    // A plain pointer, not owned. It is passed on to the small cards during this Init, and they
    // accept null.
    _dispatchTrainPopup = dispatchTrainPopup;
    _parentScrollUIRect = std::move(parentScrollUIRect);
    _scrollRect = std::move(scrollRect);
    _categoryUIRect = std::move(categoryUIRect);
    _onSelectAlignCallback = std::move(onSelectAlignCallback);
    _setupCardsForAnimation = std::move(setupCardsForAnimation);
    _onSelectCallback = std::move(onSelectCallback);
    // The card starts out folded, in step with the holder width and the fold state set below.
    _isSelected = false;

    if (auto* name = _jobName.Get(); name != nullptr && _megaJobDefinition != nullptr)
        name->SetText(UI::Popup::PopupActions::Translate(context, _megaJobDefinition->NameLocaKey));
    // The holder begins at its folded width and takes the card's height; if there is no card rect
    // it keeps its own height.
    if (auto* holder = _trainCardsHolder.Get())
        holder->SetSizeDelta({_foldInWidth, _cardUIRect ? _cardUIRect->SizeDelta().y : holder->SizeDelta().y});
    if (auto* layout = _contentLayout.Get()) layout->Align();
    if (auto* fold = _foldStateManager.Get()) fold->ChangeStateTo(_foldedState);
    _animationBehaviour.Initialize(&_jobCardsAnimation);

    for (Engine::Button* button : {_cardButton.Get(), _foldButton.Get()}) {
        if (button == nullptr) continue;
        // Removing first keeps a single listener after a repeated Init. With two of them one tap
        // would run OnFoldClick twice, and the second run could fold the card that the first had
        // just opened.
        button->OnClick().RemoveListener(ButtonListener::Bind<&InfoMegaJobCardBehaviour::OnFoldClick>(this));
        button->OnClick().AddListener(ButtonListener::Bind<&InfoMegaJobCardBehaviour::OnFoldClick>(this));
    }
    // The button actions hold a Ref rather than the bare pointer, and do nothing once the card is
    // gone.
    const Engine::Ref<InfoMegaJobCardBehaviour> self(this);
    if (auto* view = _viewButton.Get()) {
        view->SetOnClickAction([self](bool isEnabled) {
            if (auto* card = self.Get()) card->OnClaimClick(isEnabled);
        });
    }
    if (auto* speedUp = _speedUpButton.Get()) {
        speedUp->SetOnClickAction([self](bool isEnabled) {
            if (auto* card = self.Get()) card->OnSpeedUpClicked(isEnabled);
        });
    }

    if (auto* parent = _trainsParent.Get()) {
        // Clears the small cards of an earlier Init; otherwise the new ones would be added behind
        // them.
        Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(parent->Transform());
        if (_trainCardTemplate) {
            // Each slot gets a card, an empty one too; the small card's own Init returns early
            // when the reference has no definition.
            for (const auto& slot : _megaJobData->Slots) {
                auto* card = Engine::Instantiate(_trainCardTemplate, Engine::Ref<Engine::Transform>(parent->Transform()));
                card->SceneObject()->SetActive(true);
                card->Init(slot.Locomotive.LocomotiveReference, _wagonCategoryId, _jobId, _dispatchTrainPopup);
            }
        }
        parent->LateAlign();
    }
    // Drops a timer left from an earlier Init, then redraws without delay and once a second after
    // that.
    Unschedule(Callback<&InfoMegaJobCardBehaviour::UpdateState>());
    Schedule(Callback<&InfoMegaJobCardBehaviour::UpdateState>(), 0.0, 1.0);
    _scheduled = true;
}

// The name is kept even when no state manager is set, so TrainState still reports the phase.
void InfoMegaJobCardBehaviour::ChangeTrainState(const std::string& state) {
    _trainState = state;
    if (auto* manager = _trainStateManager.Get()) manager->ChangeStateTo(state);
}

// Picks the phase by the first case that fits, so the order matters. A train still leaving comes
// before the clock: it counts as departing while time is left and as priority departing once it
// has run out. After that any time left means en route, and only with none left are waiting,
// unloading and arriving told apart.
void InfoMegaJobCardBehaviour::UpdateState() {
    PresentationContext* context = Context();
    if (context == nullptr || _megaJobData == nullptr) return;
    const PresentationServices& services = context->Services();
    const System::DateTime now = services.ServerNow();
    const System::TimeSpan left = _megaJobData->FinishedAt - now;
    TextExtensions::SetText(_timer.Get(), ::Utils::TimeSpanUtils::ToAutoFormattedString(left));
    if (auto* timer = _timer.Get(); timer != nullptr && timer->Layout) timer->Layout->Align();

    if (auto* button = _speedUpButton.Get()) ShowMegaJobSpeedUpPrice(*context, *button, *_megaJobData);
    // Enabled afresh on every pass, so that a button switched off while en route comes back in a
    // later phase. The en-route and waiting cases below switch it off again.
    if (auto* view = _viewButton.Get()) view->SetInteractable(true);

    const auto& id = _megaJobData->DefinitionId;
    const auto facts = ReadMegaJobTrainFacts(*context, *_megaJobData);
    const bool leaving = facts.Leaving;
    const bool waiting = facts.Waiting;
    const bool arriving = facts.Arriving;
    const bool unloading = facts.Unloading;
    // Exactly zero seconds already counts as finished, as does a negative remainder.
    const bool timeLeft = left.TotalSeconds() > 0.0;
    if (leaving) {
        ChangeTrainState(timeLeft ? _departingState : _priorityDepartingState);
    } else if (timeLeft) {
        ChangeTrainState(_enRouteState);
        // With three slots the text is "3" followed by the translated word. This is the only case
        // that writes it.
        TextExtensions::SetText(_trainsCount.Get(),
                                System::String::Format("{0} {1}", static_cast<std::int32_t>(_megaJobData->Slots.size()),
                                                       UI::Popup::PopupActions::Translate(context, EnRouteKey)));
        if (auto* view = _viewButton.Get()) view->SetInteractable(false);
    } else if (waiting) {
        ChangeTrainState(_priorityWaitingForRailState);
        if (auto* view = _viewButton.Get()) view->SetInteractable(false);
    } else if (unloading) {
        ChangeTrainState(_arrivedState);
    } else {
        ChangeTrainState(_priorityArrivingState);
        // Arriving also serves as the fallback phase. If the facts do not confirm it, the state is
        // logged and the card keeps the arriving look.
        if (!arriving) {
            Engine::Debug::DefaultLogger().Log(
                Engine::LogType::Warning,
                System::String::Format("Train {0} is in unknown state: isAtTheStation:{1}, isOnRoute:{2}, isWaitingForSpawn:{3}",
                                       _megaJobDefinition != nullptr ? _megaJobDefinition->NameLocaKey : id.Id(),
                                       leaving, timeLeft, waiting));
        }
    }
    // The count text may have changed width in this pass, so its layout is aligned after the phase
    // is settled.
    if (auto* count = _trainsCount.Get(); count != nullptr && count->Layout) count->Layout->LateAlign();
}

void InfoMegaJobCardBehaviour::OnSpeedUpClicked(bool isEnabled) {
    if (!isEnabled || _megaJobData == nullptr) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    // Redraws at once after a successful speed-up instead of waiting up to a second for the timer.
    if (SpeedUpMegaJob(*context, *_megaJobData)) UpdateState();
}

// Collecting takes two stages: the completion popup is opened first, and the collect command is
// only processed when the callback given to it runs.
void InfoMegaJobCardBehaviour::OnClaimClick(bool isEnabled) {
    if (!isEnabled || _megaJobDefinition == nullptr) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    // Has to come before the completion popup is opened, as closing everything afterwards would
    // take that popup down too.
    UI::Popup::PopupActions::CloseAll();
    const auto definition = _megaJobDefinition;
    // The callback captures the definition and not the card, which may be gone by the time it
    // runs. The shared pointer keeps the definition alive, and the context is looked up again
    // instead of being carried along.
    OpenMegaJobCompletePopup(context->Services(), definition->NameLocaKey, definition->Rewards(), [definition] {
        PresentationContext* current = Context();
        if (current == nullptr) return;
        Game::Model::MegaJob::LocomotiveMegaJobCollectCommandInput input;
        input.LocomotiveMegaJobDefinitionId = definition->Id();
        input.Rewards = definition->Rewards();
        UI::Popup::PopupActions::Process(current, input);
    });
}

// The two directions differ: folding is done here, while opening is left to the owner, who knows
// whether another card has to fold first. Without a select callback a tap on a folded card does
// nothing.
void InfoMegaJobCardBehaviour::OnFoldClick() {
    if (_isSelected) {
        Deselect();
        return;
    }
    if (_onSelectCallback) {
        // Called through a local copy, so the function stays alive even if the call leads to the
        // member being replaced. The other owner callbacks are run the same way.
        const auto callback = _onSelectCallback;
        callback(*this);
    }
}

// lastWasMegaJob says that another mega-job card is folding at this moment. Opening then waits for
// the fold time plus the pause, by default 0.3 + 0.05 = 0.35 seconds, so that the two width
// changes do not overlap. Selecting a selected card does nothing.
void InfoMegaJobCardBehaviour::Select(bool lastWasMegaJob) {
    if (_isSelected) return;
    _isSelected = true;
    // Stays set through that wait and the opening tween, and is cleared in Unfold. Deselect does
    // not raise it, so IsFolding reports the opening and not the closing.
    _isFolding = true;
    if (auto* fold = _foldStateManager.Get()) fold->ChangeStateTo(_unfoldedState);
    _animationBehaviour.Play(SelectCardEvent);
    if (!lastWasMegaJob) {
        Unfold();
        return;
    }
    // The card selected before folds first.
    Engine::Tweens::DelayedCall(_foldInTime + FoldPause, [self = Engine::Ref<InfoMegaJobCardBehaviour>(this)] {
        if (auto* card = self.Get()) card->Unfold();
    }).SetLink(SceneObject());
}

void InfoMegaJobCardBehaviour::Deselect() {
    if (!_isSelected) return;
    _isSelected = false;
    FoldIn();
    if (auto* fold = _foldStateManager.Get()) fold->ChangeStateTo(_foldedState);
    _animationBehaviour.Play(DeselectCardEvent);
}

// Without a rect the completion runs immediately instead of being dropped, because callers rely on
// it: Unfold clears _isFolding there.
void InfoMegaJobCardBehaviour::TweenWidth(Engine::UIRect* rect, float width, float seconds, std::function<void()> onComplete) {
    if (rect == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    const Engine::Ref<Engine::UIRect> target(rect);
    auto tween = Engine::Tweens::To(
                     [target] { return target ? target->SizeDelta().x : 0.0F; },
                     [target](float value) {
                         // Only the width is driven; the height is read again at each step, so a
                         // change made to it meanwhile is kept.
                         if (target) target->SetSizeDelta({value, target->SizeDelta().y});
                     },
                     width, seconds)
                     .SetEase(Engine::Ease::OutCubic)
                     .SetLink(SceneObject());
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

// Measures the card on the screen, chooses how wide the holder may become and whether the row must
// scroll, then runs the holder, row and category tweens side by side over _foldOutTime.
void InfoMegaJobCardBehaviour::Unfold() {
    Engine::UIRect* card = _cardUIRect.Get();
    Engine::UIRect* parent = _trainsParent ? dynamic_cast<Engine::UIRect*>(_trainsParent->Transform()) : nullptr;
    if (card == nullptr || parent == nullptr) {
        _isFolding = false;
        return;
    }
    // UI units: world x over the card's world scale.
    const float scale = card->LossyScale().x != 0.0F ? card->LossyScale().x : 1.0F;
    // The scale falls back to 1 above, so the divisions below never divide by zero.
    const float rowWidth = parent->Rect().width;
    const auto corners = card->GetWorldCorners();
    const float left = corners[0].x / scale;
    const float right = corners[3].x / scale;
    // The left safe-area inset is taken off on both sides. With a screen width of 2400, an inset
    // of 100 and a scale of 1, 2200 units remain.
    const float inset = Engine::Screen::SafeArea().x / scale;
    const float screen = static_cast<float>(Engine::Screen::Width()) / scale - 2.0F * inset;
    if (auto* scroll = _trainsScrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0.0F);

    Engine::UIRect* row = _parentScrollUIRect.Get();
    const float anchoredX = row != nullptr ? row->AnchoredPosition().x : 0.0F;
    std::optional<float> moveTo;
    float growth = 0.0F;
    Engine::UIRect* holder = _trainCardsHolder.Get();
    // The small cards do not all fit, so the holder gets what the screen leaves over and scrolls
    // inside. With screen 2200, row 1900, default width 400, folded width 20 and padding 10, the
    // sum is 2340; the holder goes to 2200 - 400 - 20 = 1780 and the growth is 1760.
    if (rowWidth + _cardDefaultWidth + _foldInWidth + 2.0F * _padding > screen) {
        if (auto* scroll = _trainsScrollRect.Get()) scroll->SetEnabled(true);
        const float target = screen - _cardDefaultWidth - 2.0F * _padding;
        TweenWidth(holder, target, _foldOutTime, {});
        // Brings the card's left edge to the inset plus the padding. With the inset 100, padding
        // 10 and the edge at 600, the row moves by -490 and the edge ends at 110.
        moveTo = inset + (anchoredX - left + _padding);
        growth = target - _foldInWidth;
    } else {
        // Everything fits, so the inner scrolling is switched off and the holder takes the full
        // row on top of its folded width: a row of 900 with a folded width of 20 gives 920.
        if (auto* scroll = _trainsScrollRect.Get()) scroll->SetEnabled(false);
        TweenWidth(holder, rowWidth + _foldInWidth, _foldOutTime, {});
        growth = parent->SizeDelta().x;
        // The row moves only if the opened card would run over an edge; otherwise moveTo stays
        // empty. With screen 2200, inset 100 and padding 10, a right edge at 1500 and a row of 900
        // overflow by 200, so the row moves by 100 - 200 - 10 = -110. If instead the left edge is
        // at -50, the row moves right by 160 and the edge ends at 110.
        if (right + rowWidth > screen)
            moveTo = inset + (anchoredX - (right + rowWidth - screen) - _padding);
        else if (left - _padding < 0.0F)
            moveTo = anchoredX + std::fabs(left - _padding - inset);
    }
    // Runs before the row and category tweens are set up. The category's width is read only
    // afterwards, so a change the owner makes to it here is counted.
    if (_setupCardsForAnimation) {
        const auto setup = _setupCardsForAnimation;
        setup(*this);
    }
    if (moveTo && row != nullptr) {
        if (auto* scroll = _scrollRect.Get()) {
            // Dragging and leftover momentum would work against the tween of the row's position.
            // The completion of the category tween turns scrolling on again.
            scroll->SetHorizontal(false);
            scroll->StopMovement();
        }
        const Engine::Ref<Engine::UIRect> target(row);
        Engine::Tweens::To(
            [target] { return target ? target->AnchoredPosition().x : 0.0F; },
            [target](float value) {
                if (target) target->SetAnchoredPosition({value, target->AnchoredPosition().y});
            },
            *moveTo, _foldOutTime)
            .SetEase(Engine::Ease::OutCubic)
            .SetLink(SceneObject());
    }
    Engine::UIRect* category = _categoryUIRect.Get();
    const Engine::Ref<InfoMegaJobCardBehaviour> self(this);
    // The category widens by the holder's growth over the same time, and its completion closes the
    // whole opening. With no category rect the completion runs at once, so the flag is still
    // cleared.
    TweenWidth(category, category != nullptr ? category->SizeDelta().x + growth : 0.0F, _foldOutTime, [self] {
        InfoMegaJobCardBehaviour* card = self.Get();
        if (card == nullptr) return;
        if (auto* layout = card->_contentLayout.Get()) layout->Align();
        if (card->_onSelectAlignCallback) {
            const auto align = card->_onSelectAlignCallback;
            align();
        }
        // Scrolling returns one tick after the alignment, not during it. The card is checked again
        // because it may be destroyed in between.
        card->ScheduleOnNextTick(ScheduledUpdate::FromCallable([self] {
            if (auto* again = self.Get(); again != nullptr && again->_scrollRect) again->_scrollRect->SetHorizontal(true);
        }));
        card->_isFolding = false;
    });
}

// Reverses the widening. The owner prepares first, and the widths are measured after that.
void InfoMegaJobCardBehaviour::FoldIn() {
    if (_setupCardsForAnimation) {
        const auto setup = _setupCardsForAnimation;
        setup(*this);
    }
    Engine::UIRect* holder = _trainCardsHolder.Get();
    // Read before the tween starts, because the category's target below needs the width the holder
    // has now.
    const float holderWidth = holder != nullptr ? holder->SizeDelta().x : 0.0F;
    const Engine::Ref<InfoMegaJobCardBehaviour> self(this);
    if (holder != nullptr) holder->SetSizeDelta({holder->SizeDelta().x, _cardUIRect ? _cardUIRect->SizeDelta().y : holder->SizeDelta().y});
    // The owner realigns once the holder has reached its folded width, or immediately if there is
    // no holder.
    TweenWidth(holder, _foldInWidth, _foldInTime, [self] {
        InfoMegaJobCardBehaviour* card = self.Get();
        if (card != nullptr && card->_onSelectAlignCallback) {
            const auto align = card->_onSelectAlignCallback;
            align();
        }
    });
    Engine::UIRect* category = _categoryUIRect.Get();
    // The category loses exactly what the holder loses: a category of 2000 with a holder of 920
    // and a folded width of 20 goes to 2000 - 920 + 20 = 1100.
    TweenWidth(category, category != nullptr ? category->SizeDelta().x - holderWidth + _foldInWidth : 0.0F, _foldInTime,
               [self] {
                   InfoMegaJobCardBehaviour* card = self.Get();
                   if (card != nullptr && card->_contentLayout) card->_contentLayout->Align();
               });
}

// Stops taps and the redraw but keeps the record and the look of the card; another Init starts it
// up again. The fold buttons lose only this card's listener, while the view and speed-up buttons
// lose all of theirs. A second call finds the timer flag cleared and does not unschedule again.
void InfoMegaJobCardBehaviour::DeInit() {
    for (Engine::Button* button : {_cardButton.Get(), _foldButton.Get()}) {
        if (button != nullptr) button->OnClick().RemoveListener(ButtonListener::Bind<&InfoMegaJobCardBehaviour::OnFoldClick>(this));
    }
    if (auto* view = _viewButton.Get()) view->RemoveAllListeners();
    if (auto* speedUp = _speedUpButton.Get()) speedUp->RemoveAllListeners();
    if (_scheduled) Unschedule(Callback<&InfoMegaJobCardBehaviour::UpdateState>());
    _scheduled = false;
}

// Covers a card destroyed without a DeInit call, whose fold listeners would otherwise keep a
// pointer to it.
void InfoMegaJobCardBehaviour::OnDestroy() { DeInit(); }

} // namespace Game::Presentation::Popups
