#pragma once
// The performance overlay of development builds: a text that shows, while its object is active,
// the frame rate that the frame-rate monitor measures (the first monitor in the loaded scenes when
// none is given), refreshed once per frame. Its display modes: the frame rate alone, or with the
// mean frame time. Shown and hidden by activating its object.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Platform/FpsMonitor.h"

namespace Platform {

class PerformanceOverlay final : public Engine::Cloneable<PerformanceOverlay, Engine::Behaviour> {
public:
    enum class Mode : int { FrameRate = 0, FrameRateAndTime = 1 };
    static constexpr int ModeCount = 2;

    Engine::Ref<FpsMonitor> Monitor;
    Engine::Ref<Engine::TextComponent> Text;

    Mode DisplayMode() const noexcept { return _mode; }
    void NextMode() noexcept { _mode = static_cast<Mode>((static_cast<int>(_mode) + 1) % ModeCount); }
    void SetVisible(bool visible) { SceneObject()->SetActive(visible); }
    bool Visible() const { return SceneObject()->ActiveSelf(); }
    // "60.0 FPS", or "60.0 FPS 16.7 ms"; "-- FPS" before the monitor measured a frame.
    static std::string Describe(float averageFps, Mode mode);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Monitor);
        map(Text);
    }
    std::string TypeName() const override { return "PerformanceOverlay"; }

protected:
    void Update() override;

private:
    Mode _mode = Mode::FrameRate;
};

} // namespace Platform
