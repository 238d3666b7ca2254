#pragma once
// Axis-aligned 2D rectangle: position of its minimum corner and its size (which may be negative).

#include <string>

#include "Engine/Math/Vector2.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return Rect(xmin, ymin, xmax - xmin, ymax - ymin);
    }

    Vector2 Position() const { return Vector2(x, y); }
    void SetPosition(const Vector2& v) {
        x = v.x;
        y = v.y;
    }
    Vector2 Size() const { return Vector2(width, height); }
    void SetSize(const Vector2& v) {
        width = v.x;
        height = v.y;
    }
    Vector2 Center() const { return Vector2(x + width / 2.0f, y + height / 2.0f); }
    void SetCenter(const Vector2& v) {
        x = v.x - width / 2.0f;
        y = v.y - height / 2.0f;
    }
    Vector2 Min() const { return Vector2(XMin(), YMin()); }
    void SetMin(const Vector2& v) {
        SetXMin(v.x);
        SetYMin(v.y);
    }
    Vector2 Max() const { return Vector2(XMax(), YMax()); }
    void SetMax(const Vector2& v) {
        SetXMax(v.x);
        SetYMax(v.y);
    }
    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return width + x; }
    float YMax() const { return height + y; }
    // Moving one edge keeps the opposite edge in place.
    void SetXMin(float value) {
        float oldXMax = XMax();
        x = value;
        width = oldXMax - x;
    }
    void SetYMin(float value) {
        float oldYMax = YMax();
        y = value;
        height = oldYMax - y;
    }
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    // Minimum edges inclusive, maximum edges exclusive. With allowInverse a negative size counts too.
    bool Contains(const Vector2& point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    bool Contains(const Vector3& point, bool allowInverse = false) const {
        if (!allowInverse) return Contains(Vector2(point));
        bool xAxis = (width < 0.0f && point.x <= XMin() && point.x > XMax()) ||
                     (width >= 0.0f && point.x >= XMin() && point.x < XMax());
        bool yAxis = (height < 0.0f && point.y <= YMin() && point.y > YMax()) ||
                     (height >= 0.0f && point.y >= YMin() && point.y < YMax());
        return xAxis && yAxis;
    }
    // Touching edges do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
    }
    bool Overlaps(const Rect& other, bool allowInverse) const {
        if (!allowInverse) return Overlaps(other);
        return Normalized(*this).Overlaps(Normalized(other));
    }

    static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalizedCoordinates) {
        return Vector2(Mathf::Lerp(rect.x, rect.XMax(), normalizedCoordinates.x),
                       Mathf::Lerp(rect.y, rect.YMax(), normalizedCoordinates.y));
    }
    static Vector2 PointToNormalized(const Rect& rect, const Vector2& point) {
        return Vector2(Mathf::InverseLerp(rect.x, rect.XMax(), point.x),
                       Mathf::InverseLerp(rect.y, rect.YMax(), point.y));
    }

    // "(x:0.00, y:0.00, width:1.00, height:1.00)"
    std::string ToString() const {
        return "(x:" + FormatFixed(x, 2) + ", y:" + FormatFixed(y, 2) + ", width:" + FormatFixed(width, 2) +
               ", height:" + FormatFixed(height, 2) + ")";
    }

    // Exact, unlike the vectors.
    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }

private:
    static Rect Normalized(Rect r) {
        if (r.width < 0.0f) {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0.0f) {
            r.y += r.height;
            r.height = -r.height;
        }
        return r;
    }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace Engine
