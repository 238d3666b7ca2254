/*
 * Works out where a vehicle's bogies and body belong on the path, and in a separate step moves the
 * transforms there. CalculatePositionsRotations comes first: it fills _bogiePoses and the
 * calculated body pose, and notes in _calculationMoved whether anything changed bit for bit.
 * ApplyCalculatedPositionsRotations then places the vehicle, and after it the bogies and the body,
 * with PlacementSpace turning world poses into local ones. It also records what it left behind, so
 * that a vehicle at rest can be skipped; that shortcut rests on exact comparisons of poses and
 * world revisions.
 */
#include "Scripts/Game/Presentation/Train/Articulation/RailroadArticulation.h"

#include <cmath>

#include "Engine/Logger.h"
#include "Engine/Math/SameBits.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Time.h"
#include "Scripts/Game/Model/Train/NavigationPath.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::Train::Articulation {

namespace {

void LogLine(Engine::LogType type, const std::string& message) { Engine::Debug::DefaultLogger().Log(type, message); }

// Whether an eased rotation has reached its pose: within a few float steps of it (as either sign),
// where a further turn only rounds.
bool HasTurnedInto(const Engine::Quaternion& eased, const Engine::Quaternion& target) {
    constexpr float Near = 1e-6f;
    // Every component near, as it is or as its opposite; NaN is never near. Without branches: it
    // is asked of every bogie every frame.
    const bool same = (std::fabs(eased.x - target.x) <= Near) & (std::fabs(eased.y - target.y) <= Near) &
                      (std::fabs(eased.z - target.z) <= Near) & (std::fabs(eased.w - target.w) <= Near);
    // A quaternion and its negation are the same rotation: (0, 0, 0, 1) and (0, 0, 0, -1) both
    // mean no turn.
    const bool opposite = (std::fabs(eased.x + target.x) <= Near) & (std::fabs(eased.y + target.y) <= Near) &
                          (std::fabs(eased.z + target.z) <= Near) & (std::fabs(eased.w + target.w) <= Near);
    return same | opposite;
}

// A part's local pose; none for a missing part.
std::pair<Engine::Vector3, Engine::Quaternion> LocalPose(const Engine::Transform* part) {
    // An all-zero quaternion is no rotation, so a part that disappears or turns up between two
    // applications compares as changed in PartsAsApplied.
    if (part == nullptr) return {Engine::Vector3::zero, Engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f)};
    return {part->LocalPosition(), part->LocalRotation()};
}

} // namespace

RailroadArticulation::PlacementSpace::PlacementSpace(const Engine::Transform* owner) : Owner(owner) {
    if (owner == nullptr) return;
    // The owner's own scale is not tested, as LocalPoint can divide by it axis by axis. An uneven
    // scale further up could shear the space; the early return then leaves Usable false, and Place
    // uses the world setters.
    for (const Engine::Transform* up = owner->Parent(); up != nullptr; up = up->Parent()) {
        if (!IsUniform(up->LocalScale())) return;
    }
    Usable = true;
    Set(owner->Position(), owner->Rotation(), owner->LossyScale());
}

void RailroadArticulation::PlacementSpace::Set(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                               const Engine::Vector3& scale) {
    Position = position;
    Rotation = rotation;
    InverseRotation = Engine::Quaternion::Inverse(rotation);
    Scale = scale;
}

void RailroadArticulation::PlacementSpace::Place(Engine::Transform& child, const Engine::Vector3& position,
                                                 const Engine::Quaternion& rotation) const {
    if (Holds(child)) {
        child.SetLocalPosition(LocalPoint(position));
        // The parent's rotation times the local one gives the world one, so the inverse has to
        // stand on the left.
        child.SetLocalRotation(InverseRotation * rotation);
    } else {
        child.SetPosition(position);
        child.SetRotation(rotation);
    }
}

// Undoes the owner's transform in reverse order: translation, rotation, then scale. With the owner
// at (10, 0, 0), unturned and scaled by 2, the world point (16, 0, 0) becomes (3, 0, 0). An axis
// scaled to 0 gives 0 instead of a division by zero.
Engine::Vector3 RailroadArticulation::PlacementSpace::LocalPoint(const Engine::Vector3& world) const noexcept {
    const Engine::Vector3 v = InverseRotation * (world - Position);
    return Engine::Vector3(SafeDivide(v.x, Scale.x), SafeDivide(v.y, Scale.y), SafeDivide(v.z, Scale.z));
}

const RailroadArticulation::PlacementSpace& RailroadArticulation::ParentSpace(const Engine::Transform* parent) {
    // The parent's world pose stands while its revision does; a root parent is read as it is.
    const std::uint64_t revision = parent != nullptr ? parent->WorldRevision() : 0;
    // The owner is compared as well as the revision, since another parent could have the same
    // number. A null parent gives an unusable space, so a vehicle at the root is placed by the
    // world setters. The returned reference is to the cache, which the next call may overwrite.
    if (parent == nullptr || _parentSpace.Owner != parent || _parentSpaceRevision != revision) {
        _parentSpace = PlacementSpace(parent);
        _parentSpaceRevision = revision;
    }
    return _parentSpace;
}

RailroadArticulation::PlacementSpace RailroadArticulation::OwnSpace(const Engine::Transform& own,
                                                                    const PlacementSpace& parentSpace) const {
    // Just placed for the calculated body pose: that is its world pose, within rounding, and
    // every ancestor scales uniformly when the parent's ancestors and the parent do.
    if (!parentSpace.Holds(own) || !PlacementSpace::IsUniform(own.Parent()->LocalScale())) return PlacementSpace(&own);
    PlacementSpace space;
    space.Owner = &own;
    space.Usable = true;
    // Scales multiply per axis here because the parent's is uniform: a parent at 2 and an own
    // scale of (1, 1, 3) give (2, 2, 6).
    space.Set(_calculatedBodyPosition, _calculatedBodyRotation, Engine::Vector3::Scale(parentSpace.Scale, own.LocalScale()));
    return space;
}

void RailroadArticulation::Awake() {
    CreateCalculatedLists();
    // The base poses have to be read before any placement moves the parts, since
    // ResetPositionsRotations returns to them.
    SaveBasePositionsRotations();
    CheckBodyTransform();
}

void RailroadArticulation::CreateCalculatedLists() {
    // Until the first placement each bogie reads as at the origin, turned from forward to up.
    const Engine::Quaternion placeholder = Engine::Quaternion::FromToRotation(Engine::Vector3::forward, Engine::Vector3::up);
    BogiePose first;
    first.Rotation = placeholder;
    // Replaces whole entries, so path cursors and remembered look rotations start afresh along
    // with the poses.
    _bogiePoses.assign(Bogies.size(), first);
}

void RailroadArticulation::SaveBasePositionsRotations() {
    Engine::Transform* body = BodyTransform.Get();
    if (body == nullptr) {
        LogMissingBody();
        return;
    }
    _baseBodyPosition = body->LocalPosition();
    _baseBodyRotation = body->LocalRotation();
    _baseBogiePositions.clear();
    _baseBogieRotations.clear();
    for (const auto& bogie : Bogies) {
        _baseBogiePositions.push_back(bogie ? bogie->LocalPosition() : Engine::Vector3::zero);
        _baseBogieRotations.push_back(bogie ? bogie->LocalRotation() : Engine::Quaternion::identity);
    }
}

void RailroadArticulation::CheckBodyTransform() {
    if (BodyTransform) return;
    LogMissingBody();
    // Keeps ApplyCalculatedPositionsRotations from logging the same error again on each call.
    _isMissingBodyTransformReported = true;
}

void RailroadArticulation::LogMissingBody() const {
    LogLine(Engine::LogType::Error, "RailroadArticulation on " + Name() + " is missing BodyTransform!");
}

void RailroadArticulation::PlaceBogie(std::size_t index, const Model::Train::NavigationPath& path, float pathOffset,
                                      bool reversed) {
    const float offset = BogieOffset(index);
    // With the vehicle at 100 and a bogie offset of 3, the bogie lies at 103, or at 97 when
    // reversed. The direction is negated below for the same reason: a reversed vehicle faces
    // toward smaller path distances.
    const float distance = reversed ? pathOffset - offset : pathOffset + offset;
    Engine::Vector3 direction;
    Engine::Vector3 normal;
    BogiePose& pose = _bogiePoses[index];
    pose.Offset = offset;
    const Engine::Vector3 position = path.PoseAt(distance, direction, normal, pose.Cursor);
    if (reversed) direction = -direction;
    const Engine::Quaternion rotation = pose.Look.Of(direction, normal);
    _calculationMoved =
        _calculationMoved || !Engine::SameBits(position, pose.Position) || !Engine::SameBits(rotation, pose.Rotation);
    pose.Position = position;
    pose.Rotation = rotation;
}

void RailroadArticulation::CalculatePositionsRotations(const Model::Train::NavigationPath& path, float pathOffset,
                                                       bool vehicleReversed,
                                                       const Engine::Quaternion& railroadRotation) {
    // Whether any pose differs from the last calculation's: only poses calculated again the same
    // can leave the vehicle settled.
    _calculationMoved = _bogiePoses.size() != Bogies.size();
    // PlaceBogie indexes _bogiePoses by bogie number, so the list must match Bogies before any
    // pose is calculated.
    if (_calculationMoved) CreateCalculatedLists();
    // Copied now because CalculatePoses overwrites both; they are compared with the new pose
    // afterwards.
    const Engine::Vector3 lastBodyPosition = _calculatedBodyPosition;
    const Engine::Quaternion lastBodyRotation = _calculatedBodyRotation;
    _calculatedBodyOffset = BodyOffset;
    CalculatePoses(path, pathOffset, vehicleReversed, railroadRotation);
    _calculationMoved = _calculationMoved || !Engine::SameBits(lastBodyPosition, _calculatedBodyPosition) ||
                        !Engine::SameBits(lastBodyRotation, _calculatedBodyRotation);
}

void RailroadArticulation::CalculatePoses(const Model::Train::NavigationPath& path, float pathOffset,
                                          bool vehicleReversed, const Engine::Quaternion& railroadRotation) {
    if (DebugLog) {
        LogLine(Engine::LogType::Log, System::String::Format("{0} CalculatePositionsRotations pathOffset:{1}, reverse:{2}",
                                                             Name(), pathOffset, vehicleReversed));
    }
    if (Bogies.empty()) {
        Engine::Vector3 direction;
        Engine::Vector3 normal;
        _calculatedBodyPosition = path.PoseAt(pathOffset, direction, normal, _originCursor);
        _calculatedBogieDirection = Engine::Vector3::zero;
        _calculatedBodyRotation = railroadRotation;
        return;
    }
    const std::size_t count = Bogies.size();
    if (vehicleReversed) {
        // The index is unsigned, so it is tested before it is lowered; a plain i >= 0 would never
        // end the loop.
        for (std::size_t i = count; i-- > 0;) PlaceBogie(i, path, pathOffset, true);
    } else {
        for (std::size_t i = 0; i < count; ++i) PlaceBogie(i, path, pathOffset, false);
    }
    const Engine::Vector3 front = _bogiePoses.front().Position;
    const Engine::Vector3 back = _bogiePoses.back().Position;
    const Engine::Vector3 middle = (front + back) / 2.0f;
    const float toFront = (front - middle).Magnitude();
    // The first test avoids a division by zero, the second stops the body at the front bogie. On a
    // straight with bogies at 10 and 4, the middle is 7 and toFront 3: a BodyOffset of 1 gives 8,
    // and 3 or more gives 10.
    if (toFront == 0.0f || (BodyOffset >= 0.0f && toFront <= BodyOffset)) {
        _calculatedBodyPosition = front;
    } else {
        _calculatedBodyPosition = middle + (front - middle) / toFront * BodyOffset;
    }
    _calculatedBogieDirection = (front - back).Normalized();
    // A single bogie is both front and back, so there is no direction to look along and the
    // convoy's rotation is used instead.
    if (_calculatedBogieDirection.SqrMagnitude() < 1e-10f) {
        _calculatedBodyRotation = railroadRotation;
        return;
    }
    _calculatedBodyRotation = _bodyLook.Of(_calculatedBogieDirection,
                                           BodyUp(_bogiePoses.front().Rotation, _bogiePoses.back().Rotation));
}

const Engine::Vector3& RailroadArticulation::BodyUp(const Engine::Quaternion& front, const Engine::Quaternion& back) {
    // The flag covers the first call, when the stored rotations are still initial values and a
    // match with them would mean nothing.
    if (!_bodyUpKnown || !Engine::SameBits(front, _bodyUpFront) || !Engine::SameBits(back, _bodyUpBack)) {
        _bodyUp = Engine::Quaternion::Slerp(front, back, 0.5f) * Engine::Vector3::up;
        if (_bodyUp.SqrMagnitude() < 1e-10f) _bodyUp = Engine::Vector3::up;
        _bodyUpFront = front;
        _bodyUpBack = back;
        _bodyUpKnown = true;
    }
    return _bodyUp;
}

void RailroadArticulation::ApplyCalculatedPositionsRotations() {
    if (DebugLog) LogLine(Engine::LogType::Log, Name() + " ApplyCalculatedPositionsRotations");
    const bool samePoses = !_calculationMoved;
    // Uses up the result of the calculation: applying twice without calculating in between does
    // not count as the same poses, so the second call places everything again.
    _calculationMoved = true;
    // The poses of the last application again, on parts it left settled and nothing has moved
    // since: it would place each part where it stands.
    Engine::Transform* own = Transform();
    // Takes several rounds to reach once a vehicle stops. The first application of unchanged poses
    // only keeps the parts, the second can find them untouched and set _settled, and the third
    // returns here. A bogie still turning delays this.
    if (samePoses && _settled && PartsAsApplied() && own->WorldRevision() == _appliedRevision) return;
    // Whether this application finds the bogies and the body as the last one left them.
    const bool partsAsApplied = samePoses && PartsAsApplied();
    // The convoy's vehicles stand under one object that stays still while they move.
    const PlacementSpace& parentSpace = ParentSpace(own->Parent());
    // The vehicle goes first: moving it carries its children along, and OwnSpace relies on it
    // already standing at the calculated pose.
    parentSpace.Place(*own, _calculatedBodyPosition, _calculatedBodyRotation);
    const PlacementSpace space = OwnSpace(*own, parentSpace);
    // At a frame time of 0.02 s this is 0.1 of the remaining turn. From 0.2 s on it is clamped to
    // 1, so a slow frame completes the turn and does not overshoot.
    const float turn = Engine::Mathf::Clamp01(BogieRotationSpeed * Engine::Time::DeltaTime());
    bool turned = true;
    // Bounded by both lists, as Bogies may have changed in size since the calculation.
    for (std::size_t i = 0; i < Bogies.size() && i < _bogiePoses.size(); ++i) {
        Engine::Transform* bogie = Bogies[i].Get();
        if (bogie == nullptr) continue;
        const Engine::Quaternion& target = _bogiePoses[i].Rotation;
        const Engine::Vector3& position = _bogiePoses[i].Position;
        const bool local = space.Holds(*bogie);
        if (local) {
            bogie->SetLocalPosition(space.LocalPoint(position));
        } else {
            bogie->SetPosition(position);
        }
        // Its world rotation (the vehicle's times its local one in the vehicle's space). A bogie
        // already turned into its pose is left as it stands: easing further only rounds.
        Engine::Quaternion eased = local ? space.Rotation * bogie->LocalRotation() : bogie->Rotation();
        bool into = HasTurnedInto(eased, target);
        if (!into) {
            eased = Engine::Quaternion::Slerp(eased, target, turn);
            if (local) {
                bogie->SetLocalRotation(space.InverseRotation * eased);
            } else {
                bogie->SetRotation(eased);
            }
            into = HasTurnedInto(eased, target);
        }
        turned = turned && into;
    }
    if (Engine::Transform* body = BodyTransform.Get()) {
        space.Place(*body, _calculatedBodyPosition, _calculatedBodyRotation);
    } else if (!_isMissingBodyTransformReported) {
        LogMissingBody();
        _isMissingBodyTransformReported = true;
    }
    // Only a placement through the parent's space counts. After the world setters this stays
    // false, and StandsWherePlaced makes no claim.
    _placedAtBody = parentSpace.Holds(*own);
    _placedPosition = _calculatedBodyPosition;
    const Engine::Vector3 position = own->LocalPosition();
    const Engine::Quaternion rotation = own->LocalRotation();
    // Settled: this application moved no part, and put the vehicle where the last one did.
    _settled = partsAsApplied && PartsAsApplied() && turned && Engine::SameBits(position, _appliedPosition) &&
               Engine::SameBits(rotation, _appliedRotation);
    _appliedPosition = position;
    _appliedRotation = rotation;
    // Poses calculated anew move the parts again at the next application: what they were left at
    // is of no use then.
    if (samePoses) {
        KeepParts();
    } else {
        _appliedParts.clear();
    }
    // Read after the placement, which may itself have changed the revision; any later difference
    // then means that something else moved the vehicle.
    _appliedRevision = own->WorldRevision();
}

void RailroadArticulation::KeepParts() {
    _appliedParts.resize(Bogies.size() + 1);
    for (std::size_t i = 0; i < Bogies.size(); ++i) _appliedParts[i] = LocalPose(Bogies[i].Get());
    _appliedParts.back() = LocalPose(BodyTransform.Get());
}

bool RailroadArticulation::PartsAsApplied() const {
    // By their local poses: the convoy's move may put the vehicle itself elsewhere before this
    // places it, which moves its parts in the world, not in it.
    if (_appliedParts.size() != Bogies.size() + 1) return false;
    const auto same = [](const std::pair<Engine::Vector3, Engine::Quaternion>& a,
                         const std::pair<Engine::Vector3, Engine::Quaternion>& b) {
        return Engine::SameBits(a.first, b.first) && Engine::SameBits(a.second, b.second);
    };
    for (std::size_t i = 0; i < Bogies.size(); ++i) {
        if (!same(LocalPose(Bogies[i].Get()), _appliedParts[i])) return false;
    }
    return same(LocalPose(BodyTransform.Get()), _appliedParts.back());
}

// On false, position is left untouched, so the caller has to check the result before using it.
bool RailroadArticulation::StandsWherePlaced(Engine::Vector3& position) const {
    if (!_placedAtBody || Transform()->WorldRevision() != _appliedRevision) return false;
    position = _placedPosition;
    return true;
}

bool RailroadArticulation::IsSettled() const {
    if (!_settled || !PartsAsApplied() || Transform()->WorldRevision() != _appliedRevision) return false;
    // Catches offsets edited while the vehicle stands still: raising BodyOffset from 1 to 1.5
    // gives false although no transform has moved. Exact comparison suits this, as the stored
    // values are plain copies.
    if (BodyOffset != _calculatedBodyOffset || _bogiePoses.size() != Bogies.size()) return false;
    for (std::size_t i = 0; i < _bogiePoses.size(); ++i) {
        if (BogieOffset(i) != _bogiePoses[i].Offset) return false;
    }
    return true;
}

// The settled flag needs no clearing here: if a part really moves, PartsAsApplied finds it away
// from its recorded pose and the next application places it again.
void RailroadArticulation::ResetPositionsRotations() {
    Engine::Transform* body = BodyTransform.Get();
    if (body == nullptr) return;
    body->SetLocalPosition(_baseBodyPosition);
    body->SetLocalRotation(_baseBodyRotation);
    if (Bogies.size() != _baseBogiePositions.size()) return;
    for (std::size_t i = 0; i < Bogies.size(); ++i) {
        Engine::Transform* bogie = Bogies[i].Get();
        if (bogie == nullptr) continue;
        bogie->SetLocalPosition(_baseBogiePositions[i]);
        bogie->SetLocalRotation(_baseBogieRotations[i]);
    }
}

const RailroadArticulation::BogiePose& RailroadArticulation::CalculatedBogie(std::size_t index) const {
    if (index >= _bogiePoses.size()) {
        throw System::ArgumentOutOfRangeException("Bogie index out of range: " + std::to_string(index));
    }
    return _bogiePoses[index];
}

float RailroadArticulation::CalculateBogieOffset(int index) const {
    // An empty slot inside the list is treated like a bad index.
    if (index < 0 || index >= static_cast<int>(Bogies.size()) || !Bogies[static_cast<std::size_t>(index)]) {
        LogLine(Engine::LogType::Error, System::String::Format("Bogie index:{0} out of range: Offset set to 0!", index));
        return 0.0f;
    }
    // Measured from where the transforms stand now, not from the calculated poses. For an
    // unturned, unscaled vehicle at z 10, a bogie at z 13 gives 3. The result is only returned;
    // BogieOffsets is not changed.
    return Transform()->InverseTransformPoint(Bogies[static_cast<std::size_t>(index)]->Position()).z;
}

} // namespace Game::Presentation::Train::Articulation
