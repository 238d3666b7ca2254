#pragma once
// 4x4 single-precision matrix, column-major like the engine's (m<row><column> fields, index = row + 4 * column).
// Points are column vectors: M * p, and TRS applies scale, then rotation, then translation.

#include <string>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w), m01(column1.x), m11(column1.y),
          m21(column1.z), m31(column1.w), m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    // Row and column 0..3, or a column-major index 0..15; out of range throws IndexOutOfRangeException.
    float operator()(int row, int column) const;
    float& operator()(int row, int column);
    float operator[](int index) const;
    float& operator[](int index);

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    Vector3 GetPosition() const { return Vector3(m03, m13, m23); }

    // With the perspective divide by the resulting w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine: ignores the bottom row.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Upper 3x3 only: no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    float Determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    bool IsIdentity() const;
    // Rotation of the upper 3x3 with the scale taken out.
    Quaternion Rotation() const;
    Vector3 LossyScale() const;

    static float Determinant(const Matrix4x4& m) { return m.Determinant(); }
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.Inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.Transpose(); }
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    void SetTRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
        *this = TRS(position, rotation, scale);
    }
    static Matrix4x4 Translate(const Vector3& vector) { return TRS(vector, Quaternion::identity, Vector3::one); }
    static Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::zero, q, Vector3::one); }
    static Matrix4x4 Scale(const Vector3& vector) { return TRS(Vector3::zero, Quaternion::identity, vector); }
    // Clip-space projections in the graphics-library convention (camera looks down -z, depth to -1..1).
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // Rows of "F5" values separated by tabs, one line per row.
    std::string ToString() const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, const Vector4& v);
    // Approximate: every column compares equal as a Vector4.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{Vector4(1.0f, 0.0f, 0.0f, 0.0f), Vector4(0.0f, 1.0f, 0.0f, 0.0f),
                                               Vector4(0.0f, 0.0f, 1.0f, 0.0f), Vector4(0.0f, 0.0f, 0.0f, 1.0f)};

} // namespace Engine
