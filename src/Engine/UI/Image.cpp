/*
 * Builds the quads for sprite and texture images from the rect, colour and settings, and derives
 * an image's preferred size from its sprite. The property setters store a value and mark the
 * vertices, the material or the layout dirty; the quads are made when the graphic is rebuilt and
 * OnPopulateMesh runs. Each OnPopulateMesh clears the helper first, so nothing from an earlier
 * build is carried over.
 */
#include "Engine/UI/Image.h"

#include <array>
#include <cmath>

#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/UIRect.h"

namespace Engine {

namespace {

Color32 ToColor32(const Color& c) {
    auto byte = [](float v) {
        // NaN would pass through both clamp comparisons, and converting it to an integer is
        // undefined.
        if (std::isnan(v)) return std::uint8_t{0};
        const float clamped = v < 0.0F ? 0.0F : (v > 1.0F ? 1.0F : v);
        // Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1.0 gives 255.5, which still
        // truncates to 255.
        return static_cast<std::uint8_t>(clamped * 255.0F + 0.5F);
    };
    return Color32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

} // namespace

void Image::SetSprite(std::shared_ptr<const Engine::Sprite> sprite) {
    _sprite = std::move(sprite);
    SetAllDirty();
    // The preferred size comes from the sprite, so the layout has to run again as well as the
    // mesh.
    if (UIRect* rect = Rect()) rect->MarkDirty();
}

void Image::SetType(Engine::Image::Type type) {
    _type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(Engine::Image::FillMethod method) {
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::isnan(amount) ? 0.0F : (amount < 0.0F ? 0.0F : (amount > 1.0F ? 1.0F : amount));
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    _fillClockwise = clockwise;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetVerticesDirty();
}

Vector2 Image::NativeSize() const {
    if (!_sprite) return Vector2::zero;
    // A sprite without a positive density counts as 100 pixels per unit, which avoids a division
    // by zero. A sprite 64 wide at 50 pixels per unit measures 128.
    const float ppu = _sprite->pixelsPerUnit > 0.0F ? _sprite->pixelsPerUnit : 100.0F;
    return _sprite->size * (100.0F / ppu);
}

float Image::PreferredWidth() const { return NativeSize().x; }
float Image::PreferredHeight() const { return NativeSize().y; }

void Image::SetNativeSize() {
    UIRect* rect = Rect();
    if (rect == nullptr || !_sprite) return;
    const Vector2 size = NativeSize();
    rect->SetSizeWithCurrentAnchors(UIRect::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(UIRect::Axis::Vertical, size.y);
    SetAllDirty();
}

void Image::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    const Engine::Rect r = GetPixelAdjustedRect();
    const Color32 color = ToColor32(Color());
    // A case that breaks gets the full quad at the end; a case that returns has already added its
    // quads, or deliberately none.
    switch (_type) {
    case Type::Sliced: {
        if (!_sprite || !_sprite->HasBorder()) break;
        const float scale = 100.0F / (_sprite->pixelsPerUnit > 0.0F ? _sprite->pixelsPerUnit : 100.0F);
        const Vector4 b = _sprite->border * scale;
        // The grid lines run from edge to edge with the borders measured inwards: x from 0 to 100
        // with borders 10 and 20 gives 0, 10, 80, 100. The border uses the same scale as
        // NativeSize.
        const std::array<float, 4> xs{r.XMin(), r.XMin() + b.x, r.XMax() - b.z, r.XMax()};
        const std::array<float, 4> ys{r.YMin(), r.YMin() + b.y, r.YMax() - b.w, r.YMax()};
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                AddQuad(vertices, Vector2(xs[static_cast<std::size_t>(x)], ys[static_cast<std::size_t>(y)]),
                        Vector2(xs[static_cast<std::size_t>(x) + 1], ys[static_cast<std::size_t>(y) + 1]), color,
                        Vector2(static_cast<float>(x) / 3.0F, static_cast<float>(y) / 3.0F),
                        Vector2(static_cast<float>(x + 1) / 3.0F, static_cast<float>(y + 1) / 3.0F));
            }
        }
        return;
    }
    case Type::Filled: {
        // Leaves the mesh empty, for the radial methods too.
        if (_fillAmount <= 0.0F) return;
        Vector2 min = r.Min();
        Vector2 max = r.Max();
        Vector2 uvMin(0.0F, 0.0F);
        Vector2 uvMax(1.0F, 1.0F);
        if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
            const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
            // Position and uv are cut by the same fraction, so the picture is cropped and not
            // squeezed. For 0 to 200 at amount 0.25, origin 1 keeps 150 to 200 with uv 0.75 to 1;
            // any other origin keeps 0 to 50 with uv 0 to 0.25.
            const float length = (max[axis] - min[axis]) * _fillAmount;
            if (_fillOrigin == 1) {
                min[axis] = max[axis] - length;
                uvMin[axis] = 1.0F - _fillAmount;
            } else {
                max[axis] = min[axis] + length;
                uvMax[axis] = _fillAmount;
            }
        }
        AddQuad(vertices, min, max, color, uvMin, uvMax);
        return;
    }
    case Type::Simple:
    case Type::Tiled: break;
    }
    AddQuad(vertices, r.Min(), r.Max(), color);
}

void RawImage::SetTexture(std::string texture) {
    _texture = std::move(texture);
    // Drops a texture object set earlier, which would otherwise disagree with the new name.
    _textureObject.reset();
    SetMaterialDirty();
}

void RawImage::SetTexture(std::shared_ptr<Engine::Texture> texture) {
    // The name has to be read before the move below, which leaves the parameter null.
    _texture = texture ? texture->Name() : std::string();
    _textureObject = std::move(texture);
    SetMaterialDirty();
}

void RawImage::SetUvRect(const Engine::Rect& uvRect) {
    _uvRect = uvRect;
    // The uv rect is stored in the vertices, so the mesh must be rebuilt, while a new texture only
    // touches the material.
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    const Engine::Rect r = GetPixelAdjustedRect();
    AddQuad(vertices, r.Min(), r.Max(), ToColor32(Color()), _uvRect.Min(), _uvRect.Max());
}

} // namespace Engine
