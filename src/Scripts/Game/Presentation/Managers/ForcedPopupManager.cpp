/*
 * Lines up the popups the game opens by itself and shows them one at a time when the station
 * screen is free. Event handlers turn each occasion into a queued action, and the scheduler entry
 * calls TryOpenNextForcedPopup, which runs one action per call. The actions look at offers, gifts
 * and the device when they run, not when they are queued, because the wait has no upper limit. The
 * handlers, the entry and the queued actions all hold this manager's pointer, so Dispose must run
 * before the object goes.
 */
#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"

#include "Scripts/Game/Presentation/PresentationContext.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/GeneralPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/PopupBehaviours.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"

namespace Game::Presentation::Managers {

using Game::Model::SpecialOffer::SpecialOfferData;
using Quarrowe::Common::MakeHandler;
using Quarrowe::Common::UpdateScheduler::ScheduledUpdate;

ForcedPopupManager::ForcedPopupManager() : ForcedPopupManager(ContextServices()) {}

void ForcedPopupManager::PostInit() {
    _clientStorageDataModel = _services.ClientStorage;
    auto& bus = Require(_services.EventAggregator);
    _subscriptions.Add<&ForcedPopupManager::OnGameStarted>(bus, this);
    _subscriptions.Add<&ForcedPopupManager::OnSpecialOfferReceived>(bus, this);
    _subscriptions.Add<&ForcedPopupManager::OnGiftChanged>(bus, this);
    _subscriptions.Add<&ForcedPopupManager::OnCinematicShow>(bus, this);
    _subscriptions.Add<&ForcedPopupManager::OnCinematicHide>(bus, this);
}

void ForcedPopupManager::Dispose() {
    // The subscriptions go first, so no event can queue an action and schedule the entry again
    // during the teardown.
    _subscriptions.Clear();
    // The entry would call into a manager that is gone.
    if (_services.Scheduler != nullptr && !_services.Scheduler->IsDisposed()) {
        _services.Scheduler->Unschedule(ScheduledUpdate::Bind<&ForcedPopupManager::TryOpenNextForcedPopup>(this));
    }
    _popupsToOpen.clear();
}

void ForcedPopupManager::OnGameStarted(
    const std::shared_ptr<CV2Application::AppStateManagerEvents::GameStartedEvent>&) {
    const System::TimeSpan delay = System::TimeSpan::FromSeconds(GameStartDelaySeconds);
    // On an empty queue only this first call schedules, and the other two line up behind it. With
    // the player idle, gifts are checked about 10 seconds after the start, offers at about 11 and
    // the device at about 12; a popup left open holds back those behind it.
    AddForcedPopup([this] { CheckGifts(); }, delay);
    AddForcedPopup([this] { CheckSpecialOffers(true); }, delay);
    AddForcedPopup([this] { ShowShitDeviceWarning(); }, delay);
}

void ForcedPopupManager::OnSpecialOfferReceived(
    Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferReceivedEvent) {
    AddForcedPopup([this] { CheckSpecialOffers(false); }, System::TimeSpan::FromSeconds(QueuedRequestDelaySeconds));
}

void ForcedPopupManager::OnGiftChanged(Game::Model::Gifts::GiftsEvents::GiftChangedEvent) {
    AddForcedPopup([this] { CheckGifts(); }, System::TimeSpan::FromSeconds(QueuedRequestDelaySeconds));
}

// A flag, not a count: one hide event clears it however many show events came before.
void ForcedPopupManager::OnCinematicShow(UI::Common::CinematicEvents::CinematicShow) { _isCinematicPlaying = true; }
void ForcedPopupManager::OnCinematicHide(UI::Common::CinematicEvents::CinematicHide) { _isCinematicPlaying = false; }

void ForcedPopupManager::AddForcedPopup(std::function<void()> action, System::TimeSpan delay) {
    // The delay counts only on an empty queue; behind other actions it is ignored. The test must
    // come before the push, or the queue would never look empty and nothing would be scheduled.
    if (_popupsToOpen.empty()) {
        Require(_services.Scheduler)
            .Schedule(ScheduledUpdate::Bind<&ForcedPopupManager::TryOpenNextForcedPopup>(this), delay,
                      System::TimeSpan::FromSeconds(1.0));
    }
    _popupsToOpen.push_back(std::move(action));
}

bool ForcedPopupManager::IsStationScreenActive() const {
    return Require(_services.ScreenManager).ActiveScreen() == ScreenEnum::Station;
}

bool ForcedPopupManager::ForcedPopupCanOpen() const {
    return !_isCinematicPlaying && IsStationScreenActive() && Require(_services.NewPopups).IsEmpty() &&
           !Require(_services.TutorialManager).IsCharacterTalking() && !Require(_services.SplinesManager).InCameraFly();
}

void ForcedPopupManager::TryOpenNextForcedPopup() {
    // A busy moment leaves the queue and the entry as they are, so the next call tries again and
    // no action is lost.
    if (!ForcedPopupCanOpen()) return;
    if (!_popupsToOpen.empty()) {
        // Moved out and popped before it runs, so the action may queue another without disturbing
        // itself.
        std::function<void()> action = std::move(_popupsToOpen.front());
        _popupsToOpen.pop_front();
        action();
        return;
    }
    Require(_services.Scheduler).Unschedule(ScheduledUpdate::Bind<&ForcedPopupManager::TryOpenNextForcedPopup>(this));
}

void ForcedPopupManager::CheckSpecialOffers(bool isOnGameStarted) {
    const auto& offers = Require(_services.SpecialOfferModel);
    // The two candidates below point into this vector, so it must stay unchanged until the popup
    // is opened.
    std::vector<SpecialOfferData> available;
    offers.GetAvailableSpecialOffers(available, _services.ServerNow());
    const SpecialOfferData* fullScreen = nullptr;
    const SpecialOfferData* windowed = nullptr;
    for (const SpecialOfferData& data : available) {
        const ::Definitions::SpecialOfferDefinition& offer = data.Definition();
        if (std::find(_openedSpecialOfferIds.begin(), _openedSpecialOfferIds.end(), data.DefinitionId()) !=
            _openedSpecialOfferIds.end()) {
            continue;
        }
        if (!offer.IsPopup && !offer.IsForcePopupAtSessionStart) continue;
        // At game start an offer already seen is skipped unless it is forced at session start. On
        // arrival an offer with only the session-start flag is passed over, without being
        // recorded. An offer with both flags passes either way.
        if (isOnGameStarted) {
            if (Require(_clientStorageDataModel).IsSpecialOfferSeen(data.DefinitionId(), data.Recurrence()) &&
                offer.IsPopup && !offer.IsForcePopupAtSessionStart) {
                continue;
            }
        } else if (!offer.IsPopup && offer.IsForcePopupAtSessionStart) {
            continue;
        }
        // Recorded even if another offer wins below, so an id gets past the filters once in this
        // manager's lifetime.
        _openedSpecialOfferIds.push_back(data.DefinitionId());
        // Full-screen and windowed offers compete separately, and a tie keeps the earlier one: of
        // priorities 3, 5 and 5 the second is chosen.
        const SpecialOfferData*& candidate = data.IsFullScreen() ? fullScreen : windowed;
        if (candidate == nullptr || data.Priority() > candidate->Priority()) candidate = &data;
    }
    auto& popups = Require(_services.NewPopups);
    // A full-screen offer beats a windowed one whatever their priorities. The windowed one only
    // leads to the market's special-offer category; its id is not passed on.
    if (fullScreen != nullptr) {
        popups.Open(Popups::SpecialOffersPopupParameters{fullScreen->DefinitionId()});
    } else if (windowed != nullptr) {
        popups.Open(Popups::MarketPopupParameters{Popups::MarketCategoryDefinition::CATEGORY_SPECIAL_OFFER,
                                                  Require(_services.ShopCategories).GetDefaultCategories()});
    }
}

void ForcedPopupManager::CheckGifts() {
    const std::optional<Game::Model::Gifts::GiftData> gift = Require(_services.GiftsModel).GetFirstGiftData();
    if (!gift) return;
    auto& popups = Require(_services.NewPopups);
    // One gift popup at a time. The station test below matters for direct calls, which do not go
    // through the queue's own check.
    if (popups.Get<Popups::GiftPopupBehaviour>(0) != nullptr) return;
    if (!IsStationScreenActive()) return;
    popups.Open(Popups::GiftPopupParameters{Require(_services.Localization).Translate(gift->LocaKey), gift->Reference});
}

void ForcedPopupManager::ShowShitDeviceWarning() {
    auto& storage = Require(_clientStorageDataModel);
    // Calendar dates are compared, not elapsed hours: a stamp from 23:50 blocks the rest of that
    // day, while a check at 00:10 passes. The stamp is set only after the memory test, just before
    // the warning opens.
    if (storage.GetShitDeviceDateTime().Date() == _services.ServerNow().Date()) return;
    if (!Require(_services.LowMemoryManager).IsLowMemoryDevice()) return;
    storage.SetShitDeviceDateTime();
    Require(_services.NewPopups).Open(Popups::PerformanceWarningPopupParameters{});
}

} // namespace Game::Presentation::Managers
