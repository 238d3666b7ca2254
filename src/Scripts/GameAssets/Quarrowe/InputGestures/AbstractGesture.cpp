/*
 * Supplies what the concrete gestures share: the closing step of their state machines, touch
 * lookup by finger id, line intersection and conversion between pixels and screen fractions.
 */
#include "Scripts/GameAssets/Quarrowe/InputGestures/AbstractGesture.h"

#include <algorithm>

#include "Engine/Screen.h"

namespace Utils::InputGestures {

namespace {

Engine::Touch MakeInvalidTouch() {
    Engine::Touch touch;
    touch.fingerId = AbstractGesture::InvalidFingerId;
    return touch;
}

float LargerScreenSide() { return static_cast<float>(std::max(Engine::Screen::Width(), Engine::Screen::Height())); }

} // namespace

const Engine::Touch AbstractGesture::InvalidFingerTouch = MakeInvalidTouch();

void AbstractGesture::ProcessTouches(std::span<const Engine::Touch>, int touchCount) {
    if (touchCount == 0 && (_state == State::Recognized || _state == State::Failed)) _state = State::Ready;
}

const Engine::Touch& AbstractGesture::FindTouchById(std::span<const Engine::Touch> touchList, int touchCount, int id) {
    // A negative count becomes 0 before the unsigned cast, which would otherwise turn it into a
    // huge number.
    const std::size_t count = std::min(touchList.size(), static_cast<std::size_t>(std::max(touchCount, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        if (touchList[i].fingerId == id) return touchList[i];
    }
    return InvalidFingerTouch;
}

bool AbstractGesture::LineLineIntersection2D(const Line& line0, const Line& line1, Engine::Vector2& intersection) {
    const Engine::Vector2& o0 = line0.origin;
    const Engine::Vector2& d0 = line0.direction;
    const Engine::Vector2& o1 = line1.origin;
    const Engine::Vector2& d1 = line1.direction;
    const float d = d0.y * d1.x - d0.x * d1.y;
    // For unit directions d is the sine of the angle between the lines, up to sign, so the
    // threshold limits the angle.
    if (d > -FLOAT_THRESHOLD && d < FLOAT_THRESHOLD) return false;
    // Distance along line0. From (0,0) along (1,0) and from (2,-1) along (0,1): d = -1, t = -2 /
    // -1 = 2, crossing at (2,0).
    const float t = (d1.x * (o1.y - o0.y) - d1.y * (o1.x - o0.x)) / d;
    intersection = o0 + d0 * t;
    return true;
}

float AbstractGesture::PixelsToScreenPercents(float pixels) { return pixels / LargerScreenSide(); }

Engine::Vector2 AbstractGesture::PixelsToScreenPercents(const Engine::Vector2& pixels) {
    // Both axes share one divisor, which keeps proportions: on a 2000x1000 screen (500,500)
    // becomes (0.25,0.25).
    const float side = LargerScreenSide();
    return {pixels.x / side, pixels.y / side};
}

float AbstractGesture::ScreenPercentsToPixels(float percents) { return percents * LargerScreenSide(); }

} // namespace Utils::InputGestures
