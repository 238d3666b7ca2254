#pragma once
// The one gate of every developer entry point: developer tools work in development builds only.
// A release build refuses each call with a warning naming the tool, and changes nothing.
#include <string_view>

namespace Game::Debug {

class DeveloperTools {
public:
    static constexpr const char* LogTag = "DeveloperTools";
    // True in a development build; otherwise logs "<tool> works in development builds only".
    static bool Allowed(std::string_view tool);
};

} // namespace Game::Debug
