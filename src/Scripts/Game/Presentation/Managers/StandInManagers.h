#pragma once
// Stand-ins for the managers (and their scene behaviours) whose areas are not built yet: each is
// the bare manager of its place in the manager list, doing nothing in any step. The area that
// owns one replaces its line here with a header of its own.
#include "Engine/Component.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"

namespace Game::Presentation::Managers {
// Carried by every stand-in, so that the manager list's test can name the ones left.
class StandInManagerMark {
public:
    virtual ~StandInManagerMark() = default;
};
} // namespace Game::Presentation::Managers

// A manager without a scene behaviour.
#define CORVALE_STANDIN_MANAGER(Name)                                      \
    class Name final : public ManagerBase<>, public StandInManagerMark {   \
    public:                                                                \
        QUARROWE_TYPE_NAME(Name, "Game.Presentation.Managers." #Name);     \
    }

// A manager with its scene behaviour.
#define CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(Name, Behaviour)                                 \
    class Name;                                                                                 \
    class Behaviour final : public Engine::Cloneable<Behaviour, ManagerBehaviourBase<Name>> {}; \
    class Name final : public ManagerBase<Behaviour>, public StandInManagerMark {               \
    public:                                                                                     \
        QUARROWE_TYPE_NAME(Name, "Game.Presentation.Managers." #Name);                          \
    }

namespace Game::Presentation::Managers {

CORVALE_STANDIN_MANAGER(AppsFlyerManager);

} // namespace Game::Presentation::Managers
