/*
 * Forwards both kinds of floating text straight to the popup framework's static provider, with
 * text and duration unchanged, so the class keeps no state of its own.
 */
#include "Scripts/Game/Presentation/Managers/NotificationManager.h"

#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"

namespace Game::Presentation {

void NotificationManager::ShowFloatingText(std::string_view text, float duration) {
    Quarrowe::Common::Popups::FloatingNotificationTextProvider::ShowText(text, duration);
}

void NotificationManager::ShowFloatingTextHere(std::string_view text, float duration) {
    Quarrowe::Common::Popups::FloatingNotificationTextProvider::ShowTextHere(text, duration);
}

} // namespace Game::Presentation
