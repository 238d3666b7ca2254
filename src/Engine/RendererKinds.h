#pragma once
// The renderer kinds that bounds and scaling tell apart. Each is a renderer as a recorder: it has
// bounds and an enabled switch, and the kinds below add the values the game reads or scales.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Renderer.h"

namespace Engine {

// Draws the mesh of its object: the shared mesh of the mesh filter on the same object, whose
// bounds are the renderer's unless authored.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
    std::string TypeName() const override { return "MeshRenderer"; }

protected:
    Engine::Bounds DrawnBounds() const override;
};

class LineRenderer : public Cloneable<LineRenderer, Renderer> {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;
    std::string TypeName() const override { return "LineRenderer"; }
};

// Draws the particles of the particle system on the same object.
class ParticleSystemRenderer : public Cloneable<ParticleSystemRenderer, Renderer> {
public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer&) = default;
    std::string TypeName() const override { return "ParticleSystemRenderer"; }
};

class TrailRenderer : public Cloneable<TrailRenderer, Renderer> {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer&) = default;

    // Scales the trail's width along its whole length; 1 by default.
    float WidthMultiplier() const noexcept { return _widthMultiplier; }
    void SetWidthMultiplier(float value) noexcept { _widthMultiplier = value; }
    // A point of the trail; only the count and the latest are kept, nothing is drawn.
    void AddPosition(const Vector3& position) noexcept {
        _lastPosition = position;
        ++_positionCount;
    }
    int PositionCount() const noexcept { return _positionCount; }
    Vector3 LastPosition() const noexcept { return _lastPosition; }

    std::string TypeName() const override { return "TrailRenderer"; }

private:
    float _widthMultiplier = 1.0F;
    Vector3 _lastPosition;
    int _positionCount = 0;
};

} // namespace Engine
