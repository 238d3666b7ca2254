/*
 * Implements the concrete tutorial actions. Each kind reads its cells in a fixed order in
 * ParseParameters and later acts in Execute, through the tutorial manager, a model or service from
 * the context, or a TutorialEvents event that is skipped when it is empty. Several kinds also
 * carry the name of a custom trigger and raise it once their work is done, which is how one row
 * can start another. Execute can run more than once, so parsed fields are read there and not used
 * up.
 */
#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialActions.h"

#include <memory>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopup.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Presentation/Managers/MusicManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::Tutorial {

namespace {

// Throws instead of returning null, so callers can use the result directly. When an Execute calls
// it, the exception ends in ExecuteInternal's log.
PresentationContext& RequireContext() {
    PresentationContext* context = PresentationContextNonComponent::Context();
    if (context == nullptr) throw System::NullReferenceException();
    return *context;
}

// A callback that raises the named custom trigger (the talking character calls it).
std::function<void()> CustomTriggerCallback(std::string triggerName) {
    // The lambda owns its copy of the name and does not touch the action, so it can still be
    // called after the action is gone.
    return [triggerName = std::move(triggerName)] {
        if (!TutorialEvents::TutorialCustomTriggerEvent.Empty()) {
            TutorialEvents::TutorialCustomTriggerEvent(triggerName, std::nullopt);
        }
    };
}

} // namespace

void AcquireLockTutorialAction::ParseParameters() {
    _lockName = GetNextString();
    _customTrigger = GetNextString();
}
void AcquireLockTutorialAction::Execute() {
    // The custom trigger follows only a successful acquire. When the lock is refused nothing is
    // raised and no retry is requested.
    if (TutorialManager()->AcquireLock(_lockName)) RaiseCustomTrigger(_customTrigger);
}

void AddTriggerCountTutorialAction::ParseParameters() {
    _actionId = GetNextString();
    _count = GetNextInt();
}
void AddTriggerCountTutorialAction::Execute() {
    TutorialAction* action = TutorialManager()->GetAction(_actionId);
    // An id that matches no action, or an action without a trigger, is ignored without a log
    // entry.
    if (action == nullptr || !action->Trigger) return;
    // Adding as unsigned makes an overflow wrap instead of being undefined: 2147483647 plus 1
    // becomes -2147483648. A negative count subtracts, so 5 with -2 gives 3.
    action->Trigger->TriggerCount =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(action->Trigger->TriggerCount) + static_cast<std::uint32_t>(_count));
}

void SetTriggerCountTutorialAction::ParseParameters() {
    _actionId = GetNextString();
    _count = GetNextInt();
}
void SetTriggerCountTutorialAction::Execute() {
    TutorialAction* action = TutorialManager()->GetAction(_actionId);
    if (action == nullptr || !action->Trigger) return;
    // Replaces the count where AddTriggerCount adds to it: a trigger at 5 with a parameter of 2
    // ends at 2 here and at 7 there.
    action->Trigger->TriggerCount = _count;
}

void CustomTriggerTutorialAction::ParseParameters() { _triggerName = GetNextString(); }
void CustomTriggerTutorialAction::Execute() { RaiseCustomTrigger(_triggerName); }

void EnableGroupTutorialAction::ParseParameters() {
    _group = GetNextString();
    _customTrigger = GetNextString();
}
void EnableGroupTutorialAction::Execute() {
    // The group is switched before the trigger is raised, so actions started by that trigger run
    // after the change. DisableGroup keeps the same order.
    TutorialManager()->EnableGroup(_group);
    RaiseCustomTrigger(_customTrigger);
}

void DisableGroupTutorialAction::ParseParameters() {
    _group = GetNextString();
    _customTrigger = GetNextString();
}
void DisableGroupTutorialAction::Execute() {
    TutorialManager()->DisableGroup(_group);
    RaiseCustomTrigger(_customTrigger);
}

void ReleaseLockTutorialAction::ParseParameters() { _lockName = GetNextString(); }
void ReleaseLockTutorialAction::Execute() { TutorialManager()->ReleaseLock(_lockName); }

void SetTutorialVersionTutorialAction::ParseParameters() { _version = GetNextString(); }
void SetTutorialVersionTutorialAction::Execute() { TutorialManager()->Version = _version; }

void CheckTrainAmountTutorialAction::ParseParameters() {
    _amount = GetNextInt();
    _customTrigger = GetNextString();
}
// Looks once per execution and does not wait for the amount to be reached. With an amount of 3,
// three locomotives raise the trigger and two do nothing.
void CheckTrainAmountTutorialAction::Execute() {
    const auto* locomotives = RequireContext().GetModel<Game::Model::Locomotive::ILocomotiveModel>();
    if (locomotives == nullptr) throw System::NullReferenceException();
    // The size is cast to a signed type so that a negative amount compares as smaller than any
    // size; in an unsigned comparison, -1 would become a huge number.
    if (static_cast<std::int64_t>(locomotives->GetLocomotives().size()) >= _amount) RaiseCustomTrigger(_customTrigger);
}

void HideHandTutorialAction::ParseParameters() {}
void HideHandTutorialAction::Execute() {
    if (!TutorialEvents::HideHand.Empty()) TutorialEvents::HideHand();
}

void HideTextTutorialAction::ParseParameters() {}
void HideTextTutorialAction::Execute() {
    if (!TutorialEvents::HideText.Empty()) TutorialEvents::HideText();
}

void StopMusicTutorialAction::ParseParameters() {}
void StopMusicTutorialAction::Execute() {
    if (!TutorialEvents::StopMusic.Empty()) TutorialEvents::StopMusic();
}

void PlayMusicTutorialAction::ParseParameters() { _track = GetNextString(); }
void PlayMusicTutorialAction::Execute() {
    if (!TutorialEvents::PlayMusic.Empty()) TutorialEvents::PlayMusic(_track);
}

void LockCameraTutorialAction::ParseParameters() { _locked = GetNextBool(); }
void LockCameraTutorialAction::Execute() {
    if (!TutorialEvents::LockCamera.Empty()) TutorialEvents::LockCamera(_locked);
}

// The duration is the one optional cell among these actions. HasNextParameter has to be asked
// first, because GetNextFloat throws when no cell is left; without a cell, -1 is handed to the
// event's handlers.
void LockInteractionTutorialAction::ParseParameters() { _duration = HasNextParameter() ? GetNextFloat() : -1.0F; }
void LockInteractionTutorialAction::Execute() {
    if (!TutorialEvents::ShowInteractionBlocker.Empty()) TutorialEvents::ShowInteractionBlocker(_duration);
}

void UnLockInteractionTutorialAction::ParseParameters() {}
void UnLockInteractionTutorialAction::Execute() {
    if (!TutorialEvents::HideInteractionBlocker.Empty()) TutorialEvents::HideInteractionBlocker();
}

void MuteMusicTutorialAction::ParseParameters() {}
void MuteMusicTutorialAction::Execute() {
    // Goes straight to the music manager instead of through an event. A missing manager is
    // skipped, but a missing context throws. The mute stays until something calls
    // SetTutorialMute(false), as UnMuteMusic does.
    if (MusicManager* music = RequireContext().Music()) music->SetTutorialMute(true);
}

void UnMuteMusicTutorialAction::ParseParameters() {}
void UnMuteMusicTutorialAction::Execute() {
    if (MusicManager* music = RequireContext().Music()) music->SetTutorialMute(false);
}

void MoveCameraTutorialAction::ParseParameters() {
    _x = GetNextFloat();
    _y = GetNextFloat();
    _z = GetNextFloat();
    _customTrigger = GetNextString();
}
// Raises the custom trigger only from the move's completion callback, not when Execute returns. If
// the CameraMove event is empty, the move and its callback are dropped and the trigger is not
// raised.
void MoveCameraTutorialAction::Execute() {
    CameraMoveEvent move;
    move.Position = Engine::Vector3(_x, _y, _z);
    move.Duration = 0.0F;
    // A completion that comes after this action is gone does nothing.
    std::weak_ptr<System::LifeState> life = Life();
    // The captured this may be used only after the life check. Holding the life state weakly means
    // a pending callback does not prolong it.
    move.OnMoveCompletedCallback = [this, life] {
        const auto alive = life.lock();
        if (alive != nullptr && alive->alive.load()) OnMoveCompleted();
    };
    if (!TutorialEvents::CameraMove.Empty()) TutorialEvents::CameraMove(move);
}
void MoveCameraTutorialAction::OnMoveCompleted() { RaiseCustomTrigger(_customTrigger); }

void SetActualPopupCloseableTutorialAction::ParseParameters() { _closeable = GetNextBool(); }
void SetActualPopupCloseableTutorialAction::Execute() {
    Quarrowe::Common::Popups::IPopup* top = RequireContext().NewPopups().Peek();
    auto* popup = dynamic_cast<UI::Popup::ICVPopup*>(top);
    // The cast gives null both for a null top popup and for one that is not an ICVPopup, so the
    // warning covers both cases.
    if (popup == nullptr) {
        Log::Warning("SetActualPopupCloseableTutorialAction: No actual popup found");
        return;
    }
    popup->SetTutorialCloseable(_closeable);
    if (IsLogEnabled) {
        Log::Debug(System::String::Format("SetActualPopupCloseableTutorialAction: Popup: {0} is closable set to: {1}",
                                          popup->PopupName(), _closeable));
    }
}

// The event is built once, while parsing, and each Execute sends that same stored event. The
// callback is assigned last, so a bad cell earlier in the row leaves it unassigned.
void TalkingCharacterTutorialAction::ParseParameters() {
    _event.CharacterGraphics = GetNextString();
    _event.CharacterName = GetNextString();
    _event.Text = GetNextString();
    _event.BubbleType = GetNextString();
    _event.IsLeftSide = GetNextBool();
    _event.ClickCallback = CustomTriggerCallback(GetNextString());
}
void TalkingCharacterTutorialAction::Execute() {
    if (!TutorialEvents::TalkingCharacterEvent.Empty()) TutorialEvents::TalkingCharacterEvent(_event);
}

// Reads eleven cells, none of them optional. As empty cells are dropped from the row, a gap shifts
// the rest: with CharacterAnim left empty, the trigger name is read as the animation, the last
// cell as the trigger name, and the final GetNextBool throws.
void TalkingCharacter2TutorialAction::ParseParameters() {
    _event.CharacterId = GetNextString();
    _event.TextLocaKey = GetNextString();
    _event.BubbleType = GetNextString();
    // Compares text where TalkingCharacter reads a boolean. The match is exact, so "left", "TRUE"
    // and "Right" all give false without failing the parse.
    _event.IsLeftSide = GetNextString() == "Left";
    _event.BubbleYState = GetNextString();
    _event.BubbleXState = GetNextString();
    _event.CharacterOffset = GetNextFloat();
    _event.BlocksActions = GetNextBool();
    _event.CharacterAnim = GetNextString();
    _event.ClickCallback = CustomTriggerCallback(GetNextString());
    _event.KeepCharacterActive = GetNextBool();
}
void TalkingCharacter2TutorialAction::Execute() {
    if (!TutorialEvents::TalkingCharacterEvent2.Empty()) TutorialEvents::TalkingCharacterEvent2(_event);
}

} // namespace Game::Presentation::Tutorial
