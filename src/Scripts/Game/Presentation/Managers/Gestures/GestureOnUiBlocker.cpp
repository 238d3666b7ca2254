/*
 * Answers each gesture event by asking whether the pointer is over the UI, and remembers where a
 * drag or press began so that its later events can be judged by that.
 */
#include "Scripts/Game/Presentation/Managers/Gestures/GestureOnUiBlocker.h"

#include "Scripts/Game/Presentation/Managers/InputManager.h"

namespace Game::Presentation::Managers::Gestures {

bool GestureOnUiBlocker::OnDrag(InputGesturePhase phase, ::Utils::InputGestures::Gestures::PanGesture&) {
    if (phase == InputGesturePhase::Began || phase == InputGesturePhase::Ended) {
        _dragOverUiStarted = InputManager::IsPointerOverUi();
        return _dragOverUiStarted;
    }
    // A drag begun over the world is still taken for those updates that pass over the UI.
    if (phase == InputGesturePhase::Update && _dragOverUiStarted) return true;
    return InputManager::IsPointerOverUi();
}

bool GestureOnUiBlocker::OnPress(InputGesturePhase phase, ::Utils::InputGestures::Gestures::PressGesture&) {
    if (phase == InputGesturePhase::Began) {
        _pressOverUiStarted = InputManager::IsPointerOverUi();
        return _pressOverUiStarted;
    }
    // The flag is not cleared at the end; the next Began overwrites it.
    if (_pressOverUiStarted) return true;
    return InputManager::IsPointerOverUi();
}

bool GestureOnUiBlocker::OnTwoFingers(InputGesturePhase, ::Utils::InputGestures::Gestures::TwoFingersGesture&) {
    return InputManager::IsPointerOverUi();
}

} // namespace Game::Presentation::Managers::Gestures
