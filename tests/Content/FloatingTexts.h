#pragma once
// Records the floating texts the game shows while it is registered (from construction to
// destruction, or from Claim on), in place of the client's floating text. The game scene's own
// floating text registers when the scene loads: a recorder made before the boot claims the
// texts back after it.
#include <string>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"

namespace Content::Testing {

struct FloatingTexts final : Quarrowe::Common::Popups::IFloatingNotificationText {
    FloatingTexts() { Quarrowe::Common::Popups::FloatingNotificationTextProvider::Register(this); }
    ~FloatingTexts() override { Quarrowe::Common::Popups::FloatingNotificationTextProvider::Unregister(this); }
    void Claim() { Quarrowe::Common::Popups::FloatingNotificationTextProvider::Register(this); }
    void ShowText(std::string_view text, float) override { Shown.emplace_back(text); }
    void ShowTextHere(std::string_view text, float) override { Shown.emplace_back(text); }
    std::vector<std::string> Shown;
};

} // namespace Content::Testing
