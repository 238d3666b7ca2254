/*
 * Bit flags of an open request; flags combine by OR, so 1 and 4 give 5.
 */
#pragma once
#include "System/Enum.h"

namespace Quarrowe::Common::Popups {

enum class PopupOptions : int { None = 0, ForceFullscreen = 1, ForceWindowed = 2, HideCoveredInstantly = 4 };
SYSTEM_FLAGS_ENUM(PopupOptions, None, ForceFullscreen, ForceWindowed, HideCoveredInstantly)

} // namespace Quarrowe::Common::Popups
