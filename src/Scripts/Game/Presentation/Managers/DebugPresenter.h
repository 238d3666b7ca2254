#pragma once
// The developer tools' presentation manager: keeps the screen manager from its initialisation on,
// for the test screens; it has no behaviour of its own.
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Managers {

class DebugPresenter final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(DebugPresenter, "Game.Presentation.Managers.DebugPresenter");
    static constexpr const char* LogTag = "DebugPresenter";

    void Init() override { _screens = ContextServices().ScreenManager; }
    // Null before Init.
    IScreenManager* Screens() const noexcept { return _screens; }

private:
    IScreenManager* _screens = nullptr;
};

} // namespace Game::Presentation::Managers
