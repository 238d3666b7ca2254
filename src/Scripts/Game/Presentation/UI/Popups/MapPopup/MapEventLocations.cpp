/*
 * Shows the regions of the current events on a panel with a limited set of cards. The panel's
 * Refresh hides the cards and gives one to each distinct region, and the card's Init works out the
 * job figures and picks a state. Event and job changes refresh the whole panel, while a region
 * change makes a card pick its state again from the figures of its last Init. A click in an
 * unlocked region runs through the card's callback to the panel's; in a locked one it opens the
 * event hub.
 */
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapEventLocations.h"

#include <algorithm>
#include <unordered_set>

#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/Region/IRegionModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupParameters.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;
using ::Definitions::JobTypeEnum;

// Gives null when the context, the game model or the requested model is missing, so callers have a
// single pointer to check.
template <class T>
const T* ReadOnly(PresentationContext* context) {
    const auto* model = context != nullptr ? context->Services().GameModel : nullptr;
    return model != nullptr ? model->template GetReadOnly<T>() : nullptr;
}

} // namespace

// ---- the card

void MapEventLocationCardBehaviour::Awake() {
    Cloneable::Awake();
    // Without a context the card stays unsubscribed, and Init does not make up for it. The flag
    // keeps a second Awake from registering twice and tells OnDestroy whether there is anything to
    // unregister.
    if (_subscribed || Context() == nullptr) return;
    _subscribed = true;
    RegisterEvent<&MapEventLocationCardBehaviour::OnRegionChanged>();
}

void MapEventLocationCardBehaviour::OnDestroy() {
    if (_subscribed) {
        _subscribed = false;
        UnregisterEvent<&MapEventLocationCardBehaviour::OnRegionChanged>();
    }
    if (auto* button = _cardButton.Get()) button->RemoveAllListeners();
}

// Runs again whenever the panel reuses the card for another region, so the stored figures are
// reset before they are added up.
void MapEventLocationCardBehaviour::Init(const Ids::EventRunId& eventRunId, const Ids::RegionId& regionId,
                                         std::function<void()> onClickCallback) {
    PresentationContext* context = Context();
    _eventRunId = eventRunId;
    _regionId = regionId;
    _onClickCallback = std::move(onClickCallback);
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    auto* definitions = services != nullptr ? services->Definitions : nullptr;
    const auto run = definitions != nullptr ? definitions->Find<::Definitions::EventRunDefinition>(eventRunId.Id()) : nullptr;
    if (run != nullptr) {
        // With the placeholder sprite or without assets no sprite is loaded, and a reused card's
        // image is left untouched.
        if (auto* image = _locationImage.Get();
            image != nullptr && run->MapSpriteId != PlaceholderSprite && context->HasAssets())
            context->Assets().LoadSprite(image, run->MapSpriteId, false);
        if (auto* name = _regionNameText.Get()) name->SetText(Actions::Translate(context, run->NameLocaKey));
    }
    _jobCountTotal = 0;
    _jobCountRemaining = 0;
    _materialAmountToDeliver = 0;
    if (auto* button = _cardButton.Get()) {
        // Captures an engine reference and resolves it on the click, so a click that arrives after
        // the card is gone does nothing.
        button->SetOnClickAction([self = Engine::Ref<MapEventLocationCardBehaviour>(this)](bool isEnabled) {
            if (auto* card = self.Get()) card->OnCardClicked(isEnabled);
        });
    }
    const auto* jobs = services != nullptr ? services->JobModel : nullptr;
    const auto* routes = services != nullptr ? services->TrainRouteModel : nullptr;
    bool trainOnJob = false;
    if (jobs != nullptr && definitions != nullptr) {
        for (const auto& job : jobs->GetJobsInRegion(regionId)) {
            // Adds up what is still to be delivered, ahead of the type filter, so jobs of other
            // types and jobs without a definition count here too. Negative amounts are left out
            // and cannot offset others: 30 and -5 give 30.
            if (job.MaterialProgress.CurrentAmount >= 0) _materialAmountToDeliver += job.MaterialProgress.CurrentAmount;
            const auto row = definitions->Find<::Definitions::JobDefinition>(job.DefinitionId.Id());
            if (row == nullptr) continue;
            const JobTypeEnum type = row->JobType();
            if (type != JobTypeEnum::passenger && type != JobTypeEnum::cargo) continue;
            // The number of definitions in the job's line stands for its number of levels. A job
            // without a line gives 0 and adds nothing to the two counts.
            const int rows = row->JobLineId().HasValue()
                                 ? static_cast<int>(::Definitions::JobDefinitionExtension::GetJobDefinitionByJobLine(
                                                        *definitions, row->JobLineId())
                                                        .size())
                                 : 0;
            if (rows > 0) {
                _jobCountTotal += rows;
                // The current level counts as still to do. A line of 5 at level 3 adds 5 - 3 + 1 =
                // 3 remaining, so 2 are done; at level 5 there is still 1 remaining.
                _jobCountRemaining += rows - row->Level + 1;
            }
            // Stands outside the check on the rows, so a train on a passenger or cargo job without
            // a line counts as well.
            if (routes != nullptr && routes->IsAnyTrainOnJob(job.DefinitionId)) trainOnJob = true;
        }
    }
    // Counts locations, not jobs: a location with three jobs adds 1. This is the number shown in
    // the text below.
    int count = 0;
    if (definitions != nullptr) {
        // Definitions come from services, so services cannot be null inside this block.
        const auto* megaJobs = services->MegaJobModel;
        const auto* wagonMegaJobs = ReadOnly<Game::Model::MegaJob::IWagonMegaJobModel>(context);
        for (const auto& location : ::Definitions::LocationDefinitionExtension::GetLocationDefinitionsByRegion(*definitions, regionId)) {
            const Ids::LocationId id = location->Id();
            const bool listed = (jobs != nullptr && !jobs->GetJobsInLocation(id).empty()) ||
                                (megaJobs != nullptr && !megaJobs->GetAvailableMegaJobsInLocation(id).empty()) ||
                                (wagonMegaJobs != nullptr && !wagonMegaJobs->GetAvailableMegaJobsInLocation(id).empty());
            if (listed) ++count;
        }
    }
    // Nothing is left to deliver, yet a train is still out on a passenger or cargo job. The text
    // below and RefreshState both read this, so it has to be set before them.
    _isEnRoute = _materialAmountToDeliver == 0 && trainOnJob;
    if (auto* text = _jobsAmountText.Get()) {
        const std::string jobsName = Actions::Translate(context, "GUI089");
        // Tests the levels of the job lines, not the locations counted above, so a region with
        // only mega jobs shows the dash as well.
        if (_jobCountTotal == 0) {
            text->SetText(jobsName + ": -");
        } else if (_isEnRoute) {
            text->SetText(System::String::Format("{0}, {1}: {2}", Actions::Translate(context, "GUI226"), jobsName, count));
        } else {
            text->SetText(System::String::Format("{0}: {1}", jobsName, count));
        }
    }
    if (auto* bar = _progressBar.Get()) {
        // A total of 0 gets its own case so that the bar is not given an empty range; it shows 0
        // of 1.
        if (_jobCountTotal == 0) {
            bar->SetProgressImmediately(0, 1);
        } else if (_jobCountRemaining == 0) {
            bar->SetProgressImmediately(1, 1);
        } else {
            // A total of 5 with 3 remaining shows 2 of 5.
            bar->SetProgressImmediately(_jobCountTotal - _jobCountRemaining, _jobCountTotal);
        }
    }
    // Comes last because the state depends on the region id, the counts and _isEnRoute set above.
    RefreshState();
}

// A missing region model or an unset region id counts as locked.
bool MapEventLocationCardBehaviour::IsRegionUnlocked() const {
    const auto* regions = ReadOnly<Game::Model::Region::IRegionModel>(Context());
    return regions != nullptr && _regionId.HasValue() && regions->IsRegionUnlocked(_regionId);
}

void MapEventLocationCardBehaviour::RefreshState() {
    auto* states = _stateManager.Get();
    if (states == nullptr) return;
    // The order of the cases matters: a locked region shows as locked whatever its figures say. An
    // unlocked region without counted jobs shows as in progress, not as completed.
    if (!IsRegionUnlocked()) {
        states->ChangeStateTo(_lockedState);
    } else if (_jobCountTotal == 0 || _jobCountRemaining > 0 || _isEnRoute) {
        states->ChangeStateTo(_inProgressState);
    } else {
        states->ChangeStateTo(_completedState);
    }
}

void MapEventLocationCardBehaviour::OnRegionChanged(const Game::Model::Region::RegionModelEvents::RegionChangedEvent&) {
    // Does not look at which region changed; a card without a region has nothing to update.
    if (_regionId.HasValue()) RefreshState();
}

void MapEventLocationCardBehaviour::OnCardClicked(bool) {
    // Asks the model at the time of the click instead of relying on the state shown. In an
    // unlocked region without a callback the click does nothing, and the event hub stays closed.
    if (IsRegionUnlocked()) {
        if (_onClickCallback) _onClickCallback();
        return;
    }
    PresentationContext* context = Context();
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr)
        popups->Open(EventHubPopupParameters{_eventRunId});
}

// ---- the panel

void MapEventLocationsBehaviour::Init(RegionCallback showRegionCallback) {
    _showRegionCallback = std::move(showRegionCallback);
    // Starts folded so that the ShowHide at the end unfolds the panel. Refresh has to run between
    // the two, because ShowHide picks the unfolded state from _eventsCount.
    SetState(_hideCardsState);
    if (auto* button = _foldingButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<MapEventLocationsBehaviour>(this)](bool) {
            if (auto* panel = self.Get()) panel->ShowHide();
        });
    }
    // Keeps a repeated Init from registering the handlers twice.
    if (!_subscribed) {
        _subscribed = true;
        RegisterEvent<&MapEventLocationsBehaviour::OnEventChanged>();
        RegisterEvent<&MapEventLocationsBehaviour::OnJobsChanged>();
    }
    Refresh();
    ShowHide();
}

void MapEventLocationsBehaviour::Refresh() {
    PresentationContext* context = Context();
    const auto* events = ReadOnly<Game::Model::Event::IEventModel>(context);
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // All cards are hidden first, so those that get no region below stay hidden.
    for (const auto& card : _cards) {
        if (auto* found = card.Get()) found->Hide();
    }
    const auto entries = events != nullptr ? events->GetActiveOrInExpirationEvents()
                                           : std::vector<Game::Model::Event::EventData>{};
    const System::DateTime now = context != nullptr && context->Services().ServerTime ? context->Services().ServerNow()
                                                                                       : System::DateTime();
    std::vector<Ids::RegionId> listed;
    std::size_t next = 0;
    for (const auto& entry : entries) {
        // Drops an event that was never joined once its progression has ended, with an end exactly
        // at now counting as ended. A joined event stays listed.
        if (!entry.JoinedAt.has_value() && entry.ProgressionFinishAt <= now) continue;
        const auto run = definitions != nullptr
                             ? definitions->Find<::Definitions::EventRunDefinition>(entry.EventRunDefinitionId.Id())
                             : nullptr;
        if (run == nullptr) continue;
        for (const Ids::LocationId& locationId : run->LocationIds()) {
            const auto location = definitions->Find<::Definitions::LocationDefinition>(locationId.Id());
            if (location == nullptr) continue;
            const Ids::RegionId region = location->RegionId();
            // A region gets one card even if it has several locations or belongs to several
            // events; the card then carries the first of those events.
            if (std::find(listed.begin(), listed.end(), region) != listed.end()) continue;
            // The number of cards limits the number of regions. The break leaves only the loop
            // over the locations; later events are still visited but find no free card either.
            if (next >= _cards.size()) break;
            // The slot is used up even if its reference is empty. The region is not recorded then,
            // so another of its locations can still claim the next card.
            auto* card = _cards[next++].Get();
            if (card == nullptr) continue;
            card->Init(entry.EventRunDefinitionId, region,
                       [self = Engine::Ref<MapEventLocationsBehaviour>(this), region] {
                           // Looks up the panel and its callback on the click, so a click after
                           // CleanUp has cleared the callback does nothing.
                           auto* panel = self.Get();
                           if (panel != nullptr && panel->_showRegionCallback) panel->_showRegionCallback(region);
                       });
            card->Show();
            listed.push_back(region);
        }
    }
    // Counts each entry the model returned, including those skipped above, so it can differ from
    // the number of cards shown.
    _eventsCount = static_cast<int>(entries.size());
    if (auto* info = _infoText.Get())
        info->SetText(System::String::Format("{0}: {1}", Actions::Translate(context, "GUI327"), _eventsCount));
    // Without a single card the panel and its parent are switched off. The next Refresh that lists
    // a region switches them on again.
    const bool shown = !listed.empty();
    SceneObject()->SetActive(shown);
    if (auto* parent = _parent.Get()) parent->SetActive(shown);
}

void MapEventLocationsBehaviour::ShowHide() {
    if (CurrentState() == _hideCardsState) {
        // Exactly one event picks the one-card state; any other count, 0 included, picks the
        // two-card state.
        SetState(_eventsCount == 1 ? _showOneEventCardState : _showTwoEventCardsState);
    } else {
        SetState(_hideCardsState);
    }
}

void MapEventLocationsBehaviour::Collapse() {
    // Unlike ShowHide this never unfolds the panel, so it can be called without knowing the
    // current state.
    if (CurrentState() != _hideCardsState) SetState(_hideCardsState);
}

void MapEventLocationsBehaviour::CleanUp() {
    // The cards' click handlers read this member, so clearing it cuts them off without touching
    // the cards. A later Init sets it again and renews the subscriptions.
    _showRegionCallback = nullptr;
    if (_subscribed) {
        _subscribed = false;
        UnregisterEvent<&MapEventLocationsBehaviour::OnEventChanged>();
        UnregisterEvent<&MapEventLocationsBehaviour::OnJobsChanged>();
    }
    if (auto* button = _foldingButton.Get()) button->RemoveAllListeners();
}

void MapEventLocationsBehaviour::SetState(const std::string& state) {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
}

void MapEventLocationsBehaviour::OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent&) {
    Refresh();
}

// The cards work out their job figures only in Init, so a change of jobs needs a full Refresh.
void MapEventLocationsBehaviour::OnJobsChanged(const Game::Model::Job::JobModelEvents::JobsChangedEvent&) { Refresh(); }

} // namespace Game::Presentation::UI::Popups
