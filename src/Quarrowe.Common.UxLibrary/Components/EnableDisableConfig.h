#pragma once

namespace Quarrowe::Common::UxLibrary {

// How a kit control's enabled and disabled looks differ.
enum class EnableDisableConfig : int {
    None = 0,
    ExchangeSprites = 1,
    ButtonInteractable = 2,
    ExchangeUIRects = 3,
    ExchangeColors = 4,
};

} // namespace Quarrowe::Common::UxLibrary
