/*
 * Runs the era pass popup from opening to closing. Init copies progress, rows and milestones out
 * of the pass model, builds one item per milestone from them, fills the bars and the end card, and
 * subscribes to events. OnOpened then starts the shines and scrolls to a milestone, while pass and
 * ad events refresh the existing items. OnClosed stops what is running, removes the items and
 * unsubscribes. The order inside Init matters, because the views are built from the fields that
 * SetupData fills.
 */
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassPopupBehaviour.h"

#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Quarrowe::Common::MakeHandler;
using PassEvents = Game::Model::EraPass::EraPassEvents;
using VideoEvents = Game::Model::VideoAd::VideoAdEvents;

} // namespace

// Takes over references and state names only. The created items and the data read from the model
// belong to one opening and are not handed to a copy.
EraPassPopupBehaviour::EraPassPopupBehaviour(const EraPassPopupBehaviour& other)
    : Cloneable(other), _passStateManager(other._passStateManager), _activeState(other._activeState),
      _inactiveState(other._inactiveState), _endMilestone(other._endMilestone),
      _milestoneItemTemplate(other._milestoneItemTemplate), _doubleRewardManager(other._doubleRewardManager),
      _yearAnim(other._yearAnim), _premiumPassShine(other._premiumPassShine), _passInfoShine(other._passInfoShine) {}

void EraPassPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_passStateManager);
    map(_endMilestone);
    map(_milestoneItemTemplate);
    map(_doubleRewardManager);
    map(_yearAnim);
    map(_premiumPassShine);
    map(_passInfoShine);
}

void EraPassPopupBehaviour::Init() {
    // Cleared first and set on the last line, so each early return below leaves it false, even if
    // an earlier opening had set it, and OnOpened then skips its work.
    _isSetUp = false;
    PresentationContext* context = Base::Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    const Game::Model::IGameModelContext* models = services != nullptr ? services->GameModel : nullptr;
    _eraPassModel = models != nullptr ? models->GetReadOnly<Game::Model::EraPass::IEraPassModel>() : nullptr;
    _eraId = this->Parameters().EraId;
    if (!_eraId) {
        if (services != nullptr && services->Notifications != nullptr) {
            services->Notifications->ShowFloatingText(NoEraText, 2.0F);
        }
        return;
    }
    if (_eraPassModel == nullptr) return;
    // The overlay and the doubling manager are initialized before the items that will share them
    // are created.
    if (auto* overlay = _yearAnim.Get()) overlay->Initialize();
    if (auto* doubling = _doubleRewardManager.Get()) doubling->Initialize();
    SetupData();
    SetupRewards();
    const Engine::Ref<EraPassPopupBehaviour> self(this);
    for (const auto& button : {_premiumPassButton, _passInfoButton}) {
        if (auto* target = button.Get()) {
            target->SetOnClickAction([self](bool isEnabled) {
                if (auto* popup = self.Get()) popup->OnOpenPassOfferPopupButtonClicked(isEnabled);
            });
        }
    }
    // Removing the handlers before adding them keeps one per event if Init runs again without a
    // close in between.
    UnregisterEvents();
    RegisterEvents();
    if (auto* states = _passStateManager.Get()) states->ChangeStateTo(_inactiveState);
    // A premium row bought earlier takes the same path as a purchase made while the popup is open.
    // This has to come after the click actions and the inactive state are set, because it removes
    // one of those actions and replaces that state.
    if (_premiumRow.Purchased) OnPremiumPassBought();
    _isSetUp = true;
}

void EraPassPopupBehaviour::RegisterEvents() {
    this->template RegisterEvent<PassEvents::EraPassChangedEvent>(MakeHandler<&EraPassPopupBehaviour::OnEraPassChanged>(this));
    this->template RegisterEvent<PassEvents::EraPassBoughtEvent>(MakeHandler<&EraPassPopupBehaviour::OnEraPassBought>(this));
    this->template RegisterEvent<Managers::AdEvents::OnAdAvailable>(MakeHandler<&EraPassPopupBehaviour::OnAdAvailable>(this));
    this->template RegisterEvent<VideoEvents::VideoAdSeen>(MakeHandler<&EraPassPopupBehaviour::OnVideoAdSeen>(this));
}

// Mirrors RegisterEvents: an event added there needs its counterpart here, or its handler stays
// registered after closing.
void EraPassPopupBehaviour::UnregisterEvents() {
    this->template UnregisterEvent<PassEvents::EraPassChangedEvent>(MakeHandler<&EraPassPopupBehaviour::OnEraPassChanged>(this));
    this->template UnregisterEvent<PassEvents::EraPassBoughtEvent>(MakeHandler<&EraPassPopupBehaviour::OnEraPassBought>(this));
    this->template UnregisterEvent<Managers::AdEvents::OnAdAvailable>(MakeHandler<&EraPassPopupBehaviour::OnAdAvailable>(this));
    this->template UnregisterEvent<VideoEvents::VideoAdSeen>(MakeHandler<&EraPassPopupBehaviour::OnVideoAdSeen>(this));
}

// Needs a non-null _eraPassModel, which Init has checked. The rows are copied by value, and a row
// the model does not have becomes a default one, so later code can read both without null checks.
void EraPassPopupBehaviour::SetupData() {
    _progress = _eraPassModel->GetProgress();
    const auto [free, premium] = _eraPassModel->GetEraPasses();
    _freeRow = free != nullptr ? *free : Game::Model::EraPass::EraPassRowData{};
    _premiumRow = premium != nullptr ? *premium : Game::Model::EraPass::EraPassRowData{};
    _isPremiumUnlocked = premium != nullptr && premium->Purchased;
    _milestones = _eraPassModel->GetMilestones();
}

// The items have to be created first, since RefreshRewardStates works on the list that
// CreateRewardItems fills.
void EraPassPopupBehaviour::SetupRewards() {
    CreateRewardItems();
    SetupCurrentMilestoneProgressBar();
    SetupTotalMilestoneProgressBar();
    SetupNextEraMilestone();
    RefreshRewardStates();
}

void EraPassPopupBehaviour::ClearRewardItems() { ClearMilestoneItems(_milestoneItems); }

void EraPassPopupBehaviour::CreateRewardItems() {
    ClearRewardItems();
    auto* layout = _milestonesParent.Get();
    if (layout == nullptr || !_milestoneItemTemplate) return;
    // Worked out once for the whole track and passed to MarkReachedCell for each threshold
    // reached, instead of being computed anew per item.
    auto marks = ClaimsToMark(_freeRow, _premiumRow);
    const auto& entries = _eraPassModel->GetMilestoneEntries();
    for (const std::int32_t threshold : _milestones) {
        const auto entry = entries.find(threshold);
        // A threshold without an entry gets no item, so _milestoneItems can be shorter than
        // _milestones and an index into one need not fit the other.
        if (entry == entries.end()) continue;
        auto* item = Engine::Instantiate(_milestoneItemTemplate, Engine::Ref<Engine::Transform>(layout->Transform()));
        // The template stands inactive in the popup; each copy of it is shown.
        item->SceneObject()->SetActive(true);
        _milestoneItems.emplace_back(item);
        item->SetEraPasses(_freeRow, _premiumRow);
        item->SetupRewards(entry->second);
        item->YearAnimBehaviour = _yearAnim;
        item->DoubleRewardManager = _doubleRewardManager;
        // Reaching a threshold exactly is enough: with thresholds 10, 20 and 30 and a progress of
        // 20, the first two items are marked. The others are complete by now and only miss the
        // marking.
        if (_progress < threshold) continue;
        MarkReachedCell(*item, entry->second, _isPremiumUnlocked, _freeRow, _premiumRow, marks);
    }
    // Aligned once after the loop, when all copies are in place and active.
    layout->Align();
}

// Shows the progress within the current step, not from zero. With milestones 10, 25 and 45, index
// 1 and progress 18, the previous threshold is 10, so the bar stands at 8 of 15. Past the end the
// value is capped at the span: index 2 and progress 60 give 35, cut to 20 of 20.
void EraPassPopupBehaviour::SetupCurrentMilestoneProgressBar() {
    if (_milestones.empty()) return;
    const std::int32_t index = _eraPassModel->GetCurrentMilestoneIndex();
    // An index outside the list leaves the bar as it is.
    if (index < 0 || static_cast<std::size_t>(index) >= _milestones.size()) return;
    const std::int32_t previous = index == 0 ? 0 : _milestones[static_cast<std::size_t>(index - 1)];
    const std::int32_t span = _milestones[static_cast<std::size_t>(index)] - previous;
    const std::int32_t value = std::min(_progress - previous, span);
    if (auto* bar = _progressBar.Get()) bar->SetProgress(value, span, true);
}

void EraPassPopupBehaviour::SetupTotalMilestoneProgressBar() {
    PassTrack::SetTrackBars(_firstMilestoneProgressBar.Get(), milestoneMilestoneProgressBar.Get(), _milestones,
                            _progress);
}

// Also called when the pass changes or is bought, to bring the card's state up to date without
// touching the items.
void EraPassPopupBehaviour::SetupNextEraMilestone() {
    auto* card = _endMilestone.Get();
    PresentationContext* context = Base::Context();
    if (card == nullptr || context == nullptr) return;
    PresentationServices& services = context->Services();
    const Game::Model::IGameModelContext* models = services.GameModel;
    const auto* eras = models != nullptr ? models->GetReadOnly<Game::Model::Era::IEraModel>() : nullptr;
    if (eras == nullptr) return;
    // The last era has no next one: the card then keeps its era text.
    if (const auto next = eras->GetNextEra(_eraId); next && services.Definitions != nullptr) {
        if (const auto era = services.Definitions->Find<::Definitions::EraDefinition>(next->Id())) {
            // The year's translation: its key is no text to show.
            if (card->_eraText) card->_eraText->SetText(UI::Popup::PopupActions::Translate(context, era->YearLocaKey));
        }
    }
    // The campaign counts as completed as soon as the held map points equal the required number.
    const auto [held, required] = eras->GetMapPointProgressInEra(_eraId);
    card->SetState(_eraPassModel->HasMaxedProgress(), _eraPassModel->HasCollectedAllRewards(), held >= required,
                   eras->GetNextEraName(_eraId));
    // Counts the points beyond the last threshold: a last milestone of 45 and a progress of 60
    // give 15. With no milestones, the whole progress is shown.
    card->SetNextEraPoints(_progress - (_milestones.empty() ? 0 : _milestones.back()));
}

void EraPassPopupBehaviour::RefreshRewardStates() {
    RefreshItemsAvailability(_milestoneItems, Game::Model::Identifiers::AdPlacementId::EraPassDoubleReward);
}

// Updates the items in place instead of creating them again.
void EraPassPopupBehaviour::OnEraPassChanged(const PassEvents::EraPassChangedEvent&) {
    RefreshRewardStates();
    SetupNextEraMilestone();
}

void EraPassPopupBehaviour::OnEraPassBought(const PassEvents::EraPassBoughtEvent&) { OnPremiumPassBought(); }

void EraPassPopupBehaviour::OnPremiumPassBought() {
    if (auto* text = _passActiveText.Get()) {
        text->SetText(Quarrowe::CV2::Utils::StringExtensions::HighlightSizeInString(text->Text(), PassActiveTextSize));
    }
    RefreshRewardStates();
    SetupNextEraMilestone();
    // From here on IsPassActive returns true. That is what stops clicks on the premium button,
    // whose listener stays, while the info button loses its listener below.
    if (auto* states = _passStateManager.Get()) states->ChangeStateTo(_activeState);
    if (auto* button = _passInfoButton.Get()) button->RemoveAllListeners();
    StopShines();
}

void EraPassPopupBehaviour::StopShines() {
    for (const auto& shine : {_premiumPassShine, _passInfoShine}) {
        if (auto* canvas = shine.Get()) canvas->Stop();
    }
}

// The visual state itself serves as the record of an active pass. Without a state manager the pass
// counts as inactive.
bool EraPassPopupBehaviour::IsPassActive() const {
    const auto* states = _passStateManager.Get();
    return states != nullptr && states->CurrentStateName() == _activeState;
}

// The offer is for the pass of the era this popup shows. If that era has no pass, nothing opens.
void EraPassPopupBehaviour::OnOpenPassOfferPopupButtonClicked(bool isEnabled) {
    if (!isEnabled || IsPassActive() || _eraPassModel == nullptr) return;
    const auto pass = _eraPassModel->GetEraPassIdForEra(_eraId);
    PresentationContext* context = Base::Context();
    auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    if (!pass || popups == nullptr) return;
    popups->Open(EraPassOfferPopupParameters{*pass});
}

void EraPassPopupBehaviour::OnAdAvailable(const Managers::AdEvents::OnAdAvailable&) { RefreshRewardStates(); }

// A video seen for another placement has no bearing on these cells and is ignored.
void EraPassPopupBehaviour::OnVideoAdSeen(const VideoEvents::VideoAdSeen& evt) {
    if (evt.AdPlacementId == Game::Model::Identifiers::AdPlacementId::EraPassDoubleReward) RefreshRewardStates();
}

void EraPassPopupBehaviour::OnOpened() {
    Base::OnOpened();
    // After an Init that stopped early the model pointer may be null, so this check has to stand
    // before its use below.
    if (!_isSetUp) return;
    PresentationContext* context = Base::Context();
    // The shines run only while the premium row is not bought; StopShines ends them at the
    // purchase or on closing.
    if (!_isPremiumUnlocked && context != nullptr) {
        if (Managers::VisualFeedbackManager* feedback = context->VisualFeedbackManager()) {
            for (const auto& shine : {_premiumPassShine, _passInfoShine}) {
                if (shine) feedback->PlayShineHorizontal(shine.Get(), false);
            }
        }
    }
    if (_eraPassModel->GetMilestoneEntries().empty()) return;
    ScrollToMilestoneShownOnOpening(_milestoneItems, _freeRow, _premiumRow);
}

// While the year overlay is playing, the back button is swallowed, so the popup does not close
// underneath it.
void EraPassPopupBehaviour::OnBackButtonPressed() {
    if (const auto* overlay = _yearAnim.Get(); overlay != nullptr && overlay->IsExecute()) return;
    Base::OnBackButtonPressed();
}

// The overlay and the doubling manager are stopped before the items sharing them are removed. This
// also works after an Init that returned early, since the references are checked one by one.
void EraPassPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* button = _premiumPassButton.Get()) button->RemoveAllListeners();
    if (auto* button = _passInfoButton.Get()) button->RemoveAllListeners();
    if (auto* overlay = _yearAnim.Get()) {
        overlay->StopAndHide();
        overlay->CleanUp();
    }
    if (auto* doubling = _doubleRewardManager.Get()) doubling->StopAllProcesses();
    StopShines();
    ClearRewardItems();
    UnregisterEvents();
}

} // namespace Game::Presentation::UI::Popups
