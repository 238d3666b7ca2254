#include "Engine/Input/Input.h"

#include <vector>

#include "Engine/EngineReset.h"
#include "Engine/Time.h"

namespace Engine {

namespace {

struct Press {
    KeyCode Key;
    std::int32_t Frame;
};

std::vector<Press>& Presses() {
    static std::vector<Press>& presses = []() -> std::vector<Press>& {
        static std::vector<Press> list;
        RegisterResetHook("Engine.Input", [] { list.clear(); });
        return list;
    }();
    return presses;
}

struct Release {
    int Button;
    std::int32_t Frame;
};

std::vector<Release>& Releases() {
    static std::vector<Release>& releases = []() -> std::vector<Release>& {
        static std::vector<Release> list;
        RegisterResetHook("Engine.Input.Pointer", [] { list.clear(); });
        return list;
    }();
    return releases;
}

bool& Gyro() {
    static bool& enabled = []() -> bool& {
        static bool value = false;
        RegisterResetHook("Engine.Input.Gyro", [] { value = false; });
        return value;
    }();
    return enabled;
}

Vector3& Pointer() {
    static Vector3& position = []() -> Vector3& {
        static Vector3 value{};
        RegisterResetHook("Engine.Input.PointerPosition", [] { value = Vector3{}; });
        return value;
    }();
    return position;
}

} // namespace

Vector3 Input::MousePosition() { return Pointer(); }
void Input::SetMousePosition(const Vector3& position) { Pointer() = Vector3{position.x, position.y, 0.0F}; }

bool Input::GyroEnabled() { return Gyro(); }
void Input::SetGyroEnabled(bool enabled) { Gyro() = enabled; }

bool Input::GetKeyDown(KeyCode key) {
    const std::int32_t frame = Time::FrameCount();
    for (const Press& press : Presses()) {
        if (press.Key == key && press.Frame == frame) return true;
    }
    return false;
}

void Input::PressKey(KeyCode key) {
    std::vector<Press>& presses = Presses();
    const std::int32_t frame = Time::FrameCount();
    std::erase_if(presses, [frame](const Press& press) { return press.Frame < frame; });
    presses.push_back({key, frame + 1});
}

bool Input::GetMouseButtonUp(int button) {
    const std::int32_t frame = Time::FrameCount();
    for (const Release& release : Releases()) {
        if (release.Button == button && release.Frame == frame) return true;
    }
    return false;
}

void Input::ReleaseMouseButton(int button) {
    std::vector<Release>& releases = Releases();
    const std::int32_t frame = Time::FrameCount();
    std::erase_if(releases, [frame](const Release& release) { return release.Frame < frame; });
    releases.push_back({button, frame + 1});
}

} // namespace Engine
