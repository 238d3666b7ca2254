/*
 * Shows the depot's vehicles as cards, filtered by an era tab, next to the building's level and
 * its upgrade button. Init picks the starting era, builds the tabs and lists the vehicles; a tab
 * click or a newly assigned vehicle runs RefreshItems again. That method collects owned and
 * offered entries from the models, sorts them and makes one card per entry. The cards share one
 * list and know their place in it by index, so the list has to be finished before the first card
 * is made. Awake must come before Init, because the tab manager is created there.
 */
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepot/LocomotiveDepotPopupBehaviour.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/Definitions/EraDefinitionExtension.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Model/RegularContentOffer/IRegularContentOfferModel.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailSupport.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Support = LocomotiveDetailSupport;
namespace Ids = Game::Model::Identifiers;
using Quarrowe::Common::MakeHandler;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using WarehouseEvents = Game::Model::Warehouse::WarehouseEvents;
using LocomotiveEvents = Game::Model::Locomotive::LocomotiveModelEvents;
using PassengerTrainEvents = Game::Model::PassengerTrain::PassengerTrainModelEvents;
using DepotEvents = Game::Model::LocomotiveDepot::LocomotiveDepotEvents;

constexpr const char* AllVehiclesTitle = "All Trains";
constexpr const char* AllVehiclesSprite = "locomotives_all";

// Gives null when the services or the game model are absent, so callers test a single pointer
// instead of the whole chain.
template <class TModel>
TModel* ReadOnly(const PresentationServices* services) {
    return services != nullptr && services->GameModel != nullptr ? services->GameModel->GetReadOnly<TModel>() : nullptr;
}

} // namespace

// A marker id for the tab that spans eras, not one to look up: RefreshItems turns it into a null
// era pointer before calling the Add methods, and takes the title from a constant. Being a
// function-local static, it is built on first use and returns the same object afterwards.
const Ids::EraId& LocomotiveDepotPopupBehaviour::_CATEGORY_ALL() {
    static const Ids::EraId all("era_all");
    return all;
}

// Takes over the references set on the template and nothing else. Models, selected era, tab ids,
// cards, list and tab manager start empty in the copy and are filled by Awake and Init.
LocomotiveDepotPopupBehaviour::LocomotiveDepotPopupBehaviour(const LocomotiveDepotPopupBehaviour& other)
    : Cloneable(other), _buildingLevel(other._buildingLevel), _locomotivesTitleText(other._locomotivesTitleText),
      _ownedlocomotivesHolder(other._ownedlocomotivesHolder), _buyableLocomotivesHolder(other._buyableLocomotivesHolder),
      _buyableLocomotivesHolderHeader(other._buyableLocomotivesHolderHeader),
      _locomotivesScrollRect(other._locomotivesScrollRect), _locomotiveCardTemplate(other._locomotiveCardTemplate),
      _popupHeader(other._popupHeader), _upgradeButton(other._upgradeButton),
      _tabButtonTemplate(other._tabButtonTemplate), _tabEraBadgeButtonTemplate(other._tabEraBadgeButtonTemplate),
      _tabButtonParent(other._tabButtonParent) {}

// Goes through the same fields as the copy constructor. A reference added there must be added here
// too, or a clone would keep it exactly as copied from the template.
void LocomotiveDepotPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_buildingLevel);
    map(_locomotivesTitleText);
    map(_ownedlocomotivesHolder);
    map(_buyableLocomotivesHolder);
    map(_buyableLocomotivesHolderHeader);
    map(_locomotivesScrollRect);
    map(_locomotiveCardTemplate);
    map(_popupHeader);
    map(_upgradeButton);
    map(_tabButtonTemplate);
    map(_tabEraBadgeButtonTemplate);
    map(_tabButtonParent);
}

void LocomotiveDepotPopupBehaviour::Awake() {
    Base::Awake();
    _tabButtonsUIManager = std::make_unique<TabsManager>();
    // Capturing the bare pointer relies on the manager being this popup's own; the copy
    // constructor does not pass it on, so a clone's clicks reach the clone.
    _tabButtonsUIManager->OnClickTabAction = [this](const EraId& id, Quarrowe::Common::UxLibrary::UXLibTabButton& tab) {
        OnTabClicked(id, tab);
    };
}

// Runs at every opening, also when the popup comes back after another one covered it, so each step
// has to bear repetition. Aligning the header and marking the building as seen come before the
// depot model is tested and therefore happen without it.
void LocomotiveDepotPopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    const PresentationServices* services = Support::Services(context);
    if (services == nullptr) return;
    _eraModel = services->EraModel;
    if (_eraModel == nullptr) return;
    // The era given by the opener wins, otherwise the player's current era. This is worked out
    // afresh on each run, so a reopen returns to this era and not to the tab clicked last.
    _selectedEraId = Parameters().EraId.HasValue() ? Parameters().EraId : _eraModel->GetCurrentEra();
    _locomotiveDepotModel = ReadOnly<Game::Model::LocomotiveDepot::ILocomotiveDepotModel>(services);
    if (auto* header = _popupHeader.Get()) header->Align();
    if (services->ClientStorage != nullptr)
        services->ClientStorage->SetTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::LocomotiveDepot);
    if (_locomotiveDepotModel == nullptr) return;
    // A finished upgrade is collected at once and the popup closes. Returning here keeps this run
    // from building tabs and cards or registering handlers for a popup that is on its way out.
    if (_locomotiveDepotModel->CanFinishUpgrade()) {
        FinishUpgrade();
        return;
    }
    // Tabs come before the selection: SelectEra looks the era up in _tabIds, which this call
    // fills.
    InitializeTabButtons();
    SelectEra(_selectedEraId);
    SetupLevel();
    if (auto* button = _upgradeButton.Get()) {
        // The click holds a reference and resolves it each time, so it does nothing once the popup
        // can no longer be found.
        button->SetOnClickAction([self = Engine::Ref<LocomotiveDepotPopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnUpgradeButtonClicked(isEnabled);
        });
        button->SetInteractable(_locomotiveDepotModel->HasAnotherLevel());
    }
    // OnClosed takes this update off by binding the same method again, so the two bindings must
    // name the same one.
    ScheduleEachSecond(Update::Bind<&LocomotiveDepotPopupBehaviour::RefreshUpgradeButton>(this));
    // Taken off first: a reopen after a covering popup runs Init again.
    UnregisterEvents();
    RegisterEvents();
}

void LocomotiveDepotPopupBehaviour::RegisterEvents() {
    RegisterEvent<WarehouseEvents::MaterialChangedEvent>(MakeHandler<&LocomotiveDepotPopupBehaviour::OnMaterialChanged>(this));
    RegisterEvent<LocomotiveEvents::LocomotiveAssignIdEvent>(
        MakeHandler<&LocomotiveDepotPopupBehaviour::OnLocomotiveAssignId>(this));
    RegisterEvent<PassengerTrainEvents::PassengerTrainAssignIdEvent>(
        MakeHandler<&LocomotiveDepotPopupBehaviour::OnPassengerTrainAssignId>(this));
    RegisterEvent<DepotEvents::LocomotiveDepotUpgradedEvent>(
        MakeHandler<&LocomotiveDepotPopupBehaviour::OnLocomotiveDepotUpgraded>(this));
}

// Mirrors RegisterEvents entry by entry. The handlers are not stored but made again from the same
// method and object, so an event added to one method needs its counterpart in the other; otherwise
// it would stay registered after closing.
void LocomotiveDepotPopupBehaviour::UnregisterEvents() {
    UnregisterEvent<WarehouseEvents::MaterialChangedEvent>(
        MakeHandler<&LocomotiveDepotPopupBehaviour::OnMaterialChanged>(this));
    UnregisterEvent<LocomotiveEvents::LocomotiveAssignIdEvent>(
        MakeHandler<&LocomotiveDepotPopupBehaviour::OnLocomotiveAssignId>(this));
    UnregisterEvent<PassengerTrainEvents::PassengerTrainAssignIdEvent>(
        MakeHandler<&LocomotiveDepotPopupBehaviour::OnPassengerTrainAssignId>(this));
    UnregisterEvent<DepotEvents::LocomotiveDepotUpgradedEvent>(
        MakeHandler<&LocomotiveDepotPopupBehaviour::OnLocomotiveDepotUpgraded>(this));
}

// Undoes what Init set up: event handlers, the update each second and the button's click. The
// cards and the list stay until the next RefreshItems.
void LocomotiveDepotPopupBehaviour::OnClosed() {
    Base::OnClosed();
    UnregisterEvents();
    Unschedule(Update::Bind<&LocomotiveDepotPopupBehaviour::RefreshUpgradeButton>(this));
    if (auto* button = _upgradeButton.Get()) button->RemoveAllListeners();
}

// Rebuilds the tab row from nothing. The manager and _tabIds are cleared before the parent is
// tested, so without a parent no old id is left for SelectEra to select.
void LocomotiveDepotPopupBehaviour::InitializeTabButtons() {
    _tabButtonsUIManager->CleanUp();
    _tabIds.clear();
    auto* parent = _tabButtonParent.Get();
    if (parent == nullptr) return;
    // This empties the parent, so the tab templates must not be placed beneath it. The same holds
    // for the card template and the two card holders in RefreshItems.
    Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*parent);
    PresentationContext* context = Base::Context();
    if (_tabButtonTemplate) {
        auto* tab = Engine::Instantiate(_tabButtonTemplate, _tabButtonParent);
        tab->SceneObject()->SetActive(true);
        if (auto* label = tab->Text.Get()) label->SetText(Support::Translate(context, "GUI211"));
        Support::LoadSprite(context, tab->Image.Get(), AllVehiclesSprite);
        _tabButtonsUIManager->RegisterTabButton(_CATEGORY_ALL(), *tab);
        _tabIds.push_back(_CATEGORY_ALL());
    }
    const PresentationServices* services = Support::Services(context);
    if (!_tabEraBadgeButtonTemplate || services == nullptr || services->Definitions == nullptr || _eraModel == nullptr)
        return;
    const auto eras = Game::Model::Era::EraDefinitionExtension::GetEraDefinitions(*services->Definitions);
    // Walked backwards, so the last era defined stands next to the tab for all vehicles. With eras
    // A, B and C defined in that order and C still locked, the row reads all, B, A.
    for (auto era = eras.rbegin(); era != eras.rend(); ++era) {
        if (*era == nullptr || !_eraModel->IsEraUnlocked((*era)->Id())) continue;
        auto* tab = Engine::Instantiate(_tabEraBadgeButtonTemplate, _tabButtonParent);
        tab->SceneObject()->SetActive(true);
        if (auto* badge = tab->EraBadge.Get()) badge->SetBadge((*era)->Id());
        _tabButtonsUIManager->RegisterTabButton((*era)->Id(), *tab);
        // Recorded together with the registration, since SelectEra calls SetTab just for ids found
        // here.
        _tabIds.push_back((*era)->Id());
    }
}

// Selects from code: moves the tab and rebuilds the list. Handlers pass _selectedEraId itself to
// rebuild the current view; the assignment then changes nothing.
void LocomotiveDepotPopupBehaviour::SelectEra(const EraId& eraId) {
    _selectedEraId = eraId;
    // An era without a tab selects none; its vehicles are listed all the same.
    if (std::find(_tabIds.begin(), _tabIds.end(), eraId) != _tabIds.end()) _tabButtonsUIManager->SetTab(eraId);
    RefreshItems(eraId);
}

// The click comes from the tab manager, so the tab is not set again here; the era is remembered
// for later rebuilds and the list is made anew.
void LocomotiveDepotPopupBehaviour::OnTabClicked(const EraId& tabId, Quarrowe::Common::UxLibrary::UXLibTabButton&) {
    _selectedEraId = tabId;
    RefreshItems(tabId);
}

// Throws away the cards and makes them again for the era. The order matters: collect, sort, then
// create cards, because each card is given its index in the finished list.
void LocomotiveDepotPopupBehaviour::RefreshItems(const EraId& eraId) {
    for (const auto& holder : {_ownedlocomotivesHolder, _buyableLocomotivesHolder}) {
        if (auto* found = holder.Get()) Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*found);
    }
    _ownedCards.clear();
    _buyableCards.clear();
    if (auto* scroll = _locomotivesScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0F);
    // A new list each time: cards made before keep the list they were made with.
    _currentList = std::make_shared<std::vector<DetailData>>();
    PresentationContext* context = Base::Context();
    const PresentationServices* services = Support::Services(context);
    const bool all = eraId == _CATEGORY_ALL();
    if (auto* title = _locomotivesTitleText.Get()) {
        std::string text = AllVehiclesTitle;
        if (!all) {
            const auto era = services != nullptr && services->Definitions != nullptr && eraId.HasValue()
                                 ? services->Definitions->Find<::Definitions::EraDefinition>(eraId.Id())
                                 : nullptr;
            // An era whose definition is not found gets an empty title, so the previous era's
            // title does not stay behind.
            text = era != nullptr ? Support::Translate(context, era->YearLocaKey) : std::string();
        }
        title->SetText(text);
    }
    // From here on a null pointer stands for all eras; both Add methods read it that way.
    const EraId* era = all ? nullptr : &eraId;
    // Trains are appended first, yet this does not put them first on screen: the comparison ranks
    // locomotives ahead of trains within the owned and within the offered entries.
    AddPassengerTrains(era, *_currentList);
    AddLocomotives(era, *_currentList);
    // Insertion by the comparison: its ties and the offers' "lower or equal" rule leave the order of
    // equal entries open, and no comparison result can take the walk outside the list.
    std::vector<DetailData> sorted;
    sorted.reserve(_currentList->size());
    for (auto& entry : *_currentList) {
        // The entry goes in front of the first one it precedes, and behind those it ties with.
        // Owned locomotives of three definitions with power 50, 80 and 50 come out as 80, 50, 50,
        // the two equal ones in the order they were collected.
        auto at = sorted.begin();
        while (at != sorted.end() && !SortByLevel(entry, *at)) ++at;
        sorted.insert(at, std::move(entry));
    }
    *_currentList = std::move(sorted);
    // The index runs through both holders. Offered entries sort ahead of owned ones, so with two
    // offers and three owned vehicles the owned cards carry indices 2 to 4.
    for (std::size_t i = 0; i < _currentList->size(); ++i) AddCard(static_cast<int>(i));
    ScheduleOnNextTick(Update::Bind<&LocomotiveDepotPopupBehaviour::ShowBuyableHeader>(this));
}

// Runs on the tick after RefreshItems and counts the holder's children at that moment; until then
// the header keeps its earlier state. Without a holder it is hidden.
void LocomotiveDepotPopupBehaviour::ShowBuyableHeader() {
    auto* header = _buyableLocomotivesHolderHeader.Get();
    auto* holder = _buyableLocomotivesHolder.Get();
    if (header != nullptr) header->SetActive(holder != nullptr && holder->ChildCount() > 0);
}

// Collects in two passes: owned trains with their own stored stats, then the remaining definitions
// with the stats an offer would give. Trains of a locked era are left out of both.
void LocomotiveDepotPopupBehaviour::AddPassengerTrains(const EraId* eraId, std::vector<DetailData>& list) const {
    const PresentationServices* services = Support::Services(Base::Context());
    const auto* trains = Support::PassengerTrains(services);
    if (trains == nullptr || services->Definitions == nullptr || _eraModel == nullptr) return;
    auto& definitions = *services->Definitions;
    std::vector<Ids::PassengerTrainId> ownedDefinitions;
    for (const auto& owned : trains->GetLocomotivesByEra(eraId)) {
        // Noted before the checks below, so that an owned train skipped for a missing definition
        // or stat does not come back as an offer in the second pass.
        ownedDefinitions.push_back(owned.DefinitionId);
        const auto definition = definitions.Find<::Definitions::PassengerTrainDefinition>(owned.DefinitionId.Id());
        if (definition == nullptr || !_eraModel->IsEraUnlocked(definition->EraId())) continue;
        const auto stat = owned.StatDefinitionId.HasValue()
                              ? definitions.Find<::Definitions::PassengerTrainStatDefinition>(owned.StatDefinitionId.Id())
                              : nullptr;
        if (stat == nullptr) continue;
        DetailData entry;
        entry.PassengerTrainReferenceId = owned.Reference;
        entry.PassengerTrainDefinition = definition;
        entry.PassengerTrainStatDefinition = stat;
        list.push_back(std::move(entry));
    }
    const auto* offers = ReadOnly<Game::Model::RegularContentOffer::IRegularContentOfferModel>(services);
    for (const auto& definition : *definitions.Get<::Definitions::PassengerTrainDefinition>()) {
        if (definition == nullptr || (eraId != nullptr && definition->EraId() != *eraId)) continue;
        if (std::find(ownedDefinitions.begin(), ownedDefinitions.end(), definition->Id()) != ownedDefinitions.end())
            continue;
        if (!_eraModel->IsEraUnlocked(definition->EraId())) continue;
        // With all eras shown, a train the player does not own is not listed; offers appear under
        // their own era's tab.
        if (eraId == nullptr && !trains->OwnsPassengerTrainId(definition->Id())) continue;
        const auto* owned = trains->GetPassengerTrainDataByPassengerTrainId(definition->Id());
        if (offers == nullptr) continue;
        // The stat is looked up for the player's current era, not for the selected tab;
        // AddLocomotives uses the tab's era instead.
        const auto stat = trains->GetPassengerTrainStatDefinition(_eraModel->GetCurrentEra(),
                                                                  offers->GetPassengerTrainStatCategory(definition->Id()));
        if (stat == nullptr) continue;
        DetailData entry;
        // A train that is owned but was not among the era's owned ones still gets its reference,
        // and AddCard then places it with the owned vehicles.
        if (owned != nullptr) entry.PassengerTrainReferenceId = owned->Reference;
        entry.PassengerTrainDefinition = definition;
        entry.PassengerTrainStatDefinition = stat;
        list.push_back(std::move(entry));
    }
}

// Works like AddPassengerTrains, but the owned locomotives are asked for by the era they were
// received in. The definition's own era is therefore tested separately, as it may be a different
// one.
void LocomotiveDepotPopupBehaviour::AddLocomotives(const EraId* eraId, std::vector<DetailData>& list) const {
    const PresentationServices* services = Support::Services(Base::Context());
    const auto* locomotives = services != nullptr ? services->LocomotiveModel : nullptr;
    if (locomotives == nullptr || services->Definitions == nullptr || _eraModel == nullptr) return;
    auto& definitions = *services->Definitions;
    std::vector<Ids::LocomotiveId> ownedDefinitions;
    for (const auto& owned : locomotives->GetLocomotivesReceivedInEra(eraId)) {
        ownedDefinitions.push_back(owned.DefinitionId);
        const auto definition = definitions.Find<::Definitions::LocomotiveDefinition>(owned.DefinitionId.Id());
        if (definition == nullptr || !_eraModel->IsEraUnlocked(definition->EraId())) continue;
        const auto stat = owned.StatDefinitionId.HasValue()
                              ? definitions.Find<::Definitions::LocomotiveStatDefinition>(owned.StatDefinitionId.Id())
                              : nullptr;
        if (stat == nullptr) continue;
        DetailData entry;
        entry.LocomotiveReferenceId = owned.Reference;
        entry.LocomotiveDefinition = definition;
        entry.LocomotiveStatDefinition = stat;
        list.push_back(std::move(entry));
    }
    // The view of all eras ends with the owned locomotives. The code below also needs a real era,
    // since it dereferences the pointer.
    if (eraId == nullptr) return;
    const auto* offers = ReadOnly<Game::Model::RegularContentOffer::IRegularContentOfferModel>(services);
    if (offers == nullptr) return;
    for (const auto& definition :
         ::Definitions::LocomotiveDefinitionExtension::GetLocomotiveDefinitionsByEra(definitions, *eraId, true)) {
        if (std::find(ownedDefinitions.begin(), ownedDefinitions.end(), definition->Id()) != ownedDefinitions.end())
            continue;
        if (!_eraModel->IsEraUnlocked(definition->EraId())) continue;
        const auto* owned = locomotives->GetLocomotiveDataByLocomotiveId(definition->Id());
        const auto stat = locomotives->GetLocomotiveStatDefinition(
            *eraId, offers->GetLocomotiveStatCategory(definition->Id(), *eraId));
        if (stat == nullptr) continue;
        DetailData entry;
        if (owned != nullptr) entry.LocomotiveReferenceId = owned->Reference;
        entry.LocomotiveDefinition = definition;
        entry.LocomotiveStatDefinition = stat;
        list.push_back(std::move(entry));
    }
}

bool LocomotiveDepotPopupBehaviour::SortByLevel(const DetailData& x, const DetailData& y) const {
    return CompareByLevel(x, y) < 0;
}

// Negative puts x ahead of y, zero leaves them tied. The rules apply in turn: offered before
// owned, locomotives before passenger trains, then stored stats for owned vehicles, or era year,
// base stat and durability for offered ones.
int LocomotiveDepotPopupBehaviour::CompareByLevel(const DetailData& x, const DetailData& y) const {
    const PresentationServices* services = Support::Services(Base::Context());
    const auto* locomotives = services != nullptr ? services->LocomotiveModel : nullptr;
    const auto* trains = Support::PassengerTrains(services);
    const auto owns = [&](const DetailData& entry) {
        if (entry.LocomotiveDefinition != nullptr)
            return locomotives != nullptr && locomotives->OwnsLocomotive(entry.LocomotiveDefinition->Id());
        if (entry.PassengerTrainDefinition != nullptr)
            return trains != nullptr && trains->OwnsPassengerTrainId(entry.PassengerTrainDefinition->Id());
        return false;
    };
    const bool xOwned = owns(x);
    const bool yOwned = owns(y);
    // Each group has its own holder, so this rule does not show between cards; it decides the
    // order of the shared list and with it the indices.
    if (xOwned != yOwned) return xOwned ? 1 : -1;
    const bool xLocomotive = x.LocomotiveDefinition != nullptr;
    const bool yLocomotive = y.LocomotiveDefinition != nullptr;
    if (xLocomotive != yLocomotive) return xLocomotive ? -1 : 1;
    // Both entries are of the same kind from here on. The Add methods fill one of the two
    // definitions in every entry, and the code below counts on that for y.
    if (!xLocomotive && x.PassengerTrainDefinition == nullptr) return 0;
    if (xOwned) {
        // The first owned vehicle of each definition, by its stored stat, higher first.
        std::int32_t xValue = 0;
        std::int32_t yValue = 0;
        if (xLocomotive) {
            // The model needs no null test: owns has already returned true through it for both
            // entries. Two vehicles of one definition read the same data here, so they tie even if
            // their own stats differ.
            const auto* a = locomotives->GetLocomotiveDataByLocomotiveId(x.LocomotiveDefinition->Id());
            const auto* b = locomotives->GetLocomotiveDataByLocomotiveId(y.LocomotiveDefinition->Id());
            xValue = a != nullptr ? a->Stats.Power.Power : 0;
            yValue = b != nullptr ? b->Stats.Power.Power : 0;
        } else {
            const auto* a = trains->GetPassengerTrainDataByPassengerTrainId(x.PassengerTrainDefinition->Id());
            const auto* b = trains->GetPassengerTrainDataByPassengerTrainId(y.PassengerTrainDefinition->Id());
            xValue = a != nullptr ? a->Stats.PassengerCapacity.Capacity : 0;
            yValue = b != nullptr ? b->Stats.PassengerCapacity.Capacity : 0;
        }
        return xValue == yValue ? 0 : (xValue > yValue ? -1 : 1);
    }
    if (services != nullptr && services->Definitions != nullptr) {
        auto& definitions = *services->Definitions;
        const auto offerOf = [&](const DetailData& entry) {
            const auto& id = entry.LocomotiveDefinition != nullptr ? entry.LocomotiveDefinition->RegularContentOfferId()
                                                                   : entry.PassengerTrainDefinition->RegularContentOfferId();
            return id.HasValue() ? definitions.Find<::Definitions::RegularContentOfferDefinition>(id.Id()) : nullptr;
        };
        const auto xOffer = offerOf(x);
        const auto yOffer = offerOf(y);
        // The year decides when both offers exist and name different years whose definitions are
        // found. In other cases, such as one offer without a year, the base stats below decide.
        if (xOffer != nullptr && yOffer != nullptr && xOffer->RequiredEraYear() != yOffer->RequiredEraYear()) {
            const auto xYear = xOffer->RequiredEraYear().HasValue()
                                   ? definitions.Find<::Definitions::EraYearDefinition>(xOffer->RequiredEraYear().Id())
                                   : nullptr;
            const auto yYear = yOffer->RequiredEraYear().HasValue()
                                   ? definitions.Find<::Definitions::EraYearDefinition>(yOffer->RequiredEraYear().Id())
                                   : nullptr;
            // Order 3 goes before order 5. Two different years with the same order give -1
            // whichever entry is x, so the one being inserted lands ahead of the one already in
            // the list.
            if (xYear != nullptr && yYear != nullptr) return xYear->EraOrder <= yYear->EraOrder ? -1 : 1;
        }
    }
    std::int32_t xBase = 0;
    std::int32_t yBase = 0;
    std::int32_t xDurability = 0;
    std::int32_t yDurability = 0;
    if (xLocomotive) {
        if (x.LocomotiveStatDefinition != nullptr) {
            xBase = x.LocomotiveStatDefinition->PowerBase;
            xDurability = x.LocomotiveStatDefinition->DurabilityBase;
        }
        if (y.LocomotiveStatDefinition != nullptr) {
            yBase = y.LocomotiveStatDefinition->PowerBase;
            yDurability = y.LocomotiveStatDefinition->DurabilityBase;
        }
    } else {
        if (x.PassengerTrainStatDefinition != nullptr) {
            xBase = x.PassengerTrainStatDefinition->CapacityBase;
            xDurability = x.PassengerTrainStatDefinition->DurabilityBase;
        }
        if (y.PassengerTrainStatDefinition != nullptr) {
            yBase = y.PassengerTrainStatDefinition->CapacityBase;
            yDurability = y.PassengerTrainStatDefinition->DurabilityBase;
        }
    }
    // Offers run from weak to strong, the reverse of owned vehicles. With power 40 on both sides,
    // durability 10 goes before durability 20.
    if (xBase != yBase) return xBase < yBase ? -1 : 1;
    if (xDurability != yDurability) return xDurability < yDurability ? -1 : 1;
    return 0;
}

// Makes the card for one list entry. When the template or the holder is missing no card appears,
// but the entry stays in the list and the other indices do not shift.
void LocomotiveDepotPopupBehaviour::AddCard(int index) {
    if (!_locomotiveCardTemplate || index < 0 || static_cast<std::size_t>(index) >= _currentList->size()) return;
    const DetailData& entry = (*_currentList)[static_cast<std::size_t>(index)];
    // A reference to an actual vehicle marks the entry as owned; an offer has neither of the two.
    const bool owned = entry.LocomotiveReferenceId.HasValue() || entry.PassengerTrainReferenceId.HasValue();
    const auto& holder = owned ? _ownedlocomotivesHolder : _buyableLocomotivesHolder;
    if (!holder) return;
    auto* card = Engine::Instantiate(_locomotiveCardTemplate, holder);
    card->SceneObject()->SetActive(true);
    (owned ? _ownedCards : _buyableCards).emplace_back(card);
    // The era passed on is the selected tab's, which can be the marker for all eras and need not
    // be the vehicle's own.
    if (entry.PassengerTrainDefinition != nullptr) {
        card->Init(_selectedEraId, entry.PassengerTrainDefinition->Id(), entry.PassengerTrainReferenceId, index,
                   _currentList);
    } else if (entry.LocomotiveDefinition != nullptr) {
        card->Init(_selectedEraId, entry.LocomotiveDefinition->Id(), entry.LocomotiveReferenceId, index, _currentList);
    }
}

// Redraws the existing cards in place, keeping list, order and scroll position. A card that no
// longer resolves is passed over.
void LocomotiveDepotPopupBehaviour::RefreshCards() {
    for (const auto& card : _ownedCards) {
        if (auto* found = card.Get()) found->RefreshCard();
    }
    for (const auto& card : _buyableCards) {
        if (auto* found = card.Get()) found->RefreshCard();
    }
}

void LocomotiveDepotPopupBehaviour::SetupLevel() {
    auto* level = _buildingLevel.Get();
    if (level == nullptr || !level->Text || _locomotiveDepotModel == nullptr) return;
    level->Text->SetText(Utils::NumberExtensions::ToCV3Format(_locomotiveDepotModel->GetLevel()));
}

// Called each second while the popup is open. The remaining time is finish time minus server time,
// so a finish 30 seconds past the minute seen at 10 seconds past gives 20 seconds. It is computed
// even with no upgrade running, so the flags passed along tell which state applies.
void LocomotiveDepotPopupBehaviour::RefreshUpgradeButton() {
    auto* button = _upgradeButton.Get();
    PresentationContext* context = Base::Context();
    if (button == nullptr || _locomotiveDepotModel == nullptr || context == nullptr) return;
    button->ShowUpgradeState({_locomotiveDepotModel->IsUpgrading(), _locomotiveDepotModel->UpgradeFinishedAt() - context->Services().ServerNow(), _locomotiveDepotModel->CanFinishUpgrade(),
                              _locomotiveDepotModel->HasAnotherLevel(), _locomotiveDepotModel->GetLevel()});
}

void LocomotiveDepotPopupBehaviour::OnUpgradeButtonClicked(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Base::Context();
    // Hands on the era this popup was opened with, which may be unset, and not the tab selected
    // now.
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr)
        popups->Open(::Game::Presentation::Popups::LocomotiveDepotUpgradePopupParameters{Parameters().EraId},
                     Quarrowe::Common::Popups::PopupOptions::HideCoveredInstantly);
}

// Sends the finishing command, then closes the popup. The closing does not depend on the command:
// it also happens when no command processor is available.
void LocomotiveDepotPopupBehaviour::FinishUpgrade() {
    PresentationContext* context = Base::Context();
    if (auto* commands = context != nullptr ? context->Services().CommandProcessor : nullptr)
        commands->Process(Game::Model::Trainyard::LocomotiveDepotFinishUpgradeInput{});
    this->CloseSelf();
}

// Materials play no part in which vehicles are listed or how they are sorted, so redrawing the
// cards is enough.
void LocomotiveDepotPopupBehaviour::OnMaterialChanged(const WarehouseEvents::MaterialChangedEvent&) { RefreshCards(); }

// A new vehicle can move an entry from the offered to the owned cards and change the order, so the
// whole list is rebuilt for the selected era, which also resets the scroll position.
void LocomotiveDepotPopupBehaviour::OnLocomotiveAssignId(const LocomotiveEvents::LocomotiveAssignIdEvent&) {
    SelectEra(_selectedEraId);
}

void LocomotiveDepotPopupBehaviour::OnPassengerTrainAssignId(const PassengerTrainEvents::PassengerTrainAssignIdEvent&) {
    SelectEra(_selectedEraId);
}

// The vehicle list does not depend on the depot's level, so the cards stay. The button is set
// again because the level just reached may be the last one.
void LocomotiveDepotPopupBehaviour::OnLocomotiveDepotUpgraded(const DepotEvents::LocomotiveDepotUpgradedEvent&) {
    SetupLevel();
    if (auto* button = _upgradeButton.Get(); button != nullptr && _locomotiveDepotModel != nullptr)
        button->SetInteractable(_locomotiveDepotModel->HasAnotherLevel());
}

} // namespace Game::Presentation::UI::Popups
