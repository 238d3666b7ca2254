#pragma once
#include <string_view>

#include "Scripts/Game/Presentation/SharedWidgets/Buttons/IButtonBehaviour.h"

namespace Utils {

class ButtonExtensions {
public:
    ButtonExtensions() = delete;

    // The button's text becomes the key's translation by the presentation context's localization
    // (the context of the presentation's scene components). Without that context or its
    // localization it fails with a null reference.
    static void SetContentLocalized(Game::Presentation::IButtonBehaviour& button, std::string_view key);
};

} // namespace Utils
