#pragma once
// Keeps the ambient vehicles apart per curve of the traffic graph: a vehicle that starts a curve
// books its beginning for as long as it takes to drive VEHICLE_SIZE; one that arrives while the
// booking holds is told to slow down, by how much and for how long, and to drop to the curve's
// speed at once. Curves are keyed by PathFindingManager::CreateHashForCurve; time is the device's
// wall clock (local time), so changing the device's clock shifts every booking. Entries are never
// removed. Main thread only.
#include <cstdint>
#include <unordered_map>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "System/DateTime.h"

namespace Game::Presentation::Managers {

class PathRegulationManager final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(PathRegulationManager, "Game.Presentation.Managers.PathRegulationManager");

    static constexpr float VEHICLE_SIZE = 7.0f;
    static constexpr float BASE_SLOWDOWN_POWER = 0.2f;
    static constexpr float SLOWDOWN_POWER_PER_SECOND = 0.2f;
    static constexpr float MAX_SLOWDOWN_POWER = 0.7f;

    // The seconds the vehicle is to stay slowed (0 for none). timeToDecelerate: the seconds it needs
    // to brake from currentSpeed to splineSpeed (0 when not faster); both speeds are positive.
    float VisitCurveWithSlowDown(std::int64_t splineHash, float splineSpeed, float timeToDecelerate,
                                 float currentSpeed, float& slowDownPower, bool& instantDecelerate);

    // When the curve is free again; none for a curve never booked.
    const System::DateTime* CurveTimeWhenFree(std::int64_t splineHash) const;

private:
    std::unordered_map<std::int64_t, System::DateTime> _curveTimeWhenFree;
    std::unordered_map<std::int64_t, float> _curveLastVehicleTimeToDecelerate;
};

} // namespace Game::Presentation::Managers
