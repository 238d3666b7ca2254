#pragma once
// An ambient car driving the traffic graph by itself: along each curve at the curve's speed, shaped
// by a speed profile that is replaced after a random distance, with smooth acceleration and braking,
// a lateral offset drifting between random values, and the slow-down that path regulation asks
// for when the curve ahead is still taken. At the end of a curve it takes the next one (towards its
// destination while it has one, else at random); it hands itself back to the car manager's pool
// when no curve continues, when its curve cannot be driven, or when the road under it is removed.
//
// Pooled (not initialised) -> driving (Init) -> pooled again. A pooled car keeps its handlers; they
// act only while it drives.
#include <optional>
#include <string>
#include <utility>

#include "Engine/AnimationCurve.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Managers/PathFindingManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/World/Roads/CarEvents.h"
#include "Scripts/Game/Presentation/World/Roads/IntPosition3.h"
#include "System/DateTime.h"

namespace Game::Presentation::World {

class CarBehaviour : public Engine::Cloneable<CarBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using PathCurve = Managers::PathFindingManager::PathCurve;
    // (min, max), both ends included when drawn.
    using Range = std::pair<float, float>;

    CarBehaviour() = default;
    CarBehaviour(const CarBehaviour&) = default;

    // Authored on the car template.
    Range XOffsetRange{-3.0f, 2.0f};
    Range ChangeXOffsetAfterDistanceRange{10.0f, 50.0f};
    Range ChangeSpeedCurveAfterDistanceRange{10.0f, 50.0f};
    float AccelerationSpeed = 20.0f;
    float DecelerationSpeed = 30.0f;

    // Starts driving somewhere in the first 90 % of the curve, heading for targetPoint first.
    void Init(const PathCurve& curve, CarBehaviour* templateCarBehaviour, IntPosition3 targetPoint);
    // Starts driving somewhere in the first 90 % of the curve, choosing every next curve at random.
    // A curve that cannot be driven hands the car back at once.
    void Init(const PathCurve& curve, CarBehaviour* templateCarBehaviour);
    void SetDestination(IntPosition3 targetPoint);

    void OnCityPathRemoved(const CarEvents::CityPathRemovedEvent& evt);
    void OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt);

    bool IsInitialized() const noexcept { return _isInitialized; }
    bool IsGoingToDestination() const noexcept { return _goingToDestination; }
    IntPosition3 TargetPoint() const noexcept { return _targetPoint; }
    const PathCurve& CurrentCurve() const noexcept { return _currentCurve; }
    float CurrentSpeed() const noexcept { return _currentSpeed; }
    float CurrentPositionOnCurve() const noexcept { return _currentPositionOnCurve; }
    float CurrentCurveLength() const noexcept { return _currentCurveLength; }
    float CurrentXOffset() const noexcept { return _currentXOffset; }
    bool IsSlowed() const noexcept { return _isSlowed; }
    float SlowDownPower() const noexcept { return _slowDownPower; }
    CarBehaviour* TemplateCarBehaviour() const noexcept { return _templateCarBehaviour.Get(); }

    // The speed reached over a frame of dt and, returned, the average speed over it.
    float CalculateAverageSpeed(float dt, float& speedReached) const;

    std::string TypeName() const override { return "CarBehaviour"; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetupNewCurve(float leftover);
    void Move();
    float GetCurveLength(const PathCurve& curve);
    void ReturnToPool();
    static float Draw(const Range& range);
    void DrawSpeedCurve();

    bool _isInitialized = false;
    Engine::Ref<CarBehaviour> _templateCarBehaviour;
    float _currentSpeed = 0.0f;
    float _currentPositionOnCurve = 0.0f;
    PathCurve _currentCurve;
    float _currentCurveLength = 0.0f;
    float _currentXOffset = 0.0f;
    float _targetXOffset = 0.0f;
    float _targetXOffsetDistance = 0.0f;
    // None when the graph has no speed profiles: the curve's speed then holds as it is.
    std::optional<Engine::AnimationCurve> _speedCurve;
    float _speedCurveCurrentDistance = 0.0f;
    float _speedCurveTargetDistance = 0.0f;
    bool _isSlowed = false;
    System::DateTime _slowedUntil;
    float _slowDownPower = 0.0f;
    bool _goingToDestination = false;
    IntPosition3 _targetPoint;
    bool _handlersRegistered = false;
};

} // namespace Game::Presentation::World
