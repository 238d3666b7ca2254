#pragma once
// Splines as far as moving an object along one goes: a container of knots and an animator that
// carries its own object along a container over a fixed time.
//
// A container's path runs straight from knot to knot (in the container's local space, so it moves
// with the container); t runs 0..1 over the whole length. An animator steps in Update on scaled
// delta time; it plays once from the start and stops at the end, which it reaches exactly.
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"

namespace Engine {

class SplineContainer : public Cloneable<SplineContainer> {
public:
    SplineContainer() = default;
    SplineContainer(const SplineContainer&) = default;

    // Local positions, in order.
    std::vector<Vector3> Knots;
    // A closed path runs on from the last knot back to the first, and t wraps round it instead of
    // being clamped.
    bool Closed = false;

    // The world point at t (clamped to 0..1, or wrapped on a closed path) by length; the container's own position without knots.
    Vector3 EvaluatePosition(float t) const;
    float Length() const;
    // At t (clamped to 0..1) by length: the point, the unit direction of travel (zero without a
    // segment of some length) and the up axis, in the container's own space.
    void EvaluateLocal(float t, Vector3& position, Vector3& tangent, Vector3& up) const;
    // The same in world space.
    void Evaluate(float t, Vector3& position, Vector3& tangent, Vector3& up) const;

    std::string TypeName() const override { return "SplineContainer"; }
};

class SplineAnimate : public Cloneable<SplineAnimate> {
public:
    SplineAnimate() = default;
    SplineAnimate(const SplineAnimate&) = default;

    Ref<SplineContainer> Container;
    // Seconds from start to end; 0 or less puts the object at the end at its first step.
    float Duration = 1.0F;

    // Back to the start (placing the object there); plays on when autoplay.
    void Restart(bool autoplay);
    void Play() noexcept { _playing = true; }
    void Pause() noexcept { _playing = false; }
    bool IsPlaying() const noexcept { return _playing; }
    float ElapsedTime() const noexcept { return _elapsed; }

    std::string TypeName() const override { return "SplineAnimate"; }
    void RemapReferences(const ReferenceMap& map) override { map(Container); }

protected:
    void Update() override;

private:
    void Place();

    float _elapsed = 0.0F;
    bool _playing = false;
};

} // namespace Engine
