/*
 * Scales the speed by the frame time, so 90 degrees per second turns 1.8 degrees in 0.02 seconds.
 */
#include "Quarrowe.Common.UxLibrary/Widgets/SimpleRotator.h"

#include "Engine/Time.h"

namespace Quarrowe::Common::UxLibrary {

void SimpleRotator::Update() {
    if (Engine::Transform* target = Target.Get())
        target->Rotate(Eulers * Engine::Time::DeltaTime(), Engine::Space::Self);
}

} // namespace Quarrowe::Common::UxLibrary
