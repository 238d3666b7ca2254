/*
 * Watches a spline animation each frame and, once it stops, schedules and performs one restart.
 */
#include "Scripts/Game/Presentation/World/Roads/SplineDelayLooper.h"

#include "Engine/LocalTime.h"

namespace Game::Presentation::World {

void SplineDelayLooper::Update() {
    if (!Animation) Animation = Engine::Ref<Engine::SplineAnimate>(GetComponent<Engine::SplineAnimate>());
    Engine::SplineAnimate* animation = Animation.Get();
    if (animation == nullptr) return;
    if (!animation->IsPlaying()) {
        const System::DateTime now = Engine::FrameLocalNow();
        if (!_timeUpdated) {
            _nextLoopStart = now.AddSeconds(Delay);
            _timeUpdated = true;
        }
        // _playStarted prevents a second restart before the animation reports that it is playing.
        if (now >= _nextLoopStart && !_playStarted) {
            animation->Restart(true);
            _playStarted = true;
        }
    } else if (_playStarted) {
        // Cleared only once playback is seen, so the next stop schedules a fresh delay.
        _playStarted = false;
        _timeUpdated = false;
    }
}

} // namespace Game::Presentation::World
