/*
 * Declares the concrete triggers that can start a tutorial step, one class for each kind a row can
 * name. Apart from the shared popup base they are final and small: Register stores the filter and
 * subscribes, and a private handler, where one is needed, tests the event and calls the inherited
 * Trigger. The filter fields are written in Register and only read afterwards. Subscriptions are
 * held by the base, which releases them, so a kind needs its own UnRegister only when it leaves
 * something elsewhere, as the screen kind does with the scheduler.
 */
#pragma once
// The trigger kinds: each names the events it listens to and the filter its parameters make
// (an optional parameter lets every event through when missing or empty, a required one none).
// A kind is chosen by its class name from the row's trigger cell (TutorialKinds.cpp lists them).
#include <cstdint>
#include <optional>
#include <string>

#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/Location/LocationModelEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/Region/RegionModelEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Events/AutomationEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenEnum.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/Job/JobEvents.h"
#include "Scripts/Game/Presentation/Region/RegionEvents.h"
#include "Scripts/Game/Presentation/TrainBuilder/PassengerTrainBuilderEvents.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/FactoryEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/Disclaimer/DisclaimerPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/Triggers/TutorialTrigger.h"

namespace Game::Presentation::Tutorial {

// Kinds on the tutorial channel.

class CustomTriggerTutorialTrigger final : public TutorialTrigger {
    // Supplies ClassName and TypeName from the text given here, so it must be the class's own
    // name: a row value of CustomTrigger plus the suffix TutorialTrigger gives
    // CustomTriggerTutorialTrigger. Renaming a class therefore also changes what rows must say.
    // The macro leaves the access at public, which is why an access label follows it.
    CORVALE_TUTORIAL_KIND(CustomTriggerTutorialTrigger)

protected:
    void Register() override;

private:
    void OnCustomTrigger(const std::string& triggerName, const std::optional<std::string>& parameter);
    // Required: a row without a name matches no custom trigger, a nameless one included.
    std::optional<std::string> _trigger;
    // Filters only when it holds more than white space; the event must then carry exactly this
    // text.
    std::optional<std::string> _triggerParameter;
};

// Takes no parameter and has no handler of its own, since the channel calls the inherited Trigger.
class GameStartTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(GameStartTutorialTrigger)

protected:
    void Register() override;
};

// Follows NewGameStartEvent instead of GameStartEvent. Nothing here links the two, so whether both
// kinds fire for one start depends on the code that raises the events.
class NewGameStartTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(NewGameStartTutorialTrigger)

protected:
    void Register() override;
};

// Every second; a failure while firing is logged, never passed on.
class PeriodicTimerTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(PeriodicTimerTutorialTrigger)

protected:
    void Register() override;

private:
    // Wraps Trigger so that an exception can be logged; binding Trigger itself, as the game-start
    // kinds do, would let it through to the code that raises the timer event.
    void OnPeriodicTimer();
};

// Fires when the lock named by its required parameter is released.
class LockReleasedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(LockReleasedTutorialTrigger)

protected:
    void Register() override;

private:
    void OnLockReleased(const std::string& lockName);
    // Compared ordinally with the released lock's name, so letter case counts.
    std::optional<std::string> _lockName;
};

// Fires on a click of the named button, or on any reported click when the row names none.
class ButtonClickedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(ButtonClickedTutorialTrigger)

protected:
    void Register() override;

private:
    void OnButtonClicked(const std::string& name);
    std::optional<std::string> _button;
};

// The four popup kinds differ only in the channel member they listen to.
class PopupTutorialTriggerBase : public TutorialTrigger {
protected:
    // Protected, not private, because the derived kinds bind it in their Register. The class
    // itself leaves Register and TypeName pure, so it cannot be created as a trigger.
    void OnPopup(const std::string& popupName);
    // Kept here so that OnPopup can read it, but filled by the derived Register. A new popup kind
    // has to do the same before subscribing, or the required match turns all popups away.
    std::optional<std::string> _popup;
};

// Follows PopupOpenStart, so the step can run before the popup has finished opening.
class PopupOpenTutorialTrigger final : public PopupTutorialTriggerBase {
    CORVALE_TUTORIAL_KIND(PopupOpenTutorialTrigger)

protected:
    void Register() override;
};

// Follows PopupOpenComplete, the later of the two opening signals.
class PopupOpenedTutorialTrigger final : public PopupTutorialTriggerBase {
    CORVALE_TUTORIAL_KIND(PopupOpenedTutorialTrigger)

protected:
    void Register() override;
};

// Follows PopupCloseStart, so the popup may still be closing when the step runs.
class PopupCloseTutorialTrigger final : public PopupTutorialTriggerBase {
    CORVALE_TUTORIAL_KIND(PopupCloseTutorialTrigger)

protected:
    void Register() override;
};

// Follows PopupCloseComplete, the signal ScreenChangedTutorialTrigger also uses to notice that no
// popup is left.
class PopupClosedTutorialTrigger final : public PopupTutorialTriggerBase {
    CORVALE_TUTORIAL_KIND(PopupClosedTutorialTrigger)

protected:
    void Register() override;
};

// Nothing raises the channel's level-up member yet.
class PlayerLevelUpTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(PlayerLevelUpTutorialTrigger)

protected:
    void Register() override;

private:
    void OnPlayerLevelUp(std::int32_t level);
    // The exact level to match. A missing parameter leaves 0, which does not mean "any level".
    std::int32_t _level = 0;
};

// Reads its task id and listens to nothing: the game has no task-finished signal for it.
class TaskFinishedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(TaskFinishedTutorialTrigger)

protected:
    void Register() override;

private:
    std::optional<std::string> _taskId;
};

// Fires when an element registers under the name (its tutorial id).
class VisualElementCreatedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(VisualElementCreatedTutorialTrigger)

protected:
    void Register() override;

private:
    void OnVisualElementCreated(const VisualElementCreatedEvent& evt);
    // Hides the base's _id, a different value that GetNextEnum passes to the enum parser. Inside
    // this class _id means the parameter; the base's field needs TutorialTrigger::_id. The same
    // holds for the other kinds here that declare an _id.
    std::optional<std::string> _id;
};

// Fires when an element is given the name in the required parameter; the earlier name plays no
// part.
class VisualElementRenamedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(VisualElementRenamedTutorialTrigger)

protected:
    void Register() override;

private:
    void OnVisualElementRenamed(const VisualElementRenamedEvent& evt);
    std::optional<std::string> _newName;
};

// Fires on a screen change to the screen of its parameter (every screen without one). Entering
// the Station screen is checked a second later: with no popup open it fires then, otherwise when
// a later popup closes and leaves the stack empty.
class ScreenChangedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(ScreenChangedTutorialTrigger)

protected:
    void Register() override;
    // Has to go on calling the base version, which releases the bus and channel subscriptions;
    // this override only adds the scheduler's entry.
    void UnRegister() override;

private:
    void OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt);
    void OnPopupCloseComplete(const std::string& popupName);
    // The delayed half of entering Station: OnScreenChanged schedules it, and it either fires or
    // hands over to OnPopupCloseComplete.
    void CheckStation();
    static bool PopupsAreEmpty();

    // Empty lets all screens through; Station is still delayed in that case.
    std::optional<Managers::ScreenEnum> _screenEnum;
    // True while a Station entry waits for the popups to go. CheckStation sets it; it is cleared
    // after the waiting entry has fired or when another screen that passes the filter is entered.
    bool _triggerStationLater = false;
};

// Kinds on the application's bus.

class AutomationTrainAddedToSlotTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(AutomationTrainAddedToSlotTutorialTrigger)

protected:
    void Register() override;

private:
    // Listen is given nothing but the method, so the parameter type here is what selects the bus
    // event. Changing the type changes what the kind listens to.
    void On0(const Game::Presentation::AutomationEvents::AutomationTrainAddedToSlotEvent& evt);
};

// Fires on any removal; the event's content is not examined, so a row cannot single out a slot or
// a train.
class AutomationTrainRemovedFromSlotTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(AutomationTrainRemovedFromSlotTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::AutomationEvents::AutomationTrainRemovedFromSlotEvent& evt);
};

// Reacts to unclaimed rewards in general. A step tied to one milestone needs
// EraMilestoneClaimedTutorialTrigger, which follows the claim instead.
class EraPassMilestoneAvailableTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(EraPassMilestoneAvailableTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::EraPass::EraPassEvents::EraPassHasUnClaimedRewards& evt);
};

// What the kinds call heavy haul is the mega job in the events. Rows can follow it through four
// kinds: opened (StartedMegaJobEvent), dispatched, arrived and reward collected
// (FinishMegaJobEvent). Only the first two can filter by an id.
class HeavyHaulArrivedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(HeavyHaulArrivedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveArrivedAtStationEvent& evt);
};

// Tied to FinishMegaJobEvent, whichever job it is about.
class HeavyHaulRewardCollectedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(HeavyHaulRewardCollectedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::MegaJob::LocomotiveMegaJobEvents::FinishMegaJobEvent& evt);
};

// Fires for any residential building; service buildings have a kind of their own that can filter
// by id.
class ResidentialBuildingPlacedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(ResidentialBuildingPlacedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::City::CityResidentialBuildingPlacedEvent& evt);
};

// Calls Trigger once for each GridRoadAddedEvent, so several raised in a row can use up several
// runs of a limited TriggerCount.
class RoadPlacedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(RoadPlacedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::City::CityRoadEvents::GridRoadAddedEvent& evt);
};

// Follows the warning event of a passenger automation setup; the failure for lack of trains
// belongs to the next kind. Both can be narrowed to one line.
class AutoNotEnoughPassengersTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(AutoNotEnoughPassengersTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::AutomationEvents::PassengerAutomationSetupWarningEvent& evt);
    std::optional<std::string> _id;
};

class AutoNotEnoughPassengerTrainsTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(AutoNotEnoughPassengerTrainsTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::AutomationEvents::PassengerAutomationSetupFailedNotEnoughTrainsEvent& evt);
    std::optional<std::string> _id;
};

// The cargo counterpart of PassengerAutomationStartedTutorialTrigger. They listen to separate
// events, so a row for a line has to name the kind that fits its traffic.
class CargoAutomationStartedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(CargoAutomationStartedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::AutomationEvents::CargoAutomationSetupConfirmedEvent& evt);
    // A line id, as in the other automation kinds that take a parameter; missing or empty, it lets
    // all lines through.
    std::optional<std::string> _id;
};

class PassengerAutomationStartedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(PassengerAutomationStartedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::AutomationEvents::PassengerAutomationSetupConfirmedEvent& evt);
    std::optional<std::string> _id;
};

// Fires when a milestone is claimed, for the one named by the optional parameter or for any.
class EraMilestoneClaimedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(EraMilestoneClaimedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::EraPass::EraPassEvents::EraPassMilestoneClaimed& evt);
    std::optional<std::string> _eraPassMilestoneId;
};

class EraYearClaimedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(EraYearClaimedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::EraPass::EraPassEvents::EraPassEraYearClaimed& evt);
    // Holds a milestone id although the kind is about a claimed year, because that is the field of
    // the event it is compared with. A year written in the row would be compared with milestone
    // ids.
    std::optional<std::string> _eraPassMilestoneId;
};

class HeavyHaulDispatchedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(HeavyHaulDispatchedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::MegaJob::LocomotiveMegaJobEvents::DispatchMegaJobEvent& evt);
    // The id of the job's definition, not of one dispatched job, so it fits all jobs made from
    // that definition.
    std::optional<std::string> _id;
};

class HeavyHaulOpenedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(HeavyHaulOpenedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::MegaJob::LocomotiveMegaJobEvents::StartedMegaJobEvent& evt);
    std::optional<std::string> _id;
};

// Follows the model's JobRewardClaimedEvent. JobClaimedTutorialTrigger listens to the region's
// JobClaimedEvent instead, so the two are not interchangeable in a row.
class JobRewardClaimedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(JobRewardClaimedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::Job::JobModelEvents::JobRewardClaimedEvent& evt);
    std::optional<std::string> _jobId;
};

class LocationUpgradeCollectedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(LocationUpgradeCollectedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::Location::LocationModelEvents::LocationUpgradeCollectedEvent& evt);
    std::optional<std::string> _id;
};

// Can fire often when the row names no material, since any MaterialChangedEvent then passes;
// TriggerCount is the limit.
class MaterialChangedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(MaterialChangedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    std::optional<std::string> _id;
};

class RegionMapLoadedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(RegionMapLoadedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::Region::RegionModelEvents::RegionLoadedEvent& evt);
    std::optional<std::string> _id;
};

// Takes an optional building id, which the residential kind does not have.
class ServiceBuildingPlacedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(ServiceBuildingPlacedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::City::CityServiceBuildingPlacedEvent& evt);
    std::optional<std::string> _serviceBuildingId;
};

// Covers buildings and factories with one kind, through one handler for each event type. A row
// without a parameter fires for either.
class BuildingUpgradeStartedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(BuildingUpgradeStartedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent& evt);
    void On1(const Game::Model::Factory::FactoryModelEvents::FactoryUpgradeStartedEvent& evt);
    std::optional<std::string> _id;
};

// Joins locomotives and passenger trains: both handlers compare the same parameter with the
// definition id in the event, raised when a train is assigned its id.
class TrainBoughtTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(TrainBoughtTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent& evt);
    void On1(const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssignIdEvent& evt);
    std::optional<std::string> _id;
};

// Needs both parameters, the factory and then the material. A row that gives only one of them
// subscribes but never fires, since the missing one does not stand for "any".
class FactoryProductionCompletedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(FactoryProductionCompletedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::Factory::FactoryModelEvents::FactoryProductionCompletedEvent& evt);
    std::optional<std::string> _factoryId;
    std::optional<std::string> _materialId;
};

// Takes the same two required parameters, in the same order, as the completed kind, but follows
// the start of production.
class FactoryProductionStartedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(FactoryProductionStartedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::Factory::FactoryModelEvents::FactoryProductionStartedEvent& evt);
    std::optional<std::string> _factoryId;
    std::optional<std::string> _materialId;
};

class DisclaimerConfirmedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(DisclaimerConfirmedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::UI::Popups::OnDisclaimerConfirmedEvent& evt);
};

class PassengerJobsShownTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(PassengerJobsShownTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Job::JobEvents::PassengerJobsShown& evt);
};

// The claim of a finished upgrade, for buildings and factories alike; the parameter may be the id
// of either.
class BuildingUpgradeClaimedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(BuildingUpgradeClaimedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeClaimedEvent& evt);
    void On1(const Game::Presentation::Trainyard::Buildings::FactoryEvents::FactoryUpgradeClaimedEvent& evt);
    std::optional<std::string> _id;
};

// Fires when the upgrade's time has run out, a separate event from the claim that
// BuildingUpgradeClaimedTutorialTrigger follows.
class BuildingUpgradeTimeCompletedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(BuildingUpgradeTimeCompletedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeTimeCompletedEvent& evt);
    std::optional<std::string> _id;
};

class JobClaimedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(JobClaimedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Region::RegionEvents::JobClaimedEvent& evt);
    std::optional<std::string> _jobId;
};

// Covers a job shown in the region; selections on the dispatch screens belong to
// JobDetailOpenedTutorialTrigger.
class JobDetailRegionOpenedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(JobDetailRegionOpenedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Region::RegionEvents::RegionJobShownEvent& evt);
    std::optional<std::string> _jobId;
};

// A job chosen on the cargo (its definition's id) or the passenger dispatch screen.
class JobDetailOpenedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(JobDetailOpenedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::TrainBuilder::TrainBuilderEvents::OnJobSelectedEvent& evt);
    void On1(const Game::Presentation::TrainBuilder::PassengerTrainBuilderEvents::OnJobSelectedEvent& evt);
    // Shared by both handlers, so one row works for a cargo or a passenger job, whichever carries
    // this id.
    std::optional<std::string> _jobId;
};

// Follows the opening of the map popup, optionally for one era; the loading of a region is
// RegionMapLoadedTutorialTrigger's event.
class MapLoadedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(MapLoadedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::UI::Popups::MapPopupEvents::MapOpened& evt);
    std::optional<std::string> _eraId;
};

} // namespace Game::Presentation::Tutorial
