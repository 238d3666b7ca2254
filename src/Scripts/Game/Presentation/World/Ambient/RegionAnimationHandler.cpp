/*
 * Enabling prepares the player and starts one routine that waits and then plays; disabling stops
 * that routine and puts the clip's first pose back. The routine drives the player only while the
 * component is enabled.
 */
#include "Scripts/Game/Presentation/World/Ambient/RegionAnimationHandler.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"

namespace Game::Presentation::World {

void RegionAnimationHandler::StartAnimation() {
    InitAnimation();
    // Ends the routine of an earlier start, so that calling StartAnimation twice does not leave
    // two routines playing the clip.
    Engine::StopAllRoutines(this);
    Engine::StartRoutine(this, PlayAnimationRoutine());
}

void RegionAnimationHandler::StopAnimation() {
    Engine::StopAllRoutines(this);
    Stop();
    Sample();
    ResetAnimation();
}

void RegionAnimationHandler::InitAnimation() {
    Stop();
    SetPlayAutomatically(false);
    SetStateSpeed(kDefaultStateName, AnimationSpeed);
    // Set after Stop, so that stopping cannot undo the chosen start time.
    SetStateTime(kDefaultStateName, FirstStartTime);
}

void RegionAnimationHandler::ResetAnimation() {
    // Without a clip there is no pose to go back to, so this logs the object's name and leaves the
    // pose alone.
    if (Clip() == nullptr) {
        Log::Error("Animation clip on " + SceneObject()->Name() + " is null!", "RegionAnimationHandler");
        return;
    }
    SampleClip(Clip(), 0.0F);
}

Engine::Routine RegionAnimationHandler::PlayAnimationRoutine() {
    co_await Engine::WaitForSeconds{StartDelayTime};
    if (!Loop) {
        SetPlayAutomatically(true);
        Play();
        SetPlayAutomatically(false);
        co_return;
    }
    for (;;) {
        SetPlayAutomatically(true);
        Play();
        // Counts from the start of the clip, not from its end: with 5 seconds, a 2 second clip
        // rests for about 3, and a longer clip is cut off.
        co_await Engine::WaitForSeconds{LoopAfterTime};
        SetPlayAutomatically(false);
        Stop();
        Sample();
        co_await Engine::WaitForNextFrame{};
        // Read again after each round, so clearing Loop during play ends the repeats once the
        // current wait is over.
        if (!Loop) break;
    }
    co_await Engine::WaitForNextFrame{};
}

} // namespace Game::Presentation::World
