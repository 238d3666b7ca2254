#pragma once
// The game's gesture service: it builds the game's gestures with the game's thresholds (a pan, a
// press, a two-finger gesture and two horizontal swipes), has them run by its scene behaviour's
// gesture host, and hands every gesture event, tagged with a phase, to the subscribed consumers
// from the highest priority down until one takes it. The UI blocker holds the largest priority.
//
// Subscribing twice keeps the first entry and its priority; equal priorities are served in the
// order they subscribed. A delivery walks a snapshot of the subscribers, so a consumer may
// subscribe or unsubscribe from inside its own callback (from the next event on).
#include <memory>
#include <vector>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/InputGestureBehaviour.h"
#include "Scripts/Game/Presentation/Managers/Gestures/GestureOnUiBlocker.h"
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureConsumers.h"
#include "Scripts/Game/Presentation/Managers/IInputGestureProducer.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

namespace Game::Presentation::Managers {

class InputGestureManager final : public ManagerBase<InputGestureBehaviour>, public IInputGestureProducer {
public:
    QUARROWE_TYPE_NAME(InputGestureManager, "Game.Presentation.Managers.InputGestureManager");

    struct ConsumerData {
        Gestures::IInputGestureConsumer* Consumer = nullptr;
        int Priority = 0;
    };

    static constexpr int BlockerPriority = 2147483647;
    // Tuned for the 1920 px wide reference screen.
    static constexpr float ReferencePanDistancePixels = 30.0F;
    static constexpr float ReferencePressDistancePixels = 30.0F;
    static constexpr float MaxPressTime = 0.4F;

    InputGestureManager();
    ~InputGestureManager() override;

    void Init() override;
    void Register(ManagerBehaviourBase<>* behaviour) override;
    void Dispose() override;

    void Subscribe(Gestures::IInputGestureConsumer* consumer, int priority = 0) override;
    void Unsubscribe(Gestures::IInputGestureConsumer* consumer) override;

    const std::vector<ConsumerData>& Consumers() const noexcept { return _consumers; }
    ::Utils::InputGestures::Gestures::PanGesture* PanGesture() const noexcept { return _panGesture; }
    ::Utils::InputGestures::Gestures::PressGesture* PressGesture() const noexcept { return _pressGesture; }
    ::Utils::InputGestures::Gestures::TwoFingersGesture* TwoFingersGesture() const noexcept {
        return _twoFingersGesture;
    }

private:
    template <class TGesture>
    void Redispatch(Gestures::InputGesturePhase phase, TGesture& gesture);
    template <class TGesture>
    void Wire(TGesture& gesture);

    std::vector<std::unique_ptr<::Utils::InputGestures::AbstractGesture>> _gestures;
    std::vector<ConsumerData> _consumers;
    ::Utils::InputGestures::Gestures::PanGesture* _panGesture = nullptr;
    ::Utils::InputGestures::Gestures::PressGesture* _pressGesture = nullptr;
    ::Utils::InputGestures::Gestures::TwoFingersGesture* _twoFingersGesture = nullptr;
    Gestures::GestureOnUiBlocker _gestureOnUiBlocker;
};

} // namespace Game::Presentation::Managers
