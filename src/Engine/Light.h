#pragma once
// A light as a recorder: its brightness is kept for whoever reads it; nothing is lit.
#include <string>

#include "Engine/Component.h"

namespace Engine {

class Light : public Cloneable<Light> {
public:
    // Default 1.
    float Intensity() const noexcept { return _intensity; }
    void SetIntensity(float intensity) noexcept { _intensity = intensity; }
    std::string TypeName() const override { return "Light"; }

private:
    float _intensity = 1.0F;
};

} // namespace Engine
