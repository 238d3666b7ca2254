/*
 * Turns shapes into runs of pixels and blends each covered pixel into a byte buffer. The triangle
 * and polygon fills share ConvexSpans, which finds the runs row by row, while coverage bitmaps and
 * outlines walk clipped boxes; all of them end in Blend. Blend checks no bounds, so each fill
 * first cuts its clip box to Bounds(). Colour rows are stored from the top while coordinates count
 * from the bottom, so colour accesses flip y; the nearness buffer is not flipped.
 */
#include "Engine/Rendering/ScreenRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Engine/Texture2D.h"
#include "System/Exception.h"

namespace Engine {

namespace {

constexpr float Inv255 = 1.0F / 255.0F;
// Coordinates beyond it are cut to it before they become whole pixels.
constexpr float CoordinateLimit = 1.0e8F;

std::uint8_t ToByte(float v) {
    // NaN fails the comparison and reads as 0.
    const float clamped = v > 0.0F ? (v < 1.0F ? v : 1.0F) : 0.0F;
    // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
    return static_cast<std::uint8_t>(clamped * 255.0F + 0.5F);
}

// The first pixel whose centre is at or after the coordinate (NaN counts as 0).
int FirstCentreAtOrAfter(float coordinate) {
    if (std::isnan(coordinate)) return 0;
    // Pixel n has its centre at n + 0.5, so 2.5 gives 2 and 2.6 gives 3. Used for both ends of a
    // range it makes the range half-open: 1.2 to 3.5 becomes 1 to 3, pixels 1 and 2. The clamp
    // keeps the cast inside int's range.
    return static_cast<int>(std::ceil(std::clamp(coordinate, -CoordinateLimit, CoordinateLimit) - 0.5F));
}

} // namespace

PixelBox PixelBox::Intersect(const PixelBox& other) const noexcept {
    // Boxes that do not meet give a max at or below the min, which IsEmpty reports; further
    // intersections can only shrink the box, so it stays empty.
    return PixelBox{std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
                    std::min(yMax, other.yMax)};
}

PixelBox PixelBox::Covering(const Rect& rect) noexcept {
    // Written as negated comparisons so that a NaN size is refused along with a negative one.
    if (!(rect.width >= 0.0F) || !(rect.height >= 0.0F)) return PixelBox{};
    return PixelBox{FirstCentreAtOrAfter(rect.XMin()), FirstCentreAtOrAfter(rect.YMin()), FirstCentreAtOrAfter(rect.XMax()),
                    FirstCentreAtOrAfter(rect.YMax())};
}

Color TextureSampler::Sample(const Vector2& uv) const {
    if (texture == nullptr) return Color(1.0F, 1.0F, 1.0F, 1.0F);
    const int width = texture->Width();
    const int height = texture->Height();
    const auto& data = texture->RawData();
    // The rect's texels, kept inside the texture.
    const int x0 = std::clamp(static_cast<int>(std::floor(texels.XMin())), 0, width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(texels.YMin())), 0, height - 1);
    // The upper edge is exclusive, hence the - 1. The lower limit x0 keeps at least one texel in
    // range even for a rect of no width.
    const int x1 = std::clamp(static_cast<int>(std::ceil(texels.XMax())) - 1, x0, width - 1);
    const int y1 = std::clamp(static_cast<int>(std::ceil(texels.YMax())) - 1, y0, height - 1);
    auto texel = [&](int x, int y) {
        x = std::clamp(x, x0, x1);
        y = std::clamp(y, y0, y1);
        // The texture's bytes start with the top row, so y from the bottom is flipped; a texel
        // takes four bytes.
        const std::size_t at = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) * 4U;
        return Color(data[at] * Inv255, data[at + 1] * Inv255, data[at + 2] * Inv255, data[at + 3] * Inv255);
    };
    const float u = std::isfinite(uv.x) ? uv.x : 0.0F;
    const float v = std::isfinite(uv.y) ? uv.y : 0.0F;
    // The limit keeps the casts to int below in range for very large uv values.
    const float tx = std::clamp(texels.x + u * texels.width, -1.0e6F, 1.0e6F);
    const float ty = std::clamp(texels.y + v * texels.height, -1.0e6F, 1.0e6F);
    if (!bilinear) return texel(static_cast<int>(std::floor(tx)), static_cast<int>(std::floor(ty)));
    // Texel centres lie at half coordinates. tx = 2.5 gives fx = 2 and wx = 0, texel 2 alone; tx =
    // 3 gives fx = 2.5, an even mix of texels 2 and 3. A neighbour outside the rect is clamped to
    // the edge texel, so a sprite does not pick up colour from what lies beside it in the texture.
    const float fx = tx - 0.5F;
    const float fy = ty - 0.5F;
    const int ix = static_cast<int>(std::floor(fx));
    const int iy = static_cast<int>(std::floor(fy));
    const float wx = fx - static_cast<float>(ix);
    const float wy = fy - static_cast<float>(iy);
    const Color c00 = texel(ix, iy);
    const Color c10 = texel(ix + 1, iy);
    const Color c01 = texel(ix, iy + 1);
    const Color c11 = texel(ix + 1, iy + 1);
    auto mix = [](const Color& a, const Color& b, float t) {
        return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
    };
    return mix(mix(c00, c10, wx), mix(c01, c11, wx), wy);
}

ScreenRaster::ScreenRaster(int width, int height) : _width(width), _height(height) {
    if (width < 1 || height < 1 || width > Texture2D::MaxSize || height > Texture2D::MaxSize)
        throw System::ArgumentOutOfRangeException("A raster is 1 to " + std::to_string(Texture2D::MaxSize) + " pixels on a side.");
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U, 0);
}

void ScreenRaster::Clear(const Color& color) {
    const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < _pixels.size(); i += 4) std::copy(rgba, rgba + 4, _pixels.begin() + static_cast<std::ptrdiff_t>(i));
    // The next depth-tested fill then makes the buffer afresh at minus infinity, where any finite
    // nearness wins.
    _nearness.clear();
}

// Source-over blending with straight alpha. The caller must have cut x and y to the raster.
void ScreenRaster::Blend(int x, int y, float r, float g, float b, float a) {
    // Also drops a NaN alpha. What passes makes outA at least a, hence above 0, so the divisions
    // below have a divisor.
    if (!(a > 0.0F)) return;
    if (a > 1.0F) a = 1.0F;
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(_height - 1 - y) * static_cast<std::size_t>(_width) +
                                static_cast<std::size_t>(x)) * 4U];
    const float da = p[3] * Inv255;
    // White at alpha 0.5 over opaque black: outA = 0.5 + 1 * 0.5 = 1, keep = 0.5, red = (0.5 + 0)
    // / 1 = 0.5, stored as 128.
    const float outA = a + da * (1.0F - a);
    const float keep = da * (1.0F - a);
    p[0] = ToByte((r * a + p[0] * Inv255 * keep) / outA);
    p[1] = ToByte((g * a + p[1] * Inv255 * keep) / outA);
    p[2] = ToByte((b * a + p[2] * Inv255 * keep) / outA);
    p[3] = ToByte(outA);
}

template <class Span>
void ScreenRaster::ConvexSpans(std::span<const Vector2> points, const PixelBox& clip, Span span) {
    // Relies on convexity: each row is filled from its leftmost to its rightmost crossing, so a
    // notch in the outline would be filled too. span is only called with begin < end, and rows
    // come from the bottom up.
    if (points.size() < 3 || clip.IsEmpty()) return;
    float yLow = points[0].y;
    float yHigh = points[0].y;
    for (const Vector2& p : points) {
        // One infinite or NaN point drops the whole polygon.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        yLow = std::min(yLow, p.y);
        yHigh = std::max(yHigh, p.y);
    }
    const int rowBegin = std::max(clip.yMin, FirstCentreAtOrAfter(yLow));
    const int rowEnd = std::min(clip.yMax, FirstCentreAtOrAfter(yHigh));
    for (int row = rowBegin; row < rowEnd; ++row) {
        const float centre = static_cast<float>(row) + 0.5F;
        float left = 0.0F;
        float right = 0.0F;
        bool any = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Each edge from its lower end, so that two shapes sharing it cut it at the same x.
            Vector2 a = points[i];
            Vector2 b = points[(i + 1) % points.size()];
            // A horizontal edge would divide by zero below, and the edges that meet it supply the
            // row's ends.
            if (a.y == b.y) continue;
            if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
            // Half-open in y: a centre level with a vertex counts for the edge starting there and
            // not for the one ending there.
            if (centre < a.y || centre >= b.y) continue;
            // For an edge from (0, 0) to (4, 8), the centre 2.5 gives x = 2.5 * 4 / 8 = 1.25; as a
            // left end, that makes pixel 1 the first one filled.
            const float x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
            left = any ? std::min(left, x) : x;
            right = any ? std::max(right, x) : x;
            any = true;
        }
        if (!any) continue;
        const int begin = std::max(clip.xMin, FirstCentreAtOrAfter(left));
        const int end = std::min(clip.xMax, FirstCentreAtOrAfter(right));
        if (begin < end) span(row, begin, end);
    }
}

void ScreenRaster::FillTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                                const TextureSampler* sampler, float alpha, const PixelBox& clip) {
    const Vector2 e1 = b.position - a.position;
    const Vector2 e2 = c.position - a.position;
    // Twice the signed area. The weights below are divided by it with its sign, so either winding
    // gives the same weights.
    const float area = e1.x * e2.y - e1.y * e2.x;
    // Skips slivers and NaN positions before anything is divided by area.
    if (!(std::abs(area) > 1.0e-12F)) return;
    const Vector2 points[3] = {a.position, b.position, c.position};
    ConvexSpans(points, clip.Intersect(Bounds()), [&](int row, int begin, int end) {
        for (int x = begin; x < end; ++x) {
            // Barycentric weights of b and c at the pixel centre.
            const Vector2 d(static_cast<float>(x) + 0.5F - a.position.x, static_cast<float>(row) + 0.5F - a.position.y);
            // For a = (0, 0), b = (4, 0), c = (0, 4) the area is 16; at pixel (0, 0), d is (0.5,
            // 0.5), so wb = wc = 2 / 16 = 0.125 and wa = 0.75.
            const float wb = (d.x * e2.y - d.y * e2.x) / area;
            const float wc = (e1.x * d.y - e1.y * d.x) / area;
            const float wa = 1.0F - wb - wc;
            Color color(a.color.r * wa + b.color.r * wb + c.color.r * wc, a.color.g * wa + b.color.g * wb + c.color.g * wc,
                        a.color.b * wa + b.color.b * wb + c.color.b * wc, a.color.a * wa + b.color.a * wb + c.color.a * wc);
            if (sampler != nullptr && sampler->texture != nullptr) {
                const Vector2 uv(a.uv.x * wa + b.uv.x * wb + c.uv.x * wc, a.uv.y * wa + b.uv.y * wb + c.uv.y * wc);
                const Color texel = sampler->Sample(uv);
                color = Color(color.r * texel.r, color.g * texel.g, color.b * texel.b, color.a * texel.a);
            }
            Blend(x, row, color.r, color.g, color.b, color.a * alpha);
        }
    });
}

void ScreenRaster::FillConvex(std::span<const Vector2> points, const Color& color, const PixelBox& clip) {
    ConvexSpans(points, clip.Intersect(Bounds()), [&](int row, int begin, int end) {
        for (int x = begin; x < end; ++x) Blend(x, row, color.r, color.g, color.b, color.a);
    });
}

void ScreenRaster::FillConvexNearer(std::span<const Vector2> points, const Nearness& nearness, const Color& color,
                                    const PixelBox& clip) {
    if (_nearness.empty())
        _nearness.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height),
                         -std::numeric_limits<float>::infinity());
    ConvexSpans(points, clip.Intersect(Bounds()), [&](int row, int begin, int end) {
        // Rows run from the bottom here, so row is not flipped as it is in Blend.
        float* line = &_nearness[static_cast<std::size_t>(row) * static_cast<std::size_t>(_width)];
        const float y = static_cast<float>(row) + 0.5F;
        for (int x = begin; x < end; ++x) {
            const float here = nearness.At(static_cast<float>(x) + 0.5F, y);
            // Strictly nearer: at a tie the earlier shape stays. A NaN nearness is skipped as
            // well.
            if (!(here > line[x])) continue;
            // Taken whatever the colour's alpha, so a translucent shape also hides farther ones
            // drawn after it.
            line[x] = here;
            Blend(x, row, color.r, color.g, color.b, color.a);
        }
    });
}

void ScreenRaster::BlendCoverage(int left, int top, int width, int rows, int pitch, const std::uint8_t* coverage,
                                 const Color& color, const PixelBox& clip) {
    if (coverage == nullptr) return;
    // The bitmap's box is [top - rows, top) in y. With top = 10 and rows = 3, y = 9 reads bitmap
    // row 0 and y = 7 reads row 2.
    const PixelBox box = clip.Intersect(Bounds()).Intersect(PixelBox{left, top - rows, left + width, top});
    for (int y = box.yMin; y < box.yMax; ++y) {
        const std::uint8_t* line = coverage + static_cast<std::ptrdiff_t>(top - 1 - y) * pitch;
        for (int x = box.xMin; x < box.xMax; ++x) {
            const std::uint8_t c = line[x - left];
            if (c != 0) Blend(x, y, color.r, color.g, color.b, color.a * (c * Inv255));
        }
    }
}

void ScreenRaster::Outline(const PixelBox& box, const Color& color, const PixelBox& clip) {
    if (box.IsEmpty()) return;
    const PixelBox inside = clip.Intersect(Bounds());
    auto fill = [&](const PixelBox& part) {
        const PixelBox cut = part.Intersect(inside);
        for (int y = cut.yMin; y < cut.yMax; ++y)
            for (int x = cut.xMin; x < cut.xMax; ++x) Blend(x, y, color.r, color.g, color.b, color.a);
    };
    // The bottom and top rows take the corners and the side columns leave them out, so a
    // translucent colour is blended once at each pixel.
    fill(PixelBox{box.xMin, box.yMin, box.xMax, box.yMin + 1});
    // In a box one pixel high the top row is the bottom row already drawn; the test on xMax does
    // the same for one pixel wide.
    if (box.yMax - 1 > box.yMin) fill(PixelBox{box.xMin, box.yMax - 1, box.xMax, box.yMax});
    fill(PixelBox{box.xMin, box.yMin + 1, box.xMin + 1, box.yMax - 1});
    if (box.xMax - 1 > box.xMin) fill(PixelBox{box.xMax - 1, box.yMin + 1, box.xMax, box.yMax - 1});
}

Color ScreenRaster::GetPixel(int x, int y) const {
    // The last test covers a raster whose bytes TakeBytes has moved out while its width and height
    // stayed.
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty()) return Color();
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(_height - 1 - y) * static_cast<std::size_t>(_width) +
                                      static_cast<std::size_t>(x)) * 4U];
    return Color(p[0] * Inv255, p[1] * Inv255, p[2] * Inv255, p[3] * Inv255);
}

// Moves the buffer out without copying it, so all filling has to be finished before this call.
std::vector<std::uint8_t> ScreenRaster::TakeBytes() { return std::move(_pixels); }

} // namespace Engine
