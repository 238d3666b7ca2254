/*
 * Passes run-time settings on to the engine and keeps the requested shadow distance and its
 * override in one shared state. Both shadow setters store their value first and then have
 * SetShadowDistanceIntoPipeline write whichever wins. The resolution functions derive the present
 * density from the rendering size relative to the native size and change the screen only when that
 * makes a difference.
 */
#include "Scripts/Game/Presentation/Rendering/Cv3RenderSettings.h"

#include <memory>

#include "Engine/Camera.h"
#include "Engine/QualitySettings.h"
#include "Engine/RenderPipeline.h"
#include "Engine/Screen.h"
#include "Engine/Time.h"
#include "Scripts/Utils/MathfExtensions.h"
#include "System/Convert.h"

namespace Game::Presentation::Rendering {

namespace {

struct RenderSettingsState {
    float shadowDistance = 0.0F;
    std::optional<float> shadowDistanceOverride;
};

RenderSettingsState& State() {
    static RenderSettingsState state;
    return state;
}

// Both axes' densities added, in double precision: the rendering size over the native size times
// the screen's density.
double DensitySum() {
    const double dpi = Engine::Screen::Dpi();
    const double width = Engine::Screen::Width();
    const double height = Engine::Screen::Height();
    // At half the native size on a 400 dpi screen each axis gives 200, so the sum is 400; callers
    // halve it to get the average.
    return width / Engine::Screen::NativeWidth() * dpi + height / Engine::Screen::NativeHeight() * dpi;
}

} // namespace

void Cv3RenderSettings::SetShadowDistance(float distance) {
    State().shadowDistance = distance;
    SetShadowDistanceIntoPipeline();
}

void Cv3RenderSettings::SetShadowDistanceOverride(std::optional<float> distance) {
    State().shadowDistanceOverride = distance;
    SetShadowDistanceIntoPipeline();
}

// Works from the stored state alone, so it can be called again to bring a newly selected pipeline
// asset up to date. The cast gives null for no pipeline or one of another type.
void Cv3RenderSettings::SetShadowDistanceIntoPipeline() {
    auto pipeline =
        std::dynamic_pointer_cast<Engine::UniversalRenderPipelineAsset>(Engine::QualitySettings::RenderPipeline());
    if (pipeline == nullptr) return;
    const RenderSettingsState& state = State();
    if (state.shadowDistanceOverride) {
        pipeline->SetShadowDistance(*state.shadowDistanceOverride);
    } else {
        pipeline->SetShadowDistance(static_cast<float>(RoundShadowDistance(state.shadowDistance)));
    }
}

// A request of 230 becomes 300.
std::int32_t Cv3RenderSettings::RoundShadowDistance(float value) {
    return ::Utils::MathfExtensions::CeilToNearestHundred(value);
}

void Cv3RenderSettings::SetCameraFarPlane(float distance) {
    if (Engine::Camera* camera = Engine::Camera::Main()) camera->SetFarClipPlane(distance);
}

void Cv3RenderSettings::SetTargetFps(int fps) { Engine::Time::SetTargetFrameRate(fps); }

int Cv3RenderSettings::GetCurrentTargetFps() { return Engine::Time::TargetFrameRate(); }

void Cv3RenderSettings::LowerScreenResolution(int targetDpi, float resolutionChangeThreshold) {
    // With a target of 0 or more, an unreported density of 0 also leaves here, which keeps the
    // divisions below from dividing by zero.
    if (Engine::Screen::Dpi() <= static_cast<float>(targetDpi)) return;
    const double density = DensitySum() / 2.0;
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // For 2000 by 1000 at 400 dpi and a target of 300 this gives 1500 by 750. A threshold of 0.9
    // applies it (1800 > 1500 and 900 > 750); 0.7 does not, as 1400 is below 1500.
    const int newWidth = System::Convert::CastToInt32(width / density * targetDpi);
    const int newHeight = System::Convert::CastToInt32(height / density * targetDpi);
    if (resolutionChangeThreshold * static_cast<float>(width) > static_cast<float>(newWidth) &&
        resolutionChangeThreshold * static_cast<float>(height) > static_cast<float>(newHeight)) {
        Engine::Screen::SetResolution(newWidth, newHeight, true);
    }
}

void Cv3RenderSettings::ResetScreenResolution() {
    if (Engine::Screen::Width() != Engine::Screen::NativeWidth() ||
        Engine::Screen::Height() != Engine::Screen::NativeHeight()) {
        Engine::Screen::SetResolution(Engine::Screen::NativeWidth(), Engine::Screen::NativeHeight(), true);
    }
}

int Cv3RenderSettings::GetCurrentDpi() {
    if (Engine::Screen::Dpi() <= 0.0F) return 0;
    // The sum becomes an integer before it is halved, so an odd sum loses its half: 401 gives 200.
    return System::Convert::CastToInt32(DensitySum()) / 2;
}

Engine::Vector2Int Cv3RenderSettings::GetCurrentResolution() {
    return {Engine::Screen::Width(), Engine::Screen::Height()};
}

int Cv3RenderSettings::GetNativeDpi() {
    return System::Convert::CastToInt32(static_cast<double>(Engine::Screen::Dpi()));
}

Engine::Vector2Int Cv3RenderSettings::GetNativeResolution() {
    return {Engine::Screen::NativeWidth(), Engine::Screen::NativeHeight()};
}

// The distance as requested, before rounding.
float Cv3RenderSettings::ShadowDistance() { return State().shadowDistance; }
std::optional<float> Cv3RenderSettings::ShadowDistanceOverride() { return State().shadowDistanceOverride; }

// Only the stored values go back; the pipeline keeps its distance until the next write.
void Cv3RenderSettings::Reset() { State() = RenderSettingsState{}; }

} // namespace Game::Presentation::Rendering
