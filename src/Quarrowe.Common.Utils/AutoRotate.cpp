/*
 * Scales both speeds by the frame time, so the turning rate does not depend on the frame rate.
 */
#include "Quarrowe.Common.Utils/AutoRotate.h"

#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Quarrowe::Common::Utils {

void AutoRotate::Update() {
    const float dt = Engine::Time::DeltaTime();
    Transform()->Rotate(LocalSpeed * dt, Engine::Space::Self);
    Transform()->Rotate(GlobalSpeed * dt, Engine::Space::World);
}

} // namespace Quarrowe::Common::Utils
