#pragma once
// Animates a locomotive's linkage. Each step turns the wheels by the distance travelled, then
// solves the joints once each in dependency order (sorted when the train is created), then places
// the rods. Each solution starts from the previous pose, which picks between the two circle
// intersections of a free joint and the two positions of a slider. Every failure (missing
// dependencies, unsortable joints, no solution) is logged and leaves the part where it was; the
// other parts still move.
//
// The rig also owns the locomotive's smoke effects and engine sounds and forwards the convoy's
// calls to them. With the smoke overridden only callers passing the override flag reach the smoke.
//
// In self-driven mode (DebugUpdate) the rig moves every frame by the frame time at its own Speed;
// the depot's showroom uses it, and vehicle templates driven by a convoy switch it off.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainEngineTypeEnum.h"

namespace Game::Presentation::Train::Effects {
class SmokeBehaviour;
class TrainSoundBehaviour;
} // namespace Game::Presentation::Train::Effects

namespace Game::Presentation::Train::Kinematics {

class KinematicBody;
class KinematicConnection;
class KinematicConnectionFollower;
class KinematicValve;
class KinematicWheel;

class KinematicTrain : public Engine::Cloneable<KinematicTrain> {
public:
    static constexpr int SortBudget = 1000;

    float Speed = 1.0f;
    bool DebugLog = false;
    bool ShowGizmos = true;
    float GizmoOffset = -2.0f;
    bool DebugUpdate = true;
    bool ReportErrorsEveryFrame = false;

    // The two heights at which circles of radius a around (x1, y1) and b around (x2, y2) meet,
    // the first with the plus sign (not numbers when they do not meet).
    struct Heights {
        float First;
        float Second;
    };
    static Heights SolveForY(float a, float b, float x1, float x2, float y1, float y2);
    // The x on the line through both intersections for the height y.
    static float CalculateX(float a, float b, float x1, float x2, float y, float y1, float y2);
    static bool IsNan(const Engine::Vector2& vector);

    // One animation step; nothing at all for a time step of 0.
    void Move(float deltaTime);

    void InitSounds(Model::Trainyard::TrainEngineTypeEnum engineType);
    void UpdateSounds(bool isDispatch, bool isMoving, bool isBraking, float speedRatio);
    void UpdateSmoke(float speedRatio, bool isAccelerating, bool isSpedUp, bool overRide);
    void SetSmokesEnabled(bool smokesEnabled, bool overRide);
    void SetOverrideSmoke(bool isEnabled) { _overrideSmoke = isEnabled; }
    void UpdateSmokeAddedVelocity(const Engine::Vector3& addedVelocity) { _addedSmokeVelocity = addedVelocity; }
    // Every part back to the local pose saved when the train was created.
    void ResetComponentPositionsRotations();

    std::vector<Engine::Ref<Engine::Transform>>& BodyParents() noexcept { return _bodyParents; }
    void SetBodyParents(std::vector<Engine::Ref<Engine::Transform>> parents) { _bodyParents = std::move(parents); }
    // The first body parent that is t or holds it; none when there is none. Without body parents
    // the parts are looked up and this call answers none.
    Engine::Transform* GetMyBodyParent(const Engine::Transform* t);

    // The set-up again: parts, saved poses, body parents, joint order, rod offsets, smoke set-up.
    void Setup();

    const std::vector<Engine::Ref<KinematicConnection>>& SortedConnections() const noexcept {
        return _sortedConnections;
    }
    const std::vector<Engine::Ref<KinematicWheel>>& Wheels() const noexcept { return _wheels; }
    const std::vector<Engine::Ref<Effects::SmokeBehaviour>>& Smokes() const noexcept { return _smokes; }
    const std::vector<Engine::Ref<Effects::TrainSoundBehaviour>>& Sounds() const noexcept { return _sounds; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "KinematicTrain"; }

protected:
    void Awake() override { Setup(); }
    void Update() override;

private:
    void FindParts();
    void SavePoses();
    void FindBodyParents();
    void SortConnections();
    void MoveConnection(KinematicConnection& connection, float deltaTime);
    void MoveSlider(KinematicConnection& connection);
    void MoveFree(KinematicConnection& connection);

    std::vector<Engine::Ref<KinematicWheel>> _wheels;
    std::vector<Engine::Ref<KinematicConnection>> _connections;
    std::vector<Engine::Ref<KinematicConnection>> _sortedConnections;
    std::vector<Engine::Ref<KinematicValve>> _valves;
    std::vector<Engine::Ref<KinematicConnectionFollower>> _followers;
    std::vector<Engine::Ref<KinematicBody>> _bodies;
    std::vector<Engine::Ref<Effects::SmokeBehaviour>> _smokes;
    std::vector<Engine::Ref<Effects::TrainSoundBehaviour>> _sounds;
    std::vector<Engine::Vector3> _baseWheelPositions, _baseConnectionsPositions, _baseValvesPositions,
        _baseFollowersPositions, _baseBodiesPositions;
    std::vector<Engine::Quaternion> _baseWheelRotations, _baseConnectionsRotations, _baseValvesRotations,
        _baseFollowersRotations, _baseBodiesRotations;
    bool _overrideSmoke = false;
    Engine::Vector3 _addedSmokeVelocity;
    std::vector<Engine::Ref<Engine::Transform>> _bodyParents;
    bool _isErrorReported = false;
};

} // namespace Game::Presentation::Train::Kinematics
