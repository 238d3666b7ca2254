/*
 * Holds one string for the whole process, copied out on reading and replaced on writing.
 */
#include "Engine/Clipboard.h"

#include "Engine/EngineReset.h"

namespace Engine {

namespace {
std::string& Buffer() {
    static std::string buffer = [] {
        // Registered on first use, together with the buffer it clears.
        RegisterResetHook("Clipboard", [] { Buffer().clear(); });
        return std::string();
    }();
    return buffer;
}
} // namespace

std::string Clipboard::SystemCopyBuffer() { return Buffer(); }
void Clipboard::SetSystemCopyBuffer(std::string text) { Buffer() = std::move(text); }

} // namespace Engine
