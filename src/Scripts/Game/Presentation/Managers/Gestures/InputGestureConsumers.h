#pragma once
// How recognised gestures reach interested objects: each delivery is tagged with a phase, and a
// consumer implements the interface of each gesture kind it wants. An operation returns true when
// the consumer takes the event, which ends its delivery by a producer that honours priorities.
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/PanGesture.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/PressGesture.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/SwipeGesture.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/TwoFingersGesture.h"

namespace Game::Presentation::Managers::Gestures {

enum class InputGesturePhase : int { Began = 0, Update = 1, Ended = 2 };

// The common base of the consumer interfaces.
class IInputGestureConsumer {
public:
    virtual ~IInputGestureConsumer() = default;
};

class IDragGestureConsumer : public virtual IInputGestureConsumer {
public:
    virtual bool OnDrag(InputGesturePhase phase, ::Utils::InputGestures::Gestures::PanGesture& gesture) = 0;
};

class IPressGestureConsumer : public virtual IInputGestureConsumer {
public:
    virtual bool OnPress(InputGesturePhase phase, ::Utils::InputGestures::Gestures::PressGesture& gesture) = 0;
};

class ITwoFingerGestureConsumer : public virtual IInputGestureConsumer {
public:
    virtual bool OnTwoFingers(InputGesturePhase phase,
                              ::Utils::InputGestures::Gestures::TwoFingersGesture& gesture) = 0;
};

class ISwipeGestureConsumer : public virtual IInputGestureConsumer {
public:
    virtual bool OnSwipe(InputGesturePhase phase, ::Utils::InputGestures::Gestures::SwipeGesture& gesture) = 0;
};

} // namespace Game::Presentation::Managers::Gestures
