#pragma once
// Colour gradients of UI graphics.
#include "Engine/Math/Color.h"

namespace Game::Model::ValueObjects {

struct GradientData {
    Engine::Color From;
    Engine::Color To;

    // White to opaque black.
    static const GradientData Default;
    friend bool operator==(const GradientData&, const GradientData&) = default;
};
inline const GradientData GradientData::Default{Engine::Color(1, 1, 1, 1), Engine::Color(0, 0, 0, 1)};

struct FourWayGradientData {
    Engine::Color TopLeft;
    Engine::Color TopRight;
    Engine::Color BottomLeft;
    Engine::Color BottomRight;

    FourWayGradientData() = default;
    FourWayGradientData(Engine::Color topLeft, Engine::Color topRight, Engine::Color bottomLeft,
                        Engine::Color bottomRight)
        : TopLeft(topLeft), TopRight(topRight), BottomLeft(bottomLeft), BottomRight(bottomRight) {}
    // All four corners one colour.
    explicit FourWayGradientData(Engine::Color color) : FourWayGradientData(color, color, color, color) {}

    // Each corner darkened by amount.
    FourWayGradientData Darken(float amount) const;

    // Top left white, top right opaque black, bottom left opaque black, bottom right white.
    static const FourWayGradientData Default;
    friend bool operator==(const FourWayGradientData&, const FourWayGradientData&) = default;
};
inline const FourWayGradientData FourWayGradientData::Default{Engine::Color(1, 1, 1, 1), Engine::Color(0, 0, 0, 1),
                                                              Engine::Color(0, 0, 0, 1), Engine::Color(1, 1, 1, 1)};

} // namespace Game::Model::ValueObjects
