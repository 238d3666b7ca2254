/*
 * Runs the event pass popup from opening to closing. Init finds the models, resolves the run and
 * its pass, wires the buttons, and builds the milestone cells and bars from a snapshot that
 * SetupData copies out of the model into fields. After that, model events, ad events and a
 * scheduled timer drive it: each handler re-reads what it needs and refreshes cells, bars or pass
 * state, or closes the popup when the run is gone. The handlers use the model pointers and the
 * snapshot, so they are registered only once Init has filled both. OnClosed takes the timer,
 * events and button listeners off again.
 */
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupBehaviour.h"

#include <algorithm>
#include <utility>

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPassOfferPopup/EventPassOfferPopupParameters.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Game::Model::EventPass::EventPassRowPurchaseType;
using Quarrowe::Common::MakeHandler;
using Quarrowe::Common::UxLibrary::UXLibButton;
using PassEvents = Game::Model::EventPass::EventPassEvents;
using EventEvents = Game::Model::Event::EventModelEvents;
using TimerUpdate = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;

// The back button's own action, then the way back to the event hub; found again by its type so a
// reopening does not append it twice.
struct BackToHub {
    // The action the button had before ours was put around it. Init reads it back from here to
    // wrap it afresh.
    UXLibButton::ClickAction Previous;
    std::function<void(bool)> ToHub;
    // The button's own action goes first, then the way to the hub. Either may be empty, and
    // calling an empty std::function would throw, so both are tested.
    void operator()(bool isEnabled) const {
        if (Previous) Previous(isEnabled);
        if (ToHub) ToHub(isEnabled);
    }
};

// Takes a possibly unset button, so that OnClosed need not test each one.
void RemoveListeners(const Engine::Ref<UXLibButton>& button) {
    if (auto* target = button.Get()) target->RemoveAllListeners();
}

} // namespace

// Leaves out the models, the ids, the snapshot and the built cells: a copy has none of these until
// its own Init runs. A new template field has to be added to this list by hand, or copies will
// hold its default value.
EventPassPopupBehaviour::EventPassPopupBehaviour(const EventPassPopupBehaviour& other)
    : Cloneable(other), _progressBarStateManager(other._progressBarStateManager),
      _progressBarEventBadge(other._progressBarEventBadge), _eventCurrencyIcon(other._eventCurrencyIcon),
      _progressBarDefaultState(other._progressBarDefaultState),
      _progressBarEndRewardsState(other._progressBarEndRewardsState), _progressBarBadgeText(other._progressBarBadgeText),
      _backButton(other._backButton), _foldoutButton(other._foldoutButton),
      _activateSuperPremiumButton(other._activateSuperPremiumButton),
      eventPassMilestoneRewardItemTemplate(other.eventPassMilestoneRewardItemTemplate),
      _endMilestone(other._endMilestone), _timer(other._timer), _foldoutAnimations(other._foldoutAnimations),
      _passStateManager(other._passStateManager), _freePassState(other._freePassState),
      _premiumPassState(other._premiumPassState), _superPremiumPassState(other._superPremiumPassState),
      _doubleRewardManager(other._doubleRewardManager) {}

// Passes through the map each Ref that the copy constructor takes over, including the one inside
// the foldout animations. The state names are plain strings and need no mapping. A new Ref field
// belongs both here and in the copy constructor.
void EventPassPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_progressBarStateManager);
    map(_progressBarEventBadge);
    map(_eventCurrencyIcon);
    map(_progressBarBadgeText);
    map(_backButton);
    map(_foldoutButton);
    map(_activateSuperPremiumButton);
    map(eventPassMilestoneRewardItemTemplate);
    map(_endMilestone);
    map(_timer);
    map(_foldoutAnimations.GraphController);
    map(_passStateManager);
    map(_doubleRewardManager);
}

// Sets up an opening and may run several times on the same object, so the steps that add something
// first remove or replace what an earlier run left. The order matters: the pass id is needed by
// the sprite and the cells, and the rows must be loaded before the pass state is chosen.
void EventPassPopupBehaviour::Init() {
    // Cleared first and set again only at the end, so that a run which stops early leaves the
    // popup marked as not set up.
    _isSetUp = false;
    PresentationContext* context = Base::Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    const Game::Model::IGameModelContext* models = services != nullptr ? services->GameModel : nullptr;
    _eventPassModel = models != nullptr ? models->GetReadOnly<Game::Model::EventPass::IEventPassModel>() : nullptr;
    _eventModel = models != nullptr ? models->GetReadOnly<Game::Model::Event::IEventModel>() : nullptr;
    _eventRunId = this->Parameters().EventRunId;
    const Game::Model::Event::EventData* data =
        _eventRunId && _eventModel != nullptr ? _eventModel->GetEventData(_eventRunId) : nullptr;
    // Without the run's data or the pass model there is nothing to show. Past this point both
    // models are set, and so is services, since the event model could only be reached through it;
    // the code below relies on that.
    if (data == nullptr || _eventPassModel == nullptr) {
        this->CloseSelf();
        return;
    }
    _eventData = *data;
    // Reset before the lookup, so a run without a definition does not keep the pass id of an
    // earlier opening.
    _eventPassId = {};
    if (services->Definitions != nullptr) {
        if (const auto run = services->Definitions->Find<::Definitions::EventRunDefinition>(_eventRunId.Id())) {
            _eventPassId = run->EventPassId();
        }
    }
    // Taken off first: the popup base runs Init again when a covering popup closes.
    _foldoutAnimations.RemoveListener(
        FoldingCompleteEvent, Engine::UIGraph::GraphController::Listener::Bind<&EventPassPopupBehaviour::OnFoldingComplete>(this));
    _foldoutAnimations.AddListener(
        FoldingCompleteEvent, Engine::UIGraph::GraphController::Listener::Bind<&EventPassPopupBehaviour::OnFoldingComplete>(this));
    // The button actions hold a Ref and ask it at each click instead of capturing a bare this,
    // because a button keeps its action for longer than this call lasts.
    const Engine::Ref<EventPassPopupBehaviour> self(this);
    if (auto* button = _foldoutButton.Get()) {
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->PlayFoldoutAnimation(isEnabled);
        });
    }
    if (auto* button = _activateSuperPremiumButton.Get()) {
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnSuperPremiumPassOfferButtonClicked(isEnabled);
        });
    }
    if (auto* button = _backButton.Get()) {
        // If the action is already ours, only the Previous inside it is wrapped again. Wrapping
        // the whole would nest one deeper on each run: after three runs, one click would call the
        // hub step three times. Previous is copied out before SetOnClickAction, because the
        // pointer from target() points into the action being replaced.
        const BackToHub* ours = button->OnClickAction().target<BackToHub>();
        UXLibButton::ClickAction own = ours != nullptr ? ours->Previous : button->OnClickAction();
        button->SetOnClickAction(BackToHub{std::move(own), [self](bool isEnabled) {
                                               if (auto* popup = self.Get()) popup->GoToEventHubPopup(isEnabled);
                                           }});
    }
    LoadMaterialSprite(_eventCurrencyIcon.Get());
    if (auto* doubling = _doubleRewardManager.Get()) doubling->Initialize();
    // Has to come before the purchase test below, which reads the _premiumRow loaded here.
    RefreshProgressAndRewards();
    for (const auto& button : {_premiumPassButton, _passInfoButton}) {
        if (auto* target = button.Get()) {
            target->SetOnClickAction([self](bool isEnabled) {
                if (auto* popup = self.Get()) popup->OnOpenPassOfferPopupButtonClicked(isEnabled);
            });
        }
    }
    // Passing our own pass id gets through the id test in OnPremiumPassBought, so a pass bought
    // earlier takes the same path as one bought while the popup is open. Otherwise the free state
    // is set explicitly, as the state manager may still show another one.
    if (_premiumRow.Purchased) {
        OnPremiumPassBought(_eventPassId);
    } else if (auto* states = _passStateManager.Get()) {
        states->ChangeStateTo(_freePassState);
    }
    this->Schedule(TimerUpdate::Bind<&EventPassPopupBehaviour::UpdateTimer>(this), 0.0, 1.0);
    // Unregistering first keeps a repeated Init from leaving two registrations, which would run
    // each handler twice per event.
    UnregisterEvents();
    RegisterEvents();
    // The free branch above has not refreshed the cells' availability, so it is done here for both
    // cases.
    RefreshRewardStates();
    _isSetUp = true;
}

// Each registration needs its counterpart in UnregisterEvents, with the same event type and the
// same method.
void EventPassPopupBehaviour::RegisterEvents() {
    this->template RegisterEvent<PassEvents::EventPassChangedEvent>(MakeHandler<&EventPassPopupBehaviour::OnEventPassChanged>(this));
    this->template RegisterEvent<EventEvents::EventChangedEvent>(MakeHandler<&EventPassPopupBehaviour::OnEventChanged>(this));
    this->template RegisterEvent<PassEvents::EventPassBoughtEvent>(MakeHandler<&EventPassPopupBehaviour::EventPassBoughtEvent>(this));
    this->template RegisterEvent<PassEvents::EventPassUpgradeBoughtEvent>(MakeHandler<&EventPassPopupBehaviour::EventPassUpgradeBoughtEvent>(this));
    this->template RegisterEvent<Managers::AdEvents::OnAdAvailable>(MakeHandler<&EventPassPopupBehaviour::OnAdAvailable>(this));
    this->template RegisterEvent<Game::Model::VideoAd::VideoAdEvents::VideoAdSeen>(MakeHandler<&EventPassPopupBehaviour::OnVideoAdSeen>(this));
}

// Also called by Init on the first opening, when nothing is registered yet, so it must do no harm
// then.
void EventPassPopupBehaviour::UnregisterEvents() {
    this->template UnregisterEvent<PassEvents::EventPassChangedEvent>(MakeHandler<&EventPassPopupBehaviour::OnEventPassChanged>(this));
    this->template UnregisterEvent<EventEvents::EventChangedEvent>(MakeHandler<&EventPassPopupBehaviour::OnEventChanged>(this));
    this->template UnregisterEvent<PassEvents::EventPassBoughtEvent>(MakeHandler<&EventPassPopupBehaviour::EventPassBoughtEvent>(this));
    this->template UnregisterEvent<PassEvents::EventPassUpgradeBoughtEvent>(MakeHandler<&EventPassPopupBehaviour::EventPassUpgradeBoughtEvent>(this));
    this->template UnregisterEvent<Managers::AdEvents::OnAdAvailable>(MakeHandler<&EventPassPopupBehaviour::OnAdAvailable>(this));
    this->template UnregisterEvent<Game::Model::VideoAd::VideoAdEvents::VideoAdSeen>(MakeHandler<&EventPassPopupBehaviour::OnVideoAdSeen>(this));
}

// Needs _eventPassId, so it may only run after Init has resolved it. With no image, no assets or
// an empty sprite id the image keeps what it shows.
void EventPassPopupBehaviour::LoadMaterialSprite(Engine::Image* image) const {
    PresentationContext* context = Base::Context();
    if (image == nullptr || context == nullptr || !context->HasAssets() || _eventModel == nullptr) return;
    // The model answers the progress material's sprite id, not the material's.
    const std::string sprite = _eventModel->GetEventProgressMaterialId(_eventPassId);
    if (!sprite.empty()) context->Assets().LoadSprite(image, sprite, false);
}

// Takes the snapshot that the cells and bars are built from. Both models are used unchecked, since
// Init returns before this point if either is unset. The rows and entries are copied by value;
// where the model has none, empty ones stand in, so the code after it needs no null tests.
void EventPassPopupBehaviour::SetupData() {
    _progress = _eventPassModel->GetProgress(_eventRunId);
    const auto [free, premium] = _eventPassModel->GetEventPasses(_eventRunId);
    _freeRow = free != nullptr ? *free : Game::Model::EventPass::EventPassRowData{};
    _premiumRow = premium != nullptr ? *premium : Game::Model::EventPass::EventPassRowData{};
    _milestones = _eventPassModel->GetMilestones(_eventRunId);
    const auto* entries = _eventPassModel->GetMilestoneEntries(_eventRunId);
    _milestoneEntries = entries != nullptr ? *entries : Game::Model::EventPass::EventPassRewardEntries{};
    _currentMilestoneIndex = _eventPassModel->GetCurrentMilestoneIndex(_eventRunId);
    _hasJoinedEvent = _eventModel->HasJoinedEvent(_eventRunId);
    _isPremiumUnlocked = _eventPassModel->HasPremiumPass(_eventRunId);
}

// The data goes first, because the cells and the bars read only the fields it fills.
void EventPassPopupBehaviour::RefreshProgressAndRewards() {
    SetupData();
    CreateRewardItems();
    if (auto* end = _endMilestone.Get()) end->Init(_eventRunId);
    SetupProgressBars();
}

void EventPassPopupBehaviour::ClearRewardItems() { ClearMilestoneItems(_milestoneRewardItems); }

// Builds all cells anew rather than updating them, so references to the old cells must not be kept
// across this call. Without a layout or a template the list stays empty.
void EventPassPopupBehaviour::CreateRewardItems() {
    ClearRewardItems();
    auto* layout = _milestonesParent.Get();
    if (layout == nullptr || !eventPassMilestoneRewardItemTemplate) return;
    auto marks = ClaimsToMark(_freeRow, _premiumRow);
    for (std::size_t i = 0; i < _milestones.size(); ++i) {
        // The milestone is both the key of its rewards and the progress needed to reach it. One
        // without an entry gets no cell, yet still uses up its index, which is the number handed
        // to SetupRewards.
        const std::int32_t key = _milestones[i];
        const auto entry = _milestoneEntries.find(key);
        if (entry == _milestoneEntries.end()) continue;
        auto* cell = Engine::Instantiate(eventPassMilestoneRewardItemTemplate,
                                         Engine::Ref<Engine::Transform>(layout->Transform()));
        // The template stands inactive in the popup; each copy of it is shown.
        cell->SceneObject()->SetActive(true);
        _milestoneRewardItems.emplace_back(cell);
        cell->SetEventPassData(_freeRow, _premiumRow, _eventPassId, _eventRunId, _hasJoinedEvent);
        cell->SetupRewards(entry->second, static_cast<int>(i));
        // The cell's copy constructor leaves the manager out, so every new cell has to be given
        // it.
        cell->SetDoubleRewardManager(_doubleRewardManager.Get());
        // Reaching the exact amount counts. With milestones 10, 25 and 40 and a progress of 25,
        // the cells for 10 and 25 are marked and the one for 40 is not.
        if (_progress < key) continue;
        MarkReachedCell(*cell, entry->second, _isPremiumUnlocked, _freeRow, _premiumRow, marks);
    }
    // Aligned once, after all the cells are in, instead of after each one.
    layout->Align();
}

void EventPassPopupBehaviour::SetupProgressBars() {
    SetupCurrentMilestoneProgressBar();
    SetupTotalMilestoneProgressBar();
}

void EventPassPopupBehaviour::SetupCurrentMilestoneProgressBar() {
    LoadMaterialSprite(_progressBarEventBadge.Get());
    if (auto* states = _progressBarStateManager.Get()) {
        // The default state is set first and replaced once the last milestone is reached: with
        // milestones 10, 25 and 40, a progress of 39 stays at the default and 40 switches to the
        // end rewards. The test for an empty list must come first, since back() on an empty vector
        // is undefined.
        states->ChangeStateTo(_progressBarDefaultState);
        if (!_milestones.empty() && _progress >= _milestones.back()) states->ChangeStateTo(_progressBarEndRewardsState);
    }
    const auto [value, maximum] = _eventPassModel->GetProgressBarValues(_eventRunId);
    if (auto* bar = _progressBar.Get()) bar->SetProgress(value, maximum, true);
    // The index counts from zero and the badge from one, so index 0 shows as 1.
    if (auto* text = _progressBarBadgeText.Get()) text->SetText(System::String::Format("{0}", _currentMilestoneIndex + 1));
}

void EventPassPopupBehaviour::SetupTotalMilestoneProgressBar() {
    PassTrack::SetTrackBars(_firstMilestoneProgressBar.Get(), milestoneMilestoneProgressBar.Get(), _milestones,
                            _progress);
}

// Scrolling waits until here rather than happening in Init. If Init gave up, the rows and cells
// are not those of this opening, so nothing is scrolled.
void EventPassPopupBehaviour::OnOpened() {
    Base::OnOpened();
    if (!_isSetUp) return;
    ScrollToMilestoneShownOnOpening(_milestoneRewardItems, _freeRow, _premiumRow);
}

void EventPassPopupBehaviour::UpdateTimer() {
    if (_eventModel == nullptr) return;
    const System::TimeSpan remaining = _eventModel->GetRemainingProgressionTime(_eventRunId);
    // Only a negative remainder closes the popup. Exactly zero keeps it open and shows the time-up
    // text instead of a formatted time.
    if (remaining < System::TimeSpan::Zero) {
        this->CloseSelf();
        return;
    }
    auto* timer = _timer.Get();
    if (timer == nullptr) return;
    if (timer->Text) {
        if (remaining == System::TimeSpan::Zero) {
            PresentationContext* context = Base::Context();
            auto* localization = context != nullptr ? context->Services().Localization : nullptr;
            // Without a localization service the key itself is shown.
            timer->Text->SetText(localization != nullptr ? localization->Translate(TimeUpKey) : std::string(TimeUpKey));
        } else {
            timer->Text->SetText(Quarrowe::Common::Utils::TimeSpanExtensions::Format(
                remaining, Quarrowe::Common::Utils::TimeSpanFormat::HighestTwo));
        }
    }
    // The text has just changed and may take a different width, so the layout is aligned again on
    // each update.
    if (timer->Layout) timer->Layout->Align();
}

// The run covers its start but not its end: for a run from 10:00 to 12:00, 10:00 and 11:59 are
// inside and 12:00 is over. With no server time it answers false, so a missing clock does not
// close the popup.
bool EventPassPopupBehaviour::IsRunOver() const {
    PresentationContext* context = Base::Context();
    if (context == nullptr || !context->Services().ServerTime) return false;
    const System::DateTime now = context->Services().ServerNow();
    return now < _eventData.StartedAt || now >= _eventData.ExpireAt;
}

// The event's contents are not looked at; whatever changed, our own run is read again. It closes
// the popup if the run has disappeared or if its new dates put the current time outside it.
void EventPassPopupBehaviour::OnEventChanged(const EventEvents::EventChangedEvent&) {
    const Game::Model::Event::EventData* data = _eventModel != nullptr ? _eventModel->GetEventData(_eventRunId) : nullptr;
    if (data == nullptr) {
        this->CloseSelf();
        return;
    }
    _eventData = *data;
    if (IsRunOver()) this->CloseSelf();
}

// Keeps the existing cells and only tells them about the new progress, unlike an upgrade, which
// rebuilds them.
void EventPassPopupBehaviour::OnEventPassChanged(const PassEvents::EventPassChangedEvent&) {
    _progress = _eventPassModel->GetProgress(_eventRunId);
    SetupProgressBars();
    RefreshMilestonesStates();
    if (auto* end = _endMilestone.Get()) end->Refresh();
}

// Cells reached earlier are told again at each change, so MilestoneReached must bear repeated
// calls.
void EventPassPopupBehaviour::RefreshMilestonesStates() {
    for (std::size_t i = 0; i < _milestones.size() && i < _milestoneRewardItems.size(); ++i) {
        if (_progress < _milestones[i]) continue;
        if (auto* cell = _milestoneRewardItems[i].Get()) cell->MilestoneReached(_isPremiumUnlocked);
    }
}

void EventPassPopupBehaviour::EventPassBoughtEvent(const PassEvents::EventPassBoughtEvent& evt) {
    OnPremiumPassBought(evt.EventPassId);
}

// After the steps of a plain purchase this also takes a new snapshot and rebuilds the cells,
// because the existing ones still hold the rows they were given before the upgrade.
void EventPassPopupBehaviour::EventPassUpgradeBoughtEvent(const PassEvents::EventPassUpgradeBoughtEvent& evt) {
    OnPremiumPassBought(evt.EventPassId);
    RefreshProgressAndRewards();
}

// Purchases of other passes are ignored. The kind of purchase is asked of the model, as the events
// that lead here pass on only the pass id. If the model answers not purchased, the pass state
// stays as it is.
void EventPassPopupBehaviour::OnPremiumPassBought(const Game::Model::Identifiers::EventPassId& eventPassId) {
    if (eventPassId != _eventPassId) return;
    const EventPassRowPurchaseType purchase = _eventPassModel->GetPremiumPassPurchaseType(_eventRunId);
    _isPremiumUnlocked = purchase != EventPassRowPurchaseType::NotPurchased;
    if (auto* text = _passActiveText.Get()) {
        text->SetText(Quarrowe::CV2::Utils::StringExtensions::HighlightSizeInString(text->Text(), PassActiveTextSize));
    }
    RefreshRewardStates();
    if (auto* states = _passStateManager.Get()) {
        if (purchase == EventPassRowPurchaseType::SuperPremiumPurchased) {
            states->ChangeStateTo(_superPremiumPassState);
        } else if (purchase == EventPassRowPurchaseType::PremiumPurchased) {
            states->ChangeStateTo(_premiumPassState);
        }
    }
}

// Shared by Init, purchases and the ad handlers, since both the pass and the ad placement bear on
// what the cells offer.
void EventPassPopupBehaviour::RefreshRewardStates() {
    RefreshItemsAvailability(_milestoneRewardItems, Game::Model::Identifiers::AdPlacementId::EventPassDoubleReward);
}

void EventPassPopupBehaviour::OnAdAvailable(const Managers::AdEvents::OnAdAvailable&) { RefreshRewardStates(); }

// Videos seen for other placements do not concern these cells.
void EventPassPopupBehaviour::OnVideoAdSeen(const Game::Model::VideoAd::VideoAdEvents::VideoAdSeen& evt) {
    if (evt.AdPlacementId == Game::Model::Identifiers::AdPlacementId::EventPassDoubleReward) RefreshRewardStates();
}

// Presses during a running animation are dropped, not queued. The lock is released only by
// OnFoldingComplete, so the graph has to send that event after expanding and after collapsing
// alike, or the button stays dead.
void EventPassPopupBehaviour::PlayFoldoutAnimation(bool) {
    if (_isFoldingAnimationInProgress) return;
    // The event is picked from the old value before the flag flips: the first press finds false,
    // plays the expansion and leaves true.
    _foldoutAnimations.Play(_isFoldoutExpanded ? CollapseEvent : ExpandEvent);
    _isFoldingAnimationInProgress = true;
    _isFoldoutExpanded = !_isFoldoutExpanded;
}

void EventPassPopupBehaviour::OnFoldingComplete(const Engine::UIGraph::GraphDataPtr&) {
    _isFoldingAnimationInProgress = false;
}

void EventPassPopupBehaviour::OnOpenPassOfferPopupButtonClicked(bool isEnabled) {
    if (!isEnabled) return;
    auto* states = _passStateManager.Get();
    const std::string state = states != nullptr ? states->CurrentStateName() : std::string();
    // The state shown decides the offer: super premium has nothing further to sell, premium leads
    // to the super premium offer, and any other state leads to the normal one.
    if (state == _superPremiumPassState) return;
    PresentationContext* context = Base::Context();
    auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    if (popups == nullptr) return;
    if (state == _premiumPassState) {
        popups->Open(EventPassSuperPremiumPassOfferPopupParameters{_eventPassId, nullptr, _hasJoinedEvent});
    } else {
        popups->Open(EventPassOfferPopupParameters{_eventPassId, nullptr, _hasJoinedEvent});
    }
}

void EventPassPopupBehaviour::OnSuperPremiumPassOfferButtonClicked(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Base::Context();
    auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    if (popups != nullptr) {
        popups->Open(EventPassSuperPremiumPassOfferPopupParameters{_eventPassId, nullptr, _hasJoinedEvent});
    }
}

void EventPassPopupBehaviour::GoToEventHubPopup(bool isEnabled) {
    if (!isEnabled) return;
    // Everything needed later is gathered while the popup is still open; after CloseSelf only
    // local variables are used. A hub that is already open is not opened a second time.
    const auto open = Quarrowe::Common::Popups::PopupManager::Instance().GetAll();
    const bool hubOpen = std::any_of(open.begin(), open.end(), [](const auto* popup) {
        return popup != nullptr && popup->PopupId() == EventHubPopupParameters::PopupId;
    });
    const Game::Model::Identifiers::EventRunId run = this->Parameters().EventRunId;
    PresentationContext* context = Base::Context();
    auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    this->CloseSelf();
    if (!hubOpen && popups != nullptr) popups->Open(EventHubPopupParameters{run});
}

void EventPassPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* doubling = _doubleRewardManager.Get()) doubling->StopAllProcesses();
    // Binds the same method on the same object as the Schedule call in Init, which is how the
    // scheduled update is identified.
    this->Unschedule(TimerUpdate::Bind<&EventPassPopupBehaviour::UpdateTimer>(this));
    UnregisterEvents();
    RemoveListeners(_foldoutButton);
    RemoveListeners(_activateSuperPremiumButton);
    RemoveListeners(_backButton);
}

} // namespace Game::Presentation::UI::Popups
