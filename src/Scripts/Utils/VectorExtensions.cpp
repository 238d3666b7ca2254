/*
 * Builds each result as a new vector, component by component, and leaves its arguments unchanged;
 * only the rotation mixes components, through a quaternion.
 */
#include "Scripts/Utils/VectorExtensions.h"

#include <cmath>

#include "Engine/Math/Quaternion.h"

namespace Utils {

Engine::Vector3 VectorExtensions::Abs(const Engine::Vector3& v) {
    return Engine::Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

Engine::Vector3 VectorExtensions::Modulo(const Engine::Vector3& v, const Engine::Vector3& divisor) {
    // With fmod, -5.5 by 2 gives -1.5, so callers that wrap a coordinate must handle negative
    // results.
    return Engine::Vector3(std::fmod(v.x, divisor.x), std::fmod(v.y, divisor.y), std::fmod(v.z, divisor.z));
}

Engine::Vector3 VectorExtensions::Modulo(const Engine::Vector3& v, float divisor) {
    return Modulo(v, Engine::Vector3(divisor, divisor, divisor));
}

Engine::Vector3 VectorExtensions::IsLarger(const Engine::Vector3& v, const Engine::Vector3& w) {
    // A NaN on either side compares false and gives 0.
    return Engine::Vector3(v.x > w.x ? 1.0F : 0.0F, v.y > w.y ? 1.0F : 0.0F, v.z > w.z ? 1.0F : 0.0F);
}

bool VectorExtensions::IsNan(const Engine::Vector2& v) { return std::isnan(v.x) || std::isnan(v.y); }

bool VectorExtensions::IsNan(const Engine::Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

Engine::Vector3 VectorExtensions::RotateAroundPoint(const Engine::Vector3& v, const Engine::Vector3& point,
                                                    const Engine::Vector3& eulerAngles) {
    // The offset from the pivot is rotated, not v itself, so a v equal to point stays where it is.
    return point + Engine::Quaternion::Euler(eulerAngles) * (v - point);
}

} // namespace Utils
