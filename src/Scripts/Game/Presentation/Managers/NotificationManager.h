#pragma once
// Short floating text messages, at the screen centre or at the pointer, through the popup
// framework's floating-text component.
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"

namespace Game::Presentation {

class NotificationManager final : public INotificationManager {
public:
    void ShowFloatingText(std::string_view text, float duration) override;
    void ShowFloatingTextHere(std::string_view text, float duration) override;
};

} // namespace Game::Presentation
