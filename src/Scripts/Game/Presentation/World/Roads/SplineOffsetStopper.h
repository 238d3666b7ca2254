#pragma once
// A fixed convoy driven along one spline with stops (a bus route, a ferry): it speeds up out of a
// stop along a linear ramp, brakes into the next, waits there, and starts over a pause after the
// end. The waits follow the device clock, the movement the frame time.
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Spline.h"
#include "Engine/Transform.h"
#include "System/DateTime.h"

namespace Game::Presentation::World {

class SplineOffsetStopper : public Engine::Cloneable<SplineOffsetStopper> {
public:
    struct SplineStopperPoint {
        // Fraction 0..1 of the route.
        float StopPosition = 0.0f;
        float StopDuration = 0.0f;
    };
    struct SplineStopperVehicle {
        Engine::Ref<Engine::Transform> Vehicle;
        // World units along the route from the reference position; negative behind it.
        float VehicleOffset = 0.0f;
    };

    Engine::Ref<Engine::SplineContainer> Spline;
    std::vector<SplineStopperPoint> StoppingPoints;
    float MaxSpeed = 20.0f;
    float AccelerateTime = 1.0f;
    float DecelerateTime = 1.0f;
    float Delay = 3.0f;
    std::vector<SplineStopperVehicle> Vehicles;

    float AccelerateDistance() const noexcept { return MaxSpeed * AccelerateTime * 0.5f; }
    float DecelerateDistance() const noexcept { return MaxSpeed * DecelerateTime * 0.5f; }

    void Restart();
    // Among the stops at or behind the position the furthest, among those at or ahead the nearest;
    // the first in list order among equals.
    const SplineStopperPoint* GetPreviousStoppingPoint() const;
    const SplineStopperPoint* GetNextStoppingPoint() const;
    // Computed once and kept.
    float GetCurveLength();
    void Move();

    bool IsPlaying() const noexcept { return _playStarted; }
    bool IsWaitingInStop() const noexcept { return _waitingInStop; }
    float PositionOnCurve() const noexcept { return _positionOnCurve; }
    // The speed of the last step.
    float LastSpeed() const noexcept { return _lastSpeed; }

    std::string TypeName() const override { return "SplineOffsetStopper"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Start() override { Restart(); }
    void Update() override;

private:
    bool _playStarted = false;
    bool _waitingInStop = false;
    System::DateTime _nextLoopStart;
    System::DateTime _stopEndingTime;
    float _positionOnCurve = 0.0f;
    std::optional<float> _curveLength;
    float _lastSpeed = 0.0f;
};

} // namespace Game::Presentation::World
