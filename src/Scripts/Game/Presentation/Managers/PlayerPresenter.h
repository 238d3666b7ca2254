#pragma once
// The player's place in the manager list, reached as the presentation context's Player; it has
// nothing to set up or release.
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

namespace Game::Presentation::Managers {

class PlayerPresenter final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(PlayerPresenter, "Game.Presentation.Managers.PlayerPresenter");
};

} // namespace Game::Presentation::Managers
