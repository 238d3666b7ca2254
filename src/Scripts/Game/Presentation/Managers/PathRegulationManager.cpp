/*
 * Each visit checks the clock against the curve's booking, shifted by braking times, then books
 * afresh, brakes at once without a slowdown, or queues behind the booking with one; all three
 * outcomes rewrite both maps.
 */
#include "Scripts/Game/Presentation/Managers/PathRegulationManager.h"

#include <algorithm>

namespace Game::Presentation::Managers {

float PathRegulationManager::VisitCurveWithSlowDown(std::int64_t splineHash, float splineSpeed,
                                                    float timeToDecelerate, float currentSpeed,
                                                    float& slowDownPower, bool& instantDecelerate) {
    instantDecelerate = false;
    slowDownPower = 0.0f;
    const System::DateTime now = System::DateTime::Now();
    const auto free = _curveTimeWhenFree.find(splineHash);
    float& last = _curveLastVehicleTimeToDecelerate[splineHash];
    // An uncontested booking lasts as long as the vehicle takes at its own speed.
    if (free == _curveTimeWhenFree.end() || free->second.AddSeconds(timeToDecelerate - last) < now) {
        last = timeToDecelerate;
        _curveTimeWhenFree[splineHash] = now.AddSeconds(VEHICLE_SIZE / currentSpeed);
        return 0.0f;
    }
    instantDecelerate = true;
    System::DateTime& freeTime = free->second;
    // Passes when the booking, shortened by the previous vehicle's braking time, is already over:
    // instantDecelerate stays true, but there is no slowdown.
    if (freeTime.AddSeconds(-last) < now) {
        last = 0.0f;
        freeTime = now.AddSeconds(VEHICLE_SIZE / splineSpeed);
        return 0.0f;
    }
    const auto s = static_cast<float>((freeTime - now).TotalSeconds());
    // Here s cannot be negative, since last is not. With s = 1 the power is 0.4 and the result 1 /
    // 0.4 = 2.5 seconds; from s = 2.5 the cap holds.
    slowDownPower = std::min(BASE_SLOWDOWN_POWER + SLOWDOWN_POWER_PER_SECOND * s, MAX_SLOWDOWN_POWER);
    last = 0.0f;
    // Booked behind the vehicle ahead.
    freeTime = freeTime.AddSeconds(VEHICLE_SIZE / splineSpeed);
    return s * splineSpeed / (slowDownPower * splineSpeed);
}

// The pointer survives later bookings, but the time behind it changes with them.
const System::DateTime* PathRegulationManager::CurveTimeWhenFree(std::int64_t splineHash) const {
    const auto free = _curveTimeWhenFree.find(splineHash);
    return free == _curveTimeWhenFree.end() ? nullptr : &free->second;
}

} // namespace Game::Presentation::Managers
