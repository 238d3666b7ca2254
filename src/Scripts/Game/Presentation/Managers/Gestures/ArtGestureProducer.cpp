/*
 * Turns pan, press and two-finger input into phased calls on the subscribed consumers. Build wires
 * the events of the three recognisers to Dispatch, Update drives the recognisers, and Start hands
 * this producer to the world camera.
 */
#include "Scripts/Game/Presentation/Managers/Gestures/ArtGestureProducer.h"

#include <functional>

#include "Scripts/Game/Presentation/Camera/WorldConfiguration.h"
#include "Scripts/Game/Presentation/GlobalConstants.h"
#include "System/Exception.h"

namespace Game::Presentation::Managers::Gestures {

namespace G = ::Utils::InputGestures::Gestures;

namespace {

// Serves as the enabling condition for the press and two-finger gestures; the pan gesture is built
// without one.
bool AlwaysEnabled() { return true; }

template <class TGesture>
System::Delegate<void(TGesture&)> Forward(std::function<void(TGesture&)> call) {
    return System::Delegate<void(TGesture&)>::FromCallable(std::move(call));
}

} // namespace

ArtGestureProducer::ArtGestureProducer() { Build(); }

// Only the Cloneable base is copied. The gesture callbacks capture this, so the copy builds its
// own set; shared ones would dispatch to the source object's consumers.
ArtGestureProducer::ArtGestureProducer(const ArtGestureProducer& other) : Cloneable(other) { Build(); }

void ArtGestureProducer::Build() {
    _gestures = std::make_unique<::Utils::InputGestures::InputGestures>();
    auto pan = std::make_unique<G::PanGesture>();
    pan->GestureRecognizedEvent +=
        Forward<G::PanGesture>([this](G::PanGesture& g) { Dispatch(InputGesturePhase::Began, g); });
    pan->GestureDraggingEvent +=
        Forward<G::PanGesture>([this](G::PanGesture& g) { Dispatch(InputGesturePhase::Update, g); });
    pan->GestureCompleteEvent +=
        Forward<G::PanGesture>([this](G::PanGesture& g) { Dispatch(InputGesturePhase::Ended, g); });
    // A press has no dragging stage, so it goes from Began, while being recognised, straight to
    // Ended once recognised.
    auto press = std::make_unique<G::PressGesture>(AlwaysEnabled);
    press->GestureRecognizingEvent +=
        Forward<G::PressGesture>([this](G::PressGesture& g) { Dispatch(InputGesturePhase::Began, g); });
    press->GestureRecognizedEvent +=
        Forward<G::PressGesture>([this](G::PressGesture& g) { Dispatch(InputGesturePhase::Ended, g); });
    auto twoFingers = std::make_unique<G::TwoFingersGesture>(AlwaysEnabled);
    twoFingers->GestureRecognizedEvent +=
        Forward<G::TwoFingersGesture>([this](G::TwoFingersGesture& g) { Dispatch(InputGesturePhase::Began, g); });
    twoFingers->GestureDraggingEvent +=
        Forward<G::TwoFingersGesture>([this](G::TwoFingersGesture& g) { Dispatch(InputGesturePhase::Update, g); });
    twoFingers->GestureCompleteEvent +=
        Forward<G::TwoFingersGesture>([this](G::TwoFingersGesture& g) { Dispatch(InputGesturePhase::Ended, g); });
    _owned.push_back(std::move(pan));
    _owned.push_back(std::move(press));
    _owned.push_back(std::move(twoFingers));
    // AddGesture gets raw pointers while _owned keeps the gestures alive. The loop reads _owned
    // because the local pointers are null after the moves.
    for (const auto& gesture : _owned) _gestures->AddGesture(gesture.get());
}

void ArtGestureProducer::Subscribe(IInputGestureConsumer* consumer, int) {
    // Appends without looking for duplicates: a consumer added twice is called twice per dispatch,
    // in subscription order.
    if (consumer != nullptr) _consumers.push_back(consumer);
}

void ArtGestureProducer::Unsubscribe(IInputGestureConsumer*) {}

void ArtGestureProducer::Start() {
    auto* configuration = GetComponentInChildren<Camera::WorldConfiguration>();
    Camera::WorldCamera* camera = configuration != nullptr ? configuration->WorldCamera() : nullptr;
    if (camera == nullptr) throw System::NullReferenceException();
    camera->Init(GlobalConstants::WorldPlane, this);
}

void ArtGestureProducer::Update() { _gestures->Update(); }

template <class TGesture>
void ArtGestureProducer::Dispatch(InputGesturePhase phase, TGesture& gesture) {
    // Iterating over a copy lets a consumer subscribe from inside a callback without invalidating
    // the loop; the newcomer is first called on the next dispatch.
    const std::vector<IInputGestureConsumer*> snapshot = _consumers;
    for (IInputGestureConsumer* entry : snapshot) {
        // The gesture type picks the branch at compile time, and the cast skips consumers that
        // lack the matching interface. One object may implement several and receive each kind.
        if constexpr (std::is_same_v<TGesture, G::PanGesture>) {
            if (auto* consumer = dynamic_cast<IDragGestureConsumer*>(entry)) consumer->OnDrag(phase, gesture);
        } else if constexpr (std::is_same_v<TGesture, G::PressGesture>) {
            if (auto* consumer = dynamic_cast<IPressGestureConsumer*>(entry)) consumer->OnPress(phase, gesture);
        } else if constexpr (std::is_same_v<TGesture, G::TwoFingersGesture>) {
            if (auto* consumer = dynamic_cast<ITwoFingerGestureConsumer*>(entry))
                consumer->OnTwoFingers(phase, gesture);
        }
    }
}

} // namespace Game::Presentation::Managers::Gestures
