/*
 * Decides which HUD elements are visible, from popup events and from switches between the main and
 * the city view. OnHUDStateChanged records a popup's state and shows it; OnHUDStateRestored
 * removes the record and goes back to the last remaining popup or to the core state. These changes
 * end in SetHUDVisibility, which blocks clicks until the animation graph reports completion.
 * _coreHUDState is what to return to, while _currentHUDState is what was last applied, and the two
 * differ while a popup is open. Separately, a map from material ids to HUD elements answers where
 * a reward should land.
 */
#include "Scripts/Game/Presentation/Managers/Behaviours/HUDManagerBehaviour.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"

namespace Game::Presentation::Managers {

namespace {

using Game::Model::Warehouse::MaterialIds;

// Tests that the whole mask is present, so a mask of None is found in any state.
constexpr bool Has(HUDState state, HUDState bit) noexcept { return (state & bit) == bit; }

} // namespace

HUDState HUDManagerBehaviour::BitOf(Holder holder) noexcept {
    switch (holder) {
    case Holder::Top: return HUDState::Top;
    case Holder::LeftMiddle: return HUDState::Left;
    case Holder::RightMiddle: return HUDState::Right;
    case Holder::Bottom: return HUDState::Bottom;
    case Holder::EraPassPanel: return HUDState::Profile;
    case Holder::WarehouseCollect: return HUDState::WarehouseCollect;
    case Holder::Gems: return HUDState::Gems;
    case Holder::Money: return HUDState::Money;
    case Holder::Fuel: return HUDState::Fuel;
    case Holder::UpgradeParts: return HUDState::UpgradeParts;
    case Holder::EventPanel01: return HUDState::EventPanel01;
    case Holder::EventPanel02: return HUDState::EventPanel02;
    case Holder::CityTop: return HUDState::CityTop;
    case Holder::PopulationProgress: return HUDState::PopulationProgress;
    case Holder::CityBottom: return HUDState::CityBottom;
    case Holder::UniversalPanel: return HUDState::UniversalPanel;
    case Holder::Count: break;
    }
    // Count ends up here, and so would a new holder without a case. Has finds None in any state,
    // so such a holder would be shown all the time: a new Holder needs its own case above.
    return HUDState::None;
}

// Copies just what is set on the scene. Popup records, the material map, the subscriptions and the
// current state start from their defaults, and Awake sets them up for the copy. A new scene field
// has to be added here and, if it is a reference, in RemapReferences too.
HUDManagerBehaviour::HUDManagerBehaviour(const HUDManagerBehaviour& other)
    : Cloneable(other), Animations(other.Animations), TimeShowHUDAfterLoading(other.TimeShowHUDAfterLoading),
      CanvasHitTester(other.CanvasHitTester), GemsButton(other.GemsButton), MoneyButton(other.MoneyButton),
      CityDecoration(other.CityDecoration), UniversalPanelManager(other.UniversalPanelManager),
      _holders(other._holders) {}

// Covers the references taken over by the copy constructor, so a clone can be pointed at its own
// objects instead of those of its source.
void HUDManagerBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Animations.RemapReferences(map);
    for (auto& holder : _holders) map(holder);
    map(CanvasHitTester);
    map(GemsButton);
    map(MoneyButton);
    map(CityDecoration);
    map(UniversalPanelManager);
}

void HUDManagerBehaviour::Awake() {
    // Hides the HUD and blocks clicks until ShowAfterLoading. _currentHUDState is still None at
    // this point, which the ChangeHUDState methods read as nothing shown yet.
    HideImmediateHUDComponents();
    _activeScreen = ScreenEnum::Station;
    _coreHUDState = HUDState::WorldAll;
    _openedPopupHUDStates.clear();
    _openedPopupHUDSubStates.clear();
    _hudComponents.clear();
    // Materials with a fixed element of their own. GetHUDComponent finds them here first, and
    // TryAddToUniversalPanel leaves them out of the panel.
    _hudComponents.emplace(MaterialIds::Xp.Id(), HolderRef(Holder::EraPassPanel));
    _hudComponents.emplace(MaterialIds::Gems.Id(), HolderRef(Holder::Gems));
    _hudComponents.emplace(MaterialIds::Money.Id(), HolderRef(Holder::Money));
    _hudComponents.emplace(MaterialIds::Fuel.Id(), HolderRef(Holder::Fuel));
    // The five part materials share one holder, so a reward of any of them lands on the same
    // element.
    for (const auto* part : {&MaterialIds::PowerPart, &MaterialIds::FuelPart, &MaterialIds::DurabilityPart,
                             &MaterialIds::SpeedPart, &MaterialIds::AdvancedPart})
        _hudComponents.emplace(part->Id(), HolderRef(Holder::UpgradeParts));
    _subscriptions.Add<&HUDManagerBehaviour::OnHUDStateChanged>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&HUDManagerBehaviour::OnHUDStateRestored>(SubscriptionEventAggregator(), this);
    Animations.AddListener(
        SetVisibilityCompleteEvent,
        Engine::UIGraph::GraphController::Listener::Bind<&HUDManagerBehaviour::OnSetVisibilityComplete>(this));
    _subscriptions.Add<&HUDManagerBehaviour::OnCameraStartFollow>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&HUDManagerBehaviour::OnCameraStoppedFollow>(SubscriptionEventAggregator(), this);
}

void HUDManagerBehaviour::Start() {
    ManagerBehaviourBase<HUDManager>::Start();
    EnableInteractionGemsMoney();
    // A setting of 12 waits 10 seconds and one of -1 doesn't wait, so a wrong scene value can't
    // keep the HUD hidden for long.
    ScheduleOnce(Callback<&HUDManagerBehaviour::ShowAfterLoading>(),
                 static_cast<double>(std::clamp(TimeShowHUDAfterLoading, 0.0f, 10.0f)));
}

void HUDManagerBehaviour::OnDestroy() {
    _subscriptions.Clear();
    // Bound to the same method and object as in Awake, so that it matches the listener added
    // there.
    Animations.RemoveListener(
        SetVisibilityCompleteEvent,
        Engine::UIGraph::GraphController::Listener::Bind<&HUDManagerBehaviour::OnSetVisibilityComplete>(this));
    // The first showing may still be pending when the component goes away.
    Unschedule(Callback<&HUDManagerBehaviour::ShowAfterLoading>());
}

void HUDManagerBehaviour::ShowAfterLoading() {
    // With a popup open no transition starts here, and this line is what makes the HUD clickable.
    // Otherwise SetHUDVisibility blocks clicks again until its transition ends.
    SetHUDComponentsClicking(true);
    // A popup opened during the wait has already applied its own state, which the core state must
    // not replace.
    if (IsAllPopupsClosed()) SetHUDVisibility(_coreHUDState, false);
}

void HUDManagerBehaviour::SetHUDVisibility(HUDState state, bool isDelay) {
    // Clicks stay blocked during the transition; OnSetVisibilityComplete allows them again.
    SetHUDComponentsClicking(false);
    // Set before Play, so the graph starts with the delay that belongs to this change.
    Animations.SetAttribute(IsDelayAttribute, isDelay);
    Animations.Play(SetVisibilityEvent, true);
    // Each holder present is told to show or hide, not just those that differ from the previous
    // state. A holder missing from the scene is skipped.
    for (std::size_t i = 0; i < HolderCount; ++i) {
        if (UXLibHUDComponent* holder = _holders[i].Get())
            holder->SetVisibility(Has(state, BitOf(static_cast<Holder>(i))), isDelay);
    }
    // Beyond its visibility call, the fuel element has its scene object switched on or off.
    if (UXLibHUDComponent* fuel = GetHolder(Holder::Fuel)) {
        if (Engine::SceneObject* object = fuel->SceneObject()) object->SetActive(Has(state, HUDState::Fuel));
    }
    if (UI::HUD::HUDUniversalPanelManager* panel = UniversalPanelManager.Get()) {
        panel->Align();
        // While a collect is running the hidden panel keeps its contents, as GetHUDComponent may
        // have named it as the target of a reward.
        if (!Has(state, HUDState::UniversalPanel) && !IsCollectInProgress()) panel->Clear();
    }
    _currentHUDState = state;
}

void HUDManagerBehaviour::OnSetVisibilityComplete(const Engine::UIGraph::GraphDataPtr&) {
    SetHUDComponentsClicking(true);
}

void HUDManagerBehaviour::HideImmediateHUDComponents() {
    SetHUDComponentsClicking(false);
    for (auto& holder : _holders) {
        if (UXLibHUDComponent* component = holder.Get()) component->HideImmediate();
    }
    SetCityDecorationActive(false);
}

void HUDManagerBehaviour::OnHUDStateChanged(const HUDStateChanged& evt) {
    // SetHUDSubState and ResetHUDSubState work on this popup. An event without a popup name
    // empties it, and both then do nothing.
    _currentPopupName = evt.PopupName;
    // The screen at the time of the change; OnHUDStateRestored compares it with the screen at
    // closing.
    _activeScreen = ActiveScreen();
    if (!evt.PopupName.empty()) {
        // A popup that is already recorded keeps its place and its first state, while the state of
        // this event is still applied below.
        const bool known = std::any_of(_openedPopupHUDStates.begin(), _openedPopupHUDStates.end(),
                                       [&](const auto& entry) { return entry.first == evt.PopupName; });
        if (!known) _openedPopupHUDStates.emplace_back(evt.PopupName, evt.State);
    }
    // Tested after the popup is recorded, so that its restore event finds an entry. The hiding
    // skips the transition.
    if (evt.State == HUDState::HideEverythingImmediately) {
        HideImmediateHUDComponents();
        return;
    }
    // The decoration goes away while another state covers the city; RestoreHUD brings it back.
    if (_coreHUDState == HUDState::City) SetCityDecorationActive(false);
    SetHUDVisibility(evt.State, false);
}

void HUDManagerBehaviour::OnHUDStateRestored(const HUDStateRestored& evt) {
    auto entry = std::find_if(_openedPopupHUDStates.begin(), _openedPopupHUDStates.end(),
                              [&](const auto& opened) { return opened.first == evt.PopupName; });
    // A popup without a record, or one restored a second time, changes nothing.
    if (entry == _openedPopupHUDStates.end()) return;
    _openedPopupHUDStates.erase(entry);

    // The player came back to the station from another screen while the popup was open, so the
    // remaining popup records no longer count and the core state is shown.
    if (ActiveScreen() == ScreenEnum::Station && _activeScreen != ScreenEnum::Station) {
        RestoreHUD();
        return;
    }
    // False from IsAllPopupsClosed implies at least one record, which makes back() valid. With A
    // and then B open, closing B shows A again, in the sub-state A chose if there is one; closing
    // A first shows B.
    if (!IsAllPopupsClosed()) {
        const auto& [name, state] = _openedPopupHUDStates.back();
        _currentPopupName = name;
        auto sub = _openedPopupHUDSubStates.find(name);
        SetHUDVisibility(sub != _openedPopupHUDSubStates.end() ? sub->second : state, false);
        return;
    }
    // When the event carries HideEverythingImmediately, the HUD stays as it is and is not brought
    // back here.
    if (evt.State != HUDState::HideEverythingImmediately) RestoreHUD();
}

// Clearing also drops records of popups whose restore event has not arrived yet; when it does, it
// finds no entry and is ignored.
void HUDManagerBehaviour::RestoreHUD() {
    _openedPopupHUDStates.clear();
    _openedPopupHUDSubStates.clear();
    SetHUDVisibility(_coreHUDState, false);
    if (_coreHUDState == HUDState::City) SetCityDecorationActive(true);
}

void HUDManagerBehaviour::SetHUDSubState(HUDState state) {
    if (_currentPopupName.empty()) return;
    // Kept under the popup's name, so the sub-state comes back when a popup opened on top of it
    // closes.
    _openedPopupHUDSubStates[_currentPopupName] = state;
    SetHUDVisibility(state, false);
}

void HUDManagerBehaviour::ResetHUDSubState() {
    if (_currentPopupName.empty()) return;
    auto opened = std::find_if(_openedPopupHUDStates.begin(), _openedPopupHUDStates.end(),
                               [&](const auto& entry) { return entry.first == _currentPopupName; });
    auto sub = _openedPopupHUDSubStates.find(_currentPopupName);
    // Needs both the popup's record and a sub-state; without a sub-state there is nothing to undo,
    // and the visible state is left alone.
    if (opened == _openedPopupHUDStates.end() || sub == _openedPopupHUDSubStates.end()) return;
    _openedPopupHUDSubStates.erase(sub);
    // Goes back to the state recorded when the popup opened.
    SetHUDVisibility(opened->second, false);
}

void HUDManagerBehaviour::ChangeHUDStateToMain() {
    // Stored before the early return, so a switch made before the first showing or while the
    // camera follows a train is still used by the next ShowAfterLoading or RestoreHUD.
    _coreHUDState = HUDState::WorldAll;
    if (_currentHUDState == HUDState::None || _followingTrain) return;
    SetHUDVisibility(HUDState::WorldAll, true);
    FadeCityDecoration(true);
    PresentationContext* context = Context();
    if (context == nullptr) return;
    // Closing comes after the core state is set, so a restore event that results from it leads to
    // the main state and not to the city. The cast gives null for a missing manager or another
    // implementation, and nothing is closed then.
    if (auto* popups = dynamic_cast<Quarrowe::Common::Popups::PopupManager*>(context->Services().NewPopups))
        popups->CloseAll(false);
}

void HUDManagerBehaviour::ChangeHUDStateToCity() {
    // Stored ahead of the early return, as for the main state. Unlike that switch, this one leaves
    // open popups alone.
    _coreHUDState = HUDState::City;
    if (_currentHUDState == HUDState::None || _followingTrain) return;
    SetHUDVisibility(HUDState::City, true);
    FadeCityDecoration(false);
}

// Switches off the whole canvas object, whereas SetHUDComponentsClicking disables just the hit
// tester and leaves the HUD visible.
void HUDManagerBehaviour::HideHUDCanvas() {
    if (Engine::Behaviour* canvas = CanvasHitTester.Get())
        if (Engine::SceneObject* object = canvas->SceneObject()) object->SetActive(false);
}

void HUDManagerBehaviour::ShowHUDCanvas() {
    if (Engine::Behaviour* canvas = CanvasHitTester.Get())
        if (Engine::SceneObject* object = canvas->SceneObject()) object->SetActive(true);
}

namespace {

void SetGemsMoneyInteraction(Quarrowe::Common::UxLibrary::UXLibButton* gems,
                             Quarrowe::Common::UxLibrary::UXLibButton* money, bool value) {
    if (gems != nullptr) {
        gems->SetInteractable(value);
        // The first sub-component of the gems button is hidden along with the interaction; the
        // money button merely stops reacting.
        if (!gems->SubComponents.empty())
            if (Engine::UIRect* plus = gems->SubComponents.front().MainHolder.Get())
                if (Engine::SceneObject* object = plus->SceneObject()) object->SetActive(value);
    }
    if (money != nullptr) money->SetInteractable(value);
}

} // namespace

void HUDManagerBehaviour::EnableInteractionGemsMoney() {
    SetGemsMoneyInteraction(GemsButton.Get(), MoneyButton.Get(), true);
}

void HUDManagerBehaviour::DisableInteractionGemsMoney() {
    SetGemsMoneyInteraction(GemsButton.Get(), MoneyButton.Get(), false);
}

void HUDManagerBehaviour::ShowWarehouseCollectHudComponent() {
    if (UXLibHUDComponent* warehouse = GetHolder(Holder::WarehouseCollect))
        warehouse->SetVisibilityBeforeCollectAnimation();
}

void HUDManagerBehaviour::SetUniversalPanel(const std::vector<MaterialId>& materialIds) {
    if (auto* panel = UniversalPanelManager.Get()) panel->SetMaterials(materialIds);
}

void HUDManagerBehaviour::TryAddToUniversalPanel(const MaterialId& materialId) {
    // A material with its own HUD element would otherwise appear twice, there and in the panel.
    if (_hudComponents.contains(materialId.Id())) return;
    if (!IsVisibleCurrency(materialId)) return;
    if (auto* panel = UniversalPanelManager.Get()) panel->TryAddMaterial(materialId);
}

void HUDManagerBehaviour::SetActionButton(Quarrowe::Common::UxLibrary::UXLibBasicComponent::ClickAction onClickAction,
                                          const std::string& buttonText, const std::string& buttonSpriteId) {
    if (auto* panel = UniversalPanelManager.Get())
        panel->SetActionButton(std::move(onClickAction), buttonText, buttonSpriteId);
}

void HUDManagerBehaviour::HideActionButton() {
    if (auto* panel = UniversalPanelManager.Get()) panel->HideActionButton();
}

void HUDManagerBehaviour::ClearUniversalPanel() {
    if (auto* panel = UniversalPanelManager.Get()) panel->Clear();
}

Quarrowe::Common::UxLibrary::UXLibHUDComponent* HUDManagerBehaviour::GetHUDComponent(const MaterialId& materialId) {
    // A registered entry wins even if its Ref has become empty; the result is then null, without
    // falling back to the panel or the warehouse bar.
    if (auto found = _hudComponents.find(materialId.Id()); found != _hudComponents.end()) return found->second.Get();
    if (IsVisibleCurrency(materialId)) {
        // The query has a side effect: it may add the material to the universal panel, so that the
        // reward has something to land on. If the panel refuses it, the warehouse bar is used.
        if (auto* panel = UniversalPanelManager.Get(); panel != nullptr && panel->TryAddMaterial(materialId))
            return GetHolder(Holder::UniversalPanel);
    }
    return GetHolder(Holder::WarehouseCollect);
}

void HUDManagerBehaviour::RegisterMaterialId(const MaterialId& materialId,
                                             Engine::Ref<UXLibHUDComponent> hudComponent) {
    // emplace leaves an existing entry untouched, so replacing an element takes
    // UnregisterMaterialId first.
    _hudComponents.emplace(materialId.Id(), std::move(hudComponent));
}

// Also removes entries made in Awake; rewards of that material then go to the universal panel or
// the warehouse bar.
void HUDManagerBehaviour::UnregisterMaterialId(const MaterialId& materialId) { _hudComponents.erase(materialId.Id()); }

void HUDManagerBehaviour::SetHUDComponentsClicking(bool value) {
    if (Engine::Behaviour* hitTester = CanvasHitTester.Get()) hitTester->SetEnabled(value);
}

bool HUDManagerBehaviour::IsAllPopupsClosed() const {
    // Without records the popup manager isn't asked, so a popup that sent no state counts as
    // closed here.
    if (_openedPopupHUDStates.empty()) return true;
    PresentationContext* context = Context();
    const Quarrowe::Common::Popups::IPopupManager* popups =
        context != nullptr ? context->Services().NewPopups : nullptr;
    // Can be true while records remain, when the popup stack is already empty; RestoreHUD then
    // clears them.
    return popups == nullptr || popups->Peek() == nullptr;
}

void HUDManagerBehaviour::OnCameraStartFollow(
    const std::shared_ptr<Camera::WorldCameraEvents::CameraStartFollowEvent>&) {
    // While this is set, ChangeHUDStateToMain and ChangeHUDStateToCity store the core state but
    // don't show it.
    _followingTrain = true;
}

void HUDManagerBehaviour::OnCameraStoppedFollow(
    const std::shared_ptr<Camera::WorldCameraEvents::CameraStoppedFollowEvent>&) {
    // Just lifts the block; the HUD isn't refreshed at this point.
    _followingTrain = false;
}

// Switches the decoration at once, for popups and the initial hiding; FadeCityDecoration is used
// when the core state changes.
void HUDManagerBehaviour::SetCityDecorationActive(bool active) {
    if (Engine::UIRect* decoration = CityDecoration.Get())
        if (Engine::SceneObject* object = decoration->SceneObject()) object->SetActive(active);
}

void HUDManagerBehaviour::FadeCityDecoration(bool fadeIn) {
    PresentationContext* context = Context();
    VisualFeedbackManager* feedback = context != nullptr ? context->VisualFeedbackManager() : nullptr;
    Engine::UIRect* decoration = CityDecoration.Get();
    if (feedback == nullptr || decoration == nullptr) return;
    if (fadeIn) {
        feedback->FadeIn(decoration, CityDecorationFadeTime);
    } else {
        feedback->FadeOut(decoration, CityDecorationFadeTime);
    }
}

bool HUDManagerBehaviour::IsVisibleCurrency(const MaterialId& materialId) const {
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr) return false;
    const auto definition = definitions->Find<::Definitions::MaterialDefinition>(materialId.Id());
    // An unknown material counts as not visible, so its rewards go to the warehouse bar unless an
    // element is registered for it.
    return definition != nullptr && !definition->Hidden &&
           definition->MaterialType() == ::Definitions::MaterialTypeEnum::currency;
}

bool HUDManagerBehaviour::IsCollectInProgress() const {
    PresentationContext* context = Context();
    const ICollectManager* collect = context != nullptr ? context->Services().CollectManager : nullptr;
    // Without a collect manager this is false, and SetHUDVisibility clears the panel whenever it
    // hides it.
    return collect != nullptr && collect->IsCollectInProgress();
}

std::optional<ScreenEnum> HUDManagerBehaviour::ActiveScreen() const {
    PresentationContext* context = Context();
    const IScreenManager* screens = context != nullptr ? context->Services().ScreenManager : nullptr;
    // Empty without a screen manager. An empty value doesn't equal Station, so OnHUDStateRestored
    // then skips its return-to-station branch.
    return screens != nullptr ? screens->ActiveScreen() : std::nullopt;
}

} // namespace Game::Presentation::Managers
