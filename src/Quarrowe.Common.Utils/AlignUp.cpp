/*
 * Rewrites the object's Euler angles with x and z zeroed, keeping y.
 */
#include "Quarrowe.Common.Utils/AlignUp.h"

#include "Engine/Transform.h"

namespace Quarrowe::Common::Utils {

void AlignUp::Align() {
    Engine::Transform* t = Transform();
    t->SetEulerAngles(Engine::Vector3(0.0F, t->EulerAngles().y, 0.0F));
}

} // namespace Quarrowe::Common::Utils
