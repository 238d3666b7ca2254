/*
 * Poses the object from the fill alone, so the same load gives the same pose whatever came before.
 */
#include "Scripts/Game/Presentation/Train/Cargo/RotationCargo.h"

#include "Engine/Transform.h"

namespace Game::Presentation::Train::Cargo {

void RotationCargo::SetRelative(float relative) {
    // With both switches off, the object keeps its current pose.
    if (!UseValues && !UseCurves) return;
    const float fill = GetRelativeRange(relative);
    const Engine::Vector3 rotationCurves(RotationX.Evaluate(fill), RotationY.Evaluate(fill), RotationZ.Evaluate(fill));
    const Engine::Vector3 positionCurves(PositionX.Evaluate(fill), PositionY.Evaluate(fill), PositionZ.Evaluate(fill));
    Engine::Transform* transform = Transform();
    if (UseValues && UseCurves) {
        transform->SetLocalEulerAngles(Engine::Vector3::Lerp(EmptyRotation, FullRotation, fill) + rotationCurves);
        transform->SetLocalPosition(Engine::Vector3::Lerp(EmptyPosition, FullPosition, fill) + positionCurves);
    } else if (UseValues) {
        // Slerp treats the angles as a vector and turns its direction: halfway from (90, 0, 0) to
        // (0, 90, 0) it gives about (63.6, 63.6, 0), where the Lerp above gives (45, 45, 0).
        transform->SetLocalEulerAngles(Engine::Vector3::Slerp(EmptyRotation, FullRotation, fill));
        transform->SetLocalPosition(Engine::Vector3::Lerp(EmptyPosition, FullPosition, fill));
    } else {
        transform->SetLocalEulerAngles(rotationCurves);
        transform->SetLocalPosition(positionCurves);
    }
}

} // namespace Game::Presentation::Train::Cargo
