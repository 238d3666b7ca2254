#pragma once
// The rotation LookRotation gives for a heading and an up, kept with the two: asked again with the
// same bits (a part still on the same straight stretch), it answers without turning them again.
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/SameBits.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class LookRotationMemo {
public:
    const Quaternion& Of(const Vector3& forward, const Vector3& upwards) {
        if (!_known || !SameBits(forward, _forward) || !SameBits(upwards, _upwards)) {
            _rotation = Quaternion::LookRotation(forward, upwards);
            _forward = forward;
            _upwards = upwards;
            _known = true;
        }
        return _rotation;
    }

private:
    Vector3 _forward;
    Vector3 _upwards;
    Quaternion _rotation = Quaternion::identity;
    bool _known = false;
};

} // namespace Engine
