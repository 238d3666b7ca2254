/*
 * Drives the era-pass panel, the single event panel and the manager that hands events to the event
 * panels. Both kinds of panel read their pass model, pick a named visual state and fill a progress
 * bar, and they hold back updates while their own material is still flying in. The era-pass panel
 * can also delay its state change until its bar has reported progress. The manager gives each
 * visible event the first unoccupied panel and registers its material for collecting, then undoes
 * this when the event may no longer be shown.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDPanels/HUDPassPanels.h"

#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/EraPass/IEraPassModel.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/EventPass/IEventPassModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/HUDManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupParameters.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"

namespace Game::Presentation::UI::HUD {

namespace {

namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;
using Game::Model::ValueObjects::UISoundEffects;

// Gives null when the context, the game model or the requested model is absent, so callers need a
// single null check.
template <class T>
const T* ReadOnly(PresentationContext* context) {
    const auto* model = context != nullptr ? context->Services().GameModel : nullptr;
    return model != nullptr ? model->template GetReadOnly<T>() : nullptr;
}

// A material id without a value counts as not collecting, so a panel with no material is not held
// back.
bool Collecting(PresentationContext* context, const Ids::MaterialId& material) {
    const auto* collect = context != nullptr ? context->CollectManager() : nullptr;
    return collect != nullptr && material.HasValue() && collect->IsCollectInProgressWithConcreteMaterialId(material);
}

System::DateTime Now(PresentationContext* context) {
    return context != nullptr && context->Services().ServerTime ? context->Services().ServerNow() : System::DateTime();
}

} // namespace

// ---- the era-pass panel

void HUDEraPassPanel::Start() {
    PresentationContext* context = Context();
    const auto* eraPass = ReadOnly<Game::Model::EraPass::IEraPassModel>(context);
    const auto* eras = context != nullptr ? context->Services().EraModel : nullptr;
    // With no pass for the current era the panel switches itself off before it hooks up anything,
    // and OnDestroy then finds nothing to unregister.
    if (eraPass == nullptr || eras == nullptr || !eraPass->GetEraPassIdForEra(eras->GetCurrentEra()).has_value()) {
        SceneObject()->SetActive(false);
        return;
    }
    _isPremium = false;
    _hasClaimedAllRewards = false;
    _areRewardsToClaim = false;
    if (auto* button = _mainButton.Get()) {
        // Old listeners go first, so running the setup again does not make one tap open the popup
        // twice.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(System::Delegate<void()>::Bind<&HUDEraPassPanel::OnMainButton>(this));
    }
    // Hooked up before SetupPanel sets the first progress, so the handler is already in place for
    // it.
    if (auto* bar = _progressBar.Get())
        bar->OnChangeProgress += System::Delegate<void(int, int)>::Bind<&HUDEraPassPanel::OnProgressChanged>(this);
    SetupPanel(true);
    if (_subscribed) return;
    _subscribed = true;
    RegisterEvent<&HUDEraPassPanel::OnEraPassUnlocked>();
    RegisterEvent<&HUDEraPassPanel::OnEraPassChanged>();
    RegisterEvent<&HUDEraPassPanel::OnEraPassBought>();
    RegisterEvent<&HUDEraPassPanel::OnMilestoneClaimed>();
    RegisterEvent<&HUDEraPassPanel::OnCollectComplete>();
}

void HUDEraPassPanel::OnDestroy() {
    if (auto* button = _mainButton.Get()) button->OnClick().RemoveAllListeners();
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&HUDEraPassPanel::OnEraPassUnlocked>();
    UnregisterEvent<&HUDEraPassPanel::OnEraPassChanged>();
    UnregisterEvent<&HUDEraPassPanel::OnEraPassBought>();
    UnregisterEvent<&HUDEraPassPanel::OnMilestoneClaimed>();
    UnregisterEvent<&HUDEraPassPanel::OnCollectComplete>();
}

// Asks the state manager's current state rather than the flags, which can be ahead of what is
// shown while a delayed state change is pending.
bool HUDEraPassPanel::IsClaimState() const {
    const std::string state = CurrentState();
    return state == _regularClaimRewardsState || state == _premiumClaimRewardsState;
}

void HUDEraPassPanel::OnEnable() {
    Cloneable::OnEnable();
    // OnDisable stops the shine, so a panel that comes back while rewards wait has to start it
    // again.
    if (IsClaimState()) PlayShine();
}

void HUDEraPassPanel::OnDisable() {
    if (auto* shine = _panelShineCanvas.Get()) shine->Stop();
    Cloneable::OnDisable();
}

void HUDEraPassPanel::PlayShine() {
    PresentationContext* context = Context();
    auto* feedback = context != nullptr ? context->VisualFeedbackManager() : nullptr;
    if (feedback != nullptr && _panelShineCanvas) feedback->PlayShineHorizontal(_panelShineCanvas.Get(), true);
}

// Reads the pass into the flags and sets the bar. With isInit the completed and claim states are
// shown at once; without it they are left to OnProgressChanged, so the bar moves first and the
// look follows. The progress state is switched to directly in both cases.
void HUDEraPassPanel::SetupPanel(bool isInit) {
    const auto* eraPass = ReadOnly<Game::Model::EraPass::IEraPassModel>(Context());
    if (eraPass == nullptr) return;
    auto* states = _stateManager.Get();
    auto* bar = _progressBar.Get();
    _isPremium = eraPass->HasPurchasePremiumPass();
    _hasClaimedAllRewards = eraPass->HasCollectedAllRewards();
    // Completion is tested first and returns without updating _areRewardsToClaim.
    // RefreshPanelState tests in the same order, so an old value of that flag does no harm.
    if (_hasClaimedAllRewards) {
        if (isInit && states != nullptr) states->ChangeStateTo(_isPremium ? _premiumCompletedState : _regularCompletedState);
        if (bar != nullptr) bar->SetProgress(1, 1);
        return;
    }
    _areRewardsToClaim = eraPass->GetNumberOfUnclaimedRewards() > 0;
    if (_areRewardsToClaim) {
        if (isInit && states != nullptr)
            states->ChangeStateTo(_isPremium ? _premiumClaimRewardsState : _regularClaimRewardsState);
        // One of one is a full bar, whatever the milestone values are; three waiting rewards look
        // the same as one.
        if (bar != nullptr) bar->SetProgress(1, 1);
        PlayShine();
        return;
    }
    if (states != nullptr) states->ChangeStateTo(_isPremium ? _premiumProgressState : _regularProgressState);
    const auto [current, max] = eraPass->GetMilestoneProgressBarValues();
    if (bar != nullptr) bar->SetProgress(current, max);
}

// The delayed half of SetupPanel(false), working from the flags stored there. It has no branch for
// the progress state, because SetupPanel has already switched to that one.
void HUDEraPassPanel::RefreshPanelState() {
    auto* states = _stateManager.Get();
    if (states == nullptr) return;
    if (_hasClaimedAllRewards) {
        states->ChangeStateTo(_isPremium ? _premiumCompletedState : _regularCompletedState);
    } else if (_areRewardsToClaim) {
        states->ChangeStateTo(_isPremium ? _premiumClaimRewardsState : _regularClaimRewardsState);
        PlayShine();
    }
}

void HUDEraPassPanel::OnProgressChanged(int, int) {
    // Progress inside a milestone needs no later state change, so nothing is scheduled for it.
    if (_hasClaimedAllRewards || _areRewardsToClaim)
        ScheduleOnce(Callback<&HUDEraPassPanel::RefreshPanelState>(), System::TimeSpan::FromSeconds(RefreshDelay));
}

void HUDEraPassPanel::OnMainButton() {
    PresentationContext* context = Context();
    Actions::PlaySound(context, UISoundEffects::ui_click);
    const auto* eras = context != nullptr ? context->Services().EraModel : nullptr;
    auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    // The era is read at the tap, so the popup opens for the era current at that moment.
    if (eras != nullptr && popups != nullptr) popups->Open(Game::Presentation::Popups::EraPassPopupParameters{eras->GetCurrentEra()});
}

void HUDEraPassPanel::OnEraPassUnlocked(const Game::Model::EraPass::EraPassEvents::EraPassUnlockedEvent&) { SetupPanel(true); }

// A purchase changes the premium flag and with it the whole set of states, so the panel is set up
// afresh without waiting for the bar.
void HUDEraPassPanel::OnEraPassBought(const Game::Model::EraPass::EraPassEvents::EraPassBoughtEvent&) { SetupPanel(true); }

void HUDEraPassPanel::OnEraPassChanged(const Game::Model::EraPass::EraPassEvents::EraPassChangedEvent&) {
    // While the pass's points are flying the update is put off; OnCollectComplete makes it when
    // they land.
    if (!Collecting(Context(), Ids::MaterialId(XpMaterial))) SetupPanel(false);
}

void HUDEraPassPanel::OnMilestoneClaimed(const Game::Model::EraPass::EraPassEvents::EraPassMilestoneClaimed&) {
    // Uses the flags from the last SetupPanel and does not read the model again.
    RefreshPanelState();
}

void HUDEraPassPanel::OnCollectComplete(const Game::Model::CollectSystemEvents::CollectCompleteEvent& evt) {
    if (evt.MaterialId == Ids::MaterialId(XpMaterial)) SetupPanel(false);
}

// ---- an event panel

void HUDEventPanel::RemapReferences(const Engine::ReferenceMap& map) {
    map(_eventPanelHolder);
    map(_mainButton);
    map(_progressBar);
    map(_timer);
    map(_eventImage);
    map(_eventPointImage);
    map(_eventChestImage);
    map(_badgePointText);
    map(_notification);
    map(_collectConfig);
    map(_stateManager);
    map(_completionStateManager);
}

// Binds the panel to one event. The ids are resolved first, from run to pass to material, because
// the sprites, the state refresh and the manager's registrations depend on them. It can be called
// again after CleanUp to give the panel another event.
void HUDEventPanel::Initialize(const Game::Model::Event::EventData& eventData) {
    PresentationContext* context = Context();
    _eventData = eventData;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* events = ReadOnly<Game::Model::Event::IEventModel>(context);
    const auto run = definitions != nullptr ? definitions->Find<::Definitions::EventRunDefinition>(eventData.EventRunDefinitionId.Id())
                                            : nullptr;
    // A missing run definition leaves an empty pass id, which in turn leaves the material id empty
    // below.
    _eventPassId = run != nullptr ? run->EventPassId() : Ids::EventPassId();
    _eventMaterialId = events != nullptr && _eventPassId.HasValue() ? events->GetEventMaterialId(_eventPassId) : Ids::MaterialId();
    // The badge is keyed by the event run, since one panel can serve different events in turn.
    if (auto* badge = _notification.Get()) badge->SetUniqueId(eventData.EventRunDefinitionId.ToString());
    if (context != nullptr && context->HasAssets() && definitions != nullptr) {
        if (auto* point = _eventPointImage.Get(); point != nullptr && _eventMaterialId.HasValue()) {
            if (const auto material = definitions->Find<::Definitions::MaterialDefinition>(_eventMaterialId.Id()))
                context->Assets().LoadSprite(point, material->SpriteId, false);
        }
        const auto event = definitions->Find<::Definitions::EventDefinition>(eventData.EventDefinitionId.Id());
        if (auto* image = _eventImage.Get(); image != nullptr && event != nullptr)
            context->Assets().LoadSprite(image, event->PreviewSpriteId(), false);
    }
    if (auto* button = _mainButton.Get()) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(System::Delegate<void()>::Bind<&HUDEventPanel::OnMainButton>(this));
    }
    RefreshPanelState();
    if (auto* config = _collectConfig.Get()) {
        // The flying reward takes its picture from the panel's point image, so it matches the
        // event this panel shows.
        config->IsSpawnReferenceSprite = true;
        config->SpawnReferenceSprite = _eventPointImage ? _eventPointImage->Sprite() : nullptr;
    }
    if (!_subscribed) {
        _subscribed = true;
        RegisterEvent<&HUDEventPanel::OnEventChanged>();
        RegisterEvent<&HUDEventPanel::OnEventPassChanged>();
        RegisterEvent<&HUDEventPanel::OnCollectComplete>();
    }
    Schedule(Callback<&HUDEventPanel::RefreshEventTimer>(), 0.0, 1.0);
    // Marks the panel as taken: the manager passes over it when it places another event, and
    // CleanUp knows there is a timer to stop.
    _isOccupied = true;
}

// Frees the panel for another event. The event data stays behind, so a lookup by run has to test
// for occupancy first, as PanelOf does.
void HUDEventPanel::CleanUp() {
    if (auto* button = _mainButton.Get()) button->OnClick().RemoveAllListeners();
    if (_subscribed) {
        _subscribed = false;
        UnregisterEvent<&HUDEventPanel::OnEventChanged>();
        UnregisterEvent<&HUDEventPanel::OnEventPassChanged>();
        UnregisterEvent<&HUDEventPanel::OnCollectComplete>();
    }
    if (_isOccupied) Unschedule(Callback<&HUDEventPanel::RefreshEventTimer>());
    _isOccupied = false;
}

void HUDEventPanel::Show() {
    // Switches the holder object, not the object this component sits on.
    if (auto* holder = _eventPanelHolder.Get()) holder->SceneObject()->SetActive(true);
}

void HUDEventPanel::Hide() {
    if (auto* holder = _eventPanelHolder.Get()) holder->SceneObject()->SetActive(false);
}

void HUDEventPanel::SetState(const std::string& state) {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
}

// Picks the state by the first rule that fits: starting soon, not joined, rewards to claim, then
// in progress or ended. The order matters, since unclaimed rewards keep the claim state even after
// the event has ended.
void HUDEventPanel::RefreshPanelState() {
    PresentationContext* context = Context();
    // Nothing changes during the flight of this event's points; OnCollectComplete calls this again
    // at its end.
    if (Collecting(context, _eventMaterialId)) return;
    const System::DateTime now = Now(context);
    // The end of preparation still belongs to it: with an end at 12:00, the panel says starting
    // soon at 12:00 exactly and moves on just after.
    if (_eventData.PrepareFinishAt >= now) {
        SetState(_startsSoonState);
        return;
    }
    if (!_eventData.JoinedAt.has_value()) {
        SetState(_joinEventState);
        return;
    }
    if (auto* button = _mainButton.Get()) button->SetInteractable(true);
    const auto* passes = ReadOnly<Game::Model::EventPass::IEventPassModel>(context);
    const Ids::EventRunId& run = _eventData.EventRunDefinitionId;
    if (passes != nullptr && passes->GetNumberOfUnclaimedRewards(run) > 0) {
        SetState(_claimRewardsState);
    } else {
        const bool chest = passes != nullptr && passes->HasUnlockedEndRewards(run);
        if (chest) {
            SetState(_inProgressChestState);
        } else {
            SetState(_inProgressMilestoneState);
            if (auto* badge = _badgePointText.Get(); badge != nullptr && passes != nullptr)
                badge->SetText(System::String::Format("{0}", passes->GetCurrentMilestoneIndex(run) + 1));
        }
        if (auto* bar = _progressBar.Get(); bar != nullptr && passes != nullptr) {
            const auto [current, max] = passes->GetProgressBarValues(run);
            bar->SetProgress(current, max);
        }
        // Replaces the in-progress state set above once the progression time is reached, after the
        // badge and bar have their final values. The chest or milestone variant is kept.
        if (now >= _eventData.ProgressionFinishAt) SetState(chest ? _endedChestState : _endedMilestoneState);
    }
    // Completion has its own state manager and is set beside the main state, for claimable and
    // running events alike. Without a pass model it counts as not complete.
    if (auto* completion = _completionStateManager.Get())
        completion->ChangeStateTo(passes != nullptr && passes->HasClaimedAllRewards(run) ? _completeState : _notCompleteState);
}

void HUDEventPanel::RefreshEventTimer() {
    // The end of preparation is a matter of time alone, so the timer has to look for it; the other
    // states are left to the event handlers.
    if (CurrentState() == _startsSoonState) RefreshPanelState();
    const System::DateTime now = Now(Context());
    // Counts down to the end of preparation, then to the end of progression. With ends at 10:00
    // and 18:00, it shows 30 minutes at 09:30 and seven and a half hours at 10:30.
    System::TimeSpan remaining = _eventData.PrepareFinishAt - now;
    if (remaining <= System::TimeSpan()) remaining = _eventData.ProgressionFinishAt - now;
    if (remaining <= System::TimeSpan()) {
        // Both times have passed, so the timer stops itself and the last text stays.
        Unschedule(Callback<&HUDEventPanel::RefreshEventTimer>());
        return;
    }
    if (auto* timer = _timer.Get(); timer != nullptr && timer->Text)
        timer->Text->SetText(::Utils::TimeSpanUtils::ToAutoFormattedString(remaining));
}

void HUDEventPanel::OnMainButton() {
    PresentationContext* context = Context();
    const auto* passes = ReadOnly<Game::Model::EventPass::IEventPassModel>(context);
    auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    const Ids::EventRunId& run = _eventData.EventRunDefinitionId;
    if (popups != nullptr) {
        // Decided from the model at the tap, not from the visible state, which can lag behind
        // during a flight.
        if (passes != nullptr && passes->GetNumberOfUnclaimedRewards(run) > 0) {
            popups->Open(Popups::EventPassPopupParameters{run});
        } else {
            popups->Open(Popups::EventHubPopupParameters{run});
        }
    }
    Actions::PlaySound(context, UISoundEffects::ui_click);
}

void HUDEventPanel::OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt) {
    if (evt.EventRunId != _eventData.EventRunDefinitionId) return;
    const auto* events = ReadOnly<Game::Model::Event::IEventModel>(Context());
    // The panel works on its own copy, so it must be renewed before the refresh. If the model no
    // longer has the run, the old copy stays in use.
    if (const auto* data = events != nullptr ? events->GetEventData(evt.EventRunId) : nullptr) _eventData = *data;
    RefreshPanelState();
}

void HUDEventPanel::OnEventPassChanged(const Game::Model::EventPass::EventPassEvents::EventPassChangedEvent& evt) {
    if (evt.EventPassId == _eventPassId) RefreshPanelState();
}

void HUDEventPanel::OnCollectComplete(const Game::Model::CollectSystemEvents::CollectCompleteEvent& evt) {
    if (evt.MaterialId == _eventMaterialId) RefreshPanelState();
}

// ---- the event panels manager

void HUDEventPanelsManager::Awake() {
    Cloneable::Awake();
    _eventPanels.clear();
    _eventPanels.reserve(2);
    // Ties each panel to its HUD component and starts both hidden; RefreshPanels shows them as
    // events are placed. Pairs with a missing panel are kept too, so later loops test for null.
    for (const auto& [panel, component] : {std::pair{_eventPanel01, _eventPanel01HUDComponent}, std::pair{_eventPanel02, _eventPanel02HUDComponent}}) {
        if (auto* found = panel.Get()) found->Hide();
        if (auto* hud = component.Get()) hud->SceneObject()->SetActive(false);
        _eventPanels.emplace_back(panel, component);
    }
}

void HUDEventPanelsManager::Start() {
    const auto* events = ReadOnly<Game::Model::Event::IEventModel>(Context());
    if (events != nullptr) {
        // Events are offered in the model's order, so when three are visible and there are two
        // panels, the third gets none.
        for (const auto& data : events->GetData().Events) RefreshPanels(&data);
    }
    if (_subscribed || Context() == nullptr) return;
    _subscribed = true;
    RegisterEvent<&HUDEventPanelsManager::OnEventChanged>();
}

void HUDEventPanelsManager::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&HUDEventPanelsManager::OnEventChanged>();
}

// A joined event stays visible until it expires, an unjoined one only until progression ends. With
// progression ending at 18:00 and expiry at 20:00, at 19:00 a joined event is shown and an
// unjoined one is not; at 20:00 both are gone.
bool HUDEventPanelsManager::CanEventPanelBeVisible(const Game::Model::Event::EventData* eventData) const {
    if (eventData == nullptr) return false;
    const System::DateTime now = Now(Context());
    const bool joined = eventData->JoinedAt.has_value();
    if (now >= eventData->ExpireAt && joined) return false;
    return now < eventData->ProgressionFinishAt || joined;
}

// Places the event on the first free panel. It does not check whether the event already has one,
// so the caller must know that it does not.
void HUDEventPanelsManager::RefreshPanels(const Game::Model::Event::EventData* eventData) {
    if (!CanEventPanelBeVisible(eventData)) return;
    for (auto& [panelRef, componentRef] : _eventPanels) {
        HUDEventPanel* panel = panelRef.Get();
        if (panel == nullptr || panel->IsOccupied()) continue;
        panel->Initialize(*eventData);
        // Registration has to follow Initialize, which works out the material id used here and
        // below.
        if (auto* hud = _hudManager.Get()) hud->RegisterMaterialId(panel->EventMaterialId(), componentRef);
        if (auto* collect = Context() != nullptr ? Context()->CollectManager() : nullptr)
            collect->RegisterMaterialId(panel->EventMaterialId(), panel->CollectConfig());
        panel->Show();
        if (auto* hud = componentRef.Get()) hud->SceneObject()->SetActive(true);
        if (auto* layout = _layout.Get()) layout->Align();
        return;
    }
}

HUDEventPanel* HUDEventPanelsManager::PanelOf(const Ids::EventRunId& eventRunId) const {
    for (const auto& [panelRef, componentRef] : _eventPanels) {
        HUDEventPanel* panel = panelRef.Get();
        if (panel != nullptr && panel->IsOccupied() && panel->GetEventData().EventRunDefinitionId == eventRunId) return panel;
    }
    return nullptr;
}

void HUDEventPanelsManager::OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt) {
    for (auto& [panelRef, componentRef] : _eventPanels) {
        HUDEventPanel* panel = panelRef.Get();
        if (panel == nullptr || !panel->IsOccupied() || panel->GetEventData().EventRunDefinitionId != evt.EventRunId) continue;
        // Judged from the panel's own copy of the event. If it may still be shown there is nothing
        // to do here, as the panel redraws itself from the same event.
        if (CanEventPanelBeVisible(&panel->GetEventData())) return;
        // From here on the steps of RefreshPanels are undone: both registrations go, the panel is
        // hidden and freed, and the row closes up.
        if (auto* hud = _hudManager.Get()) hud->UnregisterMaterialId(panel->EventMaterialId());
        if (auto* collect = Context() != nullptr ? Context()->CollectManager() : nullptr)
            collect->UnregisterMaterialId(panel->EventMaterialId());
        panel->Hide();
        panel->CleanUp();
        if (auto* hud = componentRef.Get()) hud->SceneObject()->SetActive(false);
        if (auto* layout = _layout.Get()) layout->Align();
        return;
    }
    // Reached only when no panel holds the event, so placing it cannot show it twice.
    const auto* events = ReadOnly<Game::Model::Event::IEventModel>(Context());
    if (const auto* data = events != nullptr ? events->GetEventData(evt.EventRunId) : nullptr) RefreshPanels(data);
}

} // namespace Game::Presentation::UI::HUD
