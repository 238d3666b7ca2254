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

} // namespace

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

} // namespace Engine
