/*
 * Drives one pooled car along a chain of graph curves, measuring progress as distance rather than
 * time. Init picks the starting curve, position, offset and speed profile, and Update does nothing
 * until it has set _isInitialized. Each frame Update turns the frame's average speed into a
 * distance, which also advances the sideways drift and the speed profile. The car is then placed
 * by Move, or passed to SetupNewCurve with the distance left over past the curve's end. When
 * driving cannot go on, the flag is cleared and the car goes back to the manager.
 */
#include "Scripts/Game/Presentation/World/Roads/CarBehaviour.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Managers/CarManager.h"
#include "Scripts/Game/Presentation/Managers/PathRegulationManager.h"

namespace Game::Presentation::World {

using Managers::PathFindingManager;

namespace {

PathFindingManager* Graph() {
    PresentationContext* context = CarBehaviour::Context();
    return context != nullptr ? context->PathFindingManager() : nullptr;
}

} // namespace

float CarBehaviour::Draw(const Range& range) { return Engine::Random::Range(range.first, range.second); }

void CarBehaviour::DrawSpeedCurve() {
    PathFindingManager* graph = Graph();
    const Engine::AnimationCurve* drawn = graph != nullptr ? graph->GetRandomSpeedCurve() : nullptr;
    if (drawn == nullptr) {
        // Without a profile CalculateAverageSpeed uses a factor of 1, so a profile left from an
        // earlier draw must be dropped here.
        _speedCurve.reset();
    } else if (_speedCurve) {
        // Into the kept curve: a car that draws again on its way allocates nothing.
        *_speedCurve = *drawn;
    } else {
        _speedCurve.emplace(*drawn);
    }
}

void CarBehaviour::Init(const PathCurve& curve, CarBehaviour* templateCarBehaviour, IntPosition3 targetPoint) {
    SetDestination(targetPoint);
    Init(curve, templateCarBehaviour);
}

void CarBehaviour::SetDestination(IntPosition3 targetPoint) {
    _targetPoint = targetPoint;
    _goingToDestination = true;
}

void CarBehaviour::Init(const PathCurve& curve, CarBehaviour* templateCarBehaviour) {
    // Stored before the curve check because ReturnToPool passes the template to the manager.
    _templateCarBehaviour = Engine::Ref<CarBehaviour>(templateCarBehaviour);
    if (!curve.IsUsable()) {
        ReturnToPool();
        return;
    }
    _currentCurve = curve;
    // The car starts at the curve's own speed instead of accelerating from standstill.
    _currentSpeed = curve.VehicleSpeed;
    _currentCurveLength = GetCurveLength(curve);
    // On a curve 100 long, a draw of 0.5 starts the car at 50.
    _currentPositionOnCurve = _currentCurveLength * Engine::Random::Range(0.0f, 0.9f);
    _currentXOffset = Draw(XOffsetRange);
    _targetXOffset = Draw(XOffsetRange);
    _targetXOffsetDistance = Draw(ChangeXOffsetAfterDistanceRange);
    DrawSpeedCurve();
    _speedCurveTargetDistance = Draw(ChangeSpeedCurveAfterDistanceRange);
    _isInitialized = true;
    // The car starts part way through its profile: a stretch of 40 and a draw of 0.5 give 20.
    _speedCurveCurrentDistance = _speedCurveTargetDistance * Engine::Random::Range(0.0f, 0.9f);
    _isSlowed = false;
    // Init runs again for each reuse of a pooled car, and the flag keeps its handlers from being
    // registered twice.
    if (!_handlersRegistered) {
        RegisterEvent<&CarBehaviour::OnCityPathRemoved>();
        RegisterEvent<&CarBehaviour::OnScreenChanged>();
        _handlersRegistered = true;
    }
}

void CarBehaviour::OnDestroy() {
    if (_handlersRegistered) {
        UnregisterEvent<&CarBehaviour::OnCityPathRemoved>();
        UnregisterEvent<&CarBehaviour::OnScreenChanged>();
        _handlersRegistered = false;
    }
    _isInitialized = false;
}

float CarBehaviour::CalculateAverageSpeed(float dt, float& speedReached) const {
    const float slowFactor = _isSlowed ? 1.0f - _slowDownPower : 1.0f;
    // The profile is read at the covered share of its stretch: 10 of 40 units evaluates it at
    // 0.25.
    const float profile =
        _speedCurve ? _speedCurve->Evaluate(_speedCurveCurrentDistance / _speedCurveTargetDistance) : 1.0f;
    const float target = slowFactor * _currentCurve.VehicleSpeed * profile;
    const float v = _currentSpeed;
    float time = 0.0f;
    if (target >= v) {
        time = (target - v) / AccelerationSpeed;
        // Equal speeds with a zero AccelerationSpeed give 0/0; there is nothing to gain, so the
        // time is zero.
        if (std::isnan(time)) time = 0.0f;
        // The target is out of reach in this frame, so the speed ramps evenly and the average is
        // the midpoint. From 10 towards 20 at 20 per second, a dt of 0.1 reaches 12 and averages
        // 11.
        if (time > dt) {
            speedReached = v + AccelerationSpeed * dt;
            return (v + speedReached) / 2.0f;
        }
    }
    if (target < v) {
        time = (v - target) / DecelerationSpeed;
        if (std::isnan(time)) time = 0.0f;
        if (time > dt) {
            speedReached = v - DecelerationSpeed * dt;
            return (v + speedReached) / 2.0f;
        }
    }
    speedReached = target;
    // The target is reached within the frame: the ramp takes this share of it and the target speed
    // holds for the rest. From 10 to 12 at 20 per second with a dt of 0.2, the share is 0.5 and
    // the average 11.5.
    const float share = time / dt;
    return target * (1.0f - share) + share * (target + v) / 2.0f;
}

void CarBehaviour::Update() {
    const float dt = Engine::Time::DeltaTime();
    // A zero dt must stop here, because CalculateAverageSpeed divides by it.
    if (!_isInitialized || dt == 0.0f || std::isnan(dt)) return;
    float reached = 0.0f;
    const float average = CalculateAverageSpeed(dt, reached);
    const float moved = dt * average;

    const float remaining = _targetXOffsetDistance;
    // Dividing by the distance still remaining makes the drift linear over the road. Going from 0
    // to 2 over 20 units in steps of 5, k is 0.25 and then a third, giving offsets of 0.5 and 1.
    const float k = Engine::Mathf::Clamp01(moved / remaining);
    _targetXOffsetDistance = remaining - moved;
    _currentXOffset += (_targetXOffset - _currentXOffset) * k;

    _currentSpeed = reached;
    _speedCurveCurrentDistance += moved;
    // This frame's speed is already computed, so the end of a slow-down shows from the next frame.
    if (_isSlowed && System::DateTime::Now() > _slowedUntil) _isSlowed = false;
    // The clamp gives exactly 1 once the move covers the remaining distance; the offset is then on
    // its target and a new drift begins.
    if (k == 1.0f) {
        _targetXOffset = Draw(XOffsetRange);
        _targetXOffsetDistance = Draw(ChangeXOffsetAfterDistanceRange);
    }
    if (_speedCurveCurrentDistance > _speedCurveTargetDistance) {
        // Only the profile changes here; _currentSpeed stays, so the car ramps towards the new
        // target speed.
        DrawSpeedCurve();
        _speedCurveCurrentDistance = 0.0f;
        _speedCurveTargetDistance = Draw(ChangeSpeedCurveAfterDistanceRange);
    }
    const float position = _currentPositionOnCurve + moved;
    if (position > _currentCurveLength) {
        // At 28 on a curve 30 long, a move of 5 carries 3 units over.
        SetupNewCurve(position - _currentCurveLength);
    } else {
        _currentPositionOnCurve = position;
        Move();
    }
}

void CarBehaviour::SetupNewCurve(float leftover) {
    PathFindingManager* graph = Graph();
    if (graph == nullptr) {
        _isInitialized = false;
        ReturnToPool();
        return;
    }
    // Curve after curve while the leftover runs past their ends; a curve without length keeps the
    // car at its start for this frame.
    while (true) {
        const IntPosition3 end = _currentCurve.EndingPoint;
        std::optional<PathCurve> next;
        if (end == _targetPoint) {
            // The destination is reached, and from here the car wanders at random.
            _goingToDestination = false;
            next = graph->GetRandomCurveStartingFromPoint(VehiclePathType::Car, end);
        } else if (_goingToDestination) {
            bool pathFound = false;
            next = graph->GetNextCurveGoingToPoint(VehiclePathType::Car, end, _targetPoint, pathFound);
            // With no route the destination is given up, but a curve that was returned is still
            // driven.
            if (!pathFound) _goingToDestination = false;
        } else {
            next = graph->GetRandomCurveStartingFromPoint(VehiclePathType::Car, end);
        }
        if (!next) {
            _isInitialized = false;
            ReturnToPool();
            return;
        }
        _currentCurve = *next;
        _currentPositionOnCurve = leftover;
        _currentCurveLength = GetCurveLength(_currentCurve);
        // GetCurveLength clears the flag when the spline is gone, and has then already returned
        // the car.
        if (!_isInitialized) return;
        // With 12 left over and a curve of 5, the car skips it and enters the following one with
        // 7.
        if (leftover > _currentCurveLength && _currentCurveLength > 0.0f) {
            leftover -= _currentCurveLength;
            continue;
        }
        break;
    }

    const float speed = _currentCurve.VehicleSpeed;
    // Braking time down to the new curve's speed: from 20 to 14 at 30 per second is 0.2 seconds.
    const float timeToSlowDown = _currentSpeed > speed ? (_currentSpeed - speed) / DecelerationSpeed : 0.0f;
    PresentationContext* context = Context();
    if (Managers::PathRegulationManager* regulation = context != nullptr ? context->PathRegulationManager() : nullptr) {
        float power = 0.0f;
        bool instantDecelerate = false;
        // Asked only for the curve the car ends up on, not for those skipped in the loop.
        const float seconds =
            regulation->VisitCurveWithSlowDown(graph->CreateHashForCurve(_currentCurve), speed, timeToSlowDown,
                                               _currentSpeed, power, instantDecelerate);
        // A result of zero leaves a slow-down that is already running untouched.
        if (seconds > 0.0f) {
            _isSlowed = true;
            _slowedUntil = System::DateTime::Now().AddSeconds(seconds);
            _slowDownPower = power;
        }
        // Skips the braking ramp: a curve speed of 20 with a power of 0.25 sets 15 at once.
        if (instantDecelerate && _currentSpeed > speed) _currentSpeed = speed * (_isSlowed ? 1.0f - _slowDownPower : 1.0f);
    }
    Move();
}

void CarBehaviour::Move() {
    if (!_currentCurve.IsUsable()) {
        _isInitialized = false;
        ReturnToPool();
        return;
    }
    const float t = _currentPositionOnCurve / _currentCurveLength;
    Engine::Vector3 position;
    Engine::Vector3 tangent;
    Engine::Vector3 up;
    // A city curve holds only its road parameters, so the graph evaluates it; other curves carry
    // their own spline.
    if (_currentCurve.IsCityCurve) {
        PathFindingManager* graph = Graph();
        if (graph == nullptr) throw System::NullReferenceException();
        graph->EvaluateCityCurve(_currentCurve.CityRoad, t, position, tangent, up);
    } else {
        _currentCurve.Spline->Evaluate(t, position, tangent, up);
    }
    Engine::Transform* transform = Transform();
    // A positive offset moves the car to its left.
    const Engine::Vector3 placed = position - transform->Right() * _currentXOffset;
    transform->LookAt(placed + tangent, up);
    transform->SetPosition(placed);
}

float CarBehaviour::GetCurveLength(const PathCurve& curve) {
    if (curve.IsCityCurve) {
        PathFindingManager* graph = Graph();
        if (graph == nullptr) throw System::NullReferenceException();
        // Turning and moving a template does not change its length, so the road type is enough.
        return graph->GetCityCurveLength(curve.CityRoad.RoadType);
    }
    if (const Engine::SplineContainer* spline = curve.Spline.Get()) return spline->Length();
    _isInitialized = false;
    ReturnToPool();
    return 0.0f;
}

void CarBehaviour::OnCityPathRemoved(const CarEvents::CityPathRemovedEvent& evt) {
    if (!_isInitialized || !_currentCurve.IsCityCurve) return;
    // Matched by both points in driving order, so a car on the curve running the opposite way
    // stays.
    if (_currentCurve.StartingPoint != evt.StartPosition || _currentCurve.EndingPoint != evt.EndPosition) return;
    _isInitialized = false;
    ReturnToPool();
}

void CarBehaviour::OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt) {
    SceneObject()->SetActive(evt.ToScreen == Managers::ScreenEnum::Station);
}

void CarBehaviour::ReturnToPool() {
    PresentationContext* context = Context();
    Managers::CarManager* manager = context != nullptr ? context->CarManager() : nullptr;
    // Without a manager nothing is despawned; a car whose flag was cleared beforehand still stops
    // driving.
    if (manager != nullptr) manager->DespawnCar(this, _templateCarBehaviour.Get());
}

} // namespace Game::Presentation::World
