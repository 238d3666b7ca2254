/*
 * Converts a joint's world position to and from the two-dimensional frame the linkage is solved
 * in. LookUp finds the train above the joint and asks it for the body parent, and the getter and
 * setter repeat that search while a reference is missing. The setter checks a target in world
 * space before it moves the transform.
 */
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicConnection.h"

#include <cmath>

#include "Engine/Logger.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"
#include "System/String.h"

namespace Game::Presentation::Train::Kinematics {

namespace {

void LogLine(Engine::LogType type, const std::string& message) { Engine::Debug::DefaultLogger().Log(type, message); }

} // namespace

void KinematicConnection::LookUp() {
    _transform = Transform();
    if (!_kinematicTrain) _kinematicTrain = GetComponentInParent<KinematicTrain>(true);
    KinematicTrain* train = _kinematicTrain.Get();
    if (train == nullptr) {
        // LookUp can run on every read or write, so the flag limits the error to one line per
        // joint.
        if (!_isMissingTrainReported) {
            LogLine(Engine::LogType::Error, "KinematicConnection is missing KinematicTrain in parent! name: " + Name());
            _isMissingTrainReported = true;
        }
        _isBroken = true;
        return;
    }
    // May be null: a train that knows no body parents yet collects them during this call, and a
    // later look-up can then succeed.
    _bodyParent = train->GetMyBodyParent(Transform());
}

Engine::Vector2 KinematicConnection::LocalPosition() {
    if (!_transform || !_bodyParent) LookUp();
    Engine::Transform* parent = _bodyParent.Get();
    if (parent == nullptr) {
        LogLine(Engine::LogType::Warning, "KinematicConnection.get LocalPosition: BodyParent is null! " + Name());
        return Engine::Vector2(0.0f, 0.0f);
    }
    const Engine::Vector3 local = parent->InverseTransformPoint(Transform()->Position());
    // Local z becomes x and local y stays y; SetLocalPosition reverses this swap, so the two must
    // change together.
    return Engine::Vector2(local.z, local.y);
}

void KinematicConnection::SetLocalPosition(const Engine::Vector2& value) {
    if (!_transform || !_bodyParent) LookUp();
    Engine::Transform* parent = _bodyParent.Get();
    if (parent == nullptr) {
        LogLine(Engine::LogType::Warning, "KinematicConnection.set LocalPosition: BodyParent is null! name: " + Name());
        return;
    }
    // The local x of the target is 0, so a write also puts the joint in the middle plane of the
    // body parent.
    const Engine::Vector3 target = parent->TransformPoint(Engine::Vector3(0.0f, value.y, value.x));
    if (std::isnan(target.x) || std::isnan(target.y) || std::isnan(target.z)) {
        LogLine(Engine::LogType::Error,
                System::String::Format("KinematicConnection: Invalid world position! name: {0}, position: {1}", Name(),
                                       target.ToString()));
        return;
    }
    const float distance = Engine::Vector3::Distance(target, Transform()->Position());
    // Measured in world units from the present position; a move of exactly MaxMoveDistance is
    // still accepted.
    if (distance > MaxMoveDistance) {
        LogLine(Engine::LogType::Error,
                System::String::Format(
                    "KinematicConnection: Invalid world position distance from previous position! name:{0}, distance: {1}",
                    Name(), distance));
        return;
    }
    Transform()->SetPosition(target);
}

void KinematicConnection::RemapReferences(const Engine::ReferenceMap& map) {
    map(ConnectionDependency1);
    map(ConnectionDependency2);
    // The cached references are mapped too, because LookUp runs only while one is empty and would
    // not replace a filled one.
    map(_transform);
    map(_bodyParent);
    map(_kinematicTrain);
}

} // namespace Game::Presentation::Train::Kinematics
