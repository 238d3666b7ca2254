#pragma once
#include <string_view>

#include "Engine/UI/TextComponent.h"

namespace Quarrowe::CV2::Utils {

class DebugUtils {
public:
    DebugUtils() = delete;

    // Appends " [id]" to the component's current text.
    static void AppendDebugId(Engine::TextComponent& text, int id);
    static void AppendDebugId(Engine::TextComponent& text, std::string_view id);
};

} // namespace Quarrowe::CV2::Utils
