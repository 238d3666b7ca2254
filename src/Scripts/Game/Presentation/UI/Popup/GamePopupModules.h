#pragma once
// The code modules the popup library builds its registries and metadata handlers from: one
// registration list for the game's popup classes, parameters and metadata records.
#include "Quarrowe.Common.Popups/PopupModule.h"

namespace Game::Presentation::UI::Popup {

// Built once; a popup class joins by its line in the source.
const Quarrowe::Common::Popups::PopupModules& GamePopupModules();

} // namespace Game::Presentation::UI::Popup
