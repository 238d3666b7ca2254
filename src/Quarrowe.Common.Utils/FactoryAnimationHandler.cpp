/*
 * Holds a requested timeline in _nextState until the director is idle or a transition point
 * arrives; both routes end in DirectorPlay, which starts it and records it in _lastState.
 */
#include "Quarrowe.Common.Utils/FactoryAnimationHandler.h"

namespace Quarrowe::Common::Utils {

void FactoryAnimationHandler::OnEnable() { Director->Play(); }

void FactoryAnimationHandler::SetOn() { SetState(StateOn); }
void FactoryAnimationHandler::SetOff() { SetState(StateOff); }

void FactoryAnimationHandler::SetState(const Timeline& timeline) {
    if (timeline == _lastState) return;
    _nextState = timeline;
    TrySetNow();
}

void FactoryAnimationHandler::TrySetNow() {
    if (_nextState && !Director->IsPlaying()) DirectorPlay(_nextState);
}

void FactoryAnimationHandler::OnTransitionPoint() {
    if (_nextState) DirectorPlay(_nextState);
}

void FactoryAnimationHandler::DirectorPlay(const Timeline& timeline) {
    // Copied first: the argument may be _nextState itself.
    const Timeline playing = timeline;
    Director->Play(playing);
    _lastState = playing;
    // Clearing the pending entry keeps a later transition point from starting the same timeline
    // again.
    _nextState = nullptr;
}

} // namespace Quarrowe::Common::Utils
