/*
 * On waking, turns the wheels found among its children about their x axis.
 */
#include "Scripts/Game/Presentation/Train/Kinematics/InitialWheelSlip.h"

#include "Engine/Math/Vector3.h"
#include "Engine/Random.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicWheel.h"

namespace Game::Presentation::Train::Kinematics {

void InitialWheelSlip::Awake() {
    // Drawn once, outside the loop, so the wheels keep their angles relative to each other; 0.5
    // gives 180 degrees.
    const float share = Engine::Random::Range(Range.x, Range.y);
    for (KinematicWheel* wheel : GetComponentsInChildren<KinematicWheel>(false)) {
        wheel->Transform()->Rotate(Engine::Vector3(share * 360.0f, 0.0f, 0.0f));
    }
}

} // namespace Game::Presentation::Train::Kinematics
