/*
 * Each moving frame shifts both objects by the same world step, then compares their local
 * positions with the replace point as projections on MovementVector, and moves at most one of
 * them.
 */
#include "Quarrowe.Common.Utils/InfiniteMover.h"

#include <algorithm>

#include "Engine/Time.h"

namespace Quarrowe::Common::Utils {

void InfiniteMover::Update() {
    if (_speed == 0.0F) return;
    Engine::Transform& first = *Object1;
    Engine::Transform& second = *Object2;
    // Measured before the step; a distance of 0 is measured again next frame.
    if (_objectSize == 0.0F) _objectSize = Engine::Vector3::Distance(first.Position(), second.Position());

    // Left to right: in single precision the order of the products shows in the result.
    const Engine::Vector3 step = MovementVector * _speed * Engine::Time::DeltaTime();
    first.Translate(step, Engine::Space::World);
    second.Translate(step, Engine::Space::World);

    const float p = Engine::Vector3::Dot(ReplacePosition, MovementVector);
    const float a1 = Engine::Vector3::Dot(first.LocalPosition(), MovementVector);
    const float a2 = Engine::Vector3::Dot(second.LocalPosition(), MovementVector);
    const Engine::Vector3 jump = MovementVector * (2.0F * _objectSize);
    // With direction (1,0,0), tile size 10, p = 0 and projections 1 and 11, the second goes to 11
    // - 20 = -9, one tile behind the first.
    if (p < std::min(a1, a2)) {
        Engine::Transform& ahead = a1 > a2 ? first : second;
        ahead.SetLocalPosition(ahead.LocalPosition() - jump);
    } else if (p > std::max(a1, a2)) {
        Engine::Transform& behind = a1 < a2 ? first : second;
        behind.SetLocalPosition(behind.LocalPosition() + jump);
    }
}

} // namespace Quarrowe::Common::Utils
