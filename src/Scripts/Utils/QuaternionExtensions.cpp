/*
 * Averages rotations by adding their components and normalising once; no division by the count is
 * needed, since scaling does not change the normalised result.
 */
#include "Scripts/Utils/QuaternionExtensions.h"

#include <cmath>

#include "System/Exception.h"

namespace Utils {

Engine::Quaternion QuaternionExtensions::AverageRotation(const std::vector<Engine::Transform*>& transforms) {
    // An empty list would leave an all-zero sum, which has no direction to normalise.
    if (transforms.empty()) return Engine::Quaternion::identity;
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    float w = 0.0F;
    for (const Engine::Transform* t : transforms) {
        if (t == nullptr) throw System::NullReferenceException();
        const Engine::Quaternion q = t->Rotation();
        x += q.x;
        y += q.y;
        z += q.z;
        w += q.w;
    }
    return Engine::Quaternion::Normalize(Engine::Quaternion(x, y, z, w));
}

} // namespace Utils
