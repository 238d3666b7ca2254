#pragma once
// Coloured, emphasised lines straight to the engine's console log (the default logger), bypassing
// every log writer of the application. The line is the message wrapped in rich-text tags: bold,
// then the colour as "#RRGGBB", so a console that renders rich text shows it coloured and one that
// does not still shows the message whole.
#include <string>
#include <string_view>

#include "Engine/Logger.h"

namespace Engine {

class ColorLog {
public:
    ColorLog() = delete;

    static constexpr std::string_view Red = "#FF0000";
    static constexpr std::string_view Yellow = "#FFFF00";

    // "<b><color=#RRGGBB>message</color></b>".
    static std::string Format(std::string_view message, std::string_view color);
    static void Write(LogType type, std::string_view message, std::string_view color);
    // An error line in red.
    static void Error(std::string_view message) { Write(LogType::Error, message, Red); }
    // A debug line in yellow.
    static void Debug(std::string_view message) { Write(LogType::Log, message, Yellow); }
};

} // namespace Engine
