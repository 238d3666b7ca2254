/*
 * Holds scripted input in one Device and answers the engine's input queries from it. Presses,
 * releases, scroll and touches are stamped with the next frame's number and show only while
 * Time::FrameCount equals that stamp, so the whole of that frame sees the same answer and nothing
 * has to clear them afterwards. Held keys, mouse position, gyro and the presence flags carry no
 * stamp: they change at once and last until set again. An engine reset puts everything back to its
 * defaults.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "Engine/EngineReset.h"
#include "Engine/Time.h"
#include "System/Exception.h"

namespace Engine {

namespace {

struct Press {
    KeyCode Key;
    std::int32_t Frame;
};

struct Button {
    // The frames in which it went down and came up last; -1 for never.
    std::int32_t DownFrame = -1;
    std::int32_t UpFrame = -1;
};

struct Device {
    std::vector<Press> presses;
    std::vector<Press> releases;
    // Separate from presses and releases: PressKey does not make GetKey true, and SetKeyHeld
    // causes no key-down or key-up.
    std::set<KeyCode> held;
    std::array<Button, 3> buttons{};
    Vector2 mousePosition;
    Vector2 scrollDelta;
    std::int32_t scrollFrame = -1;
    bool mousePresent = true;
    std::vector<Touch> touches;
    std::int32_t touchFrame = -1;
    bool gyro = false;
    Quaternion attitude = Quaternion::identity;
    bool touchSupported = false;
};

Device& State() {
    static Device& device = []() -> Device& {
        static Device value;
        // Assigning a fresh Device resets each field to its initialiser, so a field added later is
        // covered too.
        RegisterResetHook("Engine.Input", [] { value = Device{}; });
        return value;
    }();
    return device;
}

// The frame a scripted change is seen in.
std::int32_t NextFrame() { return Time::FrameCount() + 1; }

Button* ButtonAt(int button) {
    // Buttons outside 0 to 2 give null, which the queries read as not pressed and the setters
    // ignore.
    if (button < 0 || button >= 3) return nullptr;
    return &State().buttons[static_cast<std::size_t>(button)];
}

} // namespace

bool Input::GyroEnabled() { return State().gyro; }
void Input::SetGyroEnabled(bool enabled) { State().gyro = enabled; }
Quaternion Input::GyroAttitude() { return State().attitude; }
void Input::SetGyroAttitude(const Quaternion& attitude) { State().attitude = attitude; }
bool Input::TouchSupported() { return State().touchSupported; }
void Input::SetTouchSupported(bool supported) { State().touchSupported = supported; }

bool Input::GetKeyDown(KeyCode key) {
    const std::int32_t frame = Time::FrameCount();
    return std::any_of(State().presses.begin(), State().presses.end(),
                       [&](const Press& press) { return press.Key == key && press.Frame == frame; });
}

void Input::PressKey(KeyCode key) {
    std::vector<Press>& presses = State().presses;
    const std::int32_t frame = Time::FrameCount();
    // Entries of the current frame must stay, as GetKeyDown may still be asked about them. In
    // frame 10 an entry for 9 goes, one for 10 stays, and the new press is stored for 11.
    std::erase_if(presses, [frame](const Press& press) { return press.Frame < frame; });
    presses.push_back({key, frame + 1});
}

bool Input::GetKeyUp(KeyCode key) {
    const std::int32_t frame = Time::FrameCount();
    return std::any_of(State().releases.begin(), State().releases.end(),
                       [&](const Press& release) { return release.Key == key && release.Frame == frame; });
}

void Input::ReleaseKey(KeyCode key) {
    std::vector<Press>& releases = State().releases;
    const std::int32_t frame = Time::FrameCount();
    std::erase_if(releases, [frame](const Press& release) { return release.Frame < frame; });
    releases.push_back({key, frame + 1});
}

bool Input::GetKey(KeyCode key) { return State().held.contains(key); }

void Input::SetKeyHeld(KeyCode key, bool held) {
    if (held) {
        State().held.insert(key);
    } else {
        State().held.erase(key);
    }
}

bool Input::GetMouseButtonDown(int button) {
    const Button* state = ButtonAt(button);
    return state != nullptr && state->DownFrame == Time::FrameCount();
}

bool Input::GetMouseButton(int button) {
    const Button* state = ButtonAt(button);
    if (state == nullptr || state->DownFrame < 0) return false;
    const std::int32_t frame = Time::FrameCount();
    // The press is scripted for the next frame and is not visible yet.
    if (frame < state->DownFrame) return false;
    // Released after the press: held up to (and including) the frame of the release.
    return state->UpFrame < state->DownFrame || frame <= state->UpFrame;
}

bool Input::GetMouseButtonUp(int button) {
    const Button* state = ButtonAt(button);
    return state != nullptr && state->UpFrame == Time::FrameCount();
}

void Input::PressMouseButton(int button) {
    if (Button* state = ButtonAt(button)) state->DownFrame = NextFrame();
}

void Input::ReleaseMouseButton(int button) {
    if (Button* state = ButtonAt(button)) state->UpFrame = NextFrame();
}

Vector3 Input::MousePosition() {
    const Vector2& position = State().mousePosition;
    return {position.x, position.y, 0.0F};
}

void Input::SetMousePosition(const Vector2& position) { State().mousePosition = position; }

Vector2 Input::MouseScrollDelta() {
    // The stored delta is not cleared, only ignored once its frame has passed; scrolling over
    // several frames needs a call for each.
    return State().scrollFrame == Time::FrameCount() ? State().scrollDelta : Vector2{};
}

void Input::SetMouseScrollDelta(const Vector2& delta) {
    State().scrollDelta = delta;
    State().scrollFrame = NextFrame();
}

bool Input::MousePresent() { return State().mousePresent; }
void Input::SetMousePresent(bool present) { State().mousePresent = present; }

int Input::TouchCount() {
    // Touches last one frame, so a finger that stays down must be passed to SetTouches again for
    // each frame.
    return State().touchFrame == Time::FrameCount() ? static_cast<int>(State().touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    // Checked against TouchCount rather than the vector's size, so touches left over from another
    // frame are out of range.
    if (index < 0 || index >= TouchCount()) throw System::ArgumentOutOfRangeException("index");
    return State().touches[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::Touches() { return TouchCount() > 0 ? State().touches : std::vector<Touch>{}; }

void Input::SetTouches(std::vector<Touch> touches) {
    // Replaces the whole set rather than adding to it; an empty vector means no touches next
    // frame.
    State().touches = std::move(touches);
    State().touchFrame = NextFrame();
}

float Input::GetAxisRaw(std::string_view) { return 0.0F; }
bool Input::GetButtonDown(std::string_view) { return false; }

} // namespace Engine
