#pragma once
// The popups the game opens on its own: the special offers at game start and when one arrives, a
// received gift, the low-memory warning and the rate box the backend asks for. Each is queued as
// an action; one scheduler entry hands out at most one action per second, and only while the
// player is idle on the station screen (no cinematic, no popup, no talking tutorial character, no
// camera fly). The entry exists only while something waits: the first action queued on an empty
// queue schedules it after that action's delay, then every second, and it removes itself at the
// first idle call that finds the queue empty. An action that finds nothing to show just ends.
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Scripts/CV2Application/AppStateManagerEvents.h"
#include "Scripts/Game/Model/Gifts/IGiftsModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferEvents.h"
#include "Engine/Component.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/UI/Common/CinematicEvents.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::Managers {

class ForcedPopupManager;
// Its scene behaviour in the game scene; it does nothing of its own.
class ForcedPopupManagerBehaviour final
    : public Engine::Cloneable<ForcedPopupManagerBehaviour, ManagerBehaviourBase<ForcedPopupManager>> {};

class ForcedPopupManager final : public ManagerBase<ForcedPopupManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(ForcedPopupManager, "Game.Presentation.Managers.ForcedPopupManager");
    static constexpr std::string_view LogTag = "ForcedPopupManager";
    static constexpr double GameStartDelaySeconds = 10.0;
    static constexpr double QueuedRequestDelaySeconds = 1.0;

    // In the manager list: over the presentation context's services.
    ForcedPopupManager();
    explicit ForcedPopupManager(const PresentationServices& services) : _services(services) {}
    ForcedPopupManager(const ForcedPopupManager&) = delete;
    ForcedPopupManager& operator=(const ForcedPopupManager&) = delete;

    // Takes the client storage model and registers the game-start, offer, gift and cinematic
    // handlers; Dispose removes them and the scheduled entry.
    void PostInit() override;
    void Dispose() override;

    void AddForcedPopup(std::function<void()> action, System::TimeSpan delay);
    // Not in a cinematic, on the station screen, no popup open, the tutorial character silent and
    // no camera fly, tested in that order.
    bool ForcedPopupCanOpen() const;
    void TryOpenNextForcedPopup();

    void CheckSpecialOffers(bool isOnGameStarted);
    void CheckGifts();
    void ShowShitDeviceWarning();

    std::size_t QueuedCount() const noexcept { return _popupsToOpen.size(); }
    const std::vector<Game::Model::Identifiers::SpecialOfferId>& OpenedSpecialOfferIds() const noexcept {
        return _openedSpecialOfferIds;
    }

private:
    void OnGameStarted(const std::shared_ptr<CV2Application::AppStateManagerEvents::GameStartedEvent>& evt);
    void OnSpecialOfferReceived(Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferReceivedEvent evt);
    void OnGiftChanged(Game::Model::Gifts::GiftsEvents::GiftChangedEvent evt);
    void OnCinematicShow(UI::Common::CinematicEvents::CinematicShow evt);
    void OnCinematicHide(UI::Common::CinematicEvents::CinematicHide evt);
    bool IsStationScreenActive() const;

    const PresentationServices& _services;
    std::deque<std::function<void()>> _popupsToOpen;
    std::vector<Game::Model::Identifiers::SpecialOfferId> _openedSpecialOfferIds;
    bool _isCinematicPlaying = false;
    Game::Model::ClientStorageData::IClientStorageDataModel* _clientStorageDataModel = nullptr;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Managers
