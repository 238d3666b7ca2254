/*
 * Implements element access, point and vector transforms, decomposition and the builders of a
 * column-major 4x4 matrix. Indexed access passes through a bounds check and a table of member
 * pointers, while the transforms and builders name the fields directly. Determinant and inverse
 * are handed to glm through a copy in each direction. Rotation shares its basis-to-quaternion step
 * with Quaternion::LookRotation.
 */
#include "Engine/Math/Matrix4x4.h"

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "System/Exception.h"

namespace Engine {

namespace {

// Fields in column-major order; member pointers avoid treating the fields as an array.
constexpr float Matrix4x4::*kFields[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

int CheckedIndex(int index) {
    if (index < 0 || index > 15) throw System::IndexOutOfRangeException("Invalid matrix index!");
    return index;
}

// Row and column are checked separately because a bad pair can still give a valid index: row 5,
// column 0 would land on 5, which is m11.
int CheckedIndex(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3) throw System::IndexOutOfRangeException("Invalid matrix index!");
    return row + column * 4;
}

glm::mat4 ToGlm(const Matrix4x4& m) {
    // glm subscripts by column first, so the indices swap places here and in FromGlm.
    glm::mat4 g;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) g[c][r] = m(r, c);
    return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 m;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) m(r, c) = g[c][r];
    return m;
}

} // namespace

float Matrix4x4::operator()(int row, int column) const { return this->*kFields[CheckedIndex(row, column)]; }
float& Matrix4x4::operator()(int row, int column) { return this->*kFields[CheckedIndex(row, column)]; }
float Matrix4x4::operator[](int index) const { return this->*kFields[CheckedIndex(index)]; }
float& Matrix4x4::operator[](int index) { return this->*kFields[CheckedIndex(index)]; }

Vector4 Matrix4x4::GetColumn(int index) const {
    return Vector4((*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index));
}

Vector4 Matrix4x4::GetRow(int index) const {
    return Vector4((*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3));
}

// A bad index throws at the first element, before anything is written; SetRow behaves the same
// way.
void Matrix4x4::SetColumn(int index, const Vector4& column) {
    (*this)(0, index) = column.x;
    (*this)(1, index) = column.y;
    (*this)(2, index) = column.z;
    (*this)(3, index) = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    (*this)(index, 0) = row.x;
    (*this)(index, 1) = row.y;
    (*this)(index, 2) = row.z;
    (*this)(index, 3) = row.w;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector3 r(m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
              m20 * p.x + m21 * p.y + m22 * p.z + m23);
    // With a bottom row of 0, 0, 0, 1 this is 1 and the result equals MultiplyPoint3x4; with the
    // one Perspective builds it is -p.z.
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    w = 1.0f / w;
    return Vector3(r.x * w, r.y * w, r.z * w);
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return Vector3(m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                   m20 * p.x + m21 * p.y + m22 * p.z + m23);
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return Vector3(m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                   m20 * v.x + m21 * v.y + m22 * v.z);
}

float Matrix4x4::Determinant() const { return glm::determinant(ToGlm(*this)); }

Matrix4x4 Matrix4x4::Inverse() const {
    glm::mat4 g = ToGlm(*this);
    float det = glm::determinant(g);
    // Must come before glm::inverse, which divides by the determinant. Only an exact zero, an
    // infinity or NaN is turned away, so a tiny determinant is still inverted.
    if (det == 0.0f || !std::isfinite(det)) return zero;
    return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) t(c, r) = (*this)(r, c);
    return t;
}

// Exact comparison of each float, so a matrix with rounding noise can equal identity under
// operator== and still fail here.
bool Matrix4x4::IsIdentity() const {
    for (int i = 0; i < 16; ++i)
        if ((*this)[i] != identity[i]) return false;
    return true;
}

// Column lengths carry no sign: a TRS scale of (-2, 1, 1) reads back as (2, 1, 1).
Vector3 Matrix4x4::LossyScale() const {
    return Vector3(Vector3(m00, m10, m20).Magnitude(), Vector3(m01, m11, m21).Magnitude(),
                   Vector3(m02, m12, m22).Magnitude());
}

Quaternion Matrix4x4::Rotation() const {
    Vector3 right = Vector3(m00, m10, m20).Normalized();
    Vector3 up = Vector3(m01, m11, m21).Normalized();
    Vector3 forward = Vector3(m02, m12, m22).Normalized();
    // A mirrored basis (negative scale on one axis) is read as a rotation of the flipped x axis.
    if (Vector3::Dot(Vector3::Cross(up, forward), right) < 0.0f) right = -right;
    return MathDetail::QuaternionFromBasis(right, up, forward);
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& q, const Vector3& s) {
    // Same products as rotating a vector by the quaternion, so TRS * p matches q * (s * p) + position.
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    // Each column takes one scale factor, which is what makes scale apply before rotation. A 90
    // degree turn about z has zz = wz = 1, so column 0 becomes (0, s.x, 0): x turns into y.
    m.m00 = (1.0f - (yy + zz)) * s.x;
    m.m10 = (xy + wz) * s.x;
    m.m20 = (xz - wy) * s.x;
    m.m01 = (xy - wz) * s.y;
    m.m11 = (1.0f - (xx + zz)) * s.y;
    m.m21 = (yz + wx) * s.y;
    m.m02 = (xz + wy) * s.z;
    m.m12 = (yz - wx) * s.z;
    m.m22 = (1.0f - (xx + yy)) * s.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical field of view: 90 degrees gives 1, and aspect narrows x only.
    float cotangent = 1.0f / Mathf::Tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    float deltaZ = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    // Depth after the divide runs from -1 at the near plane to 1 at the far one. For planes 1 and
    // 3, m22 is -2 and m23 is -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
    m.m22 = (zFar + zNear) / deltaZ;
    m.m23 = 2.0f * zNear * zFar / deltaZ;
    // Puts -z into w for the later divide; m33 has to stay 0 for that.
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    // Scale and offset map each range to -1..1: left 0 and right 10 give 0.2 and -1, so 0 goes to
    // -1 and 10 to 1. The z scale is negative because the camera looks down -z.
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    m.m33 = 1.0f;
    return m;
}

std::string Matrix4x4::ToString() const {
    std::string out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            out += FormatFixed((*this)(r, c), 5);
            out += c < 3 ? "\t" : "\n";
        }
    }
    return out;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Filled as a separate result, so assigning the product back to a or b is fine. In (a * b) *
    // v, b acts first.
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m(r, c) = a(r, 0) * b(0, c) + a(r, 1) * b(1, c) + a(r, 2) * b(2, c) + a(r, 3) * b(3, c);
    return m;
}

// Leaves w undivided, unlike MultiplyPoint.
Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return Vector4(
        m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
        m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w);
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        if (!(a.GetColumn(c) == b.GetColumn(c))) return false;
    return true;
}

} // namespace Engine
