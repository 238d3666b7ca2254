/*
 * Holds the screen's settings as plain values that the program sets and reads back. They share one
 * state object that is made on first use and put back to its defaults by an engine reset. Only a
 * resolution change reaches further: it drops the custom safe area and places the screen canvases
 * again.
 */
#include "Engine/Screen.h"

#include <optional>
#include <string>

#include "Engine/EngineReset.h"
#include "Engine/UI/Canvas.h"
#include "System/Exception.h"

namespace Engine {

namespace {

// The current size and the native size are separate: SetResolution changes only the first. An
// empty safeArea stands for the whole screen.
struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    std::optional<Rect> safeArea;
    float dpi = Screen::DefaultDpi;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int sleepTimeout = SleepTimeout::SystemSetting;
    int nativeWidth = Screen::DefaultWidth;
    int nativeHeight = Screen::DefaultHeight;
    bool fullScreen = true;
};

// The outer static's initializer runs once, so the reset hook is registered once, on first use. A
// reset assigns defaults into the same object, so references to it stay valid.
ScreenState& State() {
    static ScreenState& state = []() -> ScreenState& {
        static ScreenState s;
        RegisterResetHook("Engine.Screen", [] { s = ScreenState(); });
        return s;
    }();
    return state;
}

} // namespace

const char* ToString(ScreenOrientation orientation) noexcept {
    switch (orientation) {
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // For a value outside the enumeration, such as one cast from an integer.
    return "Unknown";
}

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

void Screen::SetResolution(int width, int height) {
    // Checked before anything is stored, so a refused size leaves the screen as it was.
    if (width < 1 || height < 1) {
        throw System::ArgumentOutOfRangeException("A screen needs at least one pixel on each axis; got " +
                                                  std::to_string(width) + " x " + std::to_string(height) + ".");
    }
    ScreenState& state = State();
    state.width = width;
    state.height = height;
    // A custom area was set for the old size, so SafeArea goes back to the full new size until
    // another is set.
    state.safeArea.reset();
    // Comes last, so that canvases are placed with the new size already stored.
    Canvas::PlaceScreenCanvases();
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Goes first because it throws on a bad size; the full-screen flag then stays unchanged.
    SetResolution(width, height);
    State().fullScreen = fullScreen;
}

bool Screen::FullScreen() { return State().fullScreen; }

int Screen::NativeWidth() { return State().nativeWidth; }
int Screen::NativeHeight() { return State().nativeHeight; }

// Sets both sizes. After a native size of 1920 x 1080, SetResolution(1280, 720) changes Width and
// Height while the native values stay 1920 and 1080.
void Screen::SetNativeResolution(int width, int height) {
    SetResolution(width, height);
    State().nativeWidth = width;
    State().nativeHeight = height;
}

Rect Screen::SafeArea() {
    const ScreenState& state = State();
    // The default is worked out on each call, so it follows the current size.
    return state.safeArea ? *state.safeArea
                          : Rect(0.0F, 0.0F, static_cast<float>(state.width), static_cast<float>(state.height));
}

// Stored as given, without clamping to the screen; it lasts until it is cleared, the resolution is
// set or the engine is reset.
void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }
void Screen::ClearSafeArea() { State().safeArea.reset(); }

float Screen::Dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

ScreenOrientation Screen::Orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

int Screen::SleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

} // namespace Engine
