#pragma once
// The gesture service the presentation context hands out; its operations come with the gesture
// manager.
namespace Game::Presentation::Managers {

class IInputGestureProducer {
public:
    virtual ~IInputGestureProducer() = default;
};

} // namespace Game::Presentation::Managers
