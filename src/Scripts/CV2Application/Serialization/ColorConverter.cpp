/*
 * Converts colours between JSON and the engine's type. ReadJson takes text through IsHexColour and
 * objects through Channel, and both paths throw on bad input instead of falling back to a default
 * colour. WriteJson has a single output form.
 */
#include "Scripts/CV2Application/Serialization/ColorConverter.h"

#include <cctype>
#include <cstdio>

#include "Engine/Math/Color32.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Utils/ColorUtils.h"
#include "System/Exception.h"

namespace CV2Application::Serialization {

namespace {

// Counts digits without the optional "#", so "#FFF" has 3 and passes, while "#", empty text and
// "#12345" fail.
bool IsHexColour(const std::string& text) {
    std::size_t start = !text.empty() && text[0] == '#' ? 1 : 0;
    const std::size_t digits = text.size() - start;
    if (digits != 3 && digits != 4 && digits != 6 && digits != 8) return false;
    for (std::size_t i = start; i < text.size(); ++i) {
        // The cast matters: isxdigit is undefined for a negative char, which non-ASCII bytes can
        // be.
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

// Scans the keys because a direct lookup would respect case; key itself must be given in lower
// case. The first match decides, and the value is returned without clamping.
float Channel(const Quarrowe::Common::Backend::Json& json, const char* key, bool required) {
    for (auto it = json.begin(); it != json.end(); ++it) {
        std::string name = it.key();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name != key) continue;
        if (!it.value().is_number())
            throw System::FormatException(std::string("Colour channel '") + key + "' is not a number.");
        return it.value().get<float>();
    }
    if (required) throw System::FormatException(std::string("Colour channel '") + key + "' is missing.");
    return 1.0f;
}

} // namespace

Engine::Color ColorConverter::ReadJson(const Quarrowe::Common::Backend::Json& json) {
    if (json.is_string()) {
        const std::string text = json.get<std::string>();
        if (!IsHexColour(text)) throw System::FormatException("Expected a colour as hexadecimal text: " + text);
        return Quarrowe::Common::Utils::ColorUtils::FromHexString(text, Engine::Color());
    }
    if (json.is_object()) {
        return Engine::Color(Channel(json, "r", true), Channel(json, "g", true), Channel(json, "b", true),
                             Channel(json, "a", false));
    }
    throw System::FormatException("Expected a colour as text or object.");
}

Quarrowe::Common::Backend::Json ColorConverter::WriteJson(const Engine::Color& value) {
    const Engine::Color32 c(value);
    // Nine characters, such as "#FF0000FF" for opaque red, plus the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

} // namespace CV2Application::Serialization
