#pragma once
// Binds the application's automatic game reloader component to the manager registry; the manager
// has no operations of its own. The component registers when the engine starts it; the reload
// after a long absence (its reaction to focus changes) is the application shell's, and the
// component does not carry it yet.
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Managers {

class AutomaticGameReloaderManager;
class AutomaticGameReloaderManagerBehaviour final
    : public Engine::Cloneable<AutomaticGameReloaderManagerBehaviour,
                               ManagerBehaviourBase<AutomaticGameReloaderManager>> {};

class AutomaticGameReloaderManager final : public ManagerBase<AutomaticGameReloaderManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(AutomaticGameReloaderManager, "Game.Presentation.Managers.AutomaticGameReloaderManager");
};

} // namespace Game::Presentation::Managers
