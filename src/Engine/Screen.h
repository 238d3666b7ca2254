#pragma once
// The device screen in pixels. Headless default: 1920 × 1080 landscape, the size the UI was
// authored for, with the whole screen as safe area and 160 dpi. Every value is settable for tests
// and the client; ResetForTests restores the defaults. Main thread only.
#include "Engine/Math/Rect.h"

namespace Engine {

enum class ScreenOrientation : int {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};
const char* ToString(ScreenOrientation orientation) noexcept;

// Idle time before the device dims and sleeps, in seconds, or one of these.
struct SleepTimeout {
    SleepTimeout() = delete;
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static constexpr int DefaultWidth = 1920;
    static constexpr int DefaultHeight = 1080;
    static constexpr float DefaultDpi = 160.0F;

    Screen() = delete;

    static int Width();
    static int Height();
    // Both at least 1 (ArgumentOutOfRangeException otherwise). The safe area follows as the
    // whole screen unless one was set; screen-space canvases are re-placed.
    static void SetResolution(int width, int height);
    // The same, full screen or windowed (recorded). Default full screen.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen();

    // The main display's own size: the rendering size (Width, Height) may be set lower. Setting it
    // is a device with that display, which renders at its own size until told otherwise.
    static int NativeWidth();
    static int NativeHeight();
    static void SetNativeResolution(int width, int height);

    // In pixels from the bottom-left corner.
    static Rect SafeArea();
    // Kept as given (a device may report an area larger than its screen); cleared by
    // ClearSafeArea or a new resolution.
    static void SetSafeArea(const Rect& area);
    static void ClearSafeArea();

    // 0 when the device does not know it.
    static float Dpi();
    static void SetDpi(float dpi);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);

    // Default SleepTimeout::SystemSetting.
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
};

} // namespace Engine
