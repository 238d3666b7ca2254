#pragma once
// The consumer in front of all others: it swallows drags and presses that begin over the UI (up to
// and including their end) and two-finger events while the pointer is over the UI. A drag's end is
// judged afresh, so a drag that began over the UI and ends over the world delivers its end.
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureConsumers.h"

namespace Game::Presentation::Managers::Gestures {

class GestureOnUiBlocker final : public IDragGestureConsumer,
                                 public IPressGestureConsumer,
                                 public ITwoFingerGestureConsumer {
public:
    bool OnDrag(InputGesturePhase phase, ::Utils::InputGestures::Gestures::PanGesture& gesture) override;
    bool OnPress(InputGesturePhase phase, ::Utils::InputGestures::Gestures::PressGesture& gesture) override;
    bool OnTwoFingers(InputGesturePhase phase, ::Utils::InputGestures::Gestures::TwoFingersGesture& gesture) override;

private:
    bool _dragOverUiStarted = false;
    bool _pressOverUiStarted = false;
};

} // namespace Game::Presentation::Managers::Gestures
