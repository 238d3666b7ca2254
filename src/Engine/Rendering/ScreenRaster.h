#pragma once
// The pixels of one drawn frame and the few fills the screen renderer needs: triangles with a
// colour per vertex and an optional texture, flat convex polygons (also depth-tested ones, for the
// world), coverage bitmaps (glyphs) and rect outlines, each alpha-blended over what is there and
// cut to a clip box.
//
// Coordinates are screen pixels from the bottom-left corner, y up; pixel (x, y) covers
// [x, x + 1) x [y, y + 1) and is filled when its centre lies inside the shape. Edges are
// half-open (a centre on the left or bottom edge is in, on the right or top edge out), so shapes
// that share an edge, as the two triangles of a quad do, fill each pixel along it once.
// Attributes are interpolated linearly on the screen (no perspective correction).
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

class Texture2D;

// A box of whole pixels, [xMin, xMax) x [yMin, yMax); empty when either span is.
struct PixelBox {
    int xMin = 0;
    int yMin = 0;
    int xMax = 0;
    int yMax = 0;

    bool IsEmpty() const noexcept { return xMax <= xMin || yMax <= yMin; }
    PixelBox Intersect(const PixelBox& other) const noexcept;
    // The pixels whose centres lie inside rect.
    static PixelBox Covering(const Rect& rect) noexcept;
};

// Where a texture is read: uv (0, 0) is the bottom-left corner of texels, (1, 1) its top-right
// (texels in the texture's own pixels, y from the bottom). Clamped at the rect's edges.
struct TextureSampler {
    const Texture2D* texture = nullptr;
    Rect texels;
    bool bilinear = true;

    Color Sample(const Vector2& uv) const;
};

// How near a flat shape is at each point of the screen: a * x + b * y + c, larger is nearer (the
// inverse of a perspective camera's depth, or the negated depth of an orthographic one; both are
// linear on the screen).
struct Nearness {
    float a = 0.0F;
    float b = 0.0F;
    float c = 0.0F;

    float At(float x, float y) const noexcept { return a * x + b * y + c; }
};

struct RasterVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

class ScreenRaster {
public:
    // ArgumentOutOfRangeException for a side below 1 or above Texture2D::MaxSize.
    ScreenRaster(int width, int height);

    int Width() const noexcept { return _width; }
    int Height() const noexcept { return _height; }
    PixelBox Bounds() const noexcept { return PixelBox{0, 0, _width, _height}; }

    void Clear(const Color& color);
    // Each pixel's colour is the interpolated vertex colour times the sampled texel (white
    // without a sampler), its alpha times alpha.
    void FillTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                      const TextureSampler* sampler, float alpha, const PixelBox& clip);
    // A convex polygon, in either winding.
    void FillConvex(std::span<const Vector2> points, const Color& color, const PixelBox& clip);
    // The same, drawn only at pixels where it is nearer (at the pixel centre) than every earlier
    // depth-tested fill since the last Clear; those pixels take its nearness.
    void FillConvexNearer(std::span<const Vector2> points, const Nearness& nearness, const Color& color,
                          const PixelBox& clip);
    // An 8-bit coverage bitmap, rows from the top, whose top-left pixel is (left, top - 1): each
    // pixel blends color at its coverage.
    void BlendCoverage(int left, int top, int width, int rows, int pitch, const std::uint8_t* coverage,
                       const Color& color, const PixelBox& clip);
    // A one-pixel outline along the inside of box.
    void Outline(const PixelBox& box, const Color& color, const PixelBox& clip);

    // The colour at a pixel; (0, 0, 0, 0) outside.
    Color GetPixel(int x, int y) const;
    // The pixels as RGBA bytes, rows from the top (a texture's layout); the raster is left empty.
    std::vector<std::uint8_t> TakeBytes();

private:
    void Blend(int x, int y, float r, float g, float b, float a);
    // Calls span(y, xBegin, xEnd) for each row of the convex polygon inside clip.
    template <class Span>
    static void ConvexSpans(std::span<const Vector2> points, const PixelBox& clip, Span span);

    int _width;
    int _height;
    // Premultiplied by nothing: straight RGBA, rows from the top.
    std::vector<std::uint8_t> _pixels;
    // The nearness of the depth-tested fill at each pixel, rows from the bottom; made on the first
    // such fill, emptied by Clear.
    std::vector<float> _nearness;
};

} // namespace Engine
