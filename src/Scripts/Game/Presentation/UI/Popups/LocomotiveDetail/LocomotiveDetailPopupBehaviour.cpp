/*
 * Drives the popup that shows one locomotive or passenger train out of a list, with its stats,
 * durability, upgrade view, history view and purchase. Init takes the list and index, then Refresh
 * corrects the index and ShowEntry copies the chosen list element into _currentEntry, from which
 * the header, stats panel and buttons are filled. Owned vehicles also have a model record, which
 * LookUpRecords copies into _locomotiveData or _passengerTrainData; those copies age until the
 * next lookup. A purchase spans several callbacks: OnBuyClicked starts an animation,
 * OnCompleteBuyUIAnimation sends the command, and an assign-id event writes the new reference into
 * _entries. Listeners, clicks and scheduled updates set up while the popup is open are taken down
 * in OnClosed, while the list and saved index are left for a later Init.
 */
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailPopupBehaviour.h"

#include <memory>
#include <utility>

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/EraGoal/EraGoalEvents.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/RegularContentOffer/IRegularContentOfferModel.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferCommands.h"
#include "Scripts/Game/Model/ValueObjects/MaterialExtensions.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/StandInFace.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailSupport.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Support = LocomotiveDetailSupport;
namespace Ids = Game::Model::Identifiers;
using Quarrowe::Common::MakeHandler;
using Quarrowe::Common::Utils::SceneObjectUtils;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using GraphListener = Engine::UIGraph::GraphController::Listener;
using WarehouseEvents = Game::Model::Warehouse::WarehouseEvents;
using LocomotiveEvents = Game::Model::Locomotive::LocomotiveModelEvents;
using PassengerTrainEvents = Game::Model::PassengerTrain::PassengerTrainModelEvents;
using DepotEvents = Game::Presentation::Trainyard::DepotEvents;
using DepotTrainSpawnerEvents = Game::Presentation::Trainyard::DepotTrainSpawnerEvents;

} // namespace

// Copies the widget references and the animation set, not the working state: entries, index,
// records and purchase flags are absent from the list, so a clone does not inherit them from its
// source. The members named here are the same ones that RemapReferences handles, and a new widget
// reference has to be added in both places.
LocomotiveDetailPopupBehaviour::LocomotiveDetailPopupBehaviour(const LocomotiveDetailPopupBehaviour& other)
    : Cloneable(other), _infoHeader(other._infoHeader), _statsPanel(other._statsPanel),
      _statsManager(other._statsManager), _durabilityPanel(other._durabilityPanel), _buyButton(other._buyButton),
      _buyButtonPrice(other._buyButtonPrice), _lockedButton(other._lockedButton), _eraBadge(other._eraBadge),
      _previousButton(other._previousButton), _nextButton(other._nextButton), _closeButton(other._closeButton),
      _backButton(other._backButton), _viewModeButton(other._viewModeButton), _mainHolder(other._mainHolder),
      _animations(other._animations), _mainStateManager(other._mainStateManager),
      _detailStateManager(other._detailStateManager), _viewModeStateManager(other._viewModeStateManager),
      _modelPreview(other._modelPreview) {}

// Runs each copied reference through the map so that it can be redirected from the source's
// objects to their counterparts. A reference left out would keep the value the copy constructor
// gave it.
void LocomotiveDetailPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_infoHeader);
    map(_statsPanel);
    map(_statsManager);
    map(_durabilityPanel);
    map(_buyButton);
    map(_buyButtonPrice);
    map(_lockedButton);
    map(_eraBadge);
    map(_previousButton);
    map(_nextButton);
    map(_closeButton);
    map(_backButton);
    map(_viewModeButton);
    map(_mainHolder);
    // The animation set is an object holding references of its own rather than a single reference,
    // so it gets the map and does its own remapping.
    _animations.RemapReferences(map);
    map(_mainStateManager);
    map(_detailStateManager);
    map(_viewModeStateManager);
    map(_modelPreview);
}

// Can run more than once on the same instance, so it must cope with state left by an earlier
// opening. The entries and index have to be settled before Refresh, which reads both, and the
// events are registered after the first Refresh so that the handlers find an entry already shown.
void LocomotiveDetailPopupBehaviour::Init() {
    _animations.Play("OnInitialize");
    PresentationContext* context = Base::Context();
    if (context != nullptr) {
        if (auto* hud = context->HUDManager()) {
            hud->ShowHUDCanvas();
            hud->ResetHUDSubState();
        }
    }
    const auto& parameters = Parameters();
    // Back from the purchase cinematic: the bought entry (its reference written here) is kept.
    if (_inCinematic) {
        // OnBuyClicked stored this index together with the _inCinematic flag. Taking the list from
        // the parameters here would drop the reference id that the assign-id handler wrote into
        // _entries.
        _currentIndex = _savedIndex;
    } else {
        _entries = parameters.List;
        // The index is taken unchecked, because Refresh corrects a value outside the list.
        _currentIndex = parameters.CurrentIndex;
    }
    // Cleared after one use, so the next Init reads the parameters again unless another purchase
    // has started by then.
    _inCinematic = false;
    TriggerEvent(std::make_shared<DepotTrainSpawnerEvents::ShowUpgradeViewCameraEvent>(false));
    // With loadLocomotive false, no DepotOpenedEvent is queued on opening; paging and money
    // changes pass true.
    Refresh(false, true);
    // With a single entry, next and previous would both wrap back to index 0, so the arrows are
    // hidden.
    const bool paging = _entries.size() > 1;
    if (auto* button = _previousButton.Get()) button->SceneObject()->SetActive(paging);
    if (auto* button = _nextButton.Get()) button->SceneObject()->SetActive(paging);
    if (parameters.TrainCinematicStart) {
        // Hidden under CinematicVisibilityKey; OnTrainCollectedAfterCinematic shows the holder
        // again with the same key, and the two calls must keep using the same one.
        if (auto* holder = _mainHolder.Get()) holder->SetActive(false, CinematicVisibilityKey);
        TriggerEvent(std::make_shared<DepotEvents::StartCinematicCameraEvent>(true));
    }
    RegisterEvents();
    WireButtons();
}

// Each subscription made here has a counterpart in UnregisterEvents that builds the handler from
// the same method and object. Add or remove them in pairs, otherwise a reopened popup could handle
// an event twice or a closed one could still react.
void LocomotiveDetailPopupBehaviour::RegisterEvents() {
    // Taken off first: a reopen after a covering popup runs Init again.
    UnregisterEvents();
    RegisterEvent<WarehouseEvents::MaterialChangedEvent>(MakeHandler<&LocomotiveDetailPopupBehaviour::OnMaterialChanged>(this));
    RegisterEvent<LocomotiveEvents::LocomotiveStatChangedEvent>(
        MakeHandler<&LocomotiveDetailPopupBehaviour::OnLocomotiveStatChanged>(this));
    RegisterEvent<LocomotiveEvents::LocomotiveAssignIdEvent>(
        MakeHandler<&LocomotiveDetailPopupBehaviour::OnLocomotiveAssignId>(this));
    RegisterEvent<PassengerTrainEvents::PassengerTrainAssignIdEvent>(
        MakeHandler<&LocomotiveDetailPopupBehaviour::OnPassengerTrainAssignId>(this));
    RegisterEvent<DepotEvents::TrainCollectedAfterCinematicEvent>(
        MakeHandler<&LocomotiveDetailPopupBehaviour::OnTrainCollectedAfterCinematic>(this));
    if (auto* graph = this->Graph()) {
        // Replaces the listeners for this graph event instead of adding one, so the end of a buy
        // animation does not reach the purchase step through several registrations.
        graph->ReplaceListeners(CompleteBuyUIAnimationEvent,
                                GraphListener::Bind<&LocomotiveDetailPopupBehaviour::OnCompleteBuyUIAnimation>(this));
    }
}

void LocomotiveDetailPopupBehaviour::UnregisterEvents() {
    UnregisterEvent<WarehouseEvents::MaterialChangedEvent>(
        MakeHandler<&LocomotiveDetailPopupBehaviour::OnMaterialChanged>(this));
    UnregisterEvent<LocomotiveEvents::LocomotiveStatChangedEvent>(
        MakeHandler<&LocomotiveDetailPopupBehaviour::OnLocomotiveStatChanged>(this));
    UnregisterEvent<LocomotiveEvents::LocomotiveAssignIdEvent>(
        MakeHandler<&LocomotiveDetailPopupBehaviour::OnLocomotiveAssignId>(this));
    UnregisterEvent<PassengerTrainEvents::PassengerTrainAssignIdEvent>(
        MakeHandler<&LocomotiveDetailPopupBehaviour::OnPassengerTrainAssignId>(this));
    UnregisterEvent<DepotEvents::TrainCollectedAfterCinematicEvent>(
        MakeHandler<&LocomotiveDetailPopupBehaviour::OnTrainCollectedAfterCinematic>(this));
    if (auto* graph = this->Graph()) {
        graph->RemoveListener(CompleteBuyUIAnimationEvent,
                              GraphListener::Bind<&LocomotiveDetailPopupBehaviour::OnCompleteBuyUIAnimation>(this));
    }
}

// Connects the view mode, back, next and previous buttons. The buy and locked buttons get their
// actions in SetupBuyButton instead, because those depend on the entry being shown.
void LocomotiveDetailPopupBehaviour::WireButtons() {
    const Engine::Ref<LocomotiveDetailPopupBehaviour> self(this);
    if (_viewModeButton) {
        // This delegate is bound to the raw object pointer, unlike the lambdas below that go
        // through a Ref and test it, so UnwireButtons has to remove it when the popup closes.
        SceneObjectUtils::SetOnClickListener(
            _viewModeButton, System::Delegate<void()>::Bind<&LocomotiveDetailPopupBehaviour::OnViewModeClicked>(this));
    }
    if (_backButton) {
        SceneObjectUtils::SetOnClickListener(
            _backButton, System::Delegate<void()>::Bind<&LocomotiveDetailPopupBehaviour::OnBackClicked>(this));
    }
    if (auto* button = _nextButton.Get()) {
        button->SetOnClickAction([self](bool enabled) {
            if (auto* popup = self.Get()) popup->OnNextClicked(enabled);
        });
    }
    if (auto* button = _previousButton.Get()) {
        button->SetOnClickAction([self](bool enabled) {
            if (auto* popup = self.Get()) popup->OnPreviousClicked(enabled);
        });
    }
}

void LocomotiveDetailPopupBehaviour::UnwireButtons() {
    if (_viewModeButton) SceneObjectUtils::RemoveOnClickListener(_viewModeButton);
    if (_backButton) SceneObjectUtils::RemoveOnClickListener(_backButton);
    if (auto* button = _nextButton.Get()) button->SetOnClickAction({});
    if (auto* button = _previousButton.Get()) button->SetOnClickAction({});
}

// Central repaint, used on opening, on paging and when the money amount changes. It brings
// _currentIndex into range before anything indexes _entries, shows the entry, and resets the view
// mode and remembered history state. loadLocomotive asks for a DepotOpenedEvent on the next tick,
// and isInitPopup is handed to the animations as an attribute.
void LocomotiveDetailPopupBehaviour::Refresh(bool loadLocomotive, bool isInitPopup) {
    // Must come before the range correction: with no entries, size minus one would give -1 and
    // ShowEntry would index outside the list.
    if (_entries.empty()) {
        Log::Error("LocomotiveDetailPopupBehaviour.Refresh: No locomotive data in parameters! Parameters.List.Count == 0");
        return;
    }
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_entries.size())) {
        Log::Error(System::String::Format(
            "LocomotiveDetailPopupBehaviour.Refresh: Parameters.List.Count <= _currentIndex, _currentIndex: {0}, "
            "Parameters.List.Count: {1}, using last",
            _currentIndex, static_cast<int>(_entries.size())));
        // Both kinds of bad index end on the last entry: with 3 entries, 5 becomes 2 and so does
        // -1.
        _currentIndex = static_cast<int>(_entries.size()) - 1;
    }
    ShowEntry();
    ChangeViewMode(ViewModeInactive);
    // Attributes are set before Play so that they are in place when the refresh animation starts.
    _animations.SetAttribute("isInitPopup", isInitPopup);
    _animations.SetAttribute("isHistoryLocomotiveState", true);
    _animations.Play("OnRefresh", true);
    // The detail state has just been chosen anew, so one remembered by OnHistoryClicked is out of
    // date. If it stayed, OnBackClicked would restore it instead of switching the main state back
    // from the upgrade view.
    _lastDetailState.clear();
    if (_ownsLocomotive) {
        SetupDurability();
        Schedule(Update::Bind<&LocomotiveDetailPopupBehaviour::RefreshDurability>(this), 0.0, 1.0);
    }
    // Deferred by a tick, and RaiseDepotOpened reads _currentEntry when it runs, so the event
    // describes the entry shown at that moment.
    if (loadLocomotive) ScheduleOnNextTick(Update::Bind<&LocomotiveDetailPopupBehaviour::RaiseDepotOpened>(this));
}

// Expects a valid _currentIndex and does no check of its own; Refresh provides that. It leaves the
// view mode alone, which lets the assign-id handlers call it during a purchase without bringing
// back the interface the buy animation has put away.
void LocomotiveDetailPopupBehaviour::ShowEntry() {
    ChangeMainState(DetailState);
    // This is a copy, so later writes to _entries are not visible through _currentEntry until
    // ShowEntry runs again.
    _currentEntry = _entries[static_cast<std::size_t>(_currentIndex)];
    // Ownership follows from the reference ids alone: either one being set is enough, even if the
    // model turns out to have no record for it.
    _ownsLocomotive =
        _currentEntry->LocomotiveReferenceId.HasValue() || _currentEntry->PassengerTrainReferenceId.HasValue();
    if (!_ownsLocomotive) {
        // Without records, CalculateLevel gives 1 and IsInAdvancedLevel gives false, so these must
        // be empty before the header is filled, or the previous vehicle's level could show.
        _locomotiveData.reset();
        _passengerTrainData.reset();
        SetupInfoHeader();
        ApplyOwnershipState();
        if (auto* panel = _statsPanel.Get()) {
            panel->Init(*_currentEntry, nullptr, nullptr,
                        [self = Engine::Ref<LocomotiveDetailPopupBehaviour>(this)] {
                            if (auto* popup = self.Get()) popup->OnUpgradeClicked();
                        },
                        false);
            // There is no record to read stats from, so the panel fills them from the definition.
            panel->SetupStatsFromDefinition();
        }
        return;
    }
    LookUpRecords();
    SetupInfoHeader();
    SetupStatDetails();
    RaiseDetailLoaded();
}

// Copies the records for the current entry out of the models. Both copies are emptied first, so a
// missing service, an unset reference or a failed lookup leaves no data from the vehicle shown
// before. Callers therefore have to test has_value() afterwards.
void LocomotiveDetailPopupBehaviour::LookUpRecords() {
    _locomotiveData.reset();
    _passengerTrainData.reset();
    if (!_currentEntry.has_value()) return;
    const PresentationServices* services = Support::Services(Base::Context());
    if (services == nullptr) return;
    if (_currentEntry->LocomotiveReferenceId.HasValue() && services->LocomotiveModel != nullptr) {
        if (const auto* data = services->LocomotiveModel->GetLocomotiveData(_currentEntry->LocomotiveReferenceId)) {
            _locomotiveData = *data;
        }
    }
    if (_currentEntry->PassengerTrainReferenceId.HasValue()) {
        if (const auto* trains = Support::PassengerTrains(services)) {
            if (const auto* data = trains->FindPassengerTrain(_currentEntry->PassengerTrainReferenceId)) {
                _passengerTrainData = *data;
            }
        }
    }
}

void LocomotiveDetailPopupBehaviour::SetupStatDetails() {
    // An owned entry whose record was not found stops here, leaving the detail state and the stats
    // panel as they were.
    if (!_locomotiveData.has_value() && !_passengerTrainData.has_value()) return;
    ApplyOwnershipState();
    if (auto* panel = _statsPanel.Get()) {
        // The pointers lead to this popup's own copies, which LookUpRecords empties and refills.
        // At most the absent kind is passed as null, since the check above guarantees that one
        // record exists.
        panel->Init(*_currentEntry, _locomotiveData ? &*_locomotiveData : nullptr,
                    _passengerTrainData ? &*_passengerTrainData : nullptr,
                    [self = Engine::Ref<LocomotiveDetailPopupBehaviour>(this)] {
                        if (auto* popup = self.Get()) popup->OnUpgradeClicked();
                    },
                    _ownsLocomotive);
    }
}

// Reads the records again before computing the level, which is why OnLocomotiveStatChanged can
// call it alone and still get the new numbers. If an entry had both definitions, the locomotive
// would win.
void LocomotiveDetailPopupBehaviour::SetupInfoHeader() {
    if (_currentIndex >= static_cast<int>(_entries.size())) {
        Log::Error(System::String::Format(
            "LocomotiveDetailPopupBehaviour.SetupInfoHeader: index parameter is out of range (index = {0}, "
            "locomotives list length = {1})",
            _currentIndex, static_cast<int>(_entries.size())));
        return;
    }
    LookUpRecords();
    auto* header = _infoHeader.Get();
    if (header == nullptr || !_currentEntry.has_value()) return;
    auto onHistory = [self = Engine::Ref<LocomotiveDetailPopupBehaviour>(this)] {
        if (auto* popup = self.Get()) popup->OnHistoryClicked();
    };
    if (_currentEntry->LocomotiveDefinition != nullptr) {
        header->Init(_currentEntry->LocomotiveDefinition, IsInAdvancedLevel(), CalculateLevel(), onHistory);
        NameModelPreview(_currentEntry->LocomotiveDefinition->NameLocaKey);
    } else if (_currentEntry->PassengerTrainDefinition != nullptr) {
        header->Init(_currentEntry->PassengerTrainDefinition, IsInAdvancedLevel(), CalculateLevel(), onHistory);
        NameModelPreview(_currentEntry->PassengerTrainDefinition->NameLocaKey);
    }
}

// An empty key skips translation and yields an empty name; OnClosed uses this to clear the label.
void LocomotiveDetailPopupBehaviour::NameModelPreview(const std::string& nameLocaKey) {
    SharedWidgets::StandInFace::Name(_modelPreview.Get(),
                                     nameLocaKey.empty() ? std::string() : Support::Translate(Base::Context(), nameLocaKey));
}

// Vehicles without a record, such as those not yet bought, count as level 1.
std::int32_t LocomotiveDetailPopupBehaviour::CalculateLevel() const {
    if (_locomotiveData.has_value()) return _locomotiveData->Level;
    if (_passengerTrainData.has_value()) return _passengerTrainData->Level;
    return 1;
}

// A vehicle is advanced once its upgrades exceed the basic ones, judged by a single stat: power
// for locomotives, passenger capacity for passenger trains. A missing record or stat definition
// gives false.
bool LocomotiveDetailPopupBehaviour::IsInAdvancedLevel() const {
    if (!_currentEntry.has_value()) return false;
    if (_locomotiveData.has_value() && _currentEntry->LocomotiveStatDefinition != nullptr) {
        // Level 1 means no upgrades, hence the minus one. With UpgradesBasic at 10, level 11 gives
        // 10 > 10 and is still basic, while level 12 gives 11 > 10 and is advanced.
        return _locomotiveData->Stats.Power.Level - 1 > _currentEntry->LocomotiveStatDefinition->UpgradesBasic;
    }
    if (_passengerTrainData.has_value() && _currentEntry->PassengerTrainStatDefinition != nullptr) {
        return _passengerTrainData->Stats.PassengerCapacity.Level - 1 >
               _currentEntry->PassengerTrainStatDefinition->UpgradesBasic;
    }
    return false;
}

// Ownership is tested first, so a showcase entry that has a reference id is shown as owned.
// Entries that are neither owned nor showcase go to SetupBuyButton, which picks the detail state
// itself.
void LocomotiveDetailPopupBehaviour::ApplyOwnershipState() {
    if (_ownsLocomotive) {
        ChangeDetailState(OwnsLocomotiveState);
    } else if (_currentEntry.has_value() && _currentEntry->IsShowcase) {
        ChangeDetailState(ShowcaseLocomotiveState);
    } else {
        SetupBuyButton();
    }
}

// Chooses between three outcomes for a vehicle that is not owned: showcase if it has no offer, era
// locked if the required era year has not been visited, otherwise buyable with a price. Only the
// last one raises the detail-loaded event. It is also called after a failed purchase, to redo the
// price and the button.
void LocomotiveDetailPopupBehaviour::SetupBuyButton() {
    if (!_currentEntry.has_value()) return;
    PresentationContext* context = Base::Context();
    const PresentationServices* services = Support::Services(context);
    std::shared_ptr<const ::Definitions::RegularContentOfferDefinition> offer;
    if (services != nullptr && services->Definitions != nullptr) {
        std::string offerId;
        if (_currentEntry->LocomotiveDefinition != nullptr) {
            offerId = _currentEntry->LocomotiveDefinition->RegularContentOfferId().Id();
        }
        if (_currentEntry->PassengerTrainDefinition != nullptr) {
            // Assigned second, so the passenger train's offer id replaces the locomotive's if an
            // entry has both definitions.
            offerId = _currentEntry->PassengerTrainDefinition->RegularContentOfferId().Id();
        }
        if (!offerId.empty()) offer = services->Definitions->Find<::Definitions::RegularContentOfferDefinition>(offerId);
    }
    // A vehicle without an offer row has nothing to buy here.
    if (offer == nullptr) {
        Log::Error("LocomotiveDetailPopupBehaviour.SetupBuyButton: the vehicle has no regular content offer");
        ChangeDetailState(ShowcaseLocomotiveState);
        return;
    }
    // services needs no null check from here on: an offer can only have been found through it.
    const auto* eras = services->EraModel;
    // Without an era model the requirement cannot be confirmed, so the vehicle counts as locked.
    if (eras == nullptr || !eras->VisitedEraYear(offer->RequiredEraYear())) {
        if (auto* badge = _eraBadge.Get()) badge->SetBadge(offer->RequiredEraYear());
        if (auto* locked = _lockedButton.Get()) {
            locked->SetInteractable(false);
            locked->SetOnClickAction([](bool) {});
        }
        ChangeDetailState(EraLockedLocomotiveState);
        return;
    }
    ChangeDetailState(DoesntOwnLocomotiveState);
    // The price may carry no item list at all; that case becomes an empty vector so the code below
    // has a single form to deal with.
    const auto& items = offer->Price().Items();
    const std::vector<Game::Model::ValueObjects::Item> priceItems =
        items ? *items : std::vector<Game::Model::ValueObjects::Item>{};
    // The whole list is checked against the warehouse, while the label below shows the first item
    // alone. Without a warehouse model nothing is affordable, but a free offer stays buyable
    // through the separate flag.
    const bool affordable = services->WarehouseModel != nullptr && services->WarehouseModel->HasEnough(priceItems);
    auto* price = _buyButtonPrice.Get();
    // An offer without a price item costs nothing.
    const bool free = priceItems.empty() ||
                      Game::Model::ValueObjects::MaterialExtensions::IsFree(priceItems.front().ToMaterial());
    if (price != nullptr) {
        if (free) {
            if (price->Text) {
                price->Text->SetText(Support::Translate(context, "GUI148"));
                price->Text->SetColor(Colors::Primary);
            }
            if (price->Image) price->Image->SceneObject()->SetActive(false);
        } else {
            const auto& first = priceItems.front();
            if (price->Text) {
                price->Text->SetText(Utils::NumberExtensions::ToCV3Format(first.Amount));
                price->Text->SetColor(affordable ? Colors::Primary : Colors::Warning);
            }
            if (price->Image) {
                // Switched back on explicitly because the same widget serves every entry, and a
                // free one shown earlier has hidden the image.
                price->Image->SceneObject()->SetActive(true);
                if (context != nullptr && context->HasAssets()) {
                    ItemVisualData visuals;
                    context->Assets().LoadSprite(price->Image.Get(), first, visuals);
                }
            }
        }
        // Aligned after the text and image have changed, since both affect how much room the price
        // takes.
        if (price->Layout) price->Layout->Align();
    }
    if (auto* button = _buyButton.Get()) {
        if (button->Layout) button->Layout->Align();
        // Remembered for the click and animation callbacks, which receive no offer id of their
        // own.
        _buyingOfferId = offer->Id();
        button->SetOnClickAction([self = Engine::Ref<LocomotiveDetailPopupBehaviour>(this)](bool enabled) {
            if (auto* popup = self.Get()) popup->OnBuyClicked(enabled);
        });
        button->SetInteractable(free || affordable);
    }
    RaiseDetailLoaded();
}

// Starts the purchase but does not pay: the command goes out in OnCompleteBuyUIAnimation. A click
// that arrives with isEnabled false, as when the price cannot be met, shows the reason as a
// floating text and changes nothing.
void LocomotiveDetailPopupBehaviour::OnBuyClicked(bool isEnabled) {
    PresentationServices* services = Support::Services(Base::Context());
    if (!isEnabled) {
        const auto* offers = services != nullptr && services->GameModel != nullptr
                                 ? services->GameModel->GetReadOnly<Game::Model::RegularContentOffer::IRegularContentOfferModel>()
                                 : nullptr;
        if (offers != nullptr) {
            Quarrowe::Common::Popups::FloatingNotificationTextProvider::ShowText(offers->GetBuyErrorMessage(_buyingOfferId),
                                                                                 2.0F);
        }
        return;
    }
    // Flag and index are stored together, so that an Init after the cinematic returns to this
    // entry and keeps the present list.
    _inCinematic = true;
    _savedIndex = _currentIndex;
    if (services != nullptr && services->GamePopups.PlayUISound) {
        services->GamePopups.PlayUISound(Game::Model::ValueObjects::UISoundEffects::ui_pay_moneys);
    }
    // The back button, close button and buy button are all blocked while the animation plays, so
    // the popup cannot be left or the purchase started twice. OnCompleteBuyUIAnimation lifts the
    // first two.
    this->IgnoreBackButton = true;
    if (auto* button = _closeButton.Get()) button->SetInteractable(false);
    if (auto* button = _buyButton.Get()) button->SetInteractable(false);
    ChangeViewMode(ViewModeActive);
    SetHUDSubStateNone();
    if (auto* graph = this->Graph()) graph->SendEvent(StartBuyUIAnimationEvent);
}

// Second half of the purchase, called by the graph when the buy animation ends. It checks the
// price once more, then either sends the purchase command and raises the camera event, or undoes
// the preparations made by OnBuyClicked.
void LocomotiveDetailPopupBehaviour::OnCompleteBuyUIAnimation(const Engine::UIGraph::GraphDataPtr&) {
    PresentationServices* services = Support::Services(Base::Context());
    // Unlocked before any branching, so that each path out of this method leaves the popup
    // closable.
    this->IgnoreBackButton = false;
    if (auto* button = _closeButton.Get()) button->SetInteractable(true);
    if (services != nullptr && services->CommandProcessor != nullptr && _buyingOfferId.HasValue()) {
        // The stock may have changed while the animation played.
        const auto& definitions = services->Definitions;
        const auto offer = definitions != nullptr
                               ? definitions->Find<::Definitions::RegularContentOfferDefinition>(_buyingOfferId.Id())
                               : nullptr;
        const auto& items = offer != nullptr ? offer->Price().Items() : nullptr;
        // More lenient than the check in SetupBuyButton: with no warehouse model or no item list
        // the command is still sent. A known price must be covered by the stock.
        const bool affordable = services->WarehouseModel == nullptr || !items ||
                                services->WarehouseModel->HasEnough(*items);
        if (!affordable) {
            // No cinematic follows, so the next Init has to read its parameters again rather than
            // return to the saved index.
            _inCinematic = false;
            const auto* offers =
                services->GameModel != nullptr
                    ? services->GameModel->GetReadOnly<Game::Model::RegularContentOffer::IRegularContentOfferModel>()
                    : nullptr;
            if (offers != nullptr) {
                Quarrowe::Common::Popups::FloatingNotificationTextProvider::ShowText(
                    offers->GetBuyErrorMessage(_buyingOfferId), 2.0F);
            }
            ChangeViewMode(ViewModeInactive);
            ResetHUDSubState();
            // Sets the price colour and the button from the current stock; this is also what makes
            // the buy button usable again if the offer is free or affordable by now.
            SetupBuyButton();
            return;
        }
        services->CommandProcessor->Process(
            Game::Model::RegularContentOffer::RegularContentOfferPurchaseInput{_buyingOfferId});
    }
    TriggerEvent(std::make_shared<DepotEvents::StartCinematicCameraEvent>(false));
}

// Announces the raw definition id of the vehicle on display. Owned entries raise it from
// ShowEntry, buyable ones from the end of SetupBuyButton.
void LocomotiveDetailPopupBehaviour::RaiseDetailLoaded() {
    if (!_currentEntry.has_value()) return;
    auto loaded = std::make_shared<LocomotiveDetailEvents::LocomotiveDetailLoaded>();
    if (_currentEntry->LocomotiveDefinition != nullptr) {
        loaded->LocomotiveId = _currentEntry->LocomotiveDefinition->IdRaw;
    } else if (_currentEntry->PassengerTrainDefinition != nullptr) {
        loaded->LocomotiveId = _currentEntry->PassengerTrainDefinition->IdRaw;
    }
    TriggerEvent(loaded);
}

void LocomotiveDetailPopupBehaviour::RaiseDepotOpened() {
    if (!_currentEntry.has_value()) return;
    TriggerEvent(std::make_shared<DepotEvents::DepotOpenedEvent>(_currentEntry->LocomotiveDefinition,
                                                                 _currentEntry->PassengerTrainDefinition, false));
}

// Gives the durability panel its starting values and the fix action. The current durability comes
// from the copied record, the other value from the boosted stats, and the time is the constant
// MaintenanceTime until RefreshDurability supplies the computed one.
void LocomotiveDetailPopupBehaviour::SetupDurability() {
    auto* panel = _durabilityPanel.Get();
    const PresentationServices* services = Support::Services(Base::Context());
    if (panel == nullptr || services == nullptr || services->GameModel == nullptr) return;
    const auto onFix = [self = Engine::Ref<LocomotiveDetailPopupBehaviour>(this)](bool enabled) {
        if (auto* popup = self.Get()) popup->OnFixClicked(enabled);
    };
    if (_locomotiveData.has_value()) {
        panel->Init(_locomotiveData->Durability,
                    Game::Model::Locomotive::BoostedStats::GetStatDurability(*services->GameModel, *_locomotiveData),
                    MaintenanceTime, onFix);
    }
    if (_passengerTrainData.has_value()) {
        panel->Init(_passengerTrainData->Durability,
                    Game::Model::PassengerTrain::PassengerTrainBoostedStats::GetStatDurability(*services->GameModel,
                                                                                               *_passengerTrainData),
                    MaintenanceTime, onFix);
    }
}

// Scheduled update that keeps the panel current while the popup is open. If paging has moved to a
// vehicle that is not owned, the lookup leaves both records empty and the panel is not touched.
void LocomotiveDetailPopupBehaviour::RefreshDurability() {
    auto* panel = _durabilityPanel.Get();
    const PresentationServices* services = Support::Services(Base::Context());
    if (panel == nullptr || services == nullptr || services->GameModel == nullptr) return;
    // Read again: the records change while the popup is open.
    LookUpRecords();
    if (_locomotiveData.has_value() && services->LocomotiveModel != nullptr) {
        panel->Refresh(_locomotiveData->Durability,
                       Game::Model::Locomotive::BoostedStats::GetStatDurability(*services->GameModel, *_locomotiveData),
                       services->LocomotiveModel->GetTimeToFullyRegenerateDurability(_locomotiveData->Reference));
    }
    if (_passengerTrainData.has_value()) {
        if (const auto* trains = Support::PassengerTrains(services)) {
            panel->Refresh(_passengerTrainData->Durability,
                           Game::Model::PassengerTrain::PassengerTrainBoostedStats::GetStatDurability(
                               *services->GameModel, *_passengerTrainData),
                           trains->GetTimeToFullyRegenerateDurability(_passengerTrainData->Reference));
        }
    }
}

// Passes both reference ids on as they are, so the opened popup can tell from them which kind of
// vehicle is meant.
void LocomotiveDetailPopupBehaviour::OnFixClicked(bool isEnabled) {
    if (!isEnabled || !_currentEntry.has_value()) return;
    const PresentationServices* services = Support::Services(Base::Context());
    if (services == nullptr || services->NewPopups == nullptr) return;
    services->NewPopups->Open(Game::Presentation::Popups::DurabilityConsumablesPopupParameters{
        _currentEntry->LocomotiveReferenceId, _currentEntry->PassengerTrainReferenceId});
}

// Steps forward and wraps around: with 4 entries, index 2 goes to 3, and 3 goes to 0 because 3 + 1
// reaches the size. An empty list is refused first.
void LocomotiveDetailPopupBehaviour::OnNextClicked(bool isEnabled) {
    if (!isEnabled || _entries.empty()) return;
    // The history view put the HUD in the None sub state. Paging leaves that view without going
    // through OnHistoryClicked, so the HUD has to be reset here, before Refresh changes the detail
    // state.
    if (DetailStateName() == HistoryLocomotiveState) ResetHUDSubState();
    _currentIndex = _currentIndex + 1 >= static_cast<int>(_entries.size()) ? 0 : _currentIndex + 1;
    Refresh(true, false);
}

void LocomotiveDetailPopupBehaviour::OnPreviousClicked(bool isEnabled) {
    if (!isEnabled || _entries.empty()) return;
    if (DetailStateName() == HistoryLocomotiveState) ResetHUDSubState();
    // From index 0 the step gives -1, which wraps to the last entry: 3 in a list of 4.
    _currentIndex = _currentIndex - 1 < 0 ? static_cast<int>(_entries.size()) - 1 : _currentIndex - 1;
    Refresh(true, false);
}

// Toggles the view mode according to what the state manager reports, not a flag kept here. While
// the mode is active the HUD sub state is None; on leaving it, the HUD is reset, except in the
// history view, which needs None for itself.
void LocomotiveDetailPopupBehaviour::OnViewModeClicked() {
    const bool history = DetailStateName() == HistoryLocomotiveState;
    const bool active = _viewModeStateManager && _viewModeStateManager->CurrentStateName() == ViewModeActive;
    if (active) {
        if (history) {
            SetHUDSubStateNone();
            _animations.SetAttribute("isHistoryLocomotiveState", true);
        } else {
            _animations.SetAttribute("isHistoryLocomotiveState", false);
            ResetHUDSubState();
        }
        ChangeViewMode(ViewModeInactive);
        _animations.Play("OnSetViewModeToInactive", true);
        return;
    }
    ChangeViewMode(ViewModeActive);
    _animations.SetAttribute("isHistoryLocomotiveState", history);
    _animations.Play("OnSetViewModeToActive", true);
    SetHUDSubStateNone();
}

// Switches the main state and leaves _lastDetailState alone; when that is empty, OnBackClicked
// knows it has to return from the upgrade view.
void LocomotiveDetailPopupBehaviour::OnUpgradeClicked() {
    TriggerEvent(std::make_shared<DepotTrainSpawnerEvents::ShowUpgradeViewCameraEvent>(true));
    ChangeMainState(UpgradeManagerState);
    _animations.Play("OnShowBackButton");
}

// Works as a toggle. Entering stores the present detail state and leaving restores it, so the
// history view returns to the owned, buyable, locked or showcase state it came from.
void LocomotiveDetailPopupBehaviour::OnHistoryClicked() {
    if (DetailStateName() == HistoryLocomotiveState) {
        ResetHUDSubState();
        ChangeDetailState(_lastDetailState);
        // Cleared after the change, since the stored string is the argument of that call. An empty
        // value means there is no history view to return from.
        _lastDetailState.clear();
        _animations.Play("OnRefreshHistoryComponents");
        return;
    }
    _lastDetailState = DetailStateName();
    SetHUDSubStateNone();
    ChangeDetailState(HistoryLocomotiveState);
    _animations.Play("OnShowHistoryComponents");
}

// Serves both the upgrade view and the history view and tells them apart by _lastDetailState: a
// stored state is restored, while an empty one means the main state goes back to the detail view.
void LocomotiveDetailPopupBehaviour::OnBackClicked() {
    TriggerEvent(std::make_shared<DepotTrainSpawnerEvents::ShowUpgradeViewCameraEvent>(false));
    LookUpRecords();
    SetupInfoHeader();
    // For an owned vehicle this sets the owned detail state and gives the stats panel fresh
    // records after upgrades. It has to precede the restore below, which would otherwise be
    // overwritten.
    SetupStatDetails();
    ResetHUDSubState();
    if (!_lastDetailState.empty()) {
        ChangeDetailState(_lastDetailState);
        _lastDetailState.clear();
    } else {
        ChangeMainState(DetailState);
    }
    _animations.Play("OnHideHistoryComponents");
}

// Money decides whether the vehicle can be afforded, so a change repaints the popup; other
// materials are ignored.
void LocomotiveDetailPopupBehaviour::OnMaterialChanged(const WarehouseEvents::MaterialChangedEvent& evt) {
    const bool inManager = _mainStateManager && _mainStateManager->CurrentStateName() == UpgradeManagerState;
    // Refresh goes through ShowEntry, which switches the main state to the detail view. Without
    // the inManager test, paying for an upgrade with money would throw the player out of the
    // upgrade view.
    if (!inManager && evt.MaterialId == Game::Model::Warehouse::MaterialIds::Money) Refresh(true, false);
}

// The event's content is not examined: any locomotive's stat change makes the header read the
// current entry's record again.
void LocomotiveDetailPopupBehaviour::OnLocomotiveStatChanged(const LocomotiveEvents::LocomotiveStatChangedEvent&) {
    SetupInfoHeader();
}

// Turns the shown entry into an owned one once the model has given the new locomotive its
// reference id. Events for a different definition are ignored.
void LocomotiveDetailPopupBehaviour::OnLocomotiveAssignId(const LocomotiveEvents::LocomotiveAssignIdEvent& evt) {
    if (!_currentEntry.has_value() || _currentEntry->LocomotiveDefinition == nullptr ||
        _currentEntry->LocomotiveDefinition->Id() != evt.LocomotiveDefinitionId) {
        return;
    }
    // Written to the list, not to _currentEntry, because ShowEntry copies from the list and
    // because the list is what Init keeps after the cinematic.
    _entries[static_cast<std::size_t>(_currentIndex)].LocomotiveReferenceId = evt.LocomotiveReferenceId;
    ShowEntry();
    // ShowEntry does not touch the durability panel; Refresh normally sets it up, and it skipped
    // that step while the vehicle was not owned.
    SetupDurability();
    Schedule(Update::Bind<&LocomotiveDetailPopupBehaviour::RefreshDurability>(this), 0.0, 1.0);
}

// Counterpart of OnLocomotiveAssignId for passenger trains, with the same order: store the
// reference in the list, show the entry again, then start the durability display.
void LocomotiveDetailPopupBehaviour::OnPassengerTrainAssignId(
    const PassengerTrainEvents::PassengerTrainAssignIdEvent& evt) {
    if (!_currentEntry.has_value() || _currentEntry->PassengerTrainDefinition == nullptr ||
        _currentEntry->PassengerTrainDefinition->Id() != evt.PassengerTrainDefinitionId) {
        return;
    }
    _entries[static_cast<std::size_t>(_currentIndex)].PassengerTrainReferenceId = evt.PassengerTrainReferenceId;
    ShowEntry();
    SetupDurability();
    Schedule(Update::Bind<&LocomotiveDetailPopupBehaviour::RefreshDurability>(this), 0.0, 1.0);
}

// Brings the popup into view after a cinematic that it was opened with. Popups opened without
// TrainCinematicStart ignore the event, since Init did not hide their holder.
void LocomotiveDetailPopupBehaviour::OnTrainCollectedAfterCinematic(
    const std::shared_ptr<DepotEvents::TrainCollectedAfterCinematicEvent>&) {
    if (!Parameters().TrainCinematicStart) return;
    PresentationContext* context = Base::Context();
    auto* hud = context != nullptr ? context->HUDManager() : nullptr;
    // The sub state is set before the canvas is shown, so the HUD does not appear ahead of the
    // popup; the reset at the end brings it back once the holder and the popup are active.
    if (hud != nullptr) hud->SetHUDSubState(HUDState::HideEverythingImmediately);
    if (hud != nullptr) hud->ShowHUDCanvas();
    if (auto* graph = this->Graph()) graph->SendEvent("OpenInstant");
    if (auto* holder = _mainHolder.Get()) holder->SetActive(true, CinematicVisibilityKey);
    this->SceneObject()->SetActive(true);
    if (hud != nullptr) hud->ResetHUDSubState();
    TriggerEvent(Game::Model::Era::EraGoalEvents::EraGoalSetAchievementsEnabledEvent{true});
}

// Takes down what Init, Refresh and the assign-id handlers set up. _inCinematic, _savedIndex and
// _entries are not reset here, which is what allows a later Init to resume after a purchase.
void LocomotiveDetailPopupBehaviour::OnClosed() {
    Base::OnClosed();
    // Both updates are bound to this object, so they must not outlive the open popup. The second
    // may still be waiting if the popup closes within a tick of paging.
    Unschedule(Update::Bind<&LocomotiveDetailPopupBehaviour::RefreshDurability>(this));
    Unschedule(Update::Bind<&LocomotiveDetailPopupBehaviour::RaiseDepotOpened>(this));
    const PresentationServices* services = Support::Services(Base::Context());
    if (services != nullptr && services->ScreenNavigatorManager != nullptr) {
        services->ScreenNavigatorManager->NavigateToStation(nullptr);
    }
    if (auto* manager = _statsManager.Get()) manager->CleanUp();
    NameModelPreview(std::string());
    UnwireButtons();
    UnregisterEvents();
}

void LocomotiveDetailPopupBehaviour::ChangeDetailState(const std::string& state) {
    if (auto* manager = _detailStateManager.Get()) manager->ChangeStateTo(state);
}

// Without a state manager the name is empty, which callers treat as not being in the history view.
std::string LocomotiveDetailPopupBehaviour::DetailStateName() const {
    return _detailStateManager ? _detailStateManager->CurrentStateName() : std::string();
}

void LocomotiveDetailPopupBehaviour::ChangeMainState(const char* state) {
    if (auto* manager = _mainStateManager.Get()) manager->ChangeStateTo(state);
}

void LocomotiveDetailPopupBehaviour::ChangeViewMode(const char* state) {
    if (auto* manager = _viewModeStateManager.Get()) manager->ChangeStateTo(state);
}

// Used when the history view opens, the view mode becomes active or a purchase starts. A missing
// context or HUD manager turns it into a no-op; ResetHUDSubState is the way back.
void LocomotiveDetailPopupBehaviour::SetHUDSubStateNone() {
    PresentationContext* context = Base::Context();
    if (auto* hud = context != nullptr ? context->HUDManager() : nullptr) hud->SetHUDSubState(HUDState::None);
}

void LocomotiveDetailPopupBehaviour::ResetHUDSubState() {
    PresentationContext* context = Base::Context();
    if (auto* hud = context != nullptr ? context->HUDManager() : nullptr) hud->ResetHUDSubState();
}

} // namespace Game::Presentation::UI::Popups
