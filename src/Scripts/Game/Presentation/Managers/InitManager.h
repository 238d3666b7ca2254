#pragma once
// The manager whose Init asks the unlock-key model to check the player's keys once the game model
// has its data; nothing else.
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

namespace Game::Presentation::Managers {

class InitManager final : public ManagerBase<> {
public:
    QUARROWE_TYPE_NAME(InitManager, "Game.Presentation.Managers.InitManager");

    // NullReferenceException when the game model has no unlock-key model.
    void Init() override;
};

} // namespace Game::Presentation::Managers
