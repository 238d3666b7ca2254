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

// A manager without a scene behaviour.
#define CORVALE_STANDIN_MANAGER(Name)                                  \
    class Name final : public ManagerBase<> {                          \
    public:                                                            \
        QUARROWE_TYPE_NAME(Name, "Game.Presentation.Managers." #Name); \
    }

// A manager with its scene behaviour.
#define CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(Name, Behaviour)                                 \
    class Name;                                                                                 \
    class Behaviour final : public Engine::Cloneable<Behaviour, ManagerBehaviourBase<Name>> {}; \
    class Name final : public ManagerBase<Behaviour> {                                          \
    public:                                                                                     \
        QUARROWE_TYPE_NAME(Name, "Game.Presentation.Managers." #Name);                          \
    }

namespace Game::Presentation::Managers {

CORVALE_STANDIN_MANAGER(PlayerPresenter);
CORVALE_STANDIN_MANAGER(ItemPresenter);
CORVALE_STANDIN_MANAGER(AppsFlyerManager);
CORVALE_STANDIN_MANAGER(BonusCoinsManager);
CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(CarManager, CarManagerBehaviour);
CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(CollectManager, CollectManagerBehaviour);
CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(CrateManager, CrateManagerBehaviour);
CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(ItemAnimatorManager, ItemAnimatorManagerBehaviour);
CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(PathFindingManager, PathFindingManagerBehaviour);
CORVALE_STANDIN_MANAGER(PathRegulationManager);
CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(PaymentsManager, PaymentManagerBehaviour);

// Navigation between the main screens is not built yet, so there is no transition to wait for: the
// depot navigation opens the locomotive detail popup with its parameters at once and runs onFinish;
// the return to the station runs the depot's leave action (once) and then onFinish.
class ScreenNavigatorManager final : public ManagerBase<>, public IScreenNavigatorManager {
public:
    QUARROWE_TYPE_NAME(ScreenNavigatorManager, "Game.Presentation.Managers.ScreenNavigatorManager");
    void NavigateToStation(std::function<void()> onFinish) override {
        std::function<void()> leave = std::move(_postDeinitAction);
        _postDeinitAction = nullptr;
        if (leave) leave();
        if (onFinish) onFinish();
    }
    void NavigateToDepot(Popups::LocomotiveDetailPopupParameters parameters, std::function<void()> postDeinitAction,
                         std::function<void()> onFinish, bool) override {
        PresentationContext* context = Context();
        Quarrowe::Common::Popups::IPopupManager* popups =
            context != nullptr ? ContextServices().NewPopups : nullptr;
        if (popups == nullptr) return;
        _postDeinitAction = std::move(postDeinitAction);
        popups->Open(std::move(parameters));
        if (onFinish) onFinish();
    }
    void NavigateToCurrentEraMap() override {}

private:
    std::function<void()> _postDeinitAction;
};

} // namespace Game::Presentation::Managers
