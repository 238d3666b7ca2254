#pragma once
// The system clipboard's text, kept in the process (headless: nothing else reads it). Main
// thread; ResetForTests empties it.
#include <string>

namespace Engine {

class Clipboard {
public:
    Clipboard() = delete;
    static std::string SystemCopyBuffer();
    static void SetSystemCopyBuffer(std::string text);
};

} // namespace Engine
