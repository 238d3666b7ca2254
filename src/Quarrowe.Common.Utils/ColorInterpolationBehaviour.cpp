/*
 * Runs a colour fade frame by frame as a routine. Enabling the component or an explicit call
 * starts it; the start converts both end colours to HSV once and resets the elapsed time, which
 * the routine then advances and turns into a blend factor.
 */
#include "Quarrowe.Common.Utils/ColorInterpolationBehaviour.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Time.h"

namespace Quarrowe::Common::Utils {

namespace {

Engine::Vector3 ToHsv(const Engine::Color& color) {
    Engine::Vector3 hsv;
    Engine::Color::RGBToHSV(color, hsv.x, hsv.y, hsv.z);
    return hsv;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

void ColorInterpolationBehaviour::OnEnable() {
    if (StartOnEnable) StartTransition();
}

void ColorInterpolationBehaviour::StartTransition() {
    // The old routine has to stop first, since both would advance the same _elapsedTime and colour
    // the same graphic.
    Engine::StopRoutine(_routine);
    _routine = Engine::RoutineHandle();
    if (!GraphicToColorize) return;
    _colorFromHsv = ToHsv(ColorFrom);
    _colorToHsv = ToHsv(ColorTo);
    _elapsedTime = 0.0F;
    _routine = Engine::StartRoutine(this, Transition());
}

Engine::Routine ColorInterpolationBehaviour::Transition() {
    while (_elapsedTime < TransitionTime && std::fabs(TransitionTime) > 0.00001F) {
        _elapsedTime += Engine::Time::DeltaTime();
        // With a time of 0.25 and frames of 0.1 the factor goes 0.4, 0.8, then 1.2 clamped to 1,
        // so the last step does not overshoot.
        const float t = Engine::Mathf::Clamp01(_elapsedTime / TransitionTime);
        Engine::Color color =
            Engine::Color::HSVToRGB(Lerp(_colorFromHsv.x, _colorToHsv.x, t), Lerp(_colorFromHsv.y, _colorToHsv.y, t),
                                    Lerp(_colorFromHsv.z, _colorToHsv.z, t));
        color.a = 1.0F;
        // The graphic may have gone since the last frame.
        Engine::Graphic* graphic = GraphicToColorize.Get();
        if (graphic == nullptr) co_return;
        graphic->SetColor(color);
        co_await Engine::WaitForNextFrame{};
    }
}

} // namespace Quarrowe::Common::Utils
