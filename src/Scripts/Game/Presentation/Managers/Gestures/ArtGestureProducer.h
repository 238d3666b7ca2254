#pragma once
// A simpler gesture service for art scenes, from a gesture host of its own: a pan, a press and a
// two-finger gesture with the library's thresholds, delivered to every subscriber that takes the
// kind, in subscription order, whatever each answers. It hands itself to the world camera of the
// world configuration below it when it starts. Subscribing ignores the priority and may add a
// consumer twice; unsubscribing does nothing.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/InputGestures.h"
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureConsumers.h"
#include "Scripts/Game/Presentation/Managers/IInputGestureProducer.h"

namespace Game::Presentation::Managers::Gestures {

class ArtGestureProducer final : public Engine::Cloneable<ArtGestureProducer>, public IInputGestureProducer {
public:
    ArtGestureProducer();
    // A copy builds gestures of its own and starts without subscribers.
    ArtGestureProducer(const ArtGestureProducer& other);

    void Subscribe(IInputGestureConsumer* consumer, int priority = 0) override;
    void Unsubscribe(IInputGestureConsumer* consumer) override;

    std::string TypeName() const override { return "ArtGestureProducer"; }

protected:
    void Start() override;
    void Update() override;

private:
    void Build();
    template <class TGesture>
    void Dispatch(InputGesturePhase phase, TGesture& gesture);

    std::unique_ptr<::Utils::InputGestures::InputGestures> _gestures;
    std::vector<std::unique_ptr<::Utils::InputGestures::AbstractGesture>> _owned;
    std::vector<IInputGestureConsumer*> _consumers;
};

} // namespace Game::Presentation::Managers::Gestures
