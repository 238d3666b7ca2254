/*
 * Runs a locomotive's linkage and passes sound and smoke calls on to its effects. Setup collects
 * the parts, saves their poses, finds the body parents and sorts the joints so that each comes
 * after those it depends on. Move then turns the wheels, solves the joints in that order and lines
 * the rods up with the result. Joints call back into GetMyBodyParent for the frame they are
 * measured in. A joint with no finite solution keeps its place.
 */
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"

#include <algorithm>
#include <cmath>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SmokeBehaviour.h"
#include "Scripts/Game/Presentation/Train/Effects/Sound/TrainSoundBehaviour.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicBody.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicConnection.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicConnectionFollower.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicValve.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicWheel.h"
#include "System/String.h"

namespace Game::Presentation::Train::Kinematics {

namespace {

void LogLine(Engine::LogType type, const std::string& message) { Engine::Debug::DefaultLogger().Log(type, message); }

template <class T>
std::vector<Engine::Ref<T>> Refs(const std::vector<T*>& components) {
    return std::vector<Engine::Ref<T>>(components.begin(), components.end());
}

// A missing part still gets an entry, so that index i means the same part in all three lists.
template <class T>
void Save(const std::vector<Engine::Ref<T>>& parts, std::vector<Engine::Vector3>& positions,
          std::vector<Engine::Quaternion>& rotations) {
    positions.clear();
    rotations.clear();
    for (const auto& part : parts) {
        positions.push_back(part ? part->Transform()->LocalPosition() : Engine::Vector3::zero);
        rotations.push_back(part ? part->Transform()->LocalRotation() : Engine::Quaternion::identity);
    }
}

// Matches poses to parts by index, so the part list must still have the order it had when saved.
// Before any save the pose lists are empty and nothing is changed.
template <class T>
void Restore(const std::vector<Engine::Ref<T>>& parts, const std::vector<Engine::Vector3>& positions,
             const std::vector<Engine::Quaternion>& rotations) {
    for (std::size_t i = 0; i < parts.size() && i < positions.size(); ++i) {
        T* part = parts[i].Get();
        if (part == nullptr) continue;
        part->Transform()->SetLocalPosition(positions[i]);
        part->Transform()->SetLocalRotation(rotations[i]);
    }
}

bool IsFinite(const Engine::Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace

// Gives the y of both intersections of a circle of radius a around (x1, y1) and one of radius b
// around (x2, y2). Radii 5 and 5 around (0, 0) and (6, 0) give d2 36 and w 48, so the heights are
// 4 and -4. Touching circles give the same height twice; circles that do not meet make the root,
// and so both heights, not a number.
KinematicTrain::Heights KinematicTrain::SolveForY(float a, float b, float x1, float x2, float y1, float y2) {
    const float d2 = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
    const float w = std::sqrt((d2 - (a - b) * (a - b)) * ((a + b) * (a + b) - d2));
    const float common = (y1 + y2) * d2 + (b * b - a * a) * (y1 - y2);
    return {(common + (x2 - x1) * w) / (2.0f * d2), (common - (x2 - x1) * w) / (2.0f * d2)};
}

// Subtracting one circle equation from the other removes the squares of x and y and leaves x as a
// linear function of y. In the example of SolveForY this gives x 3 for both heights. Centres with
// equal x divide by zero, and the caller drops the result as not finite.
float KinematicTrain::CalculateX(float a, float b, float x1, float x2, float y, float y1, float y2) {
    return (x1 * x1 - x2 * x2 + b * b - a * a + y1 * y1 - y2 * y2 - 2.0f * y * (y1 - y2)) / (2.0f * (x1 - x2));
}

// Also true for infinite coordinates, not just for those that are not a number.
bool KinematicTrain::IsNan(const Engine::Vector2& vector) { return !IsFinite(vector); }

// The order matters: poses are saved before anything here moves a part, and the body parents must
// be known before the rods measure their angles, since joints report positions in a body parent's
// frame.
void KinematicTrain::Setup() {
    FindParts();
    SavePoses();
    FindBodyParents();
    SortConnections();
    for (const auto& body : _bodies) {
        if (body) body->MeasureAngleOffset();
    }
    for (const auto& smoke : _smokes) {
        if (smoke) smoke->Init();
    }
}

void KinematicTrain::FindParts() {
    _connections = Refs(GetComponentsInChildren<KinematicConnection>(false));
    _wheels = Refs(GetComponentsInChildren<KinematicWheel>(false));
    _bodies = Refs(GetComponentsInChildren<KinematicBody>(false));
    _sounds = Refs(GetComponentsInChildren<Effects::TrainSoundBehaviour>(false));
    _smokes = Refs(GetComponentsInChildren<Effects::SmokeBehaviour>(true));
    // Valves and followers are taken from this object itself, the other parts from its children.
    _valves = Refs(GetComponents<KinematicValve>());
    _followers = Refs(GetComponents<KinematicConnectionFollower>());
    // FindBodyParents has to run after this, or the joints find no frame.
    _bodyParents.clear();
    _bodyParents.reserve(2);
}

void KinematicTrain::SavePoses() {
    Save(_connections, _baseConnectionsPositions, _baseConnectionsRotations);
    Save(_valves, _baseValvesPositions, _baseValvesRotations);
    Save(_followers, _baseFollowersPositions, _baseFollowersRotations);
    Save(_wheels, _baseWheelPositions, _baseWheelRotations);
    Save(_bodies, _baseBodiesPositions, _baseBodiesRotations);
}

void KinematicTrain::FindBodyParents() {
    for (const auto& body : _bodies) {
        if (!body) continue;
        Engine::Transform* parent = body->Transform()->Parent();
        if (parent == nullptr) continue;
        // Rods often share a parent; each parent is listed once.
        const bool known = std::any_of(_bodyParents.begin(), _bodyParents.end(),
                                       [parent](const Engine::Ref<Engine::Transform>& p) { return p.Get() == parent; });
        if (known) continue;
        _bodyParents.emplace_back(parent);
        if (DebugLog) LogLine(Engine::LogType::Log, "KinematicTrain - found body parent: " + parent->Name());
    }
    if (DebugLog) {
        LogLine(Engine::LogType::Log,
                System::String::Format("KinematicTrain - found {0} body parents", static_cast<int>(_bodyParents.size())));
    }
}

Engine::Transform* KinematicTrain::GetMyBodyParent(const Engine::Transform* t) {
    // A joint may ask before Setup has run. This call fills the list but still returns null, so
    // the joint gets its parent only when it asks again.
    if (_bodyParents.empty()) {
        FindParts();
        FindBodyParents();
        return nullptr;
    }
    for (const auto& parent : _bodyParents) {
        Engine::Transform* p = parent.Get();
        // The first match wins, so with nested parents the one found earlier is used.
        if (p != nullptr && t != nullptr && t->IsChildOf(p)) return p;
    }
    return nullptr;
}

// First brings each joint's dependencies into line with its kind, then fills _sortedConnections so
// that a joint follows everything it depends on. A missing dependency is only logged: the joint is
// still sorted, and its move does nothing.
void KinematicTrain::SortConnections() {
    for (const auto& ref : _connections) {
        KinematicConnection* connection = ref.Get();
        if (connection == nullptr) continue;
        const std::string missing = "KinematicTrain - invalid setup - " + connection->Name() + " is missing dependency";
        if (connection->IsSlider()) {
            // A slider is solved from one dependency; a leftover second one could hold it back in
            // the sort.
            connection->ConnectionDependency2.Reset();
            if (!connection->ConnectionDependency1) LogLine(Engine::LogType::Error, missing);
        } else if (connection->IsFree()) {
            if (!connection->ConnectionDependency1 || !connection->ConnectionDependency2) {
                LogLine(Engine::LogType::Error, missing);
            }
        } else {
            // A driven joint depends on what its valve or follower reads, so any dependencies set
            // on it are replaced. Followers come second and overwrite the first dependency if a
            // valve has set it.
            connection->ConnectionDependency1.Reset();
            connection->ConnectionDependency2.Reset();
            for (const auto& valve : _valves) {
                if (valve && valve->Connection.Get() == connection) connection->ConnectionDependency1 = valve->Follow;
            }
            for (const auto& follower : _followers) {
                if (follower && follower->Connection.Get() == connection) {
                    connection->ConnectionDependency1 = follower->A;
                    connection->ConnectionDependency2 = follower->B;
                }
            }
        }
    }

    std::vector<Engine::Ref<KinematicConnection>> work;
    for (const auto& ref : _connections) {
        if (ref) work.push_back(ref);
    }
    _sortedConnections.clear();
    auto sorted = [this](const Engine::Ref<KinematicConnection>& dependency) {
        // An empty dependency counts as sorted. One outside _connections never gets into the list,
        // so its joint uses up the budget.
        return !dependency || std::find(_sortedConnections.begin(), _sortedConnections.end(), dependency) !=
                                  _sortedConnections.end();
    };
    int index = -1;
    int budget = SortBudget;
    while (!work.empty()) {
        // Each try costs one, placed or not, which ends the loop when joints depend on each other
        // in a ring. Joints left over are named in the log and never moved, while those already
        // sorted still work.
        if (--budget < 0) {
            LogLine(Engine::LogType::Error, "Kinematic Train - invalid setup, invalid dependencies:");
            for (const auto& left : work) LogLine(Engine::LogType::Error, left->Name());
            return;
        }
        ++index;
        if (index >= static_cast<int>(work.size())) index = 0;
        const Engine::Ref<KinematicConnection> joint = work[static_cast<std::size_t>(index)];
        if (!sorted(joint->ConnectionDependency1) || !sorted(joint->ConnectionDependency2)) continue;
        _sortedConnections.push_back(joint);
        // The next joint slides into this index and the increment passes over it until the walk
        // wraps round. Three joints A, B, C without dependencies are therefore sorted as A, C, B.
        work.erase(work.begin() + index);
    }
}

void KinematicTrain::Update() {
    // With DebugUpdate off, the linkage stands still unless a caller runs Move.
    if (DebugUpdate) Move(Engine::Time::DeltaTime());
}

// Wheels go first, so that a joint carried by one is read in its new place; rods go last, because
// they only follow finished joints. A zero time step, as in a paused game, changes nothing.
void KinematicTrain::Move(float deltaTime) {
    if (deltaTime == 0.0f) return;
    for (const auto& wheel : _wheels) {
        if (wheel) wheel->RotateByCurrentSpeed(Speed, deltaTime);
    }
    for (const auto& ref : _sortedConnections) {
        if (KinematicConnection* connection = ref.Get()) MoveConnection(*connection, deltaTime);
    }
    for (const auto& body : _bodies) {
        if (body) body->Move();
    }
}

void KinematicTrain::MoveConnection(KinematicConnection& connection, float deltaTime) {
    // Valves run after followers, so a valve's write is the one that stays if both drive the
    // joint. Without either, the joint is not moved here.
    if (connection.IsDriven()) {
        for (const auto& follower : _followers) {
            if (follower && follower->Connection.Get() == &connection) follower->Move();
        }
        for (const auto& valve : _valves) {
            if (valve && valve->Connection.Get() == &connection) valve->Move(deltaTime);
        }
    } else if (connection.IsSlider()) {
        MoveSlider(connection);
    } else {
        MoveFree(connection);
    }
}

// Finds where the slider's axis crosses the circle of radius Length1 around the dependency. With
// length 5, the dependency at (0, 3) and the slider on y 0, dx is 4 and the crossings are x 4 and
// -4.
void KinematicTrain::MoveSlider(KinematicConnection& connection) {
    KinematicConnection* dependency = connection.ConnectionDependency1.Get();
    if (dependency == nullptr) return;
    const Engine::Vector2 p = connection.LocalPosition();
    const Engine::Vector2 d = dependency->LocalPosition();
    const float length = connection.Length1;
    if (connection.MoveAxis.x) {
        const float dx = std::sqrt(length * length - (d.y - p.y) * (d.y - p.y));
        const float g = d.x + dx;
        // If the axis is out of the rod's reach, the root is not a number and the slider stays.
        if (!std::isfinite(p.y) || !std::isfinite(g)) return;
        // The positive side is taken unless it lies more than one rod length away. In the example,
        // a slider at 3.5 goes to 4, while one at -3.5 is 7.5 away from 4 and goes to -4.
        const float x = std::fabs(p.x - g) > length ? d.x - dx : g;
        connection.SetLocalPosition(Engine::Vector2(x, p.y));
    } else {
        if (!std::isfinite(p.x)) return;
        const float dy = std::sqrt(length * length - (d.x - p.x) * (d.x - p.x));
        const float g = d.y + dy;
        if (!std::isfinite(g)) return;
        // The same choice of side as on the x axis, with the upper crossing preferred.
        const float y = std::fabs(p.y - g) > length ? d.y - dy : g;
        connection.SetLocalPosition(Engine::Vector2(p.x, y));
    }
}

// Puts the joint on an intersection of the circles around its two dependencies, with Length1
// belonging to the first and Length2 to the second.
void KinematicTrain::MoveFree(KinematicConnection& connection) {
    KinematicConnection* first = connection.ConnectionDependency1.Get();
    KinematicConnection* second = connection.ConnectionDependency2.Get();
    if (first == nullptr || second == nullptr) return;
    const Engine::Vector2 p1 = first->LocalPosition();
    const Engine::Vector2 p2 = second->LocalPosition();
    const float a = connection.Length1;
    const float b = connection.Length2;
    const Heights heights = SolveForY(a, b, p1.x, p2.x, p1.y, p2.y);
    const Engine::Vector2 c1(CalculateX(a, b, p1.x, p2.x, heights.First, p1.y, p2.y), heights.First);
    const Engine::Vector2 c2(CalculateX(a, b, p1.x, p2.x, heights.Second, p1.y, p2.y), heights.Second);
    const bool usable1 = IsFinite(c1);
    const bool usable2 = IsFinite(c2);
    if (usable1 && usable2) {
        const Engine::Vector2 current = connection.LocalPosition();
        // Staying with the nearer intersection keeps the linkage from flipping over between
        // frames. On a tie the second one is taken.
        const bool firstNearer = Engine::Vector2::Distance(c1, current) < Engine::Vector2::Distance(c2, current);
        connection.SetLocalPosition(firstNearer ? c1 : c2);
    } else if (usable1) {
        connection.SetLocalPosition(c1);
    } else if (usable2) {
        connection.SetLocalPosition(c2);
    } else if (!_isErrorReported || ReportErrorsEveryFrame) {
        LogLine(Engine::LogType::Warning, "KinematicTrain - Move - no kinematic solution for " + connection.Name());
        _isErrorReported = true;
    }
}

void KinematicTrain::InitSounds(Model::Trainyard::TrainEngineTypeEnum engineType) {
    for (const auto& sound : _sounds) {
        if (sound) sound->Init(engineType);
    }
}

void KinematicTrain::UpdateSounds(bool isDispatch, bool isMoving, bool isBraking, float speedRatio) {
    for (const auto& sound : _sounds) {
        if (sound) sound->UpdateSound(isDispatch, isMoving, isBraking, speedRatio);
    }
}

void KinematicTrain::UpdateSmoke(float speedRatio, bool isAccelerating, bool isSpedUp, bool overRide) {
    // While _overrideSmoke is set, only calls that pass overRide get through, so ordinary updates
    // cannot disturb the overriding caller's smoke. SetSmokesEnabled keeps the same rule.
    if (_overrideSmoke && !overRide) return;
    for (const auto& smoke : _smokes) {
        if (smoke) smoke->UpdateSmoke(speedRatio, isAccelerating, isSpedUp, _addedSmokeVelocity);
    }
}

void KinematicTrain::SetSmokesEnabled(bool smokesEnabled, bool overRide) {
    if (_overrideSmoke && !overRide) return;
    for (const auto& smoke : _smokes) {
        if (smoke) smoke->SetEffectEnabled(smokesEnabled);
    }
}

// Returns the parts to the local poses saved by Setup. The sorted order and the rods' rest angles
// stay valid, as neither is changed by moving.
void KinematicTrain::ResetComponentPositionsRotations() {
    Restore(_connections, _baseConnectionsPositions, _baseConnectionsRotations);
    Restore(_valves, _baseValvesPositions, _baseValvesRotations);
    Restore(_followers, _baseFollowersPositions, _baseFollowersRotations);
    Restore(_wheels, _baseWheelPositions, _baseWheelRotations);
    Restore(_bodies, _baseBodiesPositions, _baseBodiesRotations);
}

// The saved base poses are plain values matched by index and need no mapping.
void KinematicTrain::RemapReferences(const Engine::ReferenceMap& map) {
    map(_wheels);
    map(_connections);
    map(_sortedConnections);
    map(_valves);
    map(_followers);
    map(_bodies);
    map(_smokes);
    map(_sounds);
    map(_bodyParents);
}

} // namespace Game::Presentation::Train::Kinematics
