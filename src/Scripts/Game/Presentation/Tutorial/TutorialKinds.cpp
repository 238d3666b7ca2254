// The lists of every trigger kind and every action kind a tutorial row can name, in one place.
#include <memory>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialActions.h"
#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialElementActions.h"
#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialGameActions.h"
#include "Scripts/Game/Presentation/Tutorial/Triggers/TutorialTrainTriggers.h"
#include "Scripts/Game/Presentation/Tutorial/Triggers/TutorialTriggers.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialFactory.h"

namespace Game::Presentation::Tutorial {

namespace {

// Pairs a class's own ClassName with a function that makes one, so an entry in the lists below is
// only a type name. T must derive from Base and have a default constructor, because
// make_unique<T>() gets no arguments and its result converts to a pointer to Base. The object is
// later deleted through that Base pointer, which requires a virtual destructor in Base.
template <class Base, class T>
TutorialKind<Base> KindOf() {
    // The lambda captures nothing, which is what lets it convert to the plain function pointer in
    // Create. ClassName is stored as a string_view, so the text behind T::ClassName has to live as
    // long as the process, like the static lists that hold it.
    return {T::ClassName, []() -> std::unique_ptr<Base> { return std::make_unique<T>(); }};
}

} // namespace

// The list is built on the first call and the same reference is returned from then on, so a
// factory may iterate it at any time. A new trigger class has to be added here: including its
// header is not enough, and a row naming it would get a null trigger and a logged error. The order
// matters only if two entries share a ClassName, because the factory's constructor uses emplace,
// which keeps the entry already present.
template <>
const std::vector<TutorialKind<TutorialTrigger>>& TutorialKinds<TutorialTrigger>() {
    // clang-format off
    static const std::vector<TutorialKind<TutorialTrigger>> kinds{
        KindOf<TutorialTrigger, CustomTriggerTutorialTrigger>(),
        KindOf<TutorialTrigger, GameStartTutorialTrigger>(),
        KindOf<TutorialTrigger, NewGameStartTutorialTrigger>(),
        KindOf<TutorialTrigger, PeriodicTimerTutorialTrigger>(),
        KindOf<TutorialTrigger, LockReleasedTutorialTrigger>(),
        KindOf<TutorialTrigger, ButtonClickedTutorialTrigger>(),
        KindOf<TutorialTrigger, PopupOpenTutorialTrigger>(),
        KindOf<TutorialTrigger, PopupOpenedTutorialTrigger>(),
        KindOf<TutorialTrigger, PopupCloseTutorialTrigger>(),
        KindOf<TutorialTrigger, PopupClosedTutorialTrigger>(),
        KindOf<TutorialTrigger, PlayerLevelUpTutorialTrigger>(),
        KindOf<TutorialTrigger, TaskFinishedTutorialTrigger>(),
        KindOf<TutorialTrigger, VisualElementRenamedTutorialTrigger>(),
        KindOf<TutorialTrigger, ScreenChangedTutorialTrigger>(),
        KindOf<TutorialTrigger, AutomationTrainAddedToSlotTutorialTrigger>(),
        KindOf<TutorialTrigger, AutomationTrainRemovedFromSlotTutorialTrigger>(),
        KindOf<TutorialTrigger, EraPassMilestoneAvailableTutorialTrigger>(),
        KindOf<TutorialTrigger, HeavyHaulArrivedTutorialTrigger>(),
        KindOf<TutorialTrigger, HeavyHaulRewardCollectedTutorialTrigger>(),
        KindOf<TutorialTrigger, ResidentialBuildingPlacedTutorialTrigger>(),
        KindOf<TutorialTrigger, RoadPlacedTutorialTrigger>(),
        KindOf<TutorialTrigger, AutoNotEnoughPassengersTutorialTrigger>(),
        KindOf<TutorialTrigger, AutoNotEnoughPassengerTrainsTutorialTrigger>(),
        KindOf<TutorialTrigger, CargoAutomationStartedTutorialTrigger>(),
        KindOf<TutorialTrigger, PassengerAutomationStartedTutorialTrigger>(),
        KindOf<TutorialTrigger, EraMilestoneClaimedTutorialTrigger>(),
        KindOf<TutorialTrigger, EraYearClaimedTutorialTrigger>(),
        KindOf<TutorialTrigger, HeavyHaulDispatchedTutorialTrigger>(),
        KindOf<TutorialTrigger, HeavyHaulOpenedTutorialTrigger>(),
        KindOf<TutorialTrigger, JobRewardClaimedTutorialTrigger>(),
        KindOf<TutorialTrigger, LocationUpgradeCollectedTutorialTrigger>(),
        KindOf<TutorialTrigger, MaterialChangedTutorialTrigger>(),
        KindOf<TutorialTrigger, RegionMapLoadedTutorialTrigger>(),
        KindOf<TutorialTrigger, ServiceBuildingPlacedTutorialTrigger>(),
        KindOf<TutorialTrigger, BuildingUpgradeStartedTutorialTrigger>(),
        KindOf<TutorialTrigger, TrainBoughtTutorialTrigger>(),
        KindOf<TutorialTrigger, FactoryProductionCompletedTutorialTrigger>(),
        KindOf<TutorialTrigger, FactoryProductionStartedTutorialTrigger>(),
        KindOf<TutorialTrigger, VisualElementCreatedTutorialTrigger>(),
        KindOf<TutorialTrigger, DisclaimerConfirmedTutorialTrigger>(),
        KindOf<TutorialTrigger, PassengerJobsShownTutorialTrigger>(),
        KindOf<TutorialTrigger, BuildingUpgradeClaimedTutorialTrigger>(),
        KindOf<TutorialTrigger, BuildingUpgradeTimeCompletedTutorialTrigger>(),
        KindOf<TutorialTrigger, JobClaimedTutorialTrigger>(),
        KindOf<TutorialTrigger, JobDetailRegionOpenedTutorialTrigger>(),
        KindOf<TutorialTrigger, JobDetailOpenedTutorialTrigger>(),
        KindOf<TutorialTrigger, MapLoadedTutorialTrigger>(),
        KindOf<TutorialTrigger, DurabilityBelowTutorialTrigger>(),
        KindOf<TutorialTrigger, DurabilityConsumableUsedTutorialTrigger>(),
        KindOf<TutorialTrigger, DepotLocomotiveDetailTutorialTrigger>(),
        KindOf<TutorialTrigger, DispatchTrainLocomotiveSelectedTutorialTrigger>(),
        KindOf<TutorialTrigger, LocomotiveCinematicClaimedTutorialTrigger>(),
        KindOf<TutorialTrigger, LocomotiveUpgradedTutorialTrigger>(),
        KindOf<TutorialTrigger, TrainInMaintenanceTutorialTrigger>(),
        KindOf<TutorialTrigger, TrainArrivedAtUnloadPointTutorialTrigger>(),
        KindOf<TutorialTrigger, TrainSpawnedAtStationTutorialTrigger>(),
        KindOf<TutorialTrigger, TrainDisassembledTutorialTrigger>(),
        KindOf<TutorialTrigger, TrainDispatchedTutorialTrigger>(),
        KindOf<TutorialTrigger, TrainUnloadCompletedTutorialTrigger>(),
        KindOf<TutorialTrigger, TrainUnloadStartedTutorialTrigger>(),
        KindOf<TutorialTrigger, WagonBoughtTutorialTrigger>(),
    };
    // clang-format on
    return kinds;
}

// Works like the trigger list but is separate from it: the action factory searches only these
// entries, so a trigger's class name is never found as an action, nor the other way round. A class
// left out here makes TutorialManager::AddTutorialAction drop every row that names it, after the
// factory has logged the name and the row's id.
template <>
const std::vector<TutorialKind<TutorialAction>>& TutorialKinds<TutorialAction>() {
    // clang-format off
    static const std::vector<TutorialKind<TutorialAction>> kinds{
        KindOf<TutorialAction, AcquireLockTutorialAction>(),
        KindOf<TutorialAction, AddTriggerCountTutorialAction>(),
        KindOf<TutorialAction, SetTriggerCountTutorialAction>(),
        KindOf<TutorialAction, CustomTriggerTutorialAction>(),
        KindOf<TutorialAction, EnableGroupTutorialAction>(),
        KindOf<TutorialAction, DisableGroupTutorialAction>(),
        KindOf<TutorialAction, ReleaseLockTutorialAction>(),
        KindOf<TutorialAction, SetTutorialVersionTutorialAction>(),
        KindOf<TutorialAction, CheckTrainAmountTutorialAction>(),
        KindOf<TutorialAction, HideHandTutorialAction>(),
        KindOf<TutorialAction, HideTextTutorialAction>(),
        KindOf<TutorialAction, StopMusicTutorialAction>(),
        KindOf<TutorialAction, PlayMusicTutorialAction>(),
        KindOf<TutorialAction, LockCameraTutorialAction>(),
        KindOf<TutorialAction, LockInteractionTutorialAction>(),
        KindOf<TutorialAction, UnLockInteractionTutorialAction>(),
        KindOf<TutorialAction, MuteMusicTutorialAction>(),
        KindOf<TutorialAction, UnMuteMusicTutorialAction>(),
        KindOf<TutorialAction, MoveCameraTutorialAction>(),
        KindOf<TutorialAction, SetActualPopupCloseableTutorialAction>(),
        KindOf<TutorialAction, TalkingCharacterTutorialAction>(),
        KindOf<TutorialAction, TalkingCharacter2TutorialAction>(),
        KindOf<TutorialAction, ShowElementTutorialAction>(),
        KindOf<TutorialAction, HideElementTutorialAction>(),
        KindOf<TutorialAction, ShowAllElementsTutorialAction>(),
        KindOf<TutorialAction, HideAllElementsTutorialAction>(),
        KindOf<TutorialAction, ClickButtonTutorialAction>(),
        KindOf<TutorialAction, LockButtonTutorialAction>(),
        KindOf<TutorialAction, UnLockButtonTutorialAction>(),
        KindOf<TutorialAction, HighlightElementTutorialAction>(),
        KindOf<TutorialAction, HighlightAllElementsTutorialAction>(),
        KindOf<TutorialAction, StopHighlightElementTutorialAction>(),
        KindOf<TutorialAction, ShowArrowTutorialAction>(),
        KindOf<TutorialAction, HideArrowTutorialAction>(),
        KindOf<TutorialAction, DragDropTutorialAction>(),
        KindOf<TutorialAction, DragDropEndTutorialAction>(),
        KindOf<TutorialAction, TutorialHandTutorialAction>(),
        KindOf<TutorialAction, TutorialHandDragTutorialAction>(),
        KindOf<TutorialAction, ShowFocusOverlayTutorialAction>(),
        KindOf<TutorialAction, HideFocusOverlayTutorialAction>(),
        KindOf<TutorialAction, BlockCinematicsTutorialAction>(),
        KindOf<TutorialAction, UnBlockCinematicsTutorialAction>(),
        KindOf<TutorialAction, CameraActivateVirtualPresetTutorialAction>(),
        KindOf<TutorialAction, CameraFlyTutorialAction>(),
        KindOf<TutorialAction, CameraFocusElementTutorialAction>(),
        KindOf<TutorialAction, CameraStartFollowTutorialAction>(),
        KindOf<TutorialAction, CameraStopFollowTutorialAction>(),
        KindOf<TutorialAction, ClosePopupTutorialAction>(),
        KindOf<TutorialAction, OpenPopupTutorialAction>(),
        KindOf<TutorialAction, HideAchievementsTutorialAction>(),
        KindOf<TutorialAction, ShowAchievementsTutorialAction>(),
        KindOf<TutorialAction, HideCityUITutorialAction>(),
        KindOf<TutorialAction, ShowCityUITutorialAction>(),
        KindOf<TutorialAction, HideCratesTutorialAction>(),
        KindOf<TutorialAction, ShowCratesTutorialAction>(),
        KindOf<TutorialAction, HideCratesPremiumTutorialAction>(),
        KindOf<TutorialAction, ShowCratesPremiumTutorialAction>(),
        KindOf<TutorialAction, LoadAssetTutorialAction>(),
        KindOf<TutorialAction, MoveCameraToVisualElementTutorialAction>(),
        KindOf<TutorialAction, ShowDisclaimerTutorialAction>(),
        KindOf<TutorialAction, ShowVideoTutorialAction>(),
        KindOf<TutorialAction, SpawnTrainTutorialAction>(),
    };
    // clang-format on
    return kinds;
}

// Builds the log text by guessing the row's mistake from the shape of the name, and the first
// matching case wins. The order matters: the bare suffix also ends with itself, so the exact
// comparisons have to come before the ends_with ones, or an empty cell would be reported as a
// wrong action named "". For className "ShakeTutorialAction" and id "t1" the text ends in: not
// found. Definition problem - WRONG ACTION: "Shake" (t1).
template <class T>
std::string TutorialFactory<T>::NotFoundMessage(const std::string& className, const std::string& tutorialId) {
    // Has to stay equal to the suffix TutorialManager appends to a row's action value. If the two
    // drifted apart, neither the empty nor the wrong action case would be recognised and the
    // message would give no reason.
    static constexpr std::string_view ActionSuffix = "TutorialAction";
    // The same rule holds for the suffix that CreateTriggerFromDefinition appends to a row's
    // trigger value.
    static constexpr std::string_view TriggerSuffix = "TutorialTrigger";
    std::string message = "TutorialFactory.CreateFromDefinition: Type \"" + className + "\" not found. ";
    // A space anywhere in the name decides the case, even when another one would fit as well: a
    // cell holding a single space is reported as containing a space, not as empty. Only the space
    // character counts; a tab falls through to the later cases.
    if (className.find(' ') != std::string::npos) {
        message += "Definition problem - CONTAINS EMPTY SPACE!";
    } else if (className == ActionSuffix) {
        // An empty action cell leaves nothing but the appended suffix, so equality with the suffix
        // means the row named no action.
        message += "Definition problem - EMPTY ACTION!";
    } else if (className == TriggerSuffix) {
        // Reached when a row has an action but its trigger cell is empty.
        message += "Definition problem - EMPTY TRIGGER!";
    } else if (className.ends_with(ActionSuffix)) {
        // Cuts the suffix off so that the message shows the value as written in the row. The
        // subtraction cannot wrap below zero because ends_with has just proved the name is at
        // least as long as the suffix: "ShakeTutorialAction" has 19 characters, less 14 leaves
        // "Shake".
        message += "Definition problem - WRONG ACTION: \"" + className.substr(0, className.size() - ActionSuffix.size()) +
                   "\"";
    } else if (className.ends_with(TriggerSuffix)) {
        // The trigger suffix is 15 characters long, so "FooTutorialTrigger" with its 18 gives back
        // "Foo".
        message += "Definition problem - WRONG TRIGGER: \"" +
                   className.substr(0, className.size() - TriggerSuffix.size()) + "\"";
    }
    // The row id is added in every case, including a name with neither suffix. Such a name gets no
    // reason at all, and the id then follows "not found." directly.
    message += " (" + tutorialId + ")";
    return message;
}

// Called by CreateFromDefinition just before it returns null, so callers need not report the
// failure again. Unknown names are not cached, so each further attempt with the same name logs
// once more.
template <class T>
void TutorialFactory<T>::LogNotFound(const std::string& className, const std::string& tutorialId) {
    Log::Error(NotFoundMessage(className, tutorialId));
}

// Matches the extern template declarations in the header, which keep other sources from
// instantiating the factory themselves. It has to stay below the member definitions above, because
// an explicit instantiation covers only the members already defined at that point. A factory for a
// third base type would need its own TutorialKinds specialization and its own line here, or it
// would not link.
template class TutorialFactory<TutorialTrigger>;
template class TutorialFactory<TutorialAction>;

} // namespace Game::Presentation::Tutorial
