#pragma once
// The one way the UI changes the main screen. Each operation closes the open popups, stops when
// the target is already shown (station, headquarters, depot), and hands the screen manager the
// target with parameters naming its scene and an action that, once the transition is over, opens
// the popup of the new screen. It keeps no history: every back or close button calls the
// operation it wants. The after-transition actions do nothing once the navigator is disposed.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/NavigationStack.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"

namespace Game::Presentation::Managers {

class ScreenNavigatorManager final : public ManagerBase<>, public IScreenNavigatorManager {
public:
    QUARROWE_TYPE_NAME(ScreenNavigatorManager, "Game.Presentation.Managers.ScreenNavigatorManager");

    static constexpr const char* StationTransitionKey = "#LOADING STATION#";
    static constexpr const char* DepotScene = "DepotScene";
    static constexpr const char* HQScene = "HQScene";

    ScreenNavigatorManager();
    ~ScreenNavigatorManager() override;

    void Init() override {}
    void Dispose() override;

    void NavigateToCurrentEraMap() override;
    void NavigateToMap(const Game::Model::Identifiers::EraId& eraId);
    // While the era-change screen is open: no popup is closed and the camera is left alone.
    void ExpandToMap(const Game::Model::Identifiers::EraId& eraId);
    void NavigateToHQ(Popups::HeadquartersState state);
    void NavigateToStation(std::function<void()> onFinishCallback) override;
    void NavigateToDepot(Popups::LocomotiveDetailPopupParameters parameters, std::function<void()> postDeinitAction,
                         std::function<void()> onFinishCallback, bool DEBUG_FAKE_DEPOT) override;
    // Only the region is used; the other arguments are the callers' and are ignored.
    void NavigateToRegion(const Game::Model::Identifiers::RegionId& regionId, bool transition = true,
                          bool welcomeMessage = false, std::optional<int> interstitialPlacement = std::nullopt) override;

    bool HasPostDepotDeinitAction() const noexcept { return static_cast<bool>(_postDepotDeinitAction); }

private:
    std::optional<ScreenEnum> ActiveScreen() const;
    void CloseAllPopups() const;
    void ClosePopup(std::string_view popupId) const;
    void SetInstantBlending(bool active) const;
    void SetSSAOActive(bool active) const;
    // Runs the action on this navigator when it is still alive.
    std::function<void()> Guarded(std::function<void(ScreenNavigatorManager&)> action);

    std::function<void()> _postDepotDeinitAction;
    std::shared_ptr<ScreenNavigatorManager*> _self;
};

} // namespace Game::Presentation::Managers
