#pragma once
// A UI image: a sprite (recorded), tinted by the colour.
// Mesh by type: Simple, one quad; Sliced (with a sprite border), the nine quads of the border
// grid, the corners kept at their border size; Tiled, one quad; Filled, one quad cut to the fill
// amount from the fill origin for the horizontal and vertical methods (the radial methods are
// recorded and draw the whole quad while the amount is above 0). Reports the sprite's size (in
// canvas units) as its preferred size.
#include <memory>
#include <string>

#include "Engine/Texture.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutInterfaces.h"
#include "Engine/UI/Sprite.h"

namespace Engine {

class Image : public Cloneable<Image, Graphic>, public ILayoutElement {
public:
    enum class Type : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: the corner or edge index.
    Image() = default;

    const std::shared_ptr<const Engine::Sprite>& Sprite() const noexcept { return _sprite; }
    void SetSprite(std::shared_ptr<const Engine::Sprite> sprite);
    Engine::Image::Type GetType() const noexcept { return _type; }
    void SetType(Engine::Image::Type type);
    Engine::Image::FillMethod GetFillMethod() const noexcept { return _fillMethod; }
    void SetFillMethod(Engine::Image::FillMethod method);
    // Clamped to 0..1 (NaN is 0).
    float FillAmount() const noexcept { return _fillAmount; }
    void SetFillAmount(float amount);
    int FillOrigin() const noexcept { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const noexcept { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool PreserveAspect() const noexcept { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);

    // Sizes the rect to the sprite (nothing without one), keeping the anchors.
    void SetNativeSize();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0F; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0F; }
    float MinHeight() const override { return 0.0F; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0F; }
    int LayoutPriority() const override { return 0; }

    std::string TypeName() const override { return "Image"; }

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    Vector2 NativeSize() const;

    std::shared_ptr<const Engine::Sprite> _sprite;
    Engine::Image::Type _type = Type::Simple;
    Engine::Image::FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0F;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

// A UI image of a whole texture (recorded by name, or held) with a uv rect.
class RawImage : public Cloneable<RawImage, Graphic> {
public:
    RawImage() = default;

    // The texture's name; empty for none.
    const std::string& Texture() const noexcept { return _texture; }
    void SetTexture(std::string texture);
    // The texture shown, when it was given as an object; the name follows it (empty for null).
    const std::shared_ptr<Engine::Texture>& TextureObject() const noexcept { return _textureObject; }
    void SetTexture(std::shared_ptr<Engine::Texture> texture);
    Engine::Rect UvRect() const noexcept { return _uvRect; }
    void SetUvRect(const Engine::Rect& uvRect);

    std::string TypeName() const override { return "RawImage"; }

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    std::string _texture;
    std::shared_ptr<Engine::Texture> _textureObject;
    Engine::Rect _uvRect{0.0F, 0.0F, 1.0F, 1.0F};
};

} // namespace Engine
