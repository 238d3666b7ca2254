/*
 * Connects the tutorial's trigger kinds to the game's signals and decides which of them may start
 * a step. Register reads the row's parameters, then subscribes to the tutorial channel or the
 * application's bus; a handler later compares the event's name or id with the stored text and
 * calls Trigger, where the base applies the common checks. The parameters are read through one
 * advancing position, so the order of the GetNext calls is the order the row must follow. Entering
 * the Station screen is the one case that takes a detour, through the scheduler and possibly a
 * wait for popups to close.
 */
#include "Scripts/Game/Presentation/Tutorial/Triggers/TutorialTriggers.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "System/String.h"

namespace Game::Presentation::Tutorial {

namespace {

// True for an absent text, an empty one, and one made only of spaces or the characters from tab to
// carriage return (codes 9 to 13). This is wider than MatchesOptional, which ignores a parameter
// only when it is missing or empty.
bool IsBlank(const std::optional<std::string>& text) {
    if (!text) return true;
    for (char c : *text) {
        if (!(c == ' ' || (c >= '\t' && c <= '\r'))) return false;
    }
    return true;
}

} // namespace

// The first parameter is the trigger's name, the second the value that must come with it. Swapping
// the two reads would swap their roles; a row with a single parameter leaves _triggerParameter
// without a value.
void CustomTriggerTutorialTrigger::Register() {
    _trigger = GetNextString();
    _triggerParameter = GetNextString();
    ListenChannel<&CustomTriggerTutorialTrigger::OnCustomTrigger>(TutorialEvents::TutorialCustomTriggerEvent);
}

// With the name Intro and the parameter 2 in the row, a raise of Intro with 2 calls Trigger, while
// Intro with 3 or without a parameter does not. With a blank second parameter any raise of Intro
// passes, whatever it carries.
void CustomTriggerTutorialTrigger::OnCustomTrigger(const std::string& triggerName,
                                                   const std::optional<std::string>& parameter) {
    if (!MatchesRequired(_trigger, triggerName)) return;
    // The event's parameter is tested for presence before the comparison, so an empty optional is
    // not dereferenced; IsBlank has already ruled out an absent _triggerParameter. The comparison
    // is exact, with letter case and surrounding spaces included.
    if (!IsBlank(_triggerParameter) && (!parameter || *_triggerParameter != *parameter)) return;
    Trigger();
}

// Nothing to filter, so the channel calls the inherited Trigger directly. ListenChannel casts to
// the class that declares the bound method, which here is TutorialTrigger and not this class.
void GameStartTutorialTrigger::Register() {
    ListenChannel<&GameStartTutorialTrigger::Trigger>(TutorialEvents::GameStartEvent);
}

void NewGameStartTutorialTrigger::Register() {
    ListenChannel<&NewGameStartTutorialTrigger::Trigger>(TutorialEvents::NewGameStartEvent);
}

void PeriodicTimerTutorialTrigger::Register() {
    ListenChannel<&PeriodicTimerTutorialTrigger::OnPeriodicTimer>(TutorialEvents::PeriodicTimerEvent);
}

void PeriodicTimerTutorialTrigger::OnPeriodicTimer() {
    // Catches what Trigger throws while it runs. A step whose row has a delay runs after this
    // block has ended, so a failure of that later run is not caught here; neither is an exception
    // that does not derive from std::exception.
    try {
        Trigger();
    } catch (const std::exception& e) {
        Log::Error(System::String::Format("PeriodicTimerTutorialTrigger Error: {0}", std::string(e.what())));
    }
}

// A row without a lock name still subscribes, but the required match then turns all locks away.
void LockReleasedTutorialTrigger::Register() {
    _lockName = GetNextString();
    ListenChannel<&LockReleasedTutorialTrigger::OnLockReleased>(TutorialEvents::LockReleased);
}

void LockReleasedTutorialTrigger::OnLockReleased(const std::string& lockName) {
    if (MatchesRequired(_lockName, lockName)) Trigger();
}

void ButtonClickedTutorialTrigger::Register() {
    _button = GetNextString();
    ListenChannel<&ButtonClickedTutorialTrigger::OnButtonClicked>(TutorialEvents::ButtonClicked);
}

// The name is optional here, unlike those of locks and popups: without it, a click on any button
// reported to the channel calls Trigger.
void ButtonClickedTutorialTrigger::OnButtonClicked(const std::string& name) {
    if (MatchesOptional(_button, name)) Trigger();
}

void PopupTutorialTriggerBase::OnPopup(const std::string& popupName) {
    if (MatchesRequired(_popup, popupName)) Trigger();
}

// OnPopup is named through this class because it is protected in the base, and C++ lets a derived
// class form a pointer to such a member only through itself. The next three kinds do the same.
void PopupOpenTutorialTrigger::Register() {
    _popup = GetNextString();
    ListenChannel<&PopupOpenTutorialTrigger::OnPopup>(TutorialEvents::PopupOpenStart);
}

void PopupOpenedTutorialTrigger::Register() {
    _popup = GetNextString();
    ListenChannel<&PopupOpenedTutorialTrigger::OnPopup>(TutorialEvents::PopupOpenComplete);
}

void PopupCloseTutorialTrigger::Register() {
    _popup = GetNextString();
    ListenChannel<&PopupCloseTutorialTrigger::OnPopup>(TutorialEvents::PopupCloseStart);
}

void PopupClosedTutorialTrigger::Register() {
    _popup = GetNextString();
    ListenChannel<&PopupClosedTutorialTrigger::OnPopup>(TutorialEvents::PopupCloseComplete);
}

// The level is parsed before the subscription, so a text that is not a whole number throws out of
// Register with nothing subscribed. A missing or blank parameter gives 0, and then only an event
// with level 0 matches.
void PlayerLevelUpTutorialTrigger::Register() {
    _level = GetNextInt();
    ListenChannel<&PlayerLevelUpTutorialTrigger::OnPlayerLevelUp>(TutorialEvents::PlayerLevelUp);
}

// Equality, not a minimum: with 5 as the parameter, an event with level 5 calls Trigger and one
// with level 6 does not, even if no event with 5 came before it.
void PlayerLevelUpTutorialTrigger::OnPlayerLevelUp(std::int32_t level) {
    if (level == _level) Trigger();
}

void TaskFinishedTutorialTrigger::Register() { _taskId = GetNextString(); }

void VisualElementCreatedTutorialTrigger::Register() {
    _id = GetNextString();
    ListenChannel<&VisualElementCreatedTutorialTrigger::OnVisualElementCreated>(
        TutorialEvents::VisualElementCreatedEvent);
}

void VisualElementCreatedTutorialTrigger::OnVisualElementCreated(const VisualElementCreatedEvent& evt) {
    // The pointer is tested first because TutorialID is read through it in the same expression; an
    // event without an element is ignored.
    if (evt.TutorialElement != nullptr && MatchesRequired(_id, evt.TutorialElement->TutorialID)) Trigger();
}

void VisualElementRenamedTutorialTrigger::Register() {
    _newName = GetNextString();
    ListenChannel<&VisualElementRenamedTutorialTrigger::OnVisualElementRenamed>(
        TutorialEvents::VisualElementRenamedEvent);
}

// Only the name after the change counts: with the parameter Shop, an element renamed to Shop
// passes, and one renamed from Shop to something else does not.
void VisualElementRenamedTutorialTrigger::OnVisualElementRenamed(const VisualElementRenamedEvent& evt) {
    if (MatchesRequired(_newName, evt.NewName)) Trigger();
}

void ScreenChangedTutorialTrigger::Register() {
    // Without a parameter _screenEnum stays empty and all screens pass. The test avoids handing a
    // null text to the enum parser, and reading before the two subscriptions means that a throw
    // leaves nothing subscribed.
    if (HasNextParameter()) _screenEnum = GetNextEnum<Managers::ScreenEnum>();
    Listen<&ScreenChangedTutorialTrigger::OnScreenChanged>();
    // Serves the Station case alone: the handler does nothing until CheckStation has set
    // _triggerStationLater.
    ListenChannel<&ScreenChangedTutorialTrigger::OnPopupCloseComplete>(TutorialEvents::PopupCloseComplete);
}

// The scheduler's entry for CheckStation is not in the base's subscription lists, so it has to be
// removed here; otherwise a check scheduled shortly before Dispose could still call Trigger. The
// base goes first, so its subscriptions are released even when there is no context and the method
// returns early.
void ScreenChangedTutorialTrigger::UnRegister() {
    TutorialTrigger::UnRegister();
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (Quarrowe::Common::UpdateScheduler::Scheduler* scheduler = context->Scheduler()) {
        // Binds the same method and object as OnScreenChanged, which is what identifies the entry
        // to remove. The call is made whether or not a check is pending.
        scheduler->Unschedule(
            Quarrowe::Common::UpdateScheduler::ScheduledUpdate::Bind<&ScreenChangedTutorialTrigger::CheckStation>(this));
    }
}

// Filters by the target screen, then splits: a screen other than Station calls Trigger at once,
// Station is left to CheckStation. With Station as the parameter only the second path is taken;
// without a parameter both are possible.
void ScreenChangedTutorialTrigger::OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt) {
    if (_screenEnum && *_screenEnum != evt.ToScreen) return;
    if (evt.ToScreen != Managers::ScreenEnum::Station) {
        // Drops a Station entry that still waits for popups, so that a popup closed on the new
        // screen does not fire for it.
        _triggerStationLater = false;
        Trigger();
        return;
    }
    PresentationContext* context = Context();
    Quarrowe::Common::UpdateScheduler::Scheduler* scheduler = context != nullptr ? context->Scheduler() : nullptr;
    // The Station path cannot go on without the scheduler, so a missing context or scheduler
    // throws here.
    if (scheduler == nullptr) throw System::NullReferenceException();
    scheduler->ScheduleOnce(
        Quarrowe::Common::UpdateScheduler::ScheduledUpdate::Bind<&ScreenChangedTutorialTrigger::CheckStation>(this), 1.0);
}

// Called by the scheduler. With a popup open it only sets the flag and leaves the firing to
// OnPopupCloseComplete.
void ScreenChangedTutorialTrigger::CheckStation() {
    if (PopupsAreEmpty()) {
        Trigger();
    } else {
        _triggerStationLater = true;
    }
}

// The closed popup's name does not matter, only whether another is left. With two popups open, the
// first close finds one remaining and goes on waiting; the second finds none and calls Trigger.
// The flag is tested first, so the popups are not looked at while no Station entry waits.
void ScreenChangedTutorialTrigger::OnPopupCloseComplete(const std::string&) {
    if (_triggerStationLater && PopupsAreEmpty()) {
        Trigger();
        // Cleared once Trigger has returned, so later closes do not fire again for the same entry.
        // If Trigger throws, the flag stays set and the next close tries again.
        _triggerStationLater = false;
    }
}

// A missing context throws instead of counting as "no popups", which would let the step fire.
bool ScreenChangedTutorialTrigger::PopupsAreEmpty() {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    return context->NewPopups().IsEmpty();
}

void AutomationTrainAddedToSlotTutorialTrigger::Register() {
    Listen<&AutomationTrainAddedToSlotTutorialTrigger::On0>();
}

// Trigger takes no argument, so this handler exists to drop the event. The kinds from here down to
// RoadPlacedTutorialTrigger work the same way and have no filter.
void AutomationTrainAddedToSlotTutorialTrigger::On0(const Game::Presentation::AutomationEvents::AutomationTrainAddedToSlotEvent&) {
    Trigger();
}

void AutomationTrainRemovedFromSlotTutorialTrigger::Register() {
    Listen<&AutomationTrainRemovedFromSlotTutorialTrigger::On0>();
}

void AutomationTrainRemovedFromSlotTutorialTrigger::On0(const Game::Presentation::AutomationEvents::AutomationTrainRemovedFromSlotEvent&) {
    Trigger();
}

void EraPassMilestoneAvailableTutorialTrigger::Register() {
    Listen<&EraPassMilestoneAvailableTutorialTrigger::On0>();
}

// Nothing here remembers an earlier raise, so a repeated signal calls Trigger again; the base's
// TriggerCount is what limits the runs.
void EraPassMilestoneAvailableTutorialTrigger::On0(const Game::Model::EraPass::EraPassEvents::EraPassHasUnClaimedRewards&) {
    Trigger();
}

void HeavyHaulArrivedTutorialTrigger::Register() {
    Listen<&HeavyHaulArrivedTutorialTrigger::On0>();
}

void HeavyHaulArrivedTutorialTrigger::On0(const Game::Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveArrivedAtStationEvent&) {
    Trigger();
}

void HeavyHaulRewardCollectedTutorialTrigger::Register() {
    Listen<&HeavyHaulRewardCollectedTutorialTrigger::On0>();
}

void HeavyHaulRewardCollectedTutorialTrigger::On0(const Game::Model::MegaJob::LocomotiveMegaJobEvents::FinishMegaJobEvent&) {
    Trigger();
}

void ResidentialBuildingPlacedTutorialTrigger::Register() {
    Listen<&ResidentialBuildingPlacedTutorialTrigger::On0>();
}

void ResidentialBuildingPlacedTutorialTrigger::On0(const Game::Model::City::CityResidentialBuildingPlacedEvent&) {
    Trigger();
}

void RoadPlacedTutorialTrigger::Register() {
    Listen<&RoadPlacedTutorialTrigger::On0>();
}

void RoadPlacedTutorialTrigger::On0(const Game::Model::City::CityRoadEvents::GridRoadAddedEvent&) {
    Trigger();
}

// The pattern for the kinds with a filter: store the text, then subscribe, so that the filter is
// in place before an event can arrive.
void AutoNotEnoughPassengersTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&AutoNotEnoughPassengersTutorialTrigger::On0>();
}

void AutoNotEnoughPassengersTutorialTrigger::On0(const Game::Presentation::AutomationEvents::PassengerAutomationSetupWarningEvent& evt) {
    // The string from IdText lives until the whole condition has been evaluated, so the
    // string_view taken by the match stays valid. An event without an id gives an empty text,
    // which passes only when the row has no parameter.
    if (MatchesOptional(_id, IdText(evt.LineId))) Trigger();
}

void AutoNotEnoughPassengerTrainsTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&AutoNotEnoughPassengerTrainsTutorialTrigger::On0>();
}

void AutoNotEnoughPassengerTrainsTutorialTrigger::On0(const Game::Presentation::AutomationEvents::PassengerAutomationSetupFailedNotEnoughTrainsEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.LineId))) Trigger();
}

void CargoAutomationStartedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&CargoAutomationStartedTutorialTrigger::On0>();
}

void CargoAutomationStartedTutorialTrigger::On0(const Game::Presentation::AutomationEvents::CargoAutomationSetupConfirmedEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.LineId))) Trigger();
}

void PassengerAutomationStartedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&PassengerAutomationStartedTutorialTrigger::On0>();
}

void PassengerAutomationStartedTutorialTrigger::On0(const Game::Presentation::AutomationEvents::PassengerAutomationSetupConfirmedEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.LineId))) Trigger();
}

void EraMilestoneClaimedTutorialTrigger::Register() {
    _eraPassMilestoneId = GetNextString();
    Listen<&EraMilestoneClaimedTutorialTrigger::On0>();
}

void EraMilestoneClaimedTutorialTrigger::On0(const Game::Model::EraPass::EraPassEvents::EraPassMilestoneClaimed& evt) {
    if (MatchesOptional(_eraPassMilestoneId, IdText(evt.EraPassMilestoneId))) Trigger();
}

void EraYearClaimedTutorialTrigger::Register() {
    _eraPassMilestoneId = GetNextString();
    Listen<&EraYearClaimedTutorialTrigger::On0>();
}

void EraYearClaimedTutorialTrigger::On0(const Game::Model::EraPass::EraPassEvents::EraPassEraYearClaimed& evt) {
    if (MatchesOptional(_eraPassMilestoneId, IdText(evt.EraPassMilestoneId))) Trigger();
}

void HeavyHaulDispatchedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&HeavyHaulDispatchedTutorialTrigger::On0>();
}

void HeavyHaulDispatchedTutorialTrigger::On0(const Game::Model::MegaJob::LocomotiveMegaJobEvents::DispatchMegaJobEvent& evt) {
    // An event without job data is still matched, as an empty text: a row without a parameter
    // fires, one that names a definition does not.
    if (MatchesOptional(_id, evt.MegaJobData != nullptr ? IdText(evt.MegaJobData->DefinitionId) : std::string())) Trigger();
}

void HeavyHaulOpenedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&HeavyHaulOpenedTutorialTrigger::On0>();
}

void HeavyHaulOpenedTutorialTrigger::On0(const Game::Model::MegaJob::LocomotiveMegaJobEvents::StartedMegaJobEvent& evt) {
    // This event brings the definition itself, so its IdRaw is compared; a null one becomes an
    // empty text, as in the dispatched kind.
    if (MatchesOptional(_id, evt.MegaJobLocomotiveDefinition != nullptr ? evt.MegaJobLocomotiveDefinition->IdRaw : std::string())) Trigger();
}

void JobRewardClaimedTutorialTrigger::Register() {
    _jobId = GetNextString();
    Listen<&JobRewardClaimedTutorialTrigger::On0>();
}

void JobRewardClaimedTutorialTrigger::On0(const Game::Model::Job::JobModelEvents::JobRewardClaimedEvent& evt) {
    if (MatchesOptional(_jobId, IdText(evt.JobId))) Trigger();
}

void LocationUpgradeCollectedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&LocationUpgradeCollectedTutorialTrigger::On0>();
}

void LocationUpgradeCollectedTutorialTrigger::On0(const Game::Model::Location::LocationModelEvents::LocationUpgradeCollectedEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.LocationId))) Trigger();
}

void MaterialChangedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&MaterialChangedTutorialTrigger::On0>();
}

// Only the material's id is checked, so any change reported for it passes, whatever else the event
// says.
void MaterialChangedTutorialTrigger::On0(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.MaterialId))) Trigger();
}

void RegionMapLoadedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&RegionMapLoadedTutorialTrigger::On0>();
}

void RegionMapLoadedTutorialTrigger::On0(const Game::Model::Region::RegionModelEvents::RegionLoadedEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.RegionId))) Trigger();
}

void ServiceBuildingPlacedTutorialTrigger::Register() {
    _serviceBuildingId = GetNextString();
    Listen<&ServiceBuildingPlacedTutorialTrigger::On0>();
}

void ServiceBuildingPlacedTutorialTrigger::On0(const Game::Model::City::CityServiceBuildingPlacedEvent& evt) {
    // The id goes to the match as it is, since it already converts to a string_view; typed ids
    // pass through IdText first.
    if (MatchesOptional(_serviceBuildingId, evt.Id)) Trigger();
}

// One parameter serves two events: each handler compares it with the id its own event carries. The
// two Listen calls leave two entries in the base's list, so UnRegister releases both.
void BuildingUpgradeStartedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&BuildingUpgradeStartedTutorialTrigger::On0>();
    Listen<&BuildingUpgradeStartedTutorialTrigger::On1>();
}

void BuildingUpgradeStartedTutorialTrigger::On0(const Game::Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.BuildingId))) Trigger();
}

void BuildingUpgradeStartedTutorialTrigger::On1(const Game::Model::Factory::FactoryModelEvents::FactoryUpgradeStartedEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.FactoryId))) Trigger();
}

void TrainBoughtTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&TrainBoughtTutorialTrigger::On0>();
    Listen<&TrainBoughtTutorialTrigger::On1>();
}

// Compares the definition's id, so the row names a definition and any locomotive of it passes.
void TrainBoughtTutorialTrigger::On0(const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.LocomotiveDefinitionId))) Trigger();
}

void TrainBoughtTutorialTrigger::On1(const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssignIdEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.PassengerTrainDefinitionId))) Trigger();
}

void FactoryProductionCompletedTutorialTrigger::Register() {
    _factoryId = GetNextString();
    _materialId = GetNextString();
    Listen<&FactoryProductionCompletedTutorialTrigger::On0>();
}

void FactoryProductionCompletedTutorialTrigger::On0(const Game::Model::Factory::FactoryModelEvents::FactoryProductionCompletedEvent& evt) {
    // With the factory Mill and the material Steel, an event for Mill and Iron fails at the second
    // match, and one for another factory fails at the first without the second being evaluated.
    if (MatchesRequired(_factoryId, IdText(evt.FactoryId)) && MatchesRequired(_materialId, IdText(evt.MaterialId))) {
        Trigger();
    }
}

void FactoryProductionStartedTutorialTrigger::Register() {
    _factoryId = GetNextString();
    _materialId = GetNextString();
    Listen<&FactoryProductionStartedTutorialTrigger::On0>();
}

void FactoryProductionStartedTutorialTrigger::On0(const Game::Model::Factory::FactoryModelEvents::FactoryProductionStartedEvent& evt) {
    if (MatchesRequired(_factoryId, IdText(evt.FactoryId)) && MatchesRequired(_materialId, IdText(evt.MaterialId))) {
        Trigger();
    }
}

void DisclaimerConfirmedTutorialTrigger::Register() { Listen<&DisclaimerConfirmedTutorialTrigger::On0>(); }

void DisclaimerConfirmedTutorialTrigger::On0(const Game::Presentation::UI::Popups::OnDisclaimerConfirmedEvent&) {
    Trigger();
}

void PassengerJobsShownTutorialTrigger::Register() { Listen<&PassengerJobsShownTutorialTrigger::On0>(); }

void PassengerJobsShownTutorialTrigger::On0(const Game::Presentation::Job::JobEvents::PassengerJobsShown&) { Trigger(); }

void BuildingUpgradeClaimedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&BuildingUpgradeClaimedTutorialTrigger::On0>();
    Listen<&BuildingUpgradeClaimedTutorialTrigger::On1>();
}

void BuildingUpgradeClaimedTutorialTrigger::On0(
    const Game::Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeClaimedEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.BuildingId))) Trigger();
}

// Uses the presentation's FactoryEvents, whereas the started kind gets its factory event from the
// model.
void BuildingUpgradeClaimedTutorialTrigger::On1(
    const Game::Presentation::Trainyard::Buildings::FactoryEvents::FactoryUpgradeClaimedEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.FactoryId))) Trigger();
}

void BuildingUpgradeTimeCompletedTutorialTrigger::Register() {
    _id = GetNextString();
    Listen<&BuildingUpgradeTimeCompletedTutorialTrigger::On0>();
}

// Buildings only: there is no second handler for factories, unlike in the started and claimed
// kinds.
void BuildingUpgradeTimeCompletedTutorialTrigger::On0(
    const Game::Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeTimeCompletedEvent& evt) {
    if (MatchesOptional(_id, IdText(evt.BuildingId))) Trigger();
}

void JobClaimedTutorialTrigger::Register() {
    _jobId = GetNextString();
    Listen<&JobClaimedTutorialTrigger::On0>();
}

void JobClaimedTutorialTrigger::On0(const Game::Presentation::Region::RegionEvents::JobClaimedEvent& evt) {
    if (MatchesOptional(_jobId, IdText(evt.JobId))) Trigger();
}

void JobDetailRegionOpenedTutorialTrigger::Register() {
    _jobId = GetNextString();
    Listen<&JobDetailRegionOpenedTutorialTrigger::On0>();
}

void JobDetailRegionOpenedTutorialTrigger::On0(const Game::Presentation::Region::RegionEvents::RegionJobShownEvent& evt) {
    if (MatchesOptional(_jobId, IdText(evt.JobId))) Trigger();
}

// The two events share the name OnJobSelectedEvent but are distinct types from different scopes,
// so each needs its own handler and its own Listen.
void JobDetailOpenedTutorialTrigger::Register() {
    _jobId = GetNextString();
    Listen<&JobDetailOpenedTutorialTrigger::On0>();
    Listen<&JobDetailOpenedTutorialTrigger::On1>();
}

void JobDetailOpenedTutorialTrigger::On0(
    const Game::Presentation::TrainBuilder::TrainBuilderEvents::OnJobSelectedEvent& evt) {
    // A null definition is treated as an empty id, so it passes only for a row without a
    // parameter.
    if (MatchesOptional(_jobId, evt.JobDefinition != nullptr ? evt.JobDefinition->IdRaw : std::string())) Trigger();
}

void JobDetailOpenedTutorialTrigger::On1(
    const Game::Presentation::TrainBuilder::PassengerTrainBuilderEvents::OnJobSelectedEvent& evt) {
    if (MatchesOptional(_jobId, IdText(evt.JobId))) Trigger();
}

void MapLoadedTutorialTrigger::Register() {
    _eraId = GetNextString();
    Listen<&MapLoadedTutorialTrigger::On0>();
}

// With a parameter, opening the map of another era is turned away; without one any era passes.
void MapLoadedTutorialTrigger::On0(const Game::Presentation::UI::Popups::MapPopupEvents::MapOpened& evt) {
    if (MatchesOptional(_eraId, IdText(evt.EraId))) Trigger();
}

} // namespace Game::Presentation::Tutorial
