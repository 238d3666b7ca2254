/*
 * Computes scale and position afresh from the fill on each call, so nothing accumulates between
 * updates.
 */
#include "Scripts/Game/Presentation/Train/Cargo/ScaleCargo.h"

#include "Engine/Transform.h"

namespace Game::Presentation::Train::Cargo {

void ScaleCargo::SetRelative(float relative) {
    if (!UseValues && !UseCurves) return;
    const float fill = GetRelativeRange(relative);
    const Engine::Vector3 scaleCurves(ScaleX.Evaluate(fill), ScaleY.Evaluate(fill), ScaleZ.Evaluate(fill));
    const Engine::Vector3 positionCurves(PositionX.Evaluate(fill), PositionY.Evaluate(fill), PositionZ.Evaluate(fill));
    Engine::Transform* transform = Transform();
    if (UseValues) {
        // Curves are offsets here: scales 1 and 2 at fill 0.5 with a curve value of 0.1 give 1.6,
        // and a zero curve changes nothing.
        const Engine::Vector3 extra = UseCurves ? scaleCurves : Engine::Vector3::zero;
        const Engine::Vector3 moved = UseCurves ? positionCurves : Engine::Vector3::zero;
        transform->SetLocalScale(Engine::Vector3::Lerp(EmptyScale, FullScale, fill) + extra);
        transform->SetLocalPosition(Engine::Vector3::Lerp(EmptyPosition, FullPosition, fill) + moved);
    } else {
        // Curves alone are absolute, so a scale curve at 0 shrinks that axis to nothing.
        transform->SetLocalScale(scaleCurves);
        transform->SetLocalPosition(positionCurves);
    }
}

} // namespace Game::Presentation::Train::Cargo
