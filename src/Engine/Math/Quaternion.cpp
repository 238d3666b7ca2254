/*
 * Builds, converts and interpolates rotations held as quaternions. Euler angles and matrices
 * follow one convention, yaw * pitch * roll, so EulerAngles reads back a rotation that Euler made,
 * though not always the same three numbers. LookRotation turns directions into an orthonormal
 * basis and passes it to QuaternionFromBasis, or falls back to FromToRotation when up gives no
 * usable side axis. RotateTowards combines Angle with SlerpUnclamped, and Normalize ends most
 * paths so that rounding doesn't build up.
 */
#include "Engine/Math/Quaternion.h"

#include "System/Exception.h"

namespace Engine {

namespace {

// Below this cosine of the pitch the yaw and roll cannot be told apart from the rounded matrix
// (their error grows as 1e-7 / cos); the roll is then taken as 0.
constexpr float kGimbalCosine = 0.0005f;

// 0..360, with -0 and values a rounding below 0 folded to 0.
float MakePositive(float degrees) {
    if (degrees < 0.0f) degrees += 360.0f;
    // Needed after the line above: a tiny negative such as -1e-9 plus 360 rounds to exactly 360.
    // Adding 0.0f on return turns -0 into 0.
    if (degrees >= 360.0f) degrees -= 360.0f;
    return degrees + 0.0f;
}

Vector3 AnyPerpendicular(const Vector3& n) {
    // Crossing with an axis nearly parallel to n would give almost zero length, so right is used
    // only while n.x is well below 1.
    Vector3 candidate = Mathf::Abs(n.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Normalize(Vector3::Cross(n, candidate));
}

} // namespace

float Quaternion::operator[](int index) const {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw System::IndexOutOfRangeException("Invalid Quaternion index!");
    }
}

float& Quaternion::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw System::IndexOutOfRangeException("Invalid Quaternion index!");
    }
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // Ry * Rx * Rz, so that Z applies first.
    float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    float sx = Mathf::Sin(hx), cx = Mathf::Cos(hx);
    float sy = Mathf::Sin(hy), cy = Mathf::Cos(hy);
    float sz = Mathf::Sin(hz), cz = Mathf::Cos(hz);
    // Euler(0, 90, 0) leaves just the cy and sy terms: (0, 0.7071, 0, 0.7071).
    return Quaternion(cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                      cy * cx * cz + sy * sx * sz);
}

Vector3 Quaternion::EulerAngles() const {
    float m00 = 1.0f - 2.0f * (y * y + z * z);
    float m02 = 2.0f * (x * z + w * y);
    float m10 = 2.0f * (x * y + w * z);
    float m11 = 1.0f - 2.0f * (x * x + z * z);
    float m12 = 2.0f * (y * z - w * x);
    float m20 = 2.0f * (x * z - w * y);
    float m22 = 1.0f - 2.0f * (x * x + y * y);
    float sinPitch = -m12;
    // As a square root this is never negative, so pitch stays within -90..90 before folding:
    // Euler(120, 0, 0) reads back as (60, 180, 180), the same rotation. Atan2 also stays accurate
    // near 90 degrees, where an arcsine would not.
    float cosPitch = Mathf::Sqrt(m10 * m10 + m11 * m11);
    float pitch = Mathf::Atan2(sinPitch, cosPitch);
    float yaw, roll;
    if (cosPitch > kGimbalCosine) {
        yaw = Mathf::Atan2(m02, m22);
        roll = Mathf::Atan2(m10, m11);
    } else {
        // Near straight up or down only a combination of yaw and roll survives, and yaw takes all
        // of it: Euler(90, 50, 20) reads back as (90, 30, 0).
        yaw = Mathf::Atan2(-m20, m00);
        roll = 0.0f;
    }
    return Vector3(MakePositive(pitch * Mathf::Rad2Deg), MakePositive(yaw * Mathf::Rad2Deg),
                   MakePositive(roll * Mathf::Rad2Deg));
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    float mag = axis.Magnitude();
    // Written as a negated test so that a NaN length also gives identity.
    if (!(mag > 0.000001f)) return identity;
    float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    // Dividing by the length here lets callers pass an axis that isn't normalized.
    float s = Mathf::Sin(half) / mag;
    return Quaternion(axis.x * s, axis.y * s, axis.z * s, Mathf::Cos(half));
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    float sqrLength = q.x * q.x + q.y * q.y + q.z * q.z;
    if (sqrLength > 1e-12f) {
        // The clamp keeps a rounded w inside Acos's domain. The angle spans 0..360, not the
        // shorter way: w = -0.5 gives 240.
        angleDegrees = 2.0f * Mathf::Acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
        float inv = 1.0f / Mathf::Sqrt(sqrLength);
        axis = Vector3(q.x * inv, q.y * inv, q.z * inv);
    } else {
        angleDegrees = 0.0f;
        axis = Vector3::right;
    }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return identity;
    Vector3 r = Vector3::Cross(upwards, f);
    float rLength = r.Magnitude();
    // Up is zero or parallel to the heading, so there is no side axis to divide by; the shortest
    // turn from +z is used instead.
    if (rLength <= Vector3::kEpsilon) return FromToRotation(Vector3::forward, f);
    r = r / rLength;
    // Up is rebuilt perpendicular to the heading, so upwards need only be roughly right: heading
    // (0, 0, 1) with upwards (0, 1, 1) gives (0, 1, 0).
    Vector3 u = Vector3::Cross(f, r);
    return MathDetail::QuaternionFromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    Vector3 a = fromDirection.Normalized();
    Vector3 b = toDirection.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return identity;
    float dot = Vector3::Dot(a, b);
    // For opposite directions the cross product and 1 + dot both vanish, leaving nothing to
    // normalize. Any perpendicular axis with w = 0 is a valid half turn.
    if (dot < -1.0f + 1e-6f) {
        Vector3 axis = AnyPerpendicular(a);
        return Quaternion(axis.x, axis.y, axis.z, 0.0f);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Adding 1 to the cosine yields the half angle once normalized, with no trigonometry: x to y
    // gives (0, 0, 1, 1), which scales to 90 degrees about z.
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + dot));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign is dropped and the result stays within 0..180.
    // The cap at 1 keeps Acos from returning NaN.
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return IsEqualUsingDot(dot) ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Along the shorter arc: b is flipped when it lies in the other hemisphere.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    Quaternion r(a.x + t * (sign * b.x - a.x), a.y + t * (sign * b.y - a.y), a.z + t * (sign * b.z - a.z),
                 a.w + t * (sign * b.w - a.w));
    // The straight blend cuts inside the unit sphere, so its length must be restored.
    return Normalize(r);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        dot = -dot;
        b = Quaternion(-b.x, -b.y, -b.z, -b.w);
    }
    // Close together, sinTheta nears zero and the divisions below lose precision; a normalized
    // straight blend is nearly identical there.
    if (dot > 0.9995f) {
        return Normalize(
            Quaternion(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), a.w + t * (b.w - a.w)));
    }
    float theta = Mathf::Acos(Mathf::Min(dot, 1.0f));
    float sinTheta = Mathf::Sin(theta);
    // The weights keep the turning rate even: for rotations 90 degrees apart theta is 45 degrees,
    // and at t = 0.5 both weights are about 0.541.
    float wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
    float wb = Mathf::Sin(t * theta) / sinTheta;
    return Normalize(Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero.
    if (angle == 0.0f) return to;
    // With 90 degrees to go, a step of 30 gives t = 1/3; the cap prevents overshoot, while a
    // negative step turns away from to.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float mag = Mathf::Sqrt(Dot(q, q));
    // Epsilon is the smallest denormal, so only a magnitude of zero gets identity; NaN passes
    // through.
    if (mag < Mathf::Epsilon) return identity;
    return Quaternion(q.x / mag, q.y / mag, q.z / mag, q.w / mag);
}

std::string Quaternion::ToString() const { return ToString(5); }

std::string Quaternion::ToString(int decimals) const {
    return "(" + FormatFixed(x, decimals) + ", " + FormatFixed(y, decimals) + ", " + FormatFixed(z, decimals) + ", " +
           FormatFixed(w, decimals) + ")";
}

namespace MathDetail {

Quaternion QuaternionFromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root of a quantity well above zero, making s four times the component
    // it solves for, so the divisions stay stable. A half turn about x has diagonal 1, -1, -1:
    // trace is -1, the m00 branch gets s = 4, and the result is (1, 0, 0, 0).
    if (trace > 0.0f) {
        float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        q = Quaternion((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s);
    } else if (m00 > m11 && m00 > m22) {
        float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = Quaternion(0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
    } else if (m11 > m22) {
        float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = Quaternion((m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s);
    } else {
        float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = Quaternion((m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s);
    }
    return Quaternion::Normalize(q);
}

} // namespace MathDetail

} // namespace Engine
