/*
 * Drives the factory screen from opening to closing and turns drops and arrow clicks into model
 * commands or a change of factory. Init takes the factory from the popup's parameters, sets up the
 * drag manager and button callbacks, draws everything through RefreshFactory and then subscribes
 * to model events. RefreshFactory is the single redraw path: model events and the arrows lead to
 * it, and it rebuilds palette and slots and clears the selection. The current factory id is shared
 * by nearly every method, and the opened flag holds back recipe selection by drag and production
 * by drop until OnOpened.
 */
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryPopupBehaviour.h"

#include <algorithm>
#include <set>

#include "Engine/Instantiate.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/Factory/FactoryCommands.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
namespace P = ::Game::Presentation::Popups;
namespace Ids = Game::Model::Identifiers;
using Quarrowe::Common::MakeHandler;
using Events = Game::Model::Factory::FactoryModelEvents;
using EventModelEvents = Game::Model::Event::EventModelEvents;
using ::Definitions::FactoryDefinitionExtension;

// Null when there is no game model, so callers must test the result before asking about event
// runs.
const Game::Model::Event::IEventModel* EventModel(const PresentationServices& services) {
    return services.GameModel != nullptr ? services.GameModel->GetReadOnly<Game::Model::Event::IEventModel>() : nullptr;
}

} // namespace

// Written by hand because the drag manager sits in a unique_ptr, which can't be copied. Ids, live
// slots and flags start at their defaults in the clone. A new reference field has to be listed
// both here and in RemapReferences, or clones will lack it.
FactoryPopupBehaviour::FactoryPopupBehaviour(const FactoryPopupBehaviour& other)
    : Cloneable(other), IFactoryPopupBehaviour(other), _factoryInfo(other._factoryInfo),
      _productInfo(other._productInfo), _tutorialArrowHolder(other._tutorialArrowHolder),
      _nextButton(other._nextButton), _previousButton(other._previousButton), _slotTemplate(other._slotTemplate),
      _slotParent(other._slotParent), _slotLayout(other._slotLayout), _productionStrip(other._productionStrip),
      _resources(other._resources), _middleDropArea(other._middleDropArea), _bottomDropArea(other._bottomDropArea),
      _eventImage(other._eventImage), _stateManager(other._stateManager), _defaultState(other._defaultState),
      _eventFactoryState(other._eventFactoryState), _animations(other._animations) {}

// Covers the same references as the copy constructor; the two state names are plain strings and
// need no remapping.
void FactoryPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_factoryInfo);
    map(_productInfo);
    map(_tutorialArrowHolder);
    map(_nextButton);
    map(_previousButton);
    map(_slotTemplate);
    map(_slotParent);
    map(_slotLayout);
    map(_productionStrip);
    map(_resources);
    map(_middleDropArea);
    map(_bottomDropArea);
    map(_eventImage);
    map(_stateManager);
    _animations.RemapReferences(map);
}

void FactoryPopupBehaviour::SetArrowsInteractable(bool interactable) {
    if (auto* next = _nextButton.Get()) next->SetInteractable(interactable);
    if (auto* previous = _previousButton.Get()) previous->SetInteractable(interactable);
}

// Until the opening animation ends the back button, the arrows, drops and drag selection wait.
void FactoryPopupBehaviour::OnOpen() {
    this->IgnoreBackButton = true;
    SetArrowsInteractable(false);
    if (auto* arrow = _tutorialArrowHolder.Get()) arrow->SceneObject()->SetActive(false);
    // Cleared before the base opens, so whatever runs during the opening already sees the popup as
    // not ready.
    _isOpened = false;
    Base::OnOpen();
}

void FactoryPopupBehaviour::OnOpened() {
    Base::OnOpened();
    this->IgnoreBackButton = false;
    SetArrowsInteractable(true);
    _isOpened = true;
}

void FactoryPopupBehaviour::Init() {
    _isClaimed = false;
    // An id already set wins over the parameters, so a repeated Init while the popup is open keeps
    // the factory reached with the arrows. OnClosed empties the id, which lets the next opening
    // read its own parameters.
    if (!_factoryId.HasValue()) _factoryId = Parameters().FactoryId;
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    const auto& services = context->Services();
    const auto* models = services.GameModel;
    if (auto* storage = models != nullptr ? models->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>()
                                          : nullptr)
        storage->SetFactoryBuildingSeen(_factoryId);
    const auto* factories = services.FactoryModel;
    if (factories == nullptr) return;
    // A finished upgrade is handed over instead of being shown. Returning here leaves the drag
    // manager, the button callbacks and the event subscriptions unmade, so no event leads to
    // RefreshFactory on this path.
    if (factories->CanFactoryFinishUpgrade(_factoryId)) {
        if (!_isClaimed) {
            _isClaimed = true;
            Actions::Process(context, Game::Model::Factory::FactoryFinishUpgradeInput{_factoryId});
            this->CloseSelf();
        }
        return;
    }
    // Has to exist before RefreshFactory, because ShowPalette uses it without a null test. A
    // repeated Init replaces the old manager together with its registrations.
    _dragAndDropManager =
        std::make_unique<Quarrowe::Common::UxLibrary::UXLibDragAndDropManager<Ids::FactoryRecipeId>>(this->Transform());
    if (auto* middle = _middleDropArea.Get()) _dragAndDropManager->RegisterDropArea(MiddleDropAreaId, *middle);
    if (auto* bottom = _bottomDropArea.Get()) _dragAndDropManager->RegisterDropArea(BottomDropAreaId, *bottom);
    // The callbacks hold a reference to the popup and resolve it on each call, doing nothing if it
    // no longer yields one.
    const Engine::Ref<FactoryPopupBehaviour> self(this);
    _dragAndDropManager->OnBeginDragAction = [self](const Ids::FactoryRecipeId& id, auto&) {
        // Dragging also selects, so the details panel shows the recipe under the finger. The drop
        // callback needs no such test, as OnDropSuccessful checks the flag itself.
        if (auto* popup = self.Get(); popup != nullptr && popup->_isOpened) popup->SelectRecipe(id);
    };
    _dragAndDropManager->OnDropSuccessfulAction = [self](const Ids::FactoryRecipeId& id, auto&, int, auto&) {
        if (auto* popup = self.Get()) popup->OnDropSuccessful(id);
    };
    RefreshFactory();
    if (auto* next = _nextButton.Get()) next->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnNextClicked(isEnabled);
        });
    if (auto* previous = _previousButton.Get()) previous->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnPreviousClicked(isEnabled);
        });
    RegisterEvents();
}

// Unregisters first, so a second Init can't leave two handlers for one event. Each event added
// here needs its counterpart in UnregisterEvents.
void FactoryPopupBehaviour::RegisterEvents() {
    UnregisterEvents();
    _subscribed = true;
    RegisterEvent<Events::FactoryChangedEvent>(MakeHandler<&FactoryPopupBehaviour::OnFactoryChanged>(this));
    RegisterEvent<Events::FactoryUpgradedEvent>(MakeHandler<&FactoryPopupBehaviour::OnFactoryUpgraded>(this));
    RegisterEvent<EventModelEvents::EventChangedEvent>(MakeHandler<&FactoryPopupBehaviour::OnEventChanged>(this));
}

// The flag makes this harmless when nothing was registered, as when Init returned early before
// OnClosed.
void FactoryPopupBehaviour::UnregisterEvents() {
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<Events::FactoryChangedEvent>(MakeHandler<&FactoryPopupBehaviour::OnFactoryChanged>(this));
    UnregisterEvent<Events::FactoryUpgradedEvent>(MakeHandler<&FactoryPopupBehaviour::OnFactoryUpgraded>(this));
    UnregisterEvent<EventModelEvents::EventChangedEvent>(MakeHandler<&FactoryPopupBehaviour::OnEventChanged>(this));
}

void FactoryPopupBehaviour::OnFactoryChanged(const Events::FactoryChangedEvent& evt) {
    if (evt.FactoryId == _factoryId) RefreshFactory();
}
void FactoryPopupBehaviour::OnFactoryUpgraded(const Events::FactoryUpgradedEvent& evt) {
    if (evt.FactoryId == _factoryId) RefreshFactory();
}
void FactoryPopupBehaviour::OnEventChanged(const EventModelEvents::EventChangedEvent& evt) {
    // Ordinary factories have an empty event id, and the first test keeps them from reacting to
    // events at all.
    if (_eventId.HasValue() && evt.EventId == _eventId) RefreshFactory();
}

// Redraws the whole popup for the current factory id. Requires the drag manager made in Init.
// Without a context, an id, the models or the factory's data it stops early, and tiles and slots
// keep their previous content.
void FactoryPopupBehaviour::RefreshFactory() {
    PresentationContext* context = Base::Context();
    if (context == nullptr || !_factoryId.HasValue()) return;
    const auto& services = context->Services();
    const auto* factories = services.FactoryModel;
    auto* definitions = services.Definitions;
    if (factories == nullptr || definitions == nullptr) return;
    if (auto* info = _factoryInfo.Get()) info->Init(_factoryId);
    const auto data = factories->GetFactory(_factoryId);
    if (!data) return;

    const auto* events = EventModel(services);
    // A run marks the factory as belonging to an event. Its id is remembered for OnEventChanged
    // and for the closing test at the end.
    const auto run = events != nullptr ? events->GetEventRunByFactory(_factoryId) : nullptr;
    auto* states = _stateManager.Get();
    if (run != nullptr) {
        _eventId = run->EventId();
        if (states != nullptr) states->ChangeStateTo(_eventFactoryState);
        if (_eventImage && context->HasAssets() && definitions->Has<::Definitions::EventDefinition>(_eventId.Id()))
            context->Assets().LoadSprite(_eventImage.Get(),
                                         definitions->Get<::Definitions::EventDefinition>(_eventId.Id())->PreviewSpriteId(), false);
    } else {
        // Must be emptied, since stepping from an event factory to an ordinary one would otherwise
        // keep reacting to the old event.
        _eventId = {};
        if (states != nullptr) states->ChangeStateTo(_defaultState);
    }

    // With one factory there is nowhere to step to, so both arrows are hidden.
    const bool arrows = factories->GetFactoriesFromLevelOne().size() > 1;
    if (auto* next = _nextButton.Get()) next->SceneObject()->SetActive(arrows);
    if (auto* previous = _previousButton.Get()) previous->SceneObject()->SetActive(arrows);

    ShowPalette(*data);
    // Slots are built before they are sorted, because SortSlots only reorders the widgets that
    // CreateSlots has put into the list.
    CreateSlots();
    SortSlots();
    // Tiles have just been given new recipes, so the earlier selection is dropped. Any change of
    // this factory therefore returns the details panel to its empty state.
    SelectRecipe({});

    // An event factory closes the popup once its event is neither active nor in expiration. The
    // event's own change notice reaches this test through OnEventChanged.
    if (_eventId.HasValue() && events != nullptr && !events->IsEventActiveOrInExpiration(_eventId)) this->CloseSelf();
}

// Fills the tiles in three steps: reset all, place the current level's recipes by view slot, then
// add at most one preview of a product not made yet. The caller must have checked the context and
// definitions, which are used here without null tests.
void FactoryPopupBehaviour::ShowPalette(const Game::Model::Factory::FactoryData& data) {
    PresentationContext* context = Base::Context();
    auto& definitions = *context->Services().Definitions;
    for (const auto& ref : _resources) {
        if (auto* tile = ref.Get()) {
            // An earlier pass may have hidden the tiles on the right, so all are shown again
            // before any are filled.
            tile->SceneObject()->SetActive(true);
            tile->Init();
        }
    }
    // A view slot outside the palette has no tile to show it on.
    const auto tileAt = [this](std::int32_t viewSlot) -> FactoryResourceBehaviour* {
        // View slots count from 1: slot 1 is index 0, while slot 0 becomes -1 and gives null.
        const std::int32_t index = viewSlot - 1;
        if (index < 0 || static_cast<std::size_t>(index) >= _resources.size()) return nullptr;
        return _resources[static_cast<std::size_t>(index)].Get();
    };
    const auto current = FactoryDefinitionExtension::GetRecipesForFactoryLevel(definitions, data.LevelDefinitionId);
    // Products are compared by name, not by recipe id, so a product counts as made even if the
    // current level uses a different recipe from its first one.
    std::set<std::string> madeNow;
    for (const auto& recipe : current) {
        madeNow.insert(::Definitions::FactoryRecipeDefinitionExtensions::GetProductName(*recipe));
        if (auto* tile = tileAt(recipe->ViewSlot)) tile->Init(this, _factoryId, *recipe, data.LevelDefinitionId);
    }
    const auto firsts = FactoryDefinitionExtension::GetAllFactoryProductsFirstRecipes(definitions, _factoryId);
    for (std::size_t position = 0; position < firsts.size(); ++position) {
        if (madeNow.contains(::Definitions::FactoryRecipeDefinitionExtensions::GetProductName(*firsts[position]))) continue;
        // The preview goes right behind the current recipes. With three of them the preview slot
        // is 4, which is index 3, and only a first recipe whose view slot is 4 is shown there.
        const auto previewSlot = static_cast<std::int32_t>(current.size()) + 1;
        const auto preview = std::find_if(firsts.begin(), firsts.end(),
                                          [previewSlot](const auto& recipe) { return recipe->ViewSlot == previewSlot; });
        if (preview != firsts.end() && !(*preview)->FactoryLevelIds().empty()) {
            // The preview is passed the first level listed for its own recipe, not the factory's
            // current level.
            if (auto* tile = tileAt(previewSlot)) tile->Init(this, _factoryId, **preview, (*preview)->FactoryLevelIds().front());
        }
        // The position of the first product not made yet decides whether the right side shows. At
        // position 3 the tiles from index 5 on are hidden; at position 5 the first five products
        // are all made and the tiles stay.
        if (position < static_cast<std::size_t>(LeftSideFactoryRecipesSlotsCount)) {
            for (std::size_t i = LeftSideFactoryRecipesSlotsCount; i < _resources.size(); ++i) {
                if (auto* tile = _resources[i].Get()) tile->SceneObject()->SetActive(false);
            }
        }
        // Only the first missing product matters, so later ones get neither a preview nor a say in
        // the hiding.
        break;
    }
    // Registrations are keyed by recipe id and the tiles may now hold other recipes, so the old
    // ones are removed before the new ones go in. Tiles without a recipe or a draggable are left
    // out.
    _dragAndDropManager->ClearDraggables();
    for (const auto& ref : _resources) {
        auto* tile = ref.Get();
        if (tile == nullptr || !tile->FactoryRecipeId().HasValue() || !tile->_draggable) continue;
        _dragAndDropManager->RegisterDraggable(tile->FactoryRecipeId(), *tile->_draggable);
    }
}

// Replaces all slot widgets rather than updating them, since another factory may have a different
// number of slots.
void FactoryPopupBehaviour::CreateSlots() {
    for (const auto& ref : _slots) {
        if (auto* slot = ref.Get()) Engine::Object::Destroy(slot->SceneObject());
    }
    _slots.clear();
    PresentationContext* context = Base::Context();
    auto* definitions = context->Services().Definitions;
    const auto definition = definitions->Has<::Definitions::FactoryDefinition>(_factoryId.Id())
                                ? definitions->Get<::Definitions::FactoryDefinition>(_factoryId.Id())
                                : nullptr;
    // An unknown factory definition gives zero slots, which also shrinks the strip to zero width.
    const std::int32_t count = definition != nullptr ? definition->DefaultSlotCount + definition->PurchasedSlotCount : 0;
    const Engine::Ref<FactoryPopupBehaviour> self(this);
    for (std::int32_t i = 0; i < count && _slotTemplate; ++i) {
        auto* slot = Engine::Instantiate(_slotTemplate, _slotParent);
        slot->SceneObject()->SetActive(true);
        _slots.emplace_back(slot);
        // The slot gets a callback with which it can ask for a new sort without knowing the
        // popup's type.
        slot->Init(_factoryId, i, [self] {
            if (auto* popup = self.Get()) popup->SortSlots();
        });
    }
    if (auto* layout = _slotLayout.Get()) layout->Align();
    if (auto* strip = _productionStrip.Get())
        strip->SetSizeWithCurrentAnchors(Engine::UIRect::Axis::Horizontal, SlotWidth * static_cast<float>(_slots.size()));
}

// Reorders only the siblings in the scene; the slot list keeps its creation order. Works on a
// temporary list so that references which no longer resolve are skipped.
void FactoryPopupBehaviour::SortSlots() {
    std::vector<FactorySlotBehaviour*> slots;
    for (const auto& ref : _slots) {
        if (auto* slot = ref.Get()) slots.push_back(slot);
    }
    std::sort(slots.begin(), slots.end(),
              [](const FactorySlotBehaviour* a, const FactorySlotBehaviour* b) { return a->GetSortWeight() < b->GetSortWeight(); });
    // Moving each slot to the end in ascending order leaves the lowest weight first. Weights 3, 1,
    // 2 end up as 1, 2, 3. Slots of equal weight have no guaranteed order, as std::sort isn't
    // stable.
    for (auto* slot : slots) slot->Transform()->SetAsLastSibling();
}

// Updates the details panel and the tile highlights together. An empty id clears both.
void FactoryPopupBehaviour::SelectRecipe(const Ids::FactoryRecipeId& factoryRecipeId) {
    if (auto* info = _productInfo.Get()) info->Init(_factoryId, factoryRecipeId);
    for (const auto& ref : _resources) {
        auto* tile = ref.Get();
        if (tile == nullptr) continue;
        // The test for a value keeps tiles without a recipe from matching an empty id and lighting
        // up.
        if (factoryRecipeId.HasValue() && tile->FactoryRecipeId() == factoryRecipeId) {
            tile->Select();
        } else {
            tile->Deselect();
        }
    }
}

// Checks workers, then stock, then a free slot, and reports only the first thing that is lacking.
// Nothing is sent to the model until all three hold.
void FactoryPopupBehaviour::OnDropSuccessful(const Ids::FactoryRecipeId& factoryRecipeId) {
    if (!_isOpened) return;
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    const auto& services = context->Services();
    auto* definitions = services.Definitions;
    const auto* factories = services.FactoryModel;
    if (definitions == nullptr || factories == nullptr ||
        !definitions->Has<::Definitions::FactoryRecipeDefinition>(factoryRecipeId.Id()))
        return;
    const auto data = factories->GetFactory(_factoryId);
    if (!data) return;
    const auto recipe = definitions->Get<::Definitions::FactoryRecipeDefinition>(factoryRecipeId.Id());
    // Stays empty when the recipe has no price or the availability model is absent. Being a local
    // copy, it can be scaled without touching the recipe definition.
    std::vector<Game::Model::ValueObjects::Item> price;
    const auto* availability = services.GameModel != nullptr
                                   ? services.GameModel->GetReadOnly<Game::Model::MaterialAvailability::IMaterialAvailabilityModel>()
                                   : nullptr;
    if (recipe->Price() && availability != nullptr) {
        const auto items = availability->ConvertToItemCollectionVO(*recipe->Price());
        if (items.Items()) price = *items.Items();
    }
    std::int32_t amount = recipe->Product() && !recipe->Product()->empty() ? recipe->Product()->front().Amount : 0;
    // Must come before the stock check, which has to compare against the event-scaled price.
    factories->ApplyEventFactoryScalingCoef(_factoryId, amount, price);

    if (data->Workers < recipe->Workers) {
        // Too few workers also opens the consumables popup for this factory, besides the floating
        // text.
        if (services.NewPopups != nullptr) services.NewPopups->Open(P::FactoryConsumablesPopupParameters{_factoryId});
        Actions::ShowFloatingText(context, "GUI286", 2.0F);
        return;
    }
    if (services.WarehouseModel == nullptr || !services.WarehouseModel->HasEnough(price)) {
        Actions::ShowFloatingText(context, "GUI165", 2.0F);
        return;
    }
    const auto freeSlot = factories->GetFreeSlotId(_factoryId);
    // Both conditions are needed: the used slots must be below the factory's slot count, and the
    // model must name a free slot, whose id the command carries.
    if (static_cast<std::int64_t>(data->Slots.size()) < data->SlotsCount && freeSlot) {
        Actions::Process(context, Game::Model::Factory::FactoryScheduleProductProductionInput{_factoryId, factoryRecipeId, *freeSlot});
        return;
    }
    Actions::ShowFloatingText(context, "GUI496", 2.0F);
    // Plays only while the component is active and enabled; the text above appears either way.
    if (this->IsActiveAndEnabled()) _animations.Play(PlayFullSlotsEvent);
}

void FactoryPopupBehaviour::OnNextClicked(bool isEnabled) {
    if (isEnabled) ChangeFactory(-1);
}
void FactoryPopupBehaviour::OnPreviousClicked(bool isEnabled) {
    if (isEnabled) ChangeFactory(+1);
}

// Moves by one place in the list of usable factories and wraps at both ends. With three factories,
// -1 from index 0 gives 2 and +1 from index 2 gives 0.
void FactoryPopupBehaviour::ChangeFactory(int step) {
    PresentationContext* context = Base::Context();
    if (context == nullptr || context->Services().FactoryModel == nullptr) return;
    const auto& services = context->Services();
    const auto* events = EventModel(services);
    std::vector<Ids::FactoryId> usable;
    for (const auto& factory : services.FactoryModel->GetFactoriesFromLevelOne()) {
        const auto run = events != nullptr ? events->GetEventRunByFactory(factory.DefinitionId) : nullptr;
        // Event factories count only while their event is active or in expiration. Stepping onto
        // any other would make RefreshFactory close the popup.
        if (run == nullptr || events->IsEventActiveOrInExpiration(run->EventId())) usable.push_back(factory.DefinitionId);
    }
    if (usable.empty()) return;
    const auto found = std::find(usable.begin(), usable.end(), _factoryId);
    // If the current factory has dropped out of the list, -1 stands in for its index: a step
    // forward lands on the first entry, a step back gives -2 and wraps to the last.
    int index = found != usable.end() ? static_cast<int>(found - usable.begin()) : -1;
    index += step;
    if (index >= static_cast<int>(usable.size())) index = 0;
    if (index < 0) index = static_cast<int>(usable.size()) - 1;
    const Ids::FactoryId target = usable[static_cast<std::size_t>(index)];
    if (services.IndustrialZoneManager != nullptr) services.IndustrialZoneManager->MoveToFactoryOnSlot(target);
    // The id must change before the refresh, which reads everything from it.
    _factoryId = target;
    RefreshFactory();
}

// Ends running drags by hand with empty pointer data, since the popup can close while a tile is
// still being held.
void FactoryPopupBehaviour::EndDrags() {
    for (const auto& ref : _resources) {
        auto* tile = ref.Get();
        auto* draggable = tile != nullptr ? tile->_draggable.Get() : nullptr;
        if (draggable != nullptr && draggable->IsDragging()) draggable->OnEndDrag(Engine::PointerEventData{});
    }
}

void FactoryPopupBehaviour::OnClosed() {
    Base::OnClosed();
    EndDrags();
    // Lets the next Init take the factory from its parameters again.
    _factoryId = {};
    if (auto* next = _nextButton.Get()) next->RemoveAllListeners();
    if (auto* previous = _previousButton.Get()) previous->RemoveAllListeners();
    UnregisterEvents();
}

} // namespace Game::Presentation::UI::Popups
