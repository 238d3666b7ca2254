#pragma once
// Stand-ins for the managers (and their scene behaviours) whose areas are not built yet: each is
// the bare manager of its place in the manager list, doing nothing in any step. The area that
// owns one replaces its line here with a header of its own.
#include "Engine/Component.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"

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
CORVALE_STANDIN_MANAGER(DebugPresenter);
CORVALE_STANDIN_MANAGER(AppsFlyerManager);
CORVALE_STANDIN_MANAGER(BonusCoinsManager);
CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(CarManager, CarManagerBehaviour);
CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(CollectManager, CollectManagerBehaviour);
CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(CrateManager, CrateManagerBehaviour);
CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(ItemAnimatorManager, ItemAnimatorManagerBehaviour);
CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(PathFindingManager, PathFindingManagerBehaviour);
CORVALE_STANDIN_MANAGER(PathRegulationManager);
CORVALE_STANDIN_MANAGER_WITH_BEHAVIOUR(PaymentsManager, PaymentManagerBehaviour);

// The rewarded-ads manager, started once more by the context after every manager's PostInit. A
// device without an ads service: an ad may be asked for at any time and none is ever shown.
class AdManager final : public ManagerBase<>, public IAdManager {
public:
    QUARROWE_TYPE_NAME(AdManager, "Game.Presentation.Managers.AdManager");
    void Init() override {}
    void Dispose() override {}
    System::DateTime NextAdAvailable() const override { return System::DateTime::MinValue; }
    void ShowRewardedVideo(AdPlacementId, RewardedVideoCallback callback) override {
        if (callback) callback(false, false, AdFailReason::NoAdsToShow);
    }
};

// Navigation between the main screens is not built yet: every request is taken and dropped, and
// its callbacks never run.
class ScreenNavigatorManager final : public ManagerBase<>, public IScreenNavigatorManager {
public:
    QUARROWE_TYPE_NAME(ScreenNavigatorManager, "Game.Presentation.Managers.ScreenNavigatorManager");
    void NavigateToStation(std::function<void()>) override {}
    void NavigateToDepot(Popups::LocomotiveDetailPopupParameters, std::function<void()>, std::function<void()>,
                         bool) override {}
    void NavigateToCurrentEraMap() override {}
};

} // namespace Game::Presentation::Managers
