#pragma once
// The wire form of colours: "#RRGGBBAA" in upper-case hexadecimal. Reading also takes "#RGB",
// "#RGBA", "#RRGGBB" (opaque when alpha is missing, "#" optional) and an object with the keys
// "r", "g", "b" and optionally "a" (0 to 1, keys without regard to case, alpha 1 when missing).
// Anything else is System::FormatException.
#include "Engine/Math/Color.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace CV2Application::Serialization {

class ColorConverter {
public:
    ColorConverter() = delete;
    static Engine::Color ReadJson(const Quarrowe::Common::Backend::Json& json);
    static Quarrowe::Common::Backend::Json WriteJson(const Engine::Color& value);
};

} // namespace CV2Application::Serialization
