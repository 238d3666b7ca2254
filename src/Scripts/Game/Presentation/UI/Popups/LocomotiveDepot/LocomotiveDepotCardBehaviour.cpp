/*
 * Draws one depot card for either a locomotive or a passenger train, which may be owned or only
 * offered. The matching Init overload stores the ids, clears those of the other kind, subscribes
 * to events and draws. Each refresh looks up the definition, fills the shared parts, and then
 * branches on the reference id: with one it shows the live stats of the owned vehicle, without one
 * the base stat, lock state and price of the offer. Stat events for the card's own vehicle run the
 * refresh again. A tap hands the shared list and the card's index to the navigator, which goes to
 * the depot detail.
 */
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepot/LocomotiveDepotCardBehaviour.h"

#include <utility>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Model/RegularContentOffer/IRegularContentOfferModel.h"
#include "Scripts/Game/Model/ValueObjects/MaterialExtensions.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailSupport.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Support = LocomotiveDetailSupport;
namespace Ids = Game::Model::Identifiers;
using LocomotiveEvents = Game::Model::Locomotive::LocomotiveModelEvents;
using PassengerTrainEvents = Game::Model::PassengerTrain::PassengerTrainModelEvents;
using PlayerEvents = Game::Model::Player::PlayerEvents;

constexpr const char* PowerIcon = "attribute_power";
constexpr const char* PassengerCapacityIcon = "attribute_passenger_capacity";

// Skips an unset image, so callers can switch optional icons without checking them.
void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (auto* found = image.Get()) found->SceneObject()->SetActive(shown);
}

// Gives null when the services or the game model are absent, so callers need only one check on the
// result.
template <class TModel>
TModel* ReadOnly(PresentationServices* services) {
    return services != nullptr && services->GameModel != nullptr ? services->GameModel->GetReadOnly<TModel>() : nullptr;
}

} // namespace

// Copies the wired references and the red colour only. The ids, the index, the list and the
// subscription flag are not carried over, so a copied card needs its own Init before it can draw
// or react to events.
LocomotiveDepotCardBehaviour::LocomotiveDepotCardBehaviour(const LocomotiveDepotCardBehaviour& other)
    : Cloneable(other), _mainStat(other._mainStat), _trainName(other._trainName), _eraBadge(other._eraBadge),
      _price(other._price), _cardCoreInfoImagesLayout(other._cardCoreInfoImagesLayout),
      _canvasGroup(other._canvasGroup), _eventImage(other._eventImage),
      _upgradeAvailableImage(other._upgradeAvailableImage), _durabilityImage(other._durabilityImage),
      _automationImage(other._automationImage), _locomotiveImage(other._locomotiveImage), _button(other._button),
      _stateManager(other._stateManager), _typeStateManager(other._typeStateManager),
      _gameNotification(other._gameNotification), _redColor(other._redColor) {}

// Covers the references from the copy constructor; _redColor is left out because it is a plain
// value, not a reference to another object.
void LocomotiveDepotCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_mainStat);
    map(_trainName);
    map(_eraBadge);
    map(_price);
    map(_cardCoreInfoImagesLayout);
    map(_canvasGroup);
    map(_eventImage);
    map(_upgradeAvailableImage);
    map(_durabilityImage);
    map(_automationImage);
    map(_locomotiveImage);
    map(_button);
    map(_stateManager);
    map(_typeStateManager);
    map(_gameNotification);
}

// An empty reference means the locomotive is offered and not owned. The ids must be stored before
// RefreshLocomotive, which takes no arguments and reads them from the fields.
void LocomotiveDepotCardBehaviour::Init(const Ids::EraId& selectedEra, const Ids::LocomotiveId& locomotiveId,
                                        const Ids::LocomotiveReferenceId& reference, int index,
                                        std::shared_ptr<const DetailList> list) {
    _selectedEra = selectedEra;
    _locomotiveId = locomotiveId;
    _locomotiveReferenceId = reference;
    // A card can be given another vehicle later. A passenger reference left over from before would
    // still match in OnPassengerTrainStatChanged and redraw the card for a train it no longer
    // shows.
    _passengerTrainId = {};
    _passengerTrainReferenceId = {};
    _index = index;
    _list = std::move(list);
    if (auto* types = _typeStateManager.Get()) types->ChangeStateTo(CargoTypeState);
    Subscribe();
    RefreshLocomotive();
}

// Mirror of the locomotive overload: it clears the locomotive ids, so that only one kind is set at
// a time.
void LocomotiveDepotCardBehaviour::Init(const Ids::EraId& selectedEra, const Ids::PassengerTrainId& passengerTrainId,
                                        const Ids::PassengerTrainReferenceId& reference, int index,
                                        std::shared_ptr<const DetailList> list) {
    _selectedEra = selectedEra;
    _passengerTrainId = passengerTrainId;
    _passengerTrainReferenceId = reference;
    _locomotiveId = {};
    _locomotiveReferenceId = {};
    _index = index;
    _list = std::move(list);
    if (auto* types = _typeStateManager.Get()) types->ChangeStateTo(PassengerTypeState);
    Subscribe();
    RefreshPassengerTrain();
}

void LocomotiveDepotCardBehaviour::Subscribe() {
    // Init may run more than once on a card; the flag keeps each handler registered a single time.
    if (_subscribed) return;
    _subscribed = true;
    RegisterEvent<&LocomotiveDepotCardBehaviour::OnLocomotiveStatChanged>();
    RegisterEvent<&LocomotiveDepotCardBehaviour::OnPassengerTrainStatChanged>();
    RegisterEvent<&LocomotiveDepotCardBehaviour::OnDebugTextsToggled>();
}

void LocomotiveDepotCardBehaviour::Unsubscribe() {
    // Does nothing for a card that was destroyed before any Init, since no handler was registered.
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&LocomotiveDepotCardBehaviour::OnLocomotiveStatChanged>();
    UnregisterEvent<&LocomotiveDepotCardBehaviour::OnPassengerTrainStatChanged>();
    UnregisterEvent<&LocomotiveDepotCardBehaviour::OnDebugTextsToggled>();
}

void LocomotiveDepotCardBehaviour::OnDestroy() {
    if (auto* button = _button.Get()) button->RemoveAllListeners();
    Unsubscribe();
}

// A card that has not been given a vehicle matches neither branch and stays as it is.
void LocomotiveDepotCardBehaviour::RefreshCard() {
    if (IsPassengerTrain()) {
        RefreshPassengerTrain();
    } else if (_locomotiveId.HasValue()) {
        RefreshLocomotive();
    }
}

void LocomotiveDepotCardBehaviour::OnLocomotiveStatChanged(const LocomotiveEvents::LocomotiveStatChangedEvent& evt) {
    // Compares the reference of the owned vehicle, not the definition id, so a change to another
    // vehicle of the same kind does not redraw this card. The HasValue test keeps offered cards
    // out, even if an event carried an empty reference.
    if (_locomotiveReferenceId.HasValue() && evt.LocomotiveReferenceId == _locomotiveReferenceId) RefreshCard();
}

void LocomotiveDepotCardBehaviour::OnPassengerTrainStatChanged(
    const PassengerTrainEvents::PassengerTrainStatChangedEvent& evt) {
    if (_passengerTrainReferenceId.HasValue() && evt.PassengerTrainReferenceId == _passengerTrainReferenceId)
        RefreshCard();
}

// The toggle affects only the text appended to the name, so the rest of the card is not redrawn.
void LocomotiveDepotCardBehaviour::OnDebugTextsToggled(const PlayerEvents::DebugTextsToggledEvent&) { WriteName(); }

// Builds the text from _usedLocaKey and _trainId as the last refresh left them, which lets the
// debug toggle rewrite the name without looking up the definition again.
void LocomotiveDepotCardBehaviour::WriteName() {
    PresentationContext* context = Context();
    auto* name = _trainName.Get();
    if (name == nullptr || context == nullptr) return;
    name->SetText(Support::Translate(context, _usedLocaKey) + context->AddDebugText(_trainId, true));
}

// Without services, definitions or a matching definition it returns before touching anything, so
// the card keeps its earlier look.
void LocomotiveDepotCardBehaviour::RefreshLocomotive() {
    PresentationContext* context = Context();
    PresentationServices* services = Support::Services(context);
    if (services == nullptr || services->Definitions == nullptr) return;
    const auto definition = services->Definitions->Find<::Definitions::LocomotiveDefinition>(_locomotiveId.Id());
    if (definition == nullptr) return;
    // These two fields must be set before WriteName, which reads them.
    _usedLocaKey = definition->NameLocaKey;
    _trainId = _locomotiveId.Id();
    Support::LoadSprite(context, _locomotiveImage.Get(), definition->PreviewSpriteId());
    if (auto* stat = _mainStat.Get()) Support::LoadSprite(context, stat->Image.Get(), PowerIcon);
    auto* storage = services->ClientStorage;
    if (auto* mark = _gameNotification.Get(); mark != nullptr && storage != nullptr) {
        // The closure captures a copy of the id, so giving the card another vehicle does not
        // change what an already stored function asks about.
        const Ids::LocomotiveId id = _locomotiveId;
        mark->SetHiddenByOverrideFunc([storage, id] { return !storage->IsLocomotiveSeen(id); });
    }
    if (storage != nullptr) storage->SetLocomotiveSeen(_locomotiveId);
    WriteName();
    if (_locomotiveReferenceId.HasValue()) {
        SetupOwnedLocomotive();
    } else {
        // Stays 0, and is shown as such, when a model is missing or no stat row exists for the era
        // and category.
        std::int32_t power = 0;
        const auto* offers = ReadOnly<Game::Model::RegularContentOffer::IRegularContentOfferModel>(services);
        if (offers != nullptr && services->LocomotiveModel != nullptr && services->EraModel != nullptr) {
            // Uses the current era and not _selectedEra, so the power of an offered locomotive
            // does not depend on the chosen tab. RefreshPassengerTrain differs here.
            const auto row = services->LocomotiveModel->GetLocomotiveStatDefinition(
                services->EraModel->GetCurrentEra(),
                offers->GetVehicleStatCategoryFromOfferId(definition->RegularContentOfferId()));
            if (row != nullptr) power = row->PowerBase;
        }
        SetupOffered(definition->RegularContentOfferId(), power);
    }
    if (const auto run = Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocomotiveId(
            *services->Definitions, _locomotiveId))
        SetupEventBadge(run->Id());
    // Comes last because it aligns the icon layout, and the steps above decide which icons are
    // visible.
    FinishDrawing(_trainId);
}

// Follows the same steps as RefreshLocomotive, with seats in place of power as the main stat.
void LocomotiveDepotCardBehaviour::RefreshPassengerTrain() {
    PresentationContext* context = Context();
    PresentationServices* services = Support::Services(context);
    if (services == nullptr || services->Definitions == nullptr) return;
    const auto definition = services->Definitions->Find<::Definitions::PassengerTrainDefinition>(_passengerTrainId.Id());
    if (definition == nullptr) return;
    _usedLocaKey = definition->NameLocaKey;
    _trainId = _passengerTrainId.Id();
    Support::LoadSprite(context, _locomotiveImage.Get(), definition->PreviewSpriteId());
    if (auto* stat = _mainStat.Get()) Support::LoadSprite(context, stat->Image.Get(), PassengerCapacityIcon);
    auto* storage = services->ClientStorage;
    if (auto* mark = _gameNotification.Get(); mark != nullptr && storage != nullptr) {
        const Ids::PassengerTrainId id = _passengerTrainId;
        mark->SetHiddenByOverrideFunc([storage, id] { return !storage->IsPassengerTrainSeen(id); });
    }
    if (storage != nullptr) storage->SetPassengerTrainSeen(_passengerTrainId);
    WriteName();
    if (_passengerTrainReferenceId.HasValue()) {
        SetupOwnedPassengerTrain();
    } else {
        std::int32_t capacity = 0;
        const auto* offers = ReadOnly<Game::Model::RegularContentOffer::IRegularContentOfferModel>(services);
        // The card reads the stat row of the tab's era (the list entry reads the current era's).
        if (offers != nullptr && services->PassengerTrainModel != nullptr) {
            const auto row = services->PassengerTrainModel->GetPassengerTrainStatDefinition(
                _selectedEra, offers->GetVehicleStatCategoryFromOfferId(definition->RegularContentOfferId()));
            if (row != nullptr) capacity = row->CapacityBase;
        }
        SetupOffered(definition->RegularContentOfferId(), capacity);
    }
    if (const auto run = Game::Model::Event::EventRunExtension::GetEventRunDefinitionByPassengerTrainId(
            *services->Definitions, _passengerTrainId))
        SetupEventBadge(run->Id());
    FinishDrawing(_trainId);
}

// State and opacity are set before the data lookup, so a card that was locked or buyable looks
// owned even if its data cannot be found. The icons and the stat are then left untouched.
void LocomotiveDepotCardBehaviour::SetupOwnedLocomotive() {
    PresentationServices* services = Support::Services(Context());
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(DefaultState);
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1.0F);
    const auto* locomotives = services != nullptr ? services->LocomotiveModel : nullptr;
    const auto* data = locomotives != nullptr ? locomotives->GetLocomotiveData(_locomotiveReferenceId) : nullptr;
    // Data can be non-null only if services was, so services->GameModel can be read here without
    // another check on services.
    if (data == nullptr || services->GameModel == nullptr) return;
    const auto& models = *services->GameModel;
    using Stats = Game::Model::Locomotive::BoostedStats;
    // The limit is the boosted durability, not the base one. With a limit of 100, a locomotive at
    // 80 shows the icon and one at 100 does not.
    Show(_durabilityImage, data->Durability < Stats::GetStatDurability(models, *data));
    Show(_upgradeAvailableImage, locomotives->CanUpgradeLocomotive(_locomotiveReferenceId));
    if (auto* stat = _mainStat.Get(); stat != nullptr && stat->Text)
        stat->Text->SetText(Utils::NumberExtensions::ToCV3Format(Stats::GetStatPower(models, *data)));
    // The icon stands for an assigned cargo automation line; an empty line id hides it.
    Show(_automationImage, data->CargoAutomationLineDefinitionId.HasValue());
}

void LocomotiveDepotCardBehaviour::SetupOwnedPassengerTrain() {
    PresentationServices* services = Support::Services(Context());
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(DefaultState);
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1.0F);
    const auto* trains = Support::PassengerTrains(services);
    if (trains == nullptr || services->GameModel == nullptr) return;
    // Looked up afresh on every refresh, so the card shows the train's present values and keeps no
    // pointer to its data between events.
    const auto* data = trains->FindPassengerTrain(_passengerTrainReferenceId);
    if (data == nullptr) return;
    const auto& models = *services->GameModel;
    using Stats = Game::Model::PassengerTrain::PassengerTrainBoostedStats;
    // Same comparison as for locomotives, against the passenger train's own boosted limit.
    Show(_durabilityImage, data->Durability < Stats::GetStatDurability(models, *data));
    Show(_upgradeAvailableImage, trains->CanUpgradeLocomotive(_passengerTrainReferenceId));
    if (auto* stat = _mainStat.Get(); stat != nullptr && stat->Text)
        stat->Text->SetText(Utils::NumberExtensions::ToCV3Format(Stats::GetStatPassengerCapacity(models, *data)));
    Show(_automationImage, data->PassengerAutomationLineDefinitionId.HasValue());
}

// Handles both kinds of vehicle once the caller has worked out the base stat. The card is buyable
// only if the offer exists and its required era year has been visited; anything else, including an
// empty offer id or a missing era model, ends up locked.
void LocomotiveDepotCardBehaviour::SetupOffered(const Ids::RegularContentOfferId& offerId, std::int32_t mainStat) {
    PresentationServices* services = Support::Services(Context());
    const auto offer = services != nullptr && services->Definitions != nullptr && offerId.HasValue()
                           ? services->Definitions->Find<::Definitions::RegularContentOfferDefinition>(offerId.Id())
                           : nullptr;
    const auto* eras = services != nullptr ? services->EraModel : nullptr;
    if (offer != nullptr && eras != nullptr && eras->VisitedEraYear(offer->RequiredEraYear())) {
        if (auto* states = _stateManager.Get()) states->ChangeStateTo(BuyAbleState);
        if (auto* group = _canvasGroup.Get()) group->SetAlpha(1.0F);
    } else {
        // The badge tells the player which era year unlocks the offer, so it is written only on
        // the locked path and only when there is an offer to read the year from.
        if (auto* badge = _eraBadge.Get(); badge != nullptr && offer != nullptr) badge->SetBadge(offer->RequiredEraYear());
        if (auto* states = _stateManager.Get()) states->ChangeStateTo(LockedState);
        if (auto* group = _canvasGroup.Get()) group->SetAlpha(LockedAlpha);
    }
    // Upgrades and automation belong to owned vehicles. Hiding both icons here also clears them on
    // a card that showed an owned vehicle before.
    Show(_upgradeAvailableImage, false);
    Show(_automationImage, false);
    if (auto* stat = _mainStat.Get(); stat != nullptr && stat->Text)
        stat->Text->SetText(Utils::NumberExtensions::ToCV3Format(mainStat));
    // Runs for locked cards too, so the player sees the price before the offer can be bought.
    if (offer != nullptr) SetupPrice(offerId);
}

// Draws only the first price item but checks affordability against the whole list. With a price of
// 500 of one item and 20 of another, the card reads 500 and still turns red if the second is
// short.
void LocomotiveDepotCardBehaviour::SetupPrice(const Ids::RegularContentOfferId& offerId) {
    PresentationContext* context = Context();
    PresentationServices* services = Support::Services(context);
    auto* price = _price.Get();
    if (price == nullptr || services == nullptr || services->Definitions == nullptr) return;
    const auto offer = services->Definitions->Find<::Definitions::RegularContentOfferDefinition>(offerId.Id());
    // The conditional yields a temporary, which this const reference keeps alive until the end of
    // the function. A missing offer gives null here and so takes the free branch below.
    const auto& items = offer != nullptr ? offer->Price().Items() : nullptr;
    // An offer without a price item costs nothing.
    if (!items || items->empty() ||
        Game::Model::ValueObjects::MaterialExtensions::IsFree(items->front().ToMaterial())) {
        if (price->Text) price->Text->SetText(Support::Translate(context, "GUI148"));
        // A free offer has no item to picture, so the icon is switched off and only the text
        // remains.
        if (price->Image) price->Image->SceneObject()->SetActive(false);
    } else {
        const auto& first = items->front();
        if (price->Text) {
            // A missing warehouse model counts as not having enough.
            if (services->WarehouseModel == nullptr || !services->WarehouseModel->HasEnough(*items))
                price->Text->SetColor(_redColor);
            price->Text->SetText(Utils::NumberExtensions::ToCV3Format(first.Amount));
        }
        if (price->Image) {
            if (context->HasAssets()) {
                ItemVisualData visuals;
                context->Assets().LoadSprite(price->Image.Get(), first, visuals);
            }
            // Needed because the free branch may have switched the icon off in an earlier draw.
            price->Image->SceneObject()->SetActive(true);
        }
    }
    // Aligned after text and icon are final, since both affect the space the row takes up.
    if (price->Layout) price->Layout->Align();
}

// Called only when the vehicle belongs to an event run. A missing event model and an empty sprite
// name are treated alike: the badge is hidden and nothing is loaded.
void LocomotiveDepotCardBehaviour::SetupEventBadge(const Ids::EventRunId& eventRunId) {
    PresentationContext* context = Context();
    const auto* events = ReadOnly<Game::Model::Event::IEventModel>(Support::Services(context));
    const std::string sprite = events != nullptr ? events->GetEventBadgeSprite(eventRunId) : std::string();
    if (sprite.empty()) {
        Show(_eventImage, false);
        return;
    }
    Show(_eventImage, true);
    Support::LoadSprite(context, _eventImage.Get(), sprite);
}

// Runs at the end of every successful refresh, so the layout, the tap action and the tutorial name
// all match the vehicle just drawn.
void LocomotiveDepotCardBehaviour::FinishDrawing(const std::string& tutorialId) {
    if (auto* layout = _cardCoreInfoImagesLayout.Get()) layout->Align();
    if (auto* button = _button.Get()) {
        // The action holds a reference and resolves it on tap, so a tap does nothing if the card
        // can no longer be reached.
        const Engine::Ref<LocomotiveDepotCardBehaviour> self(this);
        button->SetOnClickAction([self](bool) {
            if (auto* card = self.Get()) card->OnTap();
        });
    }
    // The element is named after the vehicle and not after its position. An id of "abc" gives
    // "locomotive_depot_card_abc", and the name changes when the card is given another vehicle.
    if (auto* element = SceneObject()->GetComponent<Tutorial::TutorialElement>())
        element->ReName(System::String::Format("locomotive_depot_card_{0}", tutorialId));
}

// Does nothing without a navigator or a list.
void LocomotiveDepotCardBehaviour::OnTap() {
    PresentationServices* services = Support::Services(Context());
    if (services == nullptr || services->ScreenNavigatorManager == nullptr || _list == nullptr) return;
    ::Game::Presentation::Popups::LocomotiveDetailPopupParameters parameters;
    // The index is a position within _list, so the two must come from the same Init call;
    // otherwise the detail would open on a different vehicle.
    parameters.CurrentIndex = _index;
    parameters.List = *_list;
    parameters.Showcase = false;
    parameters.TrainCinematicStart = false;
    services->ScreenNavigatorManager->NavigateToDepot(std::move(parameters), nullptr, nullptr, false);
}

} // namespace Game::Presentation::UI::Popups
