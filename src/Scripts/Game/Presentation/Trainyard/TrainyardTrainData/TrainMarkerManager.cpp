/*
 * Puts markers over one train and takes them away again, and handles the taps on them. A show
 * method notes the request in its shown flag, then looks up the marker service and the anchor, and
 * creates a marker if both exist, so a flag can be true while the matching reference is empty.
 * Removal goes the other way: the flag is cleared, the anchor is freed if that kind of marker was
 * held, and the reference is emptied so that a later show can create again. Taps come back through
 * a handle to the train and end in ClickMarker or OnFuelMarkerClicked, which may remove the fuel
 * marker or refresh its arrow.
 */
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"

#include <cmath>
#include <memory>

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/FuelStation/FuelStationCommands.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/StationOffscreenIndicators.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"

namespace Game::Presentation::Trainyard {

namespace {

using Markers = Managers::MarkerManager;
using UI::Markers::FuelTrainMarkerParameters;
using UI::Markers::OnStationTrainMarkerParameters;
using UI::Markers::TrainTimerMarkerParameters;

PresentationContext* Context() { return Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context(); }

// Folds three cases into one null: no context, no manager, and a manager that no longer exists.
// Callers test a single pointer, and the lookup is repeated on each use because the service can go
// away between calls.
Markers* MarkerService() {
    PresentationContext* context = Context();
    auto* markers = context != nullptr ? context->GetManager<Managers::MarkerManager>() : nullptr;
    return markers != nullptr && markers->Exists() ? markers : nullptr;
}

// Icon counts for the collect animation: 8 when the tap leaves less than one unit of fuel in the
// station, 4 when some remains.
constexpr int EmptyingCollectIcons = 8;
constexpr int PartialCollectIcons = 4;
constexpr float FloatingTextDuration = 2.0F;

} // namespace

// Looked up anew on each call rather than stored, so creating and removing both use the vehicle
// that leads at that moment. Null once the train is destroyed, and the show methods then create
// nothing.
Engine::Transform* TrainMarkerManager::Anchor() const {
    return _train != nullptr && !_train->IsDestroyed() ? _train->LeadingVehicleTransform() : nullptr;
}

// The service removes by anchor, not by kind of marker. Without the holdsMarker test,
// RemoveTimeMarker on a train that shows just its fuel marker would take the fuel marker away.
// Callers must therefore work out the argument before they empty their reference.
void TrainMarkerManager::RemoveFromAnchor(bool holdsMarker) {
    if (!holdsMarker) return;
    if (Markers* markers = MarkerService()) markers->Remove(Anchor());
}

// Picks the first case that fits: cargo, then mega job, then special offer, then a job not yet
// completed, then a completed one. The order matters because a train with cargo data is treated as
// a cargo train whatever else is true of it. The offer case hands over to ShowSpecialOfferMarker
// and leaves the on-station reference empty.
void TrainMarkerManager::ShowTrainMarker() {
    if (_markersDisabled) return;
    // Set before the service and anchor are checked, so the request is remembered even when no
    // marker can be created.
    _onStationMarkerShown = true;
    // An existing marker is left as it is; a change of cargo or job reaches it through
    // UpdateTrainMarker.
    if (_onStationTrainMarker) return;
    Markers* markers = MarkerService();
    Engine::Transform* anchor = Anchor();
    if (markers == nullptr || anchor == nullptr) return;
    // Through the train's handle: a marker tapped after its train is gone does nothing.
    const Engine::Ref<TrainyardTrain> train(_train);
    const std::function<void()> click = [train] {
        if (TrainyardTrain* owner = train.Get(); owner != nullptr && owner->MarkerManager() != nullptr)
            owner->MarkerManager()->ClickMarker();
    };
    // Shared by the cases below, which differ in type and amount alone. The reference is stored
    // first and then tested, as there may be no live marker to name.
    const auto create = [&](OnStationType type, std::int32_t amount) {
        _onStationTrainMarker = Engine::Ref<UI::Markers::OnStationTrainMarker>(markers->Create<UI::Markers::OnStationTrainMarker>(
            anchor, std::make_shared<OnStationTrainMarkerParameters>(type, click, amount, _markerOffset)));
        // The marker names its train, so that a finger (or a script) can pick the train to tap.
        if (auto* marker = _onStationTrainMarker.Get(); marker != nullptr) {
            // The id in the name comes from the locomotive, the passenger train or the mega job,
            // in that order. A train that fits none of them keeps the name the marker was created
            // with.
            if (_train->IsCargoTrain()) {
                marker->SceneObject()->SetName("OnStationTrainMarker " + _train->LocomotiveReference()->Id());
            } else if (_train->IsPassengerTrain() && _train->PassengerTrainData() != nullptr) {
                marker->SceneObject()->SetName("OnStationTrainMarker " + _train->PassengerTrainData()->Reference.Id());
            } else if (const auto megaJob = _train->MegaJobData()) {
                marker->SceneObject()->SetName("OnStationTrainMarker " + megaJob->DefinitionId.Id());
            }
        }
    };
    const TrainCargoManager* cargoManager = _train->CargoManager();
    // A train without a cargo manager and a manager without cargo data look the same from here on:
    // both give an empty optional and fall through to the later cases.
    const auto cargo = cargoManager != nullptr ? cargoManager->GetTrainCargoData() : std::nullopt;
    if (cargo) {
        create(OnStationType::material, cargo->MaterialAmount.Amount);
        if (auto* marker = _onStationTrainMarker.Get()) {
            PresentationContext* context = Context();
            auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
            if (definitions != nullptr && context->HasAssets()) {
                // The sprite needs the definitions, the assets and a known material. If one is
                // missing the marker still appears, with the image it already has.
                if (auto material = definitions->Find<::Definitions::MaterialDefinition>(cargo->MaterialAmount.DefinitionId.Id()))
                    context->Assets().LoadSprite(marker->MaterialImage(), material->SpriteId, false);
            }
        }
        // The marker was created as material without a look at the job, so its state is settled
        // here. An amount of 5 with an open job stays material, an amount of 0 becomes
        // waiting_dispatch, and a completed job becomes job_done or job_finisher.
        UpdateTrainMarker();
    } else if (const auto megaJob = _train->MegaJobData()) {
        // MinValue stands for a job that has not finished, so the start marker shows until
        // FinishedAt holds a real time.
        create(megaJob->FinishedAt == System::DateTime::MinValue ? OnStationType::mega_job_start
                                                                              : OnStationType::mega_job_finish,
               0);
    } else if (_train->IsSpecialOfferTrain()) {
        ShowSpecialOfferMarker();
    } else if (!_train->CompletedJobRequirement()) {
        create(OnStationType::waiting_dispatch, 0);
    } else {
        create(_train->DidThisTrainFinishJob() ? OnStationType::job_finisher : OnStationType::job_done, 0);
    }
}

void TrainMarkerManager::UpdateTrainMarker() {
    UI::Markers::OnStationTrainMarker* marker = _onStationTrainMarker.Get();
    if (marker == nullptr) return;
    const TrainCargoManager* cargoManager = _train->CargoManager();
    const auto cargo = cargoManager != nullptr ? cargoManager->GetTrainCargoData() : std::nullopt;
    if (!cargo) {
        marker->UpdateState(OnStationType::waiting_dispatch);
        return;
    }
    const std::int32_t amount = cargo->MaterialAmount.Amount;
    marker->UpdateAmount(amount);
    // A completed job outranks the amount: cargo of 0 still shows job_done or job_finisher. The
    // amount decides only while the job is open, with 1 as the smallest that counts as material.
    if (_train->CompletedJobRequirement()) {
        marker->UpdateState(_train->DidThisTrainFinishJob() ? OnStationType::job_finisher : OnStationType::job_done);
    } else {
        marker->UpdateState(amount >= 1 ? OnStationType::material : OnStationType::waiting_dispatch);
    }
}

void TrainMarkerManager::DestroyOnStationMarker() {
    _onStationMarkerShown = false;
    RemoveFromAnchor(static_cast<bool>(_onStationTrainMarker));
    // Must be emptied, because ShowTrainMarker does nothing while this reference holds a marker.
    _onStationTrainMarker = {};
}

void TrainMarkerManager::RemoveTimeMarker() {
    _timeMarkerShown = false;
    RemoveFromAnchor(static_cast<bool>(_trainTimerMarker));
    _trainTimerMarker = {};
}

// Replaces a running countdown instead of keeping it, unlike the other show methods. The request
// is stored as given, while the marker counts whole seconds: 12.9 is kept in _timeMarkerSeconds
// but the countdown runs for 12.
void TrainMarkerManager::CreateTrainTimeMarker(float seconds, std::string timerType, std::string material) {
    const auto whole = static_cast<std::int32_t>(std::trunc(seconds));
    // Has to run before the flag is set, since it clears _timeMarkerShown.
    RemoveTimeMarker();
    _timeMarkerShown = true;
    _timeMarkerSeconds = seconds;
    _timeMarkerType = std::move(timerType);
    _timeMarkerMaterial = std::move(material);
    Markers* markers = MarkerService();
    Engine::Transform* anchor = Anchor();
    PresentationContext* context = Context();
    // The time, type and material are already stored at this point, so the getters report the
    // request even when no marker can be made.
    if (markers == nullptr || anchor == nullptr || context == nullptr || !context->Services().ServerTime) return;
    const System::DateTime now = context->Services().ServerNow();
    // Every type other than the exact text "loading" counts as unloading, including an empty one.
    const auto type = _timeMarkerType == "loading" ? TrainTimerMarkerParameters::TrainTimerMarkerEnum::loading
                                                   : TrainTimerMarkerParameters::TrainTimerMarkerEnum::unloading;
    // Captures nothing and finds the popups at the time of the tap, so it depends on neither this
    // manager nor its train.
    auto openTrainList = [] {
        PresentationContext* current = Context();
        if (auto* popups = current != nullptr ? current->Services().NewPopups : nullptr)
            popups->Open(Popups::TrainListPopupParameters{0});
    };
    // The marker gets a start and an end on the server's clock, not a duration. With now at
    // 10:00:00 and 12.9 seconds asked for, the end is 10:00:12.
    _trainTimerMarker = Engine::Ref<UI::Markers::TrainTimerMarker>(markers->Create<UI::Markers::TrainTimerMarker>(
        anchor, std::make_shared<TrainTimerMarkerParameters>(
                    now, now.AddSeconds(static_cast<double>(whole)), type,
                    Model::Identifiers::MaterialId(_timeMarkerMaterial), openTrainList, std::function<void()>(),
                    _markerOffset)));
}

// Does not look at _markersDisabled, so a fuel marker can be shown again after DisableMarkers. The
// arrow is created after the marker, and a call that returns early creates neither.
void TrainMarkerManager::ShowFuelMarker() {
    _fuelMarkerShown = true;
    if (_fuelTrainMarker) return;
    Markers* markers = MarkerService();
    Engine::Transform* anchor = Anchor();
    if (markers == nullptr || anchor == nullptr) return;
    _fuelTrainMarker = Engine::Ref<UI::Markers::FuelTrainMarker>(markers->Create<UI::Markers::FuelTrainMarker>(
        anchor, std::make_shared<FuelTrainMarkerParameters>(
                    [train = Engine::Ref<TrainyardTrain>(_train)](Engine::Transform* markerTransform,
                                                                   Engine::UIRect* fuelImage) {
                        if (TrainyardTrain* owner = train.Get(); owner != nullptr && owner->MarkerManager() != nullptr)
                            owner->MarkerManager()->OnFuelMarkerClicked(markerTransform, fuelImage);
                    },
                    _markerOffset)));
    // The arrow points at the convoy's front, where the train stands, not at the train's own root.
    if (_offscreenIndicator.Get() == nullptr) {
        _offscreenIndicator = Engine::Ref<UI::OffscreenIndicators::FuelOffscreenIndicatorBehaviour>(
            UI::OffscreenIndicators::CreateStationIndicator<UI::OffscreenIndicators::FuelOffscreenIndicatorBehaviour>(
                Context(), &Managers::TrainyardManagerBehaviour::FuelOffscreenIndicatorTemplate,
                _train->GetFrontVehicleAnchor()));
    }
    // Fills the bar at once; otherwise it would not show the station's fuel until a tap that
    // leaves some behind.
    RefreshOffscreenIndicator();
}

TrainMarkerManager::~TrainMarkerManager() { UI::OffscreenIndicators::DestroyStationIndicator(_offscreenIndicator); }

void TrainMarkerManager::RefreshOffscreenIndicator() {
    UI::OffscreenIndicators::FuelOffscreenIndicatorBehaviour* indicator = _offscreenIndicator.Get();
    PresentationContext* context = Context();
    const auto* fuel = context != nullptr ? context->Services().FuelStationModel : nullptr;
    if (indicator == nullptr || fuel == nullptr) return;
    if (auto* bar = indicator->ProgressBar.Get()) bar->SetProgress(fuel->StationAvailableCapacity(), fuel->StationTotalCapacity());
}

void TrainMarkerManager::RemoveFuelMarker() {
    _fuelMarkerShown = false;
    RemoveFromAnchor(static_cast<bool>(_fuelTrainMarker));
    _fuelTrainMarker = {};
    UI::OffscreenIndicators::DestroyStationIndicator(_offscreenIndicator);
}

// The marker stays up as long as the station has fuel left, so one marker can be tapped several
// times. The feedback, notification and collect services are optional, and the fuel is collected
// without them.
void TrainMarkerManager::OnFuelMarkerClicked(Engine::Transform* markerTransform, Engine::UIRect* fuelImage) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    const PresentationServices& services = context->Services();
    const auto* fuel = services.FuelStationModel;
    if (fuel == nullptr) return;
    // With 100 stored of a capacity of 100 the tap ends here: the image shakes, a text floats up,
    // no command is sent and the marker stays.
    if (fuel->WarehouseStoredFuel() >= fuel->WarehouseTotalCapacity()) {
        if (auto* feedback = context->VisualFeedbackManager()) feedback->PlayShake(fuelImage);
        if (services.Notifications != nullptr)
            services.Notifications->ShowFloatingText(UI::Popup::PopupActions::Translate(context, "GUI440"), FloatingTextDuration);
        return;
    }
    // Must come before the station is read below, because the icon count and the fate of the
    // marker depend on what is left after collecting. If 10 units remain, the arrow is refreshed
    // and 4 icons fly; if none remain, the marker and arrow go and 8 fly.
    context->ProcessCommand(Model::FuelStation::FuelStationCollectInput{});
    int icons = PartialCollectIcons;
    if (fuel->StationAvailableCapacity() < 1) {
        RemoveFuelMarker();
        icons = EmptyingCollectIcons;
    } else {
        RefreshOffscreenIndicator();
    }
    if (services.CollectManager != nullptr)
        services.CollectManager->Play(Model::Warehouse::MaterialIds::Fuel, markerTransform, nullptr, icons, 0.0F);
}

// Can be called directly or through ShowTrainMarker, so it repeats the disabled check and has its
// own guard against a second marker.
void TrainMarkerManager::ShowSpecialOfferMarker() {
    if (_markersDisabled) return;
    _specialOfferMarkerShown = true;
    if (_specialOfferMarker) return;
    Markers* markers = MarkerService();
    Engine::Transform* anchor = Anchor();
    PresentationContext* context = Context();
    if (markers == nullptr || anchor == nullptr || context == nullptr) return;
    const PresentationServices& services = context->Services();
    const auto* offers = services.SpecialOfferModel;
    if (offers == nullptr || !services.ServerTime) return;
    const auto* offer = offers->GetOffer(_train->SpecialOfferId());
    const System::DateTime now = services.ServerTime();
    // An unknown offer, or one that cannot be bought now, gets no marker, although the flag set
    // above stays true.
    if (offer == nullptr || !offer->IsAvailableForPurchase(now)) return;
    // The cast drops the fraction: 90.7 seconds left gives a countdown of 90, which ends slightly
    // before the offer does.
    const auto expiresIn = static_cast<std::int32_t>((offer->ExpireAt() - now).TotalSeconds());
    const Engine::Ref<TrainyardTrain> train(_train);
    const std::function<void()> click = [train] {
        if (TrainyardTrain* owner = train.Get(); owner != nullptr && owner->MarkerManager() != nullptr)
            owner->MarkerManager()->ClickMarker();
    };
    // Handed to the marker for the end of the countdown. Going through RemoveSpecialOfferMarker
    // clears the flag and the reference together with the marker.
    const std::function<void()> finished = [train] {
        if (TrainyardTrain* owner = train.Get(); owner != nullptr && owner->MarkerManager() != nullptr)
            owner->MarkerManager()->RemoveSpecialOfferMarker();
    };
    _specialOfferMarker = Engine::Ref<UI::Markers::SpecialOfferMarker>(markers->Create<UI::Markers::SpecialOfferMarker>(
        anchor, std::make_shared<UI::Markers::SpecialOfferMarkerParameters>(click, expiresIn, finished, offer->DefinitionId(),
                                                                            _markerOffset)));
}

void TrainMarkerManager::RemoveSpecialOfferMarker() {
    _specialOfferMarkerShown = false;
    RemoveFromAnchor(static_cast<bool>(_specialOfferMarker));
    _specialOfferMarker = {};
}

// Leaves _markersDisabled alone, so markers can be shown again afterwards; DisableMarkers is the
// lasting variant. The order of the four calls is free, as each one touches the anchor only if its
// own marker is held.
void TrainMarkerManager::DestroyMarkers() {
    DestroyOnStationMarker();
    RemoveTimeMarker();
    RemoveSpecialOfferMarker();
    RemoveFuelMarker();
}

// The flag blocks ShowTrainMarker and ShowSpecialOfferMarker from here on. An offer marker already
// up stays, but once removed it cannot be shown again while the flag is set.
void TrainMarkerManager::DisableMarkers() {
    _markersDisabled = true;
    // An offer train keeps its countdown: the offer ends it, or the train leaving.
    DestroyOnStationMarker();
    RemoveTimeMarker();
    RemoveFuelMarker();
}

} // namespace Game::Presentation::Trainyard
