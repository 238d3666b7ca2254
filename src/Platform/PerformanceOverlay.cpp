/*
 * Writes the monitor's average frame rate into the overlay's text on each update.
 */
#include "Platform/PerformanceOverlay.h"

#include "Engine/Object.h"
#include "System/FormatValue.h"

namespace Platform {

std::string PerformanceOverlay::Describe(float averageFps, Mode mode) {
    // The negated comparison also catches NaN, and it keeps zero out of the division below.
    if (!(averageFps > 0.0F)) return "-- FPS";
    std::string text = System::String::Format("{0:F1} FPS", averageFps);
    if (mode == Mode::FrameRateAndTime) text += System::String::Format(" {0:F1} ms", 1000.0F / averageFps);
    return text;
}

void PerformanceOverlay::Update() {
    // While no monitor is found, the search repeats on every update.
    if (!Monitor) Monitor = Engine::Ref<FpsMonitor>(Engine::Object::FindObjectOfType<FpsMonitor>());
    auto* text = Text.Get();
    if (text == nullptr) return;
    const FpsMonitor* monitor = Monitor.Get();
    // Without a monitor the 0 comes out as "-- FPS".
    text->SetText(Describe(monitor != nullptr ? monitor->AverageFps() : 0.0F, _mode));
}

} // namespace Platform
