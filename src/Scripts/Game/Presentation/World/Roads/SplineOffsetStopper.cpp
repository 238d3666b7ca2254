/*
 * Runs a convoy along one spline, with timed halts at stopping points and a pause before each new
 * run. The shared state is _positionOnCurve, a fraction of the route. Update waits out a pause or
 * halt, derives the speed from the stops on either side, advances the fraction and calls Move,
 * which places each vehicle at its own offset from it.
 */
#include "Scripts/Game/Presentation/World/Roads/SplineOffsetStopper.h"

#include <algorithm>
#include <cmath>

#include "Engine/LocalTime.h"
#include "Engine/Time.h"

namespace Game::Presentation::World {

void SplineOffsetStopper::RemapReferences(const Engine::ReferenceMap& map) {
    map(Spline);
    // These references sit inside the list's elements, so each is remapped separately.
    for (SplineStopperVehicle& vehicle : Vehicles) map(vehicle.Vehicle);
}

void SplineOffsetStopper::Restart() {
    _positionOnCurve = 0.0f;
    _playStarted = true;
}

const SplineOffsetStopper::SplineStopperPoint* SplineOffsetStopper::GetPreviousStoppingPoint() const {
    const SplineStopperPoint* found = nullptr;
    for (const SplineStopperPoint& stop : StoppingPoints) {
        // Picks the furthest stop at or behind the convoy, so the list needs no sorting.
        if (stop.StopPosition <= _positionOnCurve && (found == nullptr || stop.StopPosition > found->StopPosition))
            found = &stop;
    }
    return found;
}

const SplineOffsetStopper::SplineStopperPoint* SplineOffsetStopper::GetNextStoppingPoint() const {
    const SplineStopperPoint* found = nullptr;
    for (const SplineStopperPoint& stop : StoppingPoints) {
        // The nearest stop at or ahead; one exactly at the convoy's position counts as both
        // previous and next.
        if (stop.StopPosition >= _positionOnCurve && (found == nullptr || stop.StopPosition < found->StopPosition))
            found = &stop;
    }
    return found;
}

float SplineOffsetStopper::GetCurveLength() {
    // Measured once and kept, so later changes to the spline do not alter the length used here.
    if (!_curveLength) _curveLength = Spline ? Spline->Length() : 0.0f;
    return *_curveLength;
}

void SplineOffsetStopper::Update() {
    if (!Spline) return;
    const System::DateTime now = Engine::FrameLocalNow();
    if (!_playStarted) {
        if (now >= _nextLoopStart) {
            _positionOnCurve = 0.0f;
            _playStarted = true;
        }
        return;
    }
    if (_waitingInStop) {
        if (now < _stopEndingTime) return;
        _waitingInStop = false;
    }
    const float length = GetCurveLength();
    // A route without length cannot be driven.
    if (length <= 0.0f) return;
    // At a fraction of 0.25 on a route of 200, the convoy has driven 50.
    const float driven = length * _positionOnCurve;
    const SplineStopperPoint* previous = GetPreviousStoppingPoint();
    const SplineStopperPoint* next = GetNextStoppingPoint();
    float speed = MaxSpeed;
    if (previous != nullptr) {
        const float since = driven - length * previous->StopPosition;
        // Speed grows with distance from the stop: 10 units into a ramp of 40 with a MaxSpeed of
        // 20 gives 5. A ramp of zero fails the test, so nothing is divided by it.
        if (since < AccelerateDistance()) speed = std::min(speed, MaxSpeed * since / AccelerateDistance());
    }
    if (next != nullptr) {
        const float ahead = length * next->StopPosition - driven;
        // The lower of the two ramps wins when stops lie close together.
        if (ahead < DecelerateDistance()) speed = std::min(speed, MaxSpeed * ahead / DecelerateDistance());
    }
    // The convoy always leaves a stop.
    speed = std::max(speed, 1.0f);
    _lastSpeed = speed;
    _positionOnCurve = (driven + Engine::Time::DeltaTime() * speed) / length;
    Move();
    // The stop was chosen before the move, so this detects passing it. Afterwards it lies behind
    // the convoy and cannot halt it again in this run.
    if (next != nullptr && next->StopPosition < _positionOnCurve) {
        _waitingInStop = true;
        _stopEndingTime = now.AddSeconds(next->StopDuration);
    }
    if (_positionOnCurve > 1.0f) {
        _playStarted = false;
        _nextLoopStart = now.AddSeconds(Delay);
    }
}

void SplineOffsetStopper::Move() {
    const Engine::SplineContainer* spline = Spline.Get();
    if (spline == nullptr) return;
    const float length = GetCurveLength();
    for (const SplineStopperVehicle& vehicle : Vehicles) {
        Engine::Transform* transform = vehicle.Vehicle.Get();
        if (transform == nullptr) continue;
        // Offsets are distances, turned into fractions here: 10 units on a route of 200 adds 0.05,
        // and a negative offset trails behind.
        float t = _positionOnCurve + (length > 0.0f ? vehicle.VehicleOffset / length : 0.0f);
        // The remainder keeps the sign of t.
        if (spline->Closed) t = std::fmod(t, 1.0f);
        Engine::Vector3 position;
        Engine::Vector3 tangent;
        Engine::Vector3 up;
        spline->Evaluate(t, position, tangent, up);
        transform->LookAt(position + tangent, up);
        transform->SetPosition(position);
    }
}

} // namespace Game::Presentation::World
