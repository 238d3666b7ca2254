#pragma once
// Short floating text messages, at the screen centre or at the pointer, through the popup
// framework's floating-text component.
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

namespace Game::Presentation {

class NotificationManager final : public Managers::ManagerBase<>, public INotificationManager {
public:
    QUARROWE_TYPE_NAME(NotificationManager, "Game.Presentation.Managers.NotificationManager");
    NotificationManager() = default;

    void ShowFloatingText(std::string_view text, float duration) override;
    void ShowFloatingTextHere(std::string_view text, float duration) override;
};

} // namespace Game::Presentation
