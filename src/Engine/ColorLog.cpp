/*
 * Wraps a message in bold and colour tags and passes the line to the default logger; tags inside
 * the message are not escaped.
 */
#include "Engine/ColorLog.h"

namespace Engine {

std::string ColorLog::Format(std::string_view message, std::string_view color) {
    std::string line;
    line.reserve(message.size() + color.size() + 22);
    line.append("<b><color=").append(color).append(">").append(message).append("</color></b>");
    return line;
}

void ColorLog::Write(LogType type, std::string_view message, std::string_view color) {
    Debug::DefaultLogger().Log(type, Format(message, color));
}

} // namespace Engine
