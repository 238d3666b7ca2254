#pragma once
// Placement in the hierarchy, which every scene object has: parent, ordered children and the
// local position, rotation and scale. Left-handed, Y up, +z forward; Euler angles in degrees,
// applied Z, then X, then Y. World position, rotation and scale are computed from the parents and
// kept until this transform or an ancestor changes (local values or parent): a kept value is the
// one a new computation would give. Main thread only, as every engine object.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/SameBits.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

enum class Space : int { World = 0, Self = 1 };

// UIRect derives from it: a UI object's transform is its UI rect, so UI and scene placement stay
// one hierarchy.
class Transform : public Component {
public:
    ~Transform() override;

    // Hierarchy. The parent is nullptr for a root.
    Transform* Parent() const noexcept { return _parent; }
    // Keeps the world placement by default. A move that changes whether the object is active in
    // the hierarchy runs OnEnable/OnDisable inside the call. Parenting under itself or a
    // descendant, or between a prototype and a live tree, is logged and ignored. A missing or dead
    // parent makes it a root of its scene.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    Transform* Root() const noexcept;
    int ChildCount() const noexcept { return static_cast<int>(_children.size()); }
    // ArgumentOutOfRangeException ("Transform child out of bounds") outside 0..ChildCount-1.
    Transform* GetChild(int index) const;
    // Among the parent's children, or among the scene's roots for a root.
    int GetSiblingIndex() const;
    // Clamped to the valid range: a negative index means the first place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Every child becomes a root of this object's scene, keeping its world placement.
    void DetachChildren();
    // True for this transform itself and for its descendants.
    bool IsChildOf(const Transform* parent) const noexcept;
    // A direct child by name, or a path "Child/Grandchild"; nullptr when there is none.
    Transform* Find(const std::string& path) const;

    Vector3 LocalPosition() const noexcept { return _localPosition; }
    void SetLocalPosition(const Vector3& value) noexcept {
        if (!SameBits(value, _localPosition)) Changed();
        _localPosition = value;
    }
    Quaternion LocalRotation() const noexcept { return _localRotation; }
    void SetLocalRotation(const Quaternion& value) noexcept {
        if (!SameBits(value, _localRotation)) Changed();
        _localRotation = value;
    }
    Vector3 LocalScale() const noexcept { return _localScale; }
    void SetLocalScale(const Vector3& value) noexcept {
        if (!SameBits(value, _localScale)) Changed();
        _localScale = value;
    }
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const;
    void SetPosition(const Vector3& value);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    // The world scale as far as a scale can express it (exact without rotated, non-uniform parents).
    Vector3 LossyScale() const;

    // The same number exactly while every world value of this transform stays the one read before
    // (no local value of it or of an ancestor changed, no re-parenting): a reader may keep what it
    // computed from them while it sees the same revision. Revisions come from one counter and are
    // never 0: no two states of any transforms share one, a new transform at a freed address too.
    std::uint64_t WorldRevision() const noexcept {
        return (_kept & KeptRevision) != 0 ? _revision : NewRevision();
    }

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only, no scale.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angleDegrees, Space relativeTo = Space::Self);
    // Rotates about an axis through a world point, moving the position with it.
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);
    // Points forward at the target, keeping up as close to worldUp as it can.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0.0F, 1.0F, 0.0F));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0.0F, 1.0F, 0.0F));

    // "{name} (Transform)".
    std::string ToString() const override;
    std::string TypeName() const override { return "Transform"; }

    std::unique_ptr<Component> Clone() const override;

protected:
    Transform();
    Transform(const Transform& other);

    // Called by the engine around every change of parent (or of the root's scene): before the
    // transform leaves its place and after it has its new one. A kind of transform that keeps
    // placement relative to its parent's geometry re-derives it here.
    virtual void OnUnlinking() {}
    virtual void OnLinked() {}

private:
    friend class EngineCore;
    friend class SceneObject;

    // The list this transform sits in: the parent's children or its scene's roots (nullptr for a
    // prototype root).
    std::vector<Transform*>* SiblingList() const;

    // The kept world values: one bit each, and Below on every ancestor of a transform that keeps
    // one. A transform without Below has no descendant with bits, so a change walks only into the
    // children that keep something (Below may stay on after they forgot theirs).
    enum KeptBits : std::uint8_t { KeptPosition = 1, KeptRotation = 2, KeptScale = 4, KeptBelow = 8, KeptRevision = 16 };
    // A local value set again bit for bit unchanged is no change (a canvas places its rect every
    // frame).
    void Changed() noexcept {
        if (_kept != 0) Forget();
    }
    // Clears the kept values of this transform and its descendants.
    void Forget() noexcept;
    void Keep(std::uint8_t bit) const noexcept;
    std::uint64_t NewRevision() const noexcept;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale;
    mutable std::uint8_t _kept = 0;
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Vector3 _lossyScale;
    mutable std::uint64_t _revision = 0;
};

} // namespace Engine
