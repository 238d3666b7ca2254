#pragma once
// Colour gradients over a graphic's vertices. Each vertex's place in the box of all vertices
// (0..1 on each axis; a range below the smallest positive float counts as 1) picks the gradient
// colour, which multiplies the vertex's own colour channel by channel, alpha included.
#include "Engine/Math/Color.h"
#include "Quarrowe.Common.Utils/MeshEffect.h"

namespace Quarrowe::Common::Utils {

class HorizontalGradient : public Engine::Cloneable<HorizontalGradient, MeshEffect> {
public:
    HorizontalGradient() = default;

    Engine::Color LeftColor() const noexcept { return _leftColor; }
    Engine::Color RightColor() const noexcept { return _rightColor; }
    void SetColors(const Engine::Color& left, const Engine::Color& right);

    void ModifyVertices(std::vector<Engine::UIVertex>& vertices) override;
    std::string TypeName() const override { return "HorizontalGradient"; }

private:
    Engine::Color _leftColor;
    Engine::Color _rightColor;
};

class VerticalGradient : public Engine::Cloneable<VerticalGradient, MeshEffect> {
public:
    VerticalGradient() = default;

    Engine::Color TopColor() const noexcept { return _topColor; }
    Engine::Color BottomColor() const noexcept { return _bottomColor; }
    void SetColors(const Engine::Color& top, const Engine::Color& bottom);

    void ModifyVertices(std::vector<Engine::UIVertex>& vertices) override;
    std::string TypeName() const override { return "VerticalGradient"; }

private:
    Engine::Color _topColor;
    Engine::Color _bottomColor;
};

class FourwayGradient : public Engine::Cloneable<FourwayGradient, MeshEffect> {
public:
    FourwayGradient() = default;

    Engine::Color TopLeftColor() const noexcept { return _topLeftColor; }
    Engine::Color TopRightColor() const noexcept { return _topRightColor; }
    Engine::Color BottomLeftColor() const noexcept { return _bottomLeftColor; }
    Engine::Color BottomRightColor() const noexcept { return _bottomRightColor; }
    void SetColors(const Engine::Color& topLeft, const Engine::Color& topRight, const Engine::Color& bottomLeft,
                   const Engine::Color& bottomRight);

    void ModifyVertices(std::vector<Engine::UIVertex>& vertices) override;
    std::string TypeName() const override { return "FourwayGradient"; }

private:
    Engine::Color _topLeftColor;
    Engine::Color _topRightColor;
    Engine::Color _bottomLeftColor;
    Engine::Color _bottomRightColor;
};

} // namespace Quarrowe::Common::Utils
