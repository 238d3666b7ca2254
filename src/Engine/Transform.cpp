/*
 * Keeps the local pose of a node in the scene tree and derives world values by walking up the
 * parents. World position, rotation and scale are computed on demand and kept, with bits in _kept
 * telling which are valid; roots return their local values directly. World setters convert into
 * the parent's space and go through the local setters. Keep and Forget share one rule: a node with
 * anything kept has KeptBelow set on all its ancestors.
 */
#include "Engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/EngineCore.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "System/Exception.h"

namespace Engine {

namespace {
// Division by a zero scale component gives 0 rather than an infinity.
float SafeDivide(float value, float by) { return by == 0.0F ? 0.0F : value / by; }
Vector3 SafeDivide(const Vector3& v, const Vector3& by) {
    // The common unit scale: dividing by 1 gives the same bits, without three divisions.
    if (by.x == 1.0F && by.y == 1.0F && by.z == 1.0F) return v;
    return Vector3(SafeDivide(v.x, by.x), SafeDivide(v.y, by.y), SafeDivide(v.z, by.z));
}
} // namespace

Transform::Transform() : _localRotation(Quaternion::identity), _localScale(Vector3::one) {}

// Only the local pose is copied. The copy starts without the original's parent, children or kept
// world values.
Transform::Transform(const Transform& other)
    : Component(other), _localPosition(other._localPosition), _localRotation(other._localRotation),
      _localScale(other._localScale) {}

Transform::~Transform() = default;

std::unique_ptr<Component> Transform::Clone() const { return std::unique_ptr<Component>(new Transform(*this)); }

std::string Transform::ToString() const { return Name() + " (Transform)"; }

// Siblings are the parent's children or, for a root, the root list of its scene. The result can be
// null, which callers must check.
std::vector<Transform*>* Transform::SiblingList() const {
    if (_parent != nullptr) return &_parent->_children;
    return EngineCore::RootList(SceneObject()->_sceneHandle);
}

Transform* Transform::Root() const noexcept {
    const Transform* t = this;
    while (t->_parent != nullptr) t = t->_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw System::ArgumentOutOfRangeException("Transform child out of bounds");
    }
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = SiblingList();
    if (list == nullptr) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* list = SiblingList();
    if (list == nullptr || list->empty()) return;
    auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end()) return;
    list->erase(it);
    // Clamped after the erase, so the index counts positions among the other siblings. In [A, B,
    // C, D], moving A to 2 gives [B, C, A, D]; index 9 is cut to 3, the last place.
    const int clamped = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + clamped, this);
    if (Transform* parent = Parent()) LayoutNotes::ChildrenChanged(*parent);
}

// Relies on SetSiblingIndex clamping the index to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::DetachChildren() {
    // SetParent relinks each child and so changes _children, hence the walk over a copy.
    const std::vector<Transform*> children = _children;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

bool Transform::IsChildOf(const Transform* parent) const noexcept {
    if (parent == nullptr) return false;
    // Starts at this transform, so a transform counts as a child of itself. SetParent needs that
    // to refuse parenting to itself as well as to a descendant.
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == parent) return true;
    }
    return false;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current != nullptr && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        // Takes the first direct child of that name and does not go back: for "a/b" with two
        // children named a, only the first is searched for b.
        for (const Transform* child : current->_children) {
            if (child->Name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    Transform* p = parent.Get();
    if (p == _parent) return;
    EngineCore::RequireMainThread();
    Engine::SceneObject* owner = SceneObject();
    // The refusals come before anything is changed, so a rejected call leaves the tree as it was.
    // Accepting a descendant would close a loop, and walks up to the root would not end.
    if (p != nullptr && p->IsChildOf(this)) {
        Debug::DefaultLogger().Log(LogType::Error,
                                   "Cannot make \"" + Name() + "\" a child of itself or of its own child.");
        return;
    }
    // A subtree may only go under a parent that is inert exactly when it is itself. Moving to the
    // root skips this test.
    const bool inert = EngineCore::IsInert(owner);
    if (p != nullptr && EngineCore::IsInert(p->SceneObject()) != inert) {
        Debug::DefaultLogger().Log(LogType::Error,
                                   "Cannot parent \"" + Name() + "\" between a prototype and a live tree.");
        return;
    }
    // World values and the scene must be read before Unlink, while the old parent chain still
    // defines them.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    const int scene = EngineCore::SceneHandleOf(owner);

    EngineCore::Unlink(this);
    EngineCore::Link(this, p, p ? 0 : scene);
    // The flag sits on the root of an inert tree, so it is cleared when the owner goes under a
    // parent and set when it becomes a root.
    EngineCore::SetPrototypeFlag(owner, p == nullptr && inert);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 2 under a parent of lossy scale 4 gives local scale 0.5. A parent component
        // of 0 gives 0, so the world scale cannot be preserved there.
        SetLocalScale(p ? SafeDivide(worldScale, p->LossyScale()) : worldScale);
    }
    EngineCore::Reconcile(owner);
}

Vector3 Transform::LocalEulerAngles() const { return _localRotation.EulerAngles(); }

void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

// Drops the kept world values of this transform and its descendants. The walk enters only branches
// that hold something, so repeated changes with no reads in between cost little.
void Transform::Forget() noexcept {
    // Must be read before _kept is cleared, since the flag is in the same bits.
    const bool below = (_kept & KeptBelow) != 0;
    _kept = 0;
    if (!below) return;
    for (Transform* child : _children) {
        if (child->_kept != 0) child->Forget();
    }
}

// Records a kept value and marks the ancestors so that Forget can find it from above. The climb
// stops at the first ancestor already marked, because everything above it is marked too. Setting a
// bit without this call would leave a stale value behind after a parent moves.
void Transform::Keep(std::uint8_t bit) const noexcept {
    for (const Transform* t = _parent; t != nullptr && (t->_kept & KeptBelow) == 0; t = t->_parent) {
        t->_kept = static_cast<std::uint8_t>(t->_kept | KeptBelow);
    }
    _kept = static_cast<std::uint8_t>(_kept | bit);
}

std::uint64_t Transform::NewRevision() const noexcept {
    // Main thread only; 64 bits do not wrap.
    static std::uint64_t last = 0;
    // Forget clears KeptRevision along with the other bits, which shows that the number no longer
    // stands for the current pose.
    _revision = ++last;
    Keep(KeptRevision);
    return _revision;
}

Vector3 Transform::Position() const {
    if (_parent == nullptr) return _localPosition;
    if ((_kept & KeptPosition) == 0) {
        // A child at its parent's origin stands where its parent does (a zero carried up through a
        // finite scale and rotation stays zero, but for its sign): the parent's value, kept for its
        // other children, instead of a walk to the root for each.
        const Transform& p = *_parent;
        // The finite tests matter because zero times infinity is NaN, so the shortcut would differ
        // from the full calculation.
        const bool atOrigin = _localPosition.Equals(Vector3::zero) && std::isfinite(p._localScale.x) &&
                              std::isfinite(p._localScale.y) && std::isfinite(p._localScale.z) &&
                              std::isfinite(p._localRotation.x) && std::isfinite(p._localRotation.y) &&
                              std::isfinite(p._localRotation.z) && std::isfinite(p._localRotation.w);
        _worldPosition = atOrigin ? p.Position() : p.TransformPoint(_localPosition);
        Keep(KeptPosition);
    }
    return _worldPosition;
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::Rotation() const {
    if (_parent == nullptr) return _localRotation;
    if ((_kept & KeptRotation) == 0) {
        // The parent's rotation goes on the left, so the local one is applied first. The recursion
        // also fills the kept rotation of each non-root ancestor for later reads.
        _worldRotation = _parent->Rotation() * _localRotation;
        Keep(KeptRotation);
    }
    return _worldRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    // World is parent * local, so local is the parent's inverse * world.
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * value : value);
}

Vector3 Transform::EulerAngles() const { return Rotation().EulerAngles(); }

void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

Vector3 Transform::LossyScale() const {
    if (_parent == nullptr) return _localScale;
    if ((_kept & KeptScale) == 0) {
        // Multiplied component by component, without regard to rotations between the levels: 2 in
        // the parent and 3 here give 6.
        _lossyScale = Vector3::Scale(_parent->LossyScale(), _localScale);
        Keep(KeptScale);
    }
    return _lossyScale;
}

Vector3 Transform::Forward() const { return Rotation() * Vector3::forward; }
Vector3 Transform::Right() const { return Rotation() * Vector3::right; }
Vector3 Transform::Up() const { return Rotation() * Vector3::up; }

Matrix4x4 Transform::LocalToWorldMatrix() const {
    // Built anew up to the root on each call; unlike position, rotation and scale, matrices are
    // not kept.
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // Scale, then rotation, then offset. With position (1, 0, 0), scale 2 and no rotation, the
    // point (3, 0, 0) becomes (7, 0, 0) in the parent's space.
    const Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, point);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // The parent levels are undone first, then this one in reverse order: offset, rotation, scale.
    // For the same pose, 7 becomes (7 - 1) / 2 = 3. An axis of scale 0 gives 0, as the original
    // coordinate is lost.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    return SafeDivide(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

// Rotation only: scale and position do not affect a direction.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return Rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    // Scale and rotation apply but position does not, since a vector is a difference between two
    // points.
    const Vector3 inParent = _localRotation * Vector3::Scale(_localScale, vector);
    return _parent ? _parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformVector(vector) : vector;
    return SafeDivide(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(Position() + translation);
    } else {
        // The translation turns with the transform but is not scaled, so its length is in world
        // units.
        SetPosition(Position() + TransformDirection(translation));
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion by = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // On the right, the turn is about the transform's own axes; on the left, as in the other
        // branch, it is about the world axes.
        SetLocalRotation(_localRotation * by);
    } else {
        SetRotation(by * Rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angleDegrees, Space relativeTo) {
    const Quaternion by = Quaternion::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * by);
    } else {
        SetRotation(by * Rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees) {
    const Quaternion by = Quaternion::AngleAxis(angleDegrees, axis);
    // Turns the offset from the point: half a turn about the y axis through the origin takes (1,
    // 0, 0) to (-1, 0, 0). The same turn is then applied to the rotation, so the transform keeps
    // its facing relative to the point.
    SetPosition(point + by * (Position() - point));
    SetRotation(by * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 forward = worldPosition - Position();
    // A target at nearly the same position gives no usable direction, so the rotation stays as it
    // is.
    if (forward.SqrMagnitude() < Vector3::kEpsilonNormalSqrt) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.Position(), worldUp); }

} // namespace Engine
