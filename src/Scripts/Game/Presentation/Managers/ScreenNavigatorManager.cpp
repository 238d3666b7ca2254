/*
 * Turns requests to go somewhere into screen switches: a method prepares popups, camera and
 * effects, then gives the screen manager a parameter object holding a follow-up callback. Those
 * callbacks are built by Guarded, so they do nothing once this manager is disposed or destroyed.
 * Popups, camera and screens are looked up in the context at each use, not kept. The one piece of
 * state passed between navigations is _postDepotDeinitAction, stored by NavigateToDepot and
 * consumed by the callback of NavigateToStation.
 */
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"

#include <utility>

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/PostProcessingManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Popups/RegionPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Screens/RemoteScreenInitParameters.h"
#include "System/Exception.h"

namespace Game::Presentation::Managers {

namespace Screens = Game::Presentation::Screens;

namespace {

// Used both for the visibility test and for the close, which must name the same popup.
const char* const EraPassPopupId = "era_pass";

// A missing context and a missing screen manager end in the same exception, so callers use the
// result unchecked.
ScreenManager& RequireScreens() {
    PresentationContext* context = ManagerBase<>::Context();
    ScreenManager* screens = context != nullptr ? context->Screens() : nullptr;
    if (screens == nullptr) throw System::NullReferenceException("Screen Manager does not exist");
    return *screens;
}

// Null without a context or a popup service; callers test for it, and navigation goes on without
// popups.
Quarrowe::Common::Popups::IPopupManager* Popups() {
    PresentationContext* context = ManagerBase<>::Context();
    return context != nullptr ? context->Services().NewPopups : nullptr;
}

} // namespace

// The shared cell holds this object's address. Callbacks keep a weak reference to the cell instead
// of capturing this, as they can run after the manager is gone.
ScreenNavigatorManager::ScreenNavigatorManager() : _self(std::make_shared<ScreenNavigatorManager*>(this)) {}

// A callback that is just running may hold the cell locked beyond this point, so the address in it
// is cleared as well.
ScreenNavigatorManager::~ScreenNavigatorManager() { *_self = nullptr; }

// Silences every callback handed out so far and also later ones, since the cell is not filled
// again. A stored depot action is dropped without being run.
void ScreenNavigatorManager::Dispose() {
    *_self = nullptr;
    _postDepotDeinitAction = nullptr;
}

std::function<void()> ScreenNavigatorManager::Guarded(std::function<void(ScreenNavigatorManager&)> action) {
    std::weak_ptr<ScreenNavigatorManager*> self = _self;
    return [self, action = std::move(action)] {
        auto alive = self.lock();
        // Two tests for two cases: the lock fails once the cell is destroyed with the manager, and
        // the inner pointer is null after Dispose.
        if (alive && *alive != nullptr) action(**alive);
    };
}

// None when the context, the screen manager or its behaviour is missing. An empty optional equals
// no screen, so the checks for already being there then fail and the navigation proceeds.
std::optional<ScreenEnum> ScreenNavigatorManager::ActiveScreen() const {
    PresentationContext* context = Context();
    ScreenManager* screens = context != nullptr ? context->Screens() : nullptr;
    return screens != nullptr ? screens->ActiveScreen() : std::nullopt;
}

// The popup interface opens and finds; closing belongs to the manager behind it (the recording
// one where the popups have no framework).
void ScreenNavigatorManager::CloseAllPopups() const {
    // A null popup service makes both casts yield null, so nothing is closed and nothing fails.
    auto* popups = Popups();
    if (auto* manager = dynamic_cast<Quarrowe::Common::Popups::PopupManager*>(popups)) {
        manager->CloseAll(false);
    } else if (auto* recording = dynamic_cast<Quarrowe::Common::Popups::RecordingPopupManager*>(popups)) {
        recording->CloseAll(false);
    }
}

void ScreenNavigatorManager::ClosePopup(std::string_view popupId) const {
    auto* popups = Popups();
    if (auto* manager = dynamic_cast<Quarrowe::Common::Popups::PopupManager*>(popups)) {
        manager->Close(std::string(popupId), 0, false);
    } else if (auto* recording = dynamic_cast<Quarrowe::Common::Popups::RecordingPopupManager*>(popups)) {
        recording->CloseById(popupId, 0);
    }
}

// The map, station and region navigations switch this on before they request the screen and off at
// the end of their callbacks.
void ScreenNavigatorManager::SetInstantBlending(bool active) const {
    PresentationContext* context = Context();
    if (CameraManager* camera = context != nullptr ? context->CameraManager() : nullptr)
        camera->SetInstantBlending(active);
}

// Called right after the screen request, not from the callback: on for the depot, off for
// headquarters and the station. Map and region navigation leave the setting as it was.
void ScreenNavigatorManager::SetSSAOActive(bool active) const {
    PresentationContext* context = Context();
    if (auto* postProcessing = context != nullptr ? context->PostProcessingManager() : nullptr)
        postProcessing->SetSSAOActive(active);
}

void ScreenNavigatorManager::NavigateToCurrentEraMap() {
    // With the map already showing, only the era pass popup is closed; other popups stay open and
    // no screen is requested.
    if (ActiveScreen() == ScreenEnum::Map) {
        auto* popups = Popups();
        if (popups != nullptr && popups->IsVisible(EraPassPopupId, 0)) ClosePopup(EraPassPopupId);
        return;
    }
    const auto* era = ContextServices().EraModel;
    if (era == nullptr) throw System::NullReferenceException("The era model does not exist");
    NavigateToMap(era->GetCurrentEra());
}

void ScreenNavigatorManager::NavigateToMap(const Game::Model::Identifiers::EraId& eraId) {
    CloseAllPopups();
    SetInstantBlending(true);
    const auto* era = ContextServices().EraModel;
    if (era == nullptr) throw System::NullReferenceException("The era model does not exist");
    const std::string address = era->GetEraMapAsset(eraId);
    // The model is read again when the callback runs. The popup therefore opens on the era current
    // at that time, while the event carries the era navigated to: going to era A while B is
    // current opens the popup for B and announces A.
    auto after = Guarded([eraId](ScreenNavigatorManager& self) {
        const auto* model = ContextServices().EraModel;
        if (auto* popups = Popups(); popups != nullptr && model != nullptr)
            popups->Open(Popups::MapPopupParameters{model->GetCurrentEra()});
        // Triggered even when there was no popup service or era model to open the popup with.
        self.TriggerEvent(Game::Model::Era::EraModelEvents::EraMapLoadedEvent{eraId});
        self.SetInstantBlending(false);
    });
    RequireScreens().ShowScreen(ScreenEnum::Map,
                                {std::make_shared<Screens::MapScreenInitParameters>(address, true, std::move(after))});
}

// Unlike NavigateToMap, this leaves open popups and camera blending alone and opens no map popup;
// the loaded event is still triggered.
void ScreenNavigatorManager::ExpandToMap(const Game::Model::Identifiers::EraId& eraId) {
    const auto* era = ContextServices().EraModel;
    if (era == nullptr) throw System::NullReferenceException("The era model does not exist");
    auto after = Guarded([eraId](ScreenNavigatorManager& self) {
        self.TriggerEvent(Game::Model::Era::EraModelEvents::EraMapLoadedEvent{eraId});
    });
    RequireScreens().ShowScreen(ScreenEnum::Map, {std::make_shared<Screens::MapScreenInitParameters>(
                                                     era->GetEraMapAsset(eraId), false, std::move(after))});
}

void ScreenNavigatorManager::NavigateToHQ(Popups::HeadquartersState state) {
    CloseAllPopups();
    // Comes after the popups are closed, so a call while headquarters is showing still closes them
    // but opens none.
    if (ActiveScreen() == ScreenEnum::HQ) return;
    auto after = Guarded([state](ScreenNavigatorManager&) {
        if (auto* popups = Popups()) popups->Open(Popups::HeadquartersPopupParameters{state});
    });
    RequireScreens().ShowScreen(ScreenEnum::HQ,
                                {std::make_shared<Screens::HeadquartersScreenInitParameters>(HQScene, std::move(after))});
    SetSSAOActive(false);
}

void ScreenNavigatorManager::NavigateToStation(std::function<void()> onFinishCallback) {
    TriggerEvent(CinematicEvents::CinematicHide(false));
    CloseAllPopups();
    // Past this point a switch is really requested; onFinishCallback and the stored depot action
    // belong to that switch and do not run on the early return.
    if (ActiveScreen() == ScreenEnum::Station) return;
    SetInstantBlending(true);
    auto after = Guarded([onFinish = std::move(onFinishCallback)](ScreenNavigatorManager& self) {
        if (onFinish) onFinish();
        // Moved to a local and cleared before the call, so the action runs once and may itself
        // store a new one, for instance by navigating to the depot, without having it wiped
        // afterwards. The explicit null is needed because a moved-from std::function has an
        // unspecified value.
        std::function<void()> postDeinit = std::move(self._postDepotDeinitAction);
        self._postDepotDeinitAction = nullptr;
        if (postDeinit) postDeinit();
        // Last, so instant blending still applies while both callbacks run.
        self.SetInstantBlending(false);
    });
    RequireScreens().ShowScreen(ScreenEnum::Station,
                                {std::make_shared<Screens::ScreenInitParameters>(
                                    Screens::UseTransition::Yes, StationTransitionKey, false, nullptr, std::move(after))});
    SetSSAOActive(false);
}

void ScreenNavigatorManager::NavigateToDepot(Popups::LocomotiveDetailPopupParameters parameters,
                                             std::function<void()> postDeinitAction,
                                             std::function<void()> onFinishCallback, bool DEBUG_FAKE_DEPOT) {
    // Stored before the check for an active depot, so a call made while the depot is showing still
    // replaces the action, and an empty one removes it.
    _postDepotDeinitAction = std::move(postDeinitAction);
    CloseAllPopups();
    if (ActiveScreen() == ScreenEnum::Depot) return;
    std::shared_ptr<const ::Definitions::LocomotiveDefinition> locomotive;
    std::shared_ptr<const ::Definitions::PassengerTrainDefinition> passengerTrain;
    // With three entries, index 2 picks the last one; index 3, index -1 or an empty list leaves
    // both definitions null, and the depot is still requested.
    if (parameters.CurrentIndex >= 0 && static_cast<std::size_t>(parameters.CurrentIndex) < parameters.List.size()) {
        const auto& entry = parameters.List[static_cast<std::size_t>(parameters.CurrentIndex)];
        locomotive = entry.LocomotiveDefinition;
        passengerTrain = entry.PassengerTrainDefinition;
    }
    // The definitions had to be copied out above, because parameters is moved into the callback
    // here.
    auto after = Guarded([parameters = std::move(parameters), onFinish = std::move(onFinishCallback),
                          DEBUG_FAKE_DEPOT](ScreenNavigatorManager&) {
        // The flag suppresses only the popup; onFinish runs either way.
        if (!DEBUG_FAKE_DEPOT) {
            if (auto* popups = Popups()) popups->Open(parameters);
        }
        if (onFinish) onFinish();
    });
    // The transition screen stays up until the depot's train has loaded.
    auto checkTrainLoaded = [] {
        PresentationContext* context = Context();
        const AutoPopupManager* autoPopups = context != nullptr ? context->AutoPopupManager() : nullptr;
        // Read afresh on each call; a missing context or popup manager counts as not loaded.
        return autoPopups != nullptr && autoPopups->DepotTrainLoaded;
    };
    RequireScreens().ShowScreen(ScreenEnum::Depot, {std::make_shared<Screens::DepotScreenInitParameters>(
                                                       DepotScene, std::move(after), std::move(locomotive),
                                                       std::move(passengerTrain),
                                                       std::vector<std::function<bool()>>{checkTrainLoaded})});
    SetSSAOActive(true);
}

// The unnamed arguments are ignored. There is no early return for an active region screen, because
// one screen value stands for all regions and the request may be for a different one.
void ScreenNavigatorManager::NavigateToRegion(const Game::Model::Identifiers::RegionId& regionId, bool, bool,
                                              std::optional<int>) {
    CloseAllPopups();
    SetInstantBlending(true);
    auto after = Guarded([regionId](ScreenNavigatorManager& self) {
        if (auto* popups = Popups()) popups->Open(RegionPopupParameters{regionId});
        self.SetInstantBlending(false);
    });
    auto parameters = std::make_shared<Screens::RegionScreenInitParameters>(regionId, std::move(after));
    // The region's scene is addressed by the region id.
    parameters->RemoteScreenAddress = regionId.ToString();
    RequireScreens().ShowScreen(ScreenEnum::Region, {std::move(parameters)});
}

} // namespace Game::Presentation::Managers
