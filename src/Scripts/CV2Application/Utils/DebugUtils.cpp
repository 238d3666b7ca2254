/*
 * Appends a bracketed id to what the component already shows; a second call adds another, so "Car"
 * becomes "Car [7] [8]".
 */
#include "Scripts/CV2Application/Utils/DebugUtils.h"

#include "System/NumberFormat.h"

namespace Quarrowe::CV2::Utils {

void DebugUtils::AppendDebugId(Engine::TextComponent& text, int id) { AppendDebugId(text, System::ToString(id)); }

void DebugUtils::AppendDebugId(Engine::TextComponent& text, std::string_view id) {
    text.SetText(text.Text() + " [" + std::string(id) + "]");
}

} // namespace Quarrowe::CV2::Utils
