/*
 * Turns the gesture library's events into phase-tagged calls on the subscribed consumers. Init
 * creates the gestures and hooks their events to Redispatch, Register lends them to the scene
 * behaviour's host, and Redispatch walks the consumer list that Subscribe keeps sorted. Init has
 * to come before Register, because Register passes on just the gestures that exist at that moment.
 * The manager owns the gestures and the host sees raw pointers, which is why the destructor makes
 * the host forget them.
 */
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureManager.h"

#include <algorithm>

#include "Scripts/Game/Presentation/UI/Utils/RenderUtils.h"

namespace Game::Presentation::Managers {

using Gestures::InputGesturePhase;
namespace G = ::Utils::InputGestures::Gestures;

namespace {

bool AlwaysEnabled() { return true; }

// Callers name TGesture explicitly, since a template argument cannot be deduced from a lambda
// through std::function.
template <class TGesture>
System::Delegate<void(TGesture&)> Forward(std::function<void(TGesture&)> call) {
    return System::Delegate<void(TGesture&)>::FromCallable(std::move(call));
}

} // namespace

InputGestureManager::InputGestureManager() = default;

InputGestureManager::~InputGestureManager() {
    // The host holds the gestures without owning them.
    if (InputGestureBehaviour* behaviour = ActiveBehaviour()) behaviour->ForgetGestures();
}

// For gestures that run through all three phases: recognised becomes Began, dragging becomes
// Update and complete becomes Ended. The handlers capture this, which holds because the manager
// owns the gestures.
template <class TGesture>
void InputGestureManager::Wire(TGesture& gesture) {
    gesture.GestureRecognizedEvent +=
        Forward<TGesture>([this](TGesture& g) { Redispatch(InputGesturePhase::Began, g); });
    gesture.GestureDraggingEvent +=
        Forward<TGesture>([this](TGesture& g) { Redispatch(InputGesturePhase::Update, g); });
    gesture.GestureCompleteEvent += Forward<TGesture>([this](TGesture& g) { Redispatch(InputGesturePhase::Ended, g); });
}

void InputGestureManager::Init() {
    auto pan = std::make_unique<G::PanGesture>(AlwaysEnabled);
    pan->SetMinPanDistanceInPixels(RenderUtils::ScaleWidthToReferenceResolution(ReferencePanDistancePixels));
    Wire(*pan);
    // The raw pointer is taken before the move, which leaves the local unique_ptr empty. It stays
    // valid as long as the gesture remains in _gestures.
    _panGesture = pan.get();
    _gestures.push_back(std::move(pan));

    auto press = std::make_unique<G::PressGesture>(AlwaysEnabled);
    press->MaxPressTime = MaxPressTime;
    press->SetMaxPressDistanceInPixels(RenderUtils::ScaleWidthToReferenceResolution(ReferencePressDistancePixels));
    // A press is not hooked up through Wire: it begins while it is still being recognised and ends
    // once it is recognised, so press consumers get no Update from here.
    press->GestureRecognizingEvent +=
        Forward<G::PressGesture>([this](G::PressGesture& g) { Redispatch(InputGesturePhase::Began, g); });
    press->GestureRecognizedEvent +=
        Forward<G::PressGesture>([this](G::PressGesture& g) { Redispatch(InputGesturePhase::Ended, g); });
    _pressGesture = press.get();
    _gestures.push_back(std::move(press));

    auto twoFingers = std::make_unique<G::TwoFingersGesture>(AlwaysEnabled);
    Wire(*twoFingers);
    _twoFingersGesture = twoFingers.get();
    _gestures.push_back(std::move(twoFingers));

    // One gesture for each direction, both delivered through OnSwipe without an Update phase. A
    // consumer can tell them apart by the SwipeDirection of the gesture it receives.
    for (G::SwipeGesture::Direction direction :
         {G::SwipeGesture::Direction::FromLeftToRight, G::SwipeGesture::Direction::FromRightToLeft}) {
        auto swipe = std::make_unique<G::SwipeGesture>(AlwaysEnabled);
        swipe->SwipeDirection = direction;
        swipe->GestureRecognizedEvent +=
            Forward<G::SwipeGesture>([this](G::SwipeGesture& g) { Redispatch(InputGesturePhase::Began, g); });
        swipe->GestureCompleteEvent +=
            Forward<G::SwipeGesture>([this](G::SwipeGesture& g) { Redispatch(InputGesturePhase::Ended, g); });
        _gestures.push_back(std::move(swipe));
    }

    Subscribe(&_gestureOnUiBlocker, BlockerPriority);
}

// The base call runs first, since the host is then asked for through ActiveBehaviour. Without a
// host nothing is added.
void InputGestureManager::Register(ManagerBehaviourBase<>* behaviour) {
    ManagerBase::Register(behaviour);
    InputGestureBehaviour* host = ActiveBehaviour();
    if (host == nullptr) return;
    for (const auto& gesture : _gestures) host->AddGesture(gesture.get());
}

void InputGestureManager::Dispose() { Unsubscribe(&_gestureOnUiBlocker); }

void InputGestureManager::Subscribe(Gestures::IInputGestureConsumer* consumer, int priority) {
    if (consumer == nullptr) return;
    const bool known = std::any_of(_consumers.begin(), _consumers.end(),
                                   [&](const ConsumerData& entry) { return entry.Consumer == consumer; });
    // To change its priority a consumer must unsubscribe first.
    if (known) return;
    _consumers.push_back({consumer, priority});
    // The sort has to be stable to keep the order of subscription among equals: adding priority 5
    // to a list of 5, 0, 0 puts the new entry second, behind the older 5 and ahead of both zeros.
    std::stable_sort(_consumers.begin(), _consumers.end(),
                     [](const ConsumerData& a, const ConsumerData& b) { return a.Priority > b.Priority; });
}

void InputGestureManager::Unsubscribe(Gestures::IInputGestureConsumer* consumer) {
    auto it = std::find_if(_consumers.begin(), _consumers.end(),
                           [&](const ConsumerData& entry) { return entry.Consumer == consumer; });
    // Removing one entry is enough because Subscribe admits no duplicates. An unknown consumer
    // changes nothing.
    if (it != _consumers.end()) _consumers.erase(it);
}

template <class TGesture>
void InputGestureManager::Redispatch(InputGesturePhase phase, TGesture& gesture) {
    // Iterating over _consumers itself would break when a callback adds or removes an entry, as
    // that can invalidate the iterators.
    const std::vector<ConsumerData> snapshot = _consumers;
    for (const ConsumerData& entry : snapshot) {
        // Unsubscribed by an earlier consumer of this walk: skipped.
        const bool live = std::any_of(_consumers.begin(), _consumers.end(),
                                      [&](const ConsumerData& current) { return current.Consumer == entry.Consumer; });
        // The check compares pointers without following them, so a consumer that was unsubscribed
        // and then destroyed during this walk is not touched.
        if (!live) continue;
        bool taken = false;
        // The gesture type picks the interface at compile time. The cast must be dynamic because
        // the common base is virtual, and it yields null for a consumer that does not implement
        // this kind; such a consumer is passed over as not having taken the event.
        if constexpr (std::is_same_v<TGesture, G::PanGesture>) {
            auto* consumer = dynamic_cast<Gestures::IDragGestureConsumer*>(entry.Consumer);
            taken = consumer != nullptr && consumer->OnDrag(phase, gesture);
        } else if constexpr (std::is_same_v<TGesture, G::PressGesture>) {
            auto* consumer = dynamic_cast<Gestures::IPressGestureConsumer*>(entry.Consumer);
            taken = consumer != nullptr && consumer->OnPress(phase, gesture);
        } else if constexpr (std::is_same_v<TGesture, G::TwoFingersGesture>) {
            auto* consumer = dynamic_cast<Gestures::ITwoFingerGestureConsumer*>(entry.Consumer);
            taken = consumer != nullptr && consumer->OnTwoFingers(phase, gesture);
        } else if constexpr (std::is_same_v<TGesture, G::SwipeGesture>) {
            auto* consumer = dynamic_cast<Gestures::ISwipeGestureConsumer*>(entry.Consumer);
            taken = consumer != nullptr && consumer->OnSwipe(phase, gesture);
        }
        // When the blocker takes a Began, for example, a consumer of priority 0 does not hear of
        // it.
        if (taken) return;
    }
}

} // namespace Game::Presentation::Managers
