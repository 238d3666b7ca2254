#include "Engine/Math/Vector3.h"

#include "System/Exception.h"

namespace Engine {

float Vector3::operator[](int index) const {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw System::IndexOutOfRangeException("Invalid Vector3 index!");
    }
}

float& Vector3::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw System::IndexOutOfRangeException("Invalid Vector3 index!");
    }
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    float toX = target.x - current.x, toY = target.y - current.y, toZ = target.z - current.z;
    float sqdist = toX * toX + toY * toY + toZ * toZ;
    if (sqdist == 0.0f || (maxDistanceDelta >= 0.0f && sqdist <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = Mathf::Sqrt(sqdist);
    return Vector3(current.x + toX / dist * maxDistanceDelta, current.y + toY / dist * maxDistanceDelta,
                   current.z + toZ / dist * maxDistanceDelta);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float unsignedAngle = Angle(from, to);
    Vector3 cross = Cross(from, to);
    float sign = Mathf::Sign(axis.x * cross.x + axis.y * cross.y + axis.z * cross.z);
    return unsignedAngle * sign;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    float dot = Dot(vector, onNormal);
    return Vector3(onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) return vector;
    float dot = Dot(vector, planeNormal);
    return Vector3(vector.x - planeNormal.x * dot / sqrMag, vector.y - planeNormal.y * dot / sqrMag,
                   vector.z - planeNormal.z * dot / sqrMag);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    float factor = -2.0f * Dot(inNormal, inDirection);
    return Vector3(factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
                   factor * inNormal.z + inDirection.z);
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    float sqrmag = vector.SqrMagnitude();
    if (sqrmag > maxLength * maxLength) {
        float mag = Mathf::Sqrt(sqrmag);
        return Vector3(vector.x / mag * maxLength, vector.y / mag * maxLength, vector.z / mag * maxLength);
    }
    return vector;
}

namespace {

// Any unit vector perpendicular to a unit vector.
Vector3 Perpendicular(const Vector3& n) {
    Vector3 candidate = Mathf::Abs(n.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Normalize(Vector3::Cross(n, candidate));
}

// Turns unit vector a towards unit vector b by the given angle (radians), within their common plane.
Vector3 TurnTowards(const Vector3& a, const Vector3& b, float dot, float angle) {
    Vector3 ortho = b - a * dot;
    float len = ortho.Magnitude();
    ortho = len > Vector3::kEpsilon ? ortho / len : Perpendicular(a);
    return a * Mathf::Cos(angle) + ortho * Mathf::Sin(angle);
}

} // namespace

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float lenA = a.Magnitude();
    float lenB = b.Magnitude();
    if (lenA <= kEpsilon || lenB <= kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lenA;
    Vector3 dirB = b / lenB;
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float length = Mathf::LerpUnclamped(lenA, lenB, t);
    if (dot > 1.0f - 1e-6f) return LerpUnclamped(dirA, dirB, t).Normalized() * length;
    float angle = Mathf::Acos(dot) * t;
    return TurnTowards(dirA, dirB, dot, angle) * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lenA = current.Magnitude();
    float lenB = target.Magnitude();
    if (lenA <= kEpsilon || lenB <= kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dirA = current / lenA;
    Vector3 dirB = target / lenB;
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float angle = Mathf::Acos(dot);
    float length = Mathf::MoveTowards(lenA, lenB, maxMagnitudeDelta);
    if (angle <= maxRadiansDelta) return dirB * length;
    return TurnTowards(dirA, dirB, dot, maxRadiansDelta) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - targetIn;
    Vector3 originalTo = targetIn;
    float maxChange = maxSpeed * smoothTime;
    float maxChangeSq = maxChange * maxChange;
    float sqrmag = change.x * change.x + change.y * change.y + change.z * change.z;
    if (sqrmag > maxChangeSq) {
        float mag = Mathf::Sqrt(sqrmag);
        change = Vector3(change.x / mag * maxChange, change.y / mag * maxChange, change.z / mag * maxChange);
    }
    Vector3 target = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    Vector3 origMinusCurrent = originalTo - current;
    Vector3 outMinusOrig = output - originalTo;
    if (origMinusCurrent.x * outMinusOrig.x + origMinusCurrent.y * outMinusOrig.y +
            origMinusCurrent.z * outMinusOrig.z >
        0.0f) {
        // Overshot: stop at the target with zero velocity (see Mathf::SmoothDamp).
        output = originalTo;
        currentVelocity = zero;
    }
    return output;
}

std::string Vector3::ToString() const { return ToString(2); }

std::string Vector3::ToString(int decimals) const {
    return "(" + FormatFixed(x, decimals) + ", " + FormatFixed(y, decimals) + ", " + FormatFixed(z, decimals) + ")";
}

} // namespace Engine
