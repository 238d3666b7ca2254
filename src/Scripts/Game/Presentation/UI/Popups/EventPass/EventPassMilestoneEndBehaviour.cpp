/*
 * Drives the endless chest at the end of an event pass from the pass model. Init copies the rows,
 * the milestones and their entries for one run, sets chest and badge to their inactive states and
 * then lets Refresh work out the real state. RefreshRewards decides whether the chest is in play
 * at all, and RefreshRewardsToClaim then chooses between ready, ended and locked. A tap asks the
 * model for the last claimed milestone and opens the claim popup for the next one, so the claim
 * command is not sent from here.
 */
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassMilestoneEndBehaviour.h"

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventEndlessChestClaimPopupParameters.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

void EventPassMilestoneEndBehaviour::Init(const Game::Model::Identifiers::EventRunId& eventRunId) {
    _eventRunId = eventRunId;
    PresentationContext* context = Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    // Left null when a service is missing. RefreshRewards and CollectEndReward test for that, so
    // the chest then stays inactive and ignores taps.
    _eventPassModel = services != nullptr && services->GameModel != nullptr
                          ? services->GameModel->GetReadOnly<Game::Model::EventPass::IEventPassModel>()
                          : nullptr;
    // Cleared first so that a failed lookup cannot leave the pass id of an earlier run in place.
    _eventPassId = {};
    if (services != nullptr && services->Definitions != nullptr) {
        if (const auto run = services->Definitions->Find<::Definitions::EventRunDefinition>(eventRunId.Id())) {
            _eventPassId = run->EventPassId();
        }
    }
    // Cleared for the same reason: a second Init for another run must not keep the milestones of
    // the first when the model is missing.
    _endMilestones.clear();
    _endMilestoneEntries.clear();
    if (_eventPassModel != nullptr) {
        const auto [free, premium] = _eventPassModel->GetEventPasses(eventRunId);
        // The rows are copied, and a missing row becomes an empty one, so later code has a value
        // to fall back on.
        _freeEventPassRow = free != nullptr ? *free : Game::Model::EventPass::EventPassRowData{};
        _premiumEventPassRow = premium != nullptr ? *premium : Game::Model::EventPass::EventPassRowData{};
        _progress = _eventPassModel->GetProgress(eventRunId);
        _endMilestones = _eventPassModel->GetEndMilestones(eventRunId);
        // The entries are keyed by milestone value; CollectEndReward looks them up by the numbers
        // in _endMilestones.
        if (const auto* entries = _eventPassModel->GetEndMilestoneEntries(eventRunId)) _endMilestoneEntries = *entries;
        _currentEndMilestoneIndex = _eventPassModel->GetCurrentEndMilestoneIndex(eventRunId);
    }
    // These are starting states only. Refresh comes last in Init because it may replace them.
    ChangeChestState(_endlessChestInactiveState);
    if (auto* badge = _multipleChestBagdeStateManager.Get()) badge->ChangeStateTo(_inactiveState);
    if (auto* button = _collectButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<EventPassMilestoneEndBehaviour>(this)](bool isEnabled) {
            if (auto* block = self.Get()) block->CollectEndReward(isEnabled);
        });
    }
    Refresh();
}

void EventPassMilestoneEndBehaviour::Refresh() {
    // Read again on each refresh, as the thresholds below are compared with the first element and
    // indexed by position.
    if (_eventPassModel != nullptr) _endMilestones = _eventPassModel->GetEndMilestones(_eventRunId);
    RefreshRewards(_progress);
}

void EventPassMilestoneEndBehaviour::RefreshRewards(std::int32_t progress) {
    _progress = progress;
    // The empty test must precede front(). With a first end milestone of 500, a progress of 499
    // leaves the chest inactive, while 500 passes this test and leaves the decision to the model.
    if (_eventPassModel != nullptr && !_endMilestones.empty() && progress >= _endMilestones.front() &&
        _eventPassModel->HasUnlockedEndRewards(_eventRunId)) {
        ChangeChestState(_endlessChestActiveItemAvailableStat);
        // Each branch in there sets the chest state again, so the state set just above lasts only
        // until this call.
        RefreshRewardsToClaim();
        return;
    }
    ChangeChestState(_endlessChestInactiveState);
}

void EventPassMilestoneEndBehaviour::RefreshRewardsToClaim() {
    // Needs a non-null model, which RefreshRewards has checked. Claimable chests are tested first,
    // so a ready chest takes precedence over the ended state.
    if (_eventPassModel->HasEndRewardsToClaim(_eventRunId)) {
        ChangeChestState(_endlessChestActiveItemAvailableStat);
        CheckForMultipleChestsToClaim();
        return;
    }
    if (_eventPassModel->HasClaimedAllRewards(_eventRunId)) {
        ChangeChestState(_endlessChestEndedState);
        return;
    }
    ChangeChestState(_endlessChestActiveItemLockedState);
    PresentationContext* context = Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    auto* next = _nextChestTextImage.Get();
    if (next == nullptr || services == nullptr) return;
    // The index comes from the model and is checked against the list before use; when it is out of
    // range the text is left as it was.
    if (next->Text && _currentEndMilestoneIndex >= 0 &&
        static_cast<std::size_t>(_currentEndMilestoneIndex) < _endMilestones.size()) {
        const std::string label = services->Localization != nullptr ? services->Localization->Translate(NextChestKey)
                                                                    : std::string(NextChestKey);
        // Shows what is still missing, not the threshold: with a milestone of 600 and a progress
        // of 540 the label is followed by 60.
        next->Text->SetText(System::String::Format("{0} {1}", label, _endMilestones[_currentEndMilestoneIndex] - _progress));
    }
    if (next->Image && context->HasAssets() && services->Definitions != nullptr) {
        const auto* events = services->GameModel != nullptr
                                 ? services->GameModel->GetReadOnly<Game::Model::Event::IEventModel>()
                                 : nullptr;
        // The model answers the progress material's sprite id, not the material's.
        const std::string sprite = events != nullptr ? events->GetEventProgressMaterialId(_eventPassId) : std::string();
        // Without a sprite id the image keeps what it already shows.
        if (!sprite.empty()) context->Assets().LoadSprite(next->Image.Get(), sprite, false);
    }
}

void EventPassMilestoneEndBehaviour::CheckForMultipleChestsToClaim() {
    _numberOfUncollectedEndRewards = _eventPassModel->GetUncollectedEndRewards(_eventRunId);
    auto* badge = _multipleChestBagdeStateManager.Get();
    // One ready chest needs no counter, so the badge is active from two on: a count of 1 hides it
    // and a count of 3 shows "x3".
    if (_numberOfUncollectedEndRewards < 2) {
        if (badge != nullptr) badge->ChangeStateTo(_inactiveState);
        return;
    }
    if (badge != nullptr) badge->ChangeStateTo(_activeState);
    if (auto* text = _numOfChestsToClaimText.Get()) {
        text->SetText(System::String::Format("x{0}", _numberOfUncollectedEndRewards));
    }
}

void EventPassMilestoneEndBehaviour::CollectEndReward(bool isEnabled) {
    if (!isEnabled || _eventPassModel == nullptr) return;
    const std::int32_t last = _eventPassModel->GetLastClaimedEndMilestoneIndex(_eventRunId);
    // The chest to claim is the one after the last claimed: an answer of 2 opens index 3, and an
    // answer of -1 opens index 0. Once the last milestone is claimed the index equals the list
    // size and the tap does nothing.
    const std::int32_t index = last + 1;
    if (index < 0 || static_cast<std::size_t>(index) >= _endMilestones.size()) return;
    const auto entry = _endMilestoneEntries.find(_endMilestones[index]);
    // Only the free milestone of an entry is offered here; a threshold without one opens no popup.
    if (entry == _endMilestoneEntries.end() || entry->second.FreeMilestone == nullptr) return;
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().NewPopups == nullptr) return;
    // The rows are fetched again at the tap, so that the popup gets their present state. The free
    // row copied by Init serves only as a fallback.
    const auto [free, premium] = _eventPassModel->GetEventPasses(_eventRunId);
    const auto& milestone = *entry->second.FreeMilestone;
    // The values are positional and must follow the field order of the parameter struct.
    context->Services().NewPopups->Open(EventEndlessChestClaimPopupParameters{
        milestone.Id(), milestone.Reward(), free != nullptr ? *free : _freeEventPassRow, _eventPassId, _eventRunId,
        premium != nullptr && premium->Purchased});
}

void EventPassMilestoneEndBehaviour::SetAsActive() { ChangeChestState(_endlessChestActiveItemAvailableStat); }

void EventPassMilestoneEndBehaviour::SetAsInactive() { ChangeChestState(_endlessChestInactiveState); }

void EventPassMilestoneEndBehaviour::ChangeChestState(const std::string& state) {
    if (auto* chest = _endlessChestStateManager.Get()) chest->ChangeStateTo(state);
}

void EventPassMilestoneEndBehaviour::OnDestroy() {
    // Drops the click action together with the reference to this object that it holds.
    if (auto* button = _collectButton.Get()) button->SetOnClickAction(nullptr);
}

void EventPassMilestoneEndBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_collectButton);
    map(_nextChestTextImage);
    map(_endlessChestStateManager);
    map(_multipleChestBagdeStateManager);
    map(_numOfChestsToClaimText);
}

} // namespace Game::Presentation::UI::Popups
