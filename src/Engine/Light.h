#pragma once
// A light as a recorder: its brightness is kept for whoever reads it; nothing is lit.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"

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

// The render pipeline's extra data of one light, kept on the light's object: the offset of the
// cookie texture it projects (a drifting pattern moves it).
class UniversalAdditionalLightData : public Cloneable<UniversalAdditionalLightData> {
public:
    Vector2 LightCookieOffset() const noexcept { return _cookieOffset; }
    void SetLightCookieOffset(const Vector2& offset) noexcept { _cookieOffset = offset; }
    std::string TypeName() const override { return "UniversalAdditionalLightData"; }

private:
    Vector2 _cookieOffset;
};

// A reflection probe, recorded: rendering would light what is near it by its captured
// surroundings; which probe lights a model is chosen by activating its object.
class ReflectionProbe : public Cloneable<ReflectionProbe> {
public:
    std::string TypeName() const override { return "ReflectionProbe"; }
};

} // namespace Engine
