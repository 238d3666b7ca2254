/*
 * Gives the tests one shared text log, a component that appends its hooks to it and a fixture that
 * empties it around each test. Tests attach a Recorder, play frames and compare what TakeLog
 * returns.
 */
#pragma once
// A component that writes each hook it receives to a shared log as "label:Hook".
#include <functional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {

inline std::vector<std::string>& HookLog() {
    // A static inside an inline function is one object for the whole program, so every file that
    // includes this header shares the log. It has no lock, so threads must not push at the same
    // time.
    static std::vector<std::string> log;
    return log;
}

class Recorder : public Engine::Cloneable<Recorder> {
public:
    Recorder() = default;
    explicit Recorder(std::string label) : _label(std::move(label)) {}

    // Runs inside the named hook, after it is logged.
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

    // The name is read at each call, so a copy without its own label logs under its new name, such
    // as "Off(Clone)".
    std::string Label() const { return _label.empty() ? Name() : _label; }

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool focus) override {
        HookLog().push_back(Label() + ":Focus(" + (focus ? "true" : "false") + ")");
    }
    void OnApplicationPause(bool pause) override {
        HookLog().push_back(Label() + ":Pause(" + (pause ? "true" : "false") + ")");
    }
    void OnApplicationQuit() override { HookLog().push_back(Label() + ":Quit"); }

private:
    void Record(const char* hook, const std::function<void(Recorder&)>& then) {
        // Logged before the callback runs, so entries caused by the callback follow the hook's
        // own. An unset callback is skipped, as calling an empty std::function throws.
        HookLog().push_back(Label() + ":" + hook);
        if (then) then(*this);
    }
    std::string _label;
};

// The engine fixture with an empty hook log.
class HookTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        HookLog().clear();
    }
    void TearDown() override {
        TestSupport::EngineTest::TearDown();
        // Cleared after the engine is torn down, so hooks that run during the teardown leave
        // nothing for the next test.
        HookLog().clear();
    }
    static std::vector<std::string> TakeLog() {
        auto log = HookLog();
        HookLog().clear();
        return log;
    }
};

} // namespace EngineTests
