#pragma once
// The in-game debug console that testers open over the game. Headless it draws nothing: it keeps
// whether it is shown and records each request, in order, for tests and diagnostics. Main thread
// only; the engine's test reset hides it and forgets the requests.
#include <string>
#include <vector>

namespace Platform {

class DebugConsole {
public:
    DebugConsole() = delete;

    static void Show();
    static void Hide();
    static bool IsShown();
    // "Show" and "Hide", one entry per call, also for a call that changed nothing.
    static const std::vector<std::string>& Requests();
    static void ResetForTests();
};

} // namespace Platform
