#pragma once
// The gesture service the presentation context hands out: consumers subscribe with a priority
// (higher is served first by the game's gesture manager) and unsubscribe. How a producer orders,
// deduplicates and stops deliveries is its own (see InputGestureManager).
namespace Game::Presentation::Managers {

namespace Gestures {
class IInputGestureConsumer;
}

class IInputGestureProducer {
public:
    virtual ~IInputGestureProducer() = default;
    virtual void Subscribe(Gestures::IInputGestureConsumer* consumer, int priority = 0) = 0;
    virtual void Unsubscribe(Gestures::IInputGestureConsumer* consumer) = 0;
};

} // namespace Game::Presentation::Managers
