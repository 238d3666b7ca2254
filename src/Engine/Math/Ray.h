#pragma once
// A half-line: origin and a unit direction (normalised when set).

#include <string>

#include "Engine/Math/Vector3.h"

namespace Engine {

class Ray {
public:
    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : _origin(origin), _direction(direction.Normalized()) {}

    const Vector3& Origin() const { return _origin; }
    void SetOrigin(const Vector3& value) { _origin = value; }
    const Vector3& Direction() const { return _direction; }
    void SetDirection(const Vector3& value) { _direction = value.Normalized(); }

    Vector3 GetPoint(float distance) const { return _origin + _direction * distance; }

    // "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)"
    std::string ToString() const { return "Origin: " + _origin.ToString() + ", Dir: " + _direction.ToString(); }

private:
    Vector3 _origin;
    Vector3 _direction;
};

} // namespace Engine
