/*
 * Runs the automation popup as three views of which one is shown at a time: line selection, line
 * detail and train choice. The popup owns the edited setup, and the detail reads and changes it
 * only through its host, so the cards and the confirmation work on the same data. Opening a line
 * loads its saved slots, choosing a train edits them and redraws the detail, and a confirmation
 * sends them before returning to the selection. Returning to the selection resets the setup, so
 * whatever needs it has to run earlier. The `Kind` functions supply what differs between the
 * lines.
 */
#pragma once
// The steps of the automation location flow (AutomationLocationFlow.h), included by the sources
// of its two kinds, where each kind's flow is built.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Events/AutomationEvents.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomationLocationFlow.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationWarning/AutomatizationWarningPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainFollow/TrainFollowPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UnsavedChanges/UnsavedChangesPopupParameters.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

// Null-safe steps on the widgets of an automation detail.
namespace AutomationWidgets {

// Without an image, a context or loaded assets the picture stays as it is.
inline void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& spriteId) {
    if (image == nullptr || context == nullptr || !context->HasAssets()) return;
    context->Assets().LoadSprite(image, spriteId, false);
}

// Gives null for a missing container as well as for an index past its list, so the result can go
// straight into SetText.
inline Engine::TextComponent* TextAt(Quarrowe::Common::UxLibrary::UXLibContainer* container, std::size_t index) {
    return container != nullptr && index < container->Texts.size() ? container->Texts[index].Get() : nullptr;
}

// The same rule as TextAt: with two images, index 1 gives the second and index 2 gives null, which
// LoadSprite skips.
inline Engine::Image* ImageAt(Quarrowe::Common::UxLibrary::UXLibContainer* container, std::size_t index) {
    return container != nullptr && index < container->Images.size() ? container->Images[index].Get() : nullptr;
}

inline void SetText(Engine::TextComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// Switches the whole scene object that carries the component, not just the component.
inline void SetShown(Engine::Component* component, bool shown) {
    if (component != nullptr) component->SceneObject()->SetActive(shown);
}

inline void Align(Quarrowe::Common::UxLibrary::UXLibContainer* container) {
    if (container != nullptr && container->Layout) container->Layout->Align();
}

inline void ShowFloating(PresentationContext* context, const std::string& text) {
    if (context != nullptr && context->Services().Notifications != nullptr)
        context->Services().Notifications->ShowFloatingText(text, 2.0F);
}

// "Next income: <time left>" while due is still ahead; hidden otherwise.
inline void ShowNextIncome(PresentationContext* context, Engine::TextComponent* text, bool running,
                           const System::DateTime& due) {
    if (context == nullptr || text == nullptr) return;
    const System::DateTime now = context->Services().ServerNow();
    // A due time equal to now still counts as ahead, so the difference below is never negative: 90
    // seconds ahead shows the time left, one second past hides the text.
    const bool shown = running && due >= now;
    text->SceneObject()->SetActive(shown);
    if (shown)
        text->SetText(UI::Popup::PopupActions::Translate(context, "GUI021") + ": " +
                      ::Utils::TimeSpanUtils::ToAutoFormattedString(due - now));
}

} // namespace AutomationWidgets

// ---- detail

template <class Kind>
bool AutomationLocationDetailFlow<Kind>::Open(const LineId& lineId, Host* host) {
    // Has to return true before ShowHeader or LoadSprites run, as they use _lineDefinition
    // unchecked. When a service or the host is missing, the members keep their former values; when
    // only the definition is unknown, _host is already the new one and _lineDefinition is null.
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr || !Kind::HasModel(context) || host == nullptr) return false;
    _host = host;
    _lineDefinition = definitions->template Get<typename Kind::LineDefinition>(lineId.Id());
    return _lineDefinition != nullptr;
}

template <class Kind>
void AutomationLocationDetailFlow<Kind>::ShowHeader(bool showBackButton) {
    using namespace AutomationWidgets;
    // The click handler holds a Ref and resolves it at the click, so it does nothing once the
    // detail can no longer be reached.
    const Engine::Ref<AutomationLocationDetailFlow> self(this);
    if (auto* back = _backButton.Get()) {
        back->SceneObject()->SetActive(showBackButton);
        back->SetOnClickAction([self](bool enabled) {
            if (auto* detail = self.Get()) detail->OnBackClicked(enabled);
        });
    }
    const std::string name = UI::Popup::PopupActions::Translate(Context(), _lineDefinition->NameLocaKey);
    SetText(_locationNameHeaderText.Get(), name);
    SetText(_locationNameText.Get(), name);
    // Clears what a line shown earlier left behind; the real progress has to be set after this
    // call.
    ShowProgress(0);
}

template <class Kind>
void AutomationLocationDetailFlow<Kind>::ShowProgress(std::int32_t percent) {
    AutomationWidgets::SetText(_locationPercentValueText.Get(), std::to_string(percent) + "%");
    // The bar runs from 0 to 100, so 40 fills two fifths. The value is not clamped here, and the
    // text above shows it as given.
    if (auto* bar = _locationProgressBar.Get()) bar->SetProgressImmediately(percent, 100);
}

template <class Kind>
void AutomationLocationDetailFlow<Kind>::WireConfirmButtons(bool reachable, bool running) {
    const Engine::Ref<AutomationLocationDetailFlow> self(this);
    // Both buttons get the same handler, since ClickConfirm itself finds out whether the line
    // runs. `reachable` only decides whether they react, `running` which of the two is seen.
    for (auto* button : {_confirmButton.Get(), _startLineButton.Get()}) {
        if (button == nullptr) continue;
        button->SetOnClickAction([self](bool enabled) {
            if (auto* detail = self.Get()) detail->ClickConfirm(enabled);
        });
        button->SetInteractable(reachable);
    }
    AutomationWidgets::SetShown(_confirmButton.Get(), running);
    AutomationWidgets::SetShown(_startLineButton.Get(), !running);
}

template <class Kind>
void AutomationLocationDetailFlow<Kind>::ShowEmptyHint(const char* textKey, std::int32_t firstValue) {
    auto* hint = _assingLocomotivesInfoComponent.Get();
    if (hint == nullptr) return;
    // Only ever shows the hint; hiding it again is up to the caller.
    hint->SceneObject()->SetActive(true);
    // The number is coloured before it goes into the translated text, so the highlight covers the
    // number alone.
    AutomationWidgets::SetText(
        hint->Text.Get(), System::String::Format(UI::Popup::PopupActions::Translate(Context(), textKey),
                                                 Quarrowe::CV2::Utils::StringExtensions::HighlightColorInString(
                                                     std::to_string(firstValue), Colors::Primary)));
}

template <class Kind>
void AutomationLocationDetailFlow<Kind>::LoadSprites(const std::string& materialSprite) {
    using namespace AutomationWidgets;
    PresentationContext* context = Context();
    // Image positions matter: the income container has the material at 0, while the milestone
    // containers have the kind's measure at 0 and the material at 1.
    LoadSprite(context, ImageAt(_incomeResourcePerTimeContainer.Get(), 0), materialSprite);
    for (auto* container : {_currentMilestoneContainer.Get(), _nextMilestoneContainer.Get()}) {
        LoadSprite(context, ImageAt(container, 0), Kind::ValueSprite().Id());
        LoadSprite(context, ImageAt(container, 1), materialSprite);
    }
    LoadSprite(context, _locationImage.Get(), _lineDefinition->PreviewSpriteId());
}

template <class Kind>
void AutomationLocationDetailFlow<Kind>::StartIncomeTimer() {
    // Both are refreshed at once because the first scheduled call comes only after a second.
    RefreshSlots();
    RefreshIncomeTime();
    PresentationContext* context = Context();
    // The flag keeps repeated calls to a single registration until CleanUp clears it. Without a
    // scheduler it stays false, so a later call can still register.
    if (!_scheduled && context != nullptr && context->Scheduler() != nullptr) {
        _scheduled = true;
        Schedule(Quarrowe::Common::UpdateScheduler::ScheduledUpdate::Bind<&AutomationLocationDetailFlow::RefreshIncomeTime>(
                     this),
                 1.0, 1.0);
    }
}

template <class Kind>
void AutomationLocationDetailFlow<Kind>::OnBackClicked(bool) {
    // The handler below captures this local pointer and so does not need the detail itself.
    auto* host = _host;
    if (host == nullptr) return;
    if (host->HasSlotsSomeUnsavedChanges()) {
        // Passing false sends nothing, and the selection then resets the setup, which is how the
        // changes are dropped.
        host->ShowConfirmationSlotsPopup([host] { host->BackToLocationSelection(false); });
    } else {
        host->BackToLocationSelection(false);
    }
}

template <class Kind>
void AutomationLocationDetailFlow<Kind>::RefreshSlots() {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr || _lineDefinition == nullptr || _host == nullptr) return;
    // Both lists get one entry for each position, all null, so an index means the same place in
    // either list and at most one of them holds a card there. It also drops the references to the
    // cards destroyed below.
    _requirementCards.assign(_cardSlots.size(), nullptr);
    _locomotiveCards.assign(_cardSlots.size(), nullptr);
    for (std::size_t i = 0; i < _cardSlots.size(); ++i) {
        Engine::Transform* position = _cardSlots[i].Get();
        if (position == nullptr) continue;
        // The index climbs while children are being destroyed, so the loop relies on Destroy
        // leaving the child list unchanged for now. Deactivating first hides the old card at once.
        for (int child = 0; child < position->ChildCount(); ++child) {
            Engine::SceneObject* object = position->GetChild(child)->SceneObject();
            object->SetActive(false);
            Engine::Object::Destroy(object);
        }
        // Slot orders count from 1 and positions from 0: position 0 asks for order 1, position 5
        // for order 6. Where the line has no such slot the place stays empty, with its old card
        // already removed.
        const auto slot = Kind::SlotAt(*definitions, _lineDefinition->Id(), static_cast<std::int32_t>(i + 1));
        if (slot == nullptr) continue;
        // Asks the host rather than the saved model, so a train chosen but not yet confirmed has
        // its card too.
        const TrainId train = Kind::TrainOn(*_host, slot->Id());
        if (train.HasValue()) {
            auto* card = Engine::Instantiate(_locomotiveCardTemplate, _cardSlots[i]);
            card->SceneObject()->SetActive(true);
            card->Init(slot->Id(), train, false, _host);
            _locomotiveCards[i] = card;
        } else {
            auto* card = Engine::Instantiate(_requirementsCardTemplate, _cardSlots[i]);
            card->SceneObject()->SetActive(true);
            // The card's purchase goes to the kind's own OnBuySlot, again through a Ref resolved
            // at the click.
            const Engine::Ref<AutomationLocationDetailFlow> self(this);
            card->Init(
                slot->Id(),
                [self](const SlotId& slotId) {
                    if (auto* detail = self.Get()) detail->OnBuySlot(slotId);
                },
                _host);
            _requirementCards[i] = card;
        }
    }
}

template <class Kind>
AutomatizationRequirementsCardBehaviour* AutomationLocationDetailFlow<Kind>::RequirementsCardAt(std::size_t index) const {
    // Null before the first RefreshSlots, for an index out of range, and where the position holds
    // a locomotive card or nothing.
    return index < _requirementCards.size() ? _requirementCards[index].Get() : nullptr;
}

template <class Kind>
AutomatizationLocomotiveCardBehaviour* AutomationLocationDetailFlow<Kind>::LocomotiveCardAt(std::size_t index) const {
    // The counterpart of RequirementsCardAt: null where the position shows requirements instead of
    // a train.
    return index < _locomotiveCards.size() ? _locomotiveCards[index].Get() : nullptr;
}

template <class Kind>
void AutomationLocationDetailFlow<Kind>::ClickConfirm(bool) {
    namespace Actions = UI::Popup::PopupActions;
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    auto* host = _host;
    // The button's flag is ignored; everything is checked again here, so a click is judged by the
    // setup as it is now.
    if (definitions == nullptr || !Kind::HasModel(context) || host == nullptr || _lineDefinition == nullptr) return;
    const LineId lineId = _lineDefinition->Id();
    const std::int32_t minimum = Kind::MinimumFreeTrains(*definitions);
    // Stops only when both hold. With a minimum of 3, two free trains and none on a route end
    // here, while two free trains and one on a route go on.
    if (static_cast<std::int32_t>(Kind::FreeTrains(*host).size()) < minimum && !Kind::AnyTrainOnRoute(context)) {
        AutomationWidgets::ShowFloating(
            context, System::String::Format(Actions::Translate(context, "GUI233"), minimum));
        OnTooFewTrains(lineId);
        return;
    }
    // Needed twice below: in the text for a setup that reaches nothing, and in the confirmation of
    // a new line.
    const std::int32_t firstValue = Kind::FirstMilestoneValue(*definitions, lineId);
    const auto reached = Kind::MilestoneFor(*definitions, lineId, Kind::SetupValue(*host));
    if (reached == nullptr) {
        AutomationWidgets::ShowFloating(
            context, System::String::Format(Actions::Translate(context, Kind::NotEnoughForAutomation()), firstValue));
        return;
    }
    if (Kind::Running(context, lineId)) {
        // Has to come before the return to the selection, which clears the line and the setup in
        // the popup.
        OnRunningLineConfirmed();
        host->BackToLocationSelection(true);
        return;
    }
    // Starting a line needs a second confirmation. Without a popup manager the click ends here and
    // nothing is sent.
    auto* popups = context->Services().NewPopups;
    if (popups == nullptr) return;
    // The setup is sent only when this callback runs. The popup gets the value of the first
    // milestone but the income of the one actually reached.
    popups->Open(StartingNewLinePopupParameters([host] { host->BackToLocationSelection(true); },
                                                Kind::StartingNewLineText1(), Kind::StartingNewLineText2(), firstValue, Kind::StartingNewLineSprite(),
                                                reached->IncomeReward(), Kind::TravelTime(*definitions, *_lineDefinition)));
}

template <class Kind>
void AutomationLocationDetailFlow<Kind>::CleanUp() {
    // Ends the income timer by binding the same method and object as StartIncomeTimer, which is
    // how the registration is matched. The flag makes a second call skip this step.
    BaseAutomatizationLocationDetailBehaviour::CleanUp();
    if (_scheduled) {
        _scheduled = false;
        Unschedule(
            Quarrowe::Common::UpdateScheduler::ScheduledUpdate::Bind<&AutomationLocationDetailFlow::RefreshIncomeTime>(this));
    }
}

// ---- popup

template <class Kind>
void AutomationLocationPopupFlow<Kind>::Init() {
    // Paired with the removal in OnClosed.
    Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
        _closeButton, System::Delegate<void()>::FromCallable(this, [this] { OnCloseClicked(); }));
    Kind::OnOpening(this->Context());
    // Comes from the popup's parameters and not from _lineId, so SetInitialData can clear _lineId
    // without changing it.
    const LineId& line = Kind::OpenedLine(this->Parameters());
    if (line.HasValue()) {
        // Has to precede the detail: InitLocationDetail loads the saved slots but does not fetch
        // the free trains.
        SetInitialData();
        InitLocationDetail(line, true, false);
    } else {
        InitLocationSelection();
    }
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::SetInitialData() {
    // Starts over without a line, a slot or assignments, then takes the trains that can be
    // dispatched now. Any unsent change is lost here.
    _newSetup.Reset({});
    _lineId = LineId();
    _slotId = SlotId();
    _newSetup.Reset(Kind::TrainsToDispatch(this->Context()));
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::SetHudSubState(HUDState state) {
    PresentationContext* context = this->Context();
    Managers::HUDManager* hud = context != nullptr ? context->HUDManager() : nullptr;
    // The HUD is optional; without it the views still switch.
    if (hud == nullptr) return;
    IHudSubState& subState = *hud;
    subState.SetHUDSubState(state);
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::ShowViews(bool selection, bool detail, bool trainSelection) {
    // Each caller passes exactly one true, so showing one view hides the other two.
    AutomationWidgets::SetShown(_locationSelection.Get(), selection);
    AutomationWidgets::SetShown(_locationDetail.Get(), detail);
    AutomationWidgets::SetShown(_trainSelection.Get(), trainSelection);
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::InitLocationSelection() {
    // Returning to the selection always discards the edited setup, so BackToLocationSelection has
    // to send it before coming here.
    SetInitialData();
    ShowViews(true, false, false);
    SetHudSubState(Kind::SelectionHud());
    if (auto* selection = _locationSelection.Get()) {
        const Engine::Ref<AutomationLocationPopupFlow> self(this);
        // The kind decides what a chosen line leads to; the popup only passes the choice on while
        // it can still be reached.
        Kind::InitSelection(*selection, [self](const LineId& lineId, bool reset) {
            if (auto* popup = self.Get()) Kind::LineSelect(*popup, lineId, reset);
        });
    }
    _animations.Play("OnShowLocationSelection");
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::InitLocationDetail(const LineId& lineId, bool resetSlotChanges,
                                                            bool showBackButton) {
    // Callers returning to the same line pass _lineId itself, so this may assign the member to
    // itself. Clearing _lineId before this line would therefore lose the argument.
    _lineId = lineId;
    _slotId = SlotId();
    // True replaces the edits with the saved assignments, entered as saved so that they do not
    // count as changes. False keeps the edits, as when coming back from the train choice.
    if (resetSlotChanges) {
        _newSetup.ClearSlots();
        for (const auto& [slot, train] : Kind::SavedSlots(this->Context(), lineId)) _newSetup.AddSaved(slot, train);
    }
    ShowViews(false, true, false);
    SetHudSubState(HUDState::Resources);
    // Comes after the slots are loaded, because the detail reads the setup through the host it is
    // given here.
    if (auto* detail = _locationDetail.Get()) detail->Init(lineId, this, showBackButton);
    _animations.Play("OnShowLocationDetail");
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::InitTrainSelection(const SlotId& slotId) {
    ShowViews(false, false, true);
    SetHudSubState(HUDState::None);
    // Remembers the slot being filled; _lineId stays as it is, so the way back leads to the same
    // line.
    _slotId = slotId;
    if (auto* selection = _trainSelection.Get()) selection->Init(_lineId, slotId, this);
    _animations.Play("OnShowTrainSelection");
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::SelectSlot(const SlotId& slotId) {
    namespace Actions = UI::Popup::PopupActions;
    // Looks in the edited setup, so a slot emptied a moment ago offers the train choice even if
    // the saved setup still has a train there.
    const TrainId train = TrainOnSlot(slotId);
    if (!train.HasValue()) {
        InitTrainSelection(slotId);
        return;
    }
    PresentationContext* context = this->Context();
    // Asks only if the slot still holds its saved train. If train A is saved and the slot still
    // has A, the warning opens; if A was exchanged for B, B is taken out at once.
    if (Kind::SavedTrainOn(context, _lineId, slotId) == train) {
        // The saved train would lose its durability: ask first.
        if (auto* popups = context->Services().NewPopups) {
            const Engine::Ref<AutomationLocationPopupFlow> self(this);
            popups->Open(AutomatizationWarningPopupParameters(
                Actions::Translate(context, "GUI022"), Actions::Translate(context, "GUI025"), [self, slotId, train] {
                    if (auto* popup = self.Get()) popup->SelectTrainIntoSlot(slotId, train);
                }));
        }
        // Nothing has changed yet: the train leaves only through the callback, and without a popup
        // manager it stays.
        return;
    }
    SelectTrainIntoSlot(slotId, train);
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::SelectTrainIntoSlot(const SlotId& slotId, const TrainId& train) {
    // Works both ways: putting in the train the slot already holds takes it out, which is how
    // SelectSlot empties a slot. The result tells which of the two happened.
    if (_newSetup.Put(slotId, train)) {
        this->TriggerEvent(AutomationEvents::AutomationTrainAddedToSlotEvent{});
    } else {
        this->TriggerEvent(AutomationEvents::AutomationTrainRemovedFromSlotEvent{});
    }
    // Redraws the detail without a reset; a reset would replace the change just made with the
    // saved slots.
    InitLocationDetail(_lineId, false, true);
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::BackToLocationDetails() {
    // Leaves the train choice without touching the setup, so earlier unsent edits remain.
    InitLocationDetail(_lineId, false, true);
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::BackToLocationSelection(bool isApplySlotChanges) {
    // The event and the sending both need _lineId and the slots, which InitLocationSelection
    // clears, so they have to come first.
    if (isApplySlotChanges) {
        this->TriggerEvent(typename Kind::SetupConfirmedEvent{_lineId});
        Kind::SendSetup(this->Context(), _lineId, _newSetup.Slots());
    }
    InitLocationSelection();
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::SortFreeTrains() {
    Kind::SortFree(this->Context(), _newSetup);
}

template <class Kind>
std::int32_t AutomationLocationPopupFlow<Kind>::NewSetupValue() const {
    return Kind::Value(this->Context(), _newSetup);
}

template <class Kind>
std::shared_ptr<const typename Kind::MilestoneDefinition> AutomationLocationPopupFlow<Kind>::MilestoneFromNewSetup()
    const {
    PresentationContext* context = this->Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // Null also when the definitions are missing, so a caller cannot tell that from a setup that
    // reaches no milestone.
    if (definitions == nullptr) return nullptr;
    return Kind::MilestoneFor(*definitions, _lineId, NewSetupValue());
}

template <class Kind>
bool AutomationLocationPopupFlow<Kind>::IsAvailableAnyTrainToInsert(const SlotId& slotId) const {
    // Tests only the trains still free in the edited setup; one already placed in another slot
    // does not count.
    return !TrainsSlotAccepts(this->Context(), slotId, _newSetup.Available()).empty();
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::ShowConfirmationSlotsPopup(std::function<void()> confirmCallback) {
    PresentationContext* context = this->Context();
    if (context == nullptr) return;
    // The reset comes before the popup opens, and only for kinds that ask for it.
    if (Kind::ResetsHudBeforeAsking()) {
        if (Managers::HUDManager* hud = context->HUDManager()) {
            IHudSubState& subState = *hud;
            subState.ResetHUDSubState();
        }
    }
    // The callback is handed over, not run here. Without a popup manager it never runs, and the
    // changes stay in place.
    if (auto* popups = context->Services().NewPopups)
        popups->Open(UnsavedChangesPopupParameters(std::move(confirmCallback),
                                                   UI::Popup::PopupActions::Translate(context, "GUI144")));
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::OnCloseClicked() {
    if (!HasSlotsSomeUnsavedChanges()) {
        this->CloseSelf();
        return;
    }
    const Engine::Ref<AutomationLocationPopupFlow> self(this);
    // Closing is left to the answer; until then the popup and its edits remain as they are.
    ShowConfirmationSlotsPopup([self] {
        if (auto* popup = self.Get()) popup->CloseSelf();
    });
}

template <class Kind>
void AutomationLocationPopupFlow<Kind>::OnClosed() {
    // Views are cleaned up whether or not they were shown last, since any of them may have been
    // used before. Cleaning up the detail also ends its income timer.
    Base::OnClosed();
    if (auto* selection = _locationSelection.Get()) Kind::CleanUpSelection(*selection);
    if (auto* detail = _locationDetail.Get()) detail->CleanUp();
    if (auto* selection = _trainSelection.Get()) selection->CleanUp();
    Quarrowe::Common::Utils::SceneObjectUtils::RemoveOnClickListener(_closeButton);
}

} // namespace Game::Presentation::UI::Popups
