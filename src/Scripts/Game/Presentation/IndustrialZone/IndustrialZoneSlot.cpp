/*
 * Fills a slot with the building of one factory and opens that factory when the slot or its marker
 * is tapped. SetFactoryId settles which factory it is; LoadBuilding then clears the slot and
 * requests the asset under the factory's id, and the load's callback ends in PlaceBuilding, which
 * connects mesh switchers, view and marker. Awake only settles the id and subscribes: a building
 * appears after BuildOnSlot or an event change. FactoryId drives all of this, so it has to be set
 * before a load.
 */
#include "Scripts/Game/Presentation/IndustrialZone/IndustrialZoneSlot.h"

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.AssetProvider/BaseHandle.h"
#include "Quarrowe.Common.AssetProvider/CatalogFailedHandleRetryerBehaviour.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/IndustrialZoneManager.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingMeshSwitcherIdentifier.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/FactoryBuilding.h"
#include "Scripts/Game/Presentation/UI/Markers/Buildings/BuildingMarkers.h"
#include "System/String.h"

namespace Game::Presentation::IndustrialZone {

namespace {
// Looked up anew at each call; null without a context, which callers treat as nothing to do.
Managers::IndustrialZoneManager* CurrentManager() {
    PresentationContext* context = IndustrialZoneSlot::Context();
    return context != nullptr ? context->IndustrialZone() : nullptr;
}
using InstanceHandle = Quarrowe::Common::AssetProvider::IAssetInstanceHandle<Engine::SceneObject>;
} // namespace

void IndustrialZoneSlot::Awake() {
    SetFactoryId();
    if (Context() == nullptr) return;
    RegisterEvent<&IndustrialZoneSlot::OnEventChanged>();
    RegisterEvent<&IndustrialZoneSlot::OnPopupOpened>();
    RegisterEvent<&IndustrialZoneSlot::OnPopupClosed>();
    // Set only after the handlers are registered, so OnDestroy does not unregister a slot that
    // awoke without a context.
    _subscribed = true;
}

void IndustrialZoneSlot::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&IndustrialZoneSlot::OnEventChanged>();
    UnregisterEvent<&IndustrialZoneSlot::OnPopupOpened>();
    UnregisterEvent<&IndustrialZoneSlot::OnPopupClosed>();
}

void IndustrialZoneSlot::SetFactoryId() {
    // An index of -1 marks a slot whose FactoryId is fixed, and it is left alone.
    if (EventIndex == -1) return;
    // Cleared first, so any lookup that fails below leaves the slot without a factory instead of
    // with that of an earlier event.
    FactoryId = Game::Model::Identifiers::FactoryId();
    PresentationContext* context = Context();
    const PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    const auto* events = services != nullptr && services->GameModel != nullptr
                             ? services->GameModel->GetReadOnly<Game::Model::Event::IEventModel>()
                             : nullptr;
    if (events == nullptr || services->Definitions == nullptr || EventIndex < 0) return;
    const auto running = events->GetActiveOrInExpirationEvents();
    // With one running event, index 0 is valid and index 1 leaves the slot empty.
    if (static_cast<std::size_t>(EventIndex) >= running.size()) return;
    const auto run = services->Definitions->Find<::Definitions::EventRunDefinition>(
        running[static_cast<std::size_t>(EventIndex)].EventRunDefinitionId.Id());
    if (run == nullptr || run->FactoryIds().empty()) return;
    // A run may list several factories; the slot shows the first.
    FactoryId = *run->FactoryIds().begin();
}

// Reads the model once and remembers a miss too, through _factoryDataRead. The returned pointer
// leads into the slot's own copy and must not be kept across LoadBuilding, which resets it.
const Game::Model::Factory::FactoryData* IndustrialZoneSlot::GetFactoryData() {
    if (!_factoryDataRead) {
        _factoryDataRead = true;
        PresentationContext* context = Context();
        const auto* factories = context != nullptr ? context->Services().FactoryModel : nullptr;
        _factoryData = factories != nullptr && FactoryId.HasValue() ? factories->GetFactory(FactoryId) : std::nullopt;
    }
    return _factoryData ? &*_factoryData : nullptr;
}

std::shared_ptr<UI::Markers::IndustrialZoneSlotMarkerParameters> IndustrialZoneSlot::CreateMarkerParameters() {
    // The marker may outlive the slot, so its callback holds a reference and does nothing once the
    // slot is gone.
    const Engine::Ref<IndustrialZoneSlot> self(this);
    // The marker's tap opens the factory as a tap on the slot does, without the tap's tests.
    return std::make_shared<UI::Markers::IndustrialZoneSlotMarkerParameters>(
        [self] {
            if (IndustrialZoneSlot* slot = self.Get()) slot->OnTap();
        },
        FactoryId.ToString(), FactoryId, Engine::Vector3(0.0F, 0.0F, 0.0F));
}

// A slot with a fixed factory keeps its id here, but its building is still torn down and loaded
// again.
void IndustrialZoneSlot::OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent&) {
    SetFactoryId();
    LoadBuilding();
}

void IndustrialZoneSlot::OnPopupOpened(const UI::Popup::OnPopupOpened&) { _isClickEnabled = false; }

void IndustrialZoneSlot::OnPopupClosed(const UI::Popup::OnPopupClosed&) {
    PresentationContext* context = Context();
    const auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    // Clicks return only when no popup remains: with two open, closing one leaves Peek non-null
    // and the slot stays blocked.
    if (popups == nullptr || popups->Peek() == nullptr) _isClickEnabled = true;
}

void IndustrialZoneSlot::OnPointerClick(const Engine::PointerEventData& eventData) {
    PresentationContext* context = Context();
    const auto* input = context != nullptr ? context->Services().InputManager : nullptr;
    // Without an input manager this test is skipped and the click goes on to the checks below.
    if (input != nullptr && !input->IsWorldObjectSelectable(eventData)) return;
    if (!_isClickEnabled || !FactoryId.HasValue()) return;
    OnTap();
}

void IndustrialZoneSlot::OnTap() {
    if (Managers::IndustrialZoneManager* manager = CurrentManager()) manager->OpenFactoryWithId(FactoryId);
}

// Counts requested builds; reloads caused by event changes go straight to LoadBuilding and are not
// counted.
void IndustrialZoneSlot::BuildOnSlot() {
    ++_builds;
    LoadBuilding();
}

void IndustrialZoneSlot::LoadBuilding() {
    // The cached data may belong to an earlier factory, so it is dropped before GetFactoryData is
    // asked below.
    _factoryData.reset();
    _factoryDataRead = false;
    // The old building goes before the checks, so a slot that has lost its factory ends up empty.
    if (Engine::Component* old = Building.Get()) Engine::Object::Destroy(old->SceneObject());
    Building = {};
    PresentationContext* context = Context();
    const auto* factories = context != nullptr ? context->Services().FactoryModel : nullptr;
    if (!FactoryId.HasValue() || factories == nullptr || GetFactoryData() == nullptr) return;
    Game::Presentation::AssetManager* assets = context->AssetManager();
    if (assets == nullptr) return;
    const Engine::Ref<IndustrialZoneSlot> self(this);
    // Copied into the callback, so the error names the requested asset even if FactoryId has
    // changed by then.
    const std::string key = FactoryId.ToString();
    _loading = assets->InstantiateAsset<Engine::SceneObject>(key, [self, key](InstanceHandle& done) {
        IndustrialZoneSlot* slot = self.Get();
        // The load can finish after the slot was destroyed or detached, when there is nowhere to
        // put the building.
        if (slot == nullptr || slot->Transform()->Parent() == nullptr) {
            Log::Error("Parent for industrial zone slot was destroyed!");
            return;
        }
        done.AllowRetry(true);
        Engine::SceneObject* carried = nullptr;
        // An instance already on the handle is destroyed and cleared, so that only the one made
        // below remains.
        if (done.TryGetInstance(carried) && carried != nullptr) {
            Engine::Object::Destroy(carried);
            done.SetInstance(nullptr);
        }
        const Engine::Ref<Engine::Transform> parent(slot->Transform());
        Engine::SceneObject* building = nullptr;
        if (done.IsLoaded() && done.Asset() != nullptr) {
            building = Engine::Instantiate(done.Asset(), parent);
            if (building == nullptr) return;
            building->SetName(done.Asset()->Name());
            auto* base = dynamic_cast<Quarrowe::Common::AssetProvider::BaseHandle*>(&done);
            if (base != nullptr) {
                // Gives the building a shared pointer to its handle, tying the asset's release to
                // the building's destruction. A handle that is not a BaseHandle goes without this.
                building->AddComponent<Quarrowe::Common::AssetProvider::AutoReleaseAssetHandleOnDestroyBehaviour>()->Init(
                    std::dynamic_pointer_cast<InstanceHandle>(base->shared_from_this()));
            }
            done.SetInstance(building);
        } else {
            Log::Error(System::String::Format("AssetManager Failed to load factory asset: {0}", key));
            PresentationContext* ctx = Context();
            auto* assetManager = ctx != nullptr ? ctx->AssetManager() : nullptr;
            auto* holder = assetManager != nullptr ? assetManager->Behaviour() : nullptr;
            // The fallback takes the same way through PlaceBuilding but is not recorded on the
            // handle. Without an asset manager behaviour the slot stays empty.
            building = holder != nullptr ? holder->InstantiateFactoryFallback(parent) : nullptr;
        }
        if (building != nullptr) slot->PlaceBuilding(building);
    });
}

void IndustrialZoneSlot::PlaceBuilding(Engine::SceneObject* building) {
    auto* switcher = GetComponent<Trainyard::BuildingMeshSwitcherIdentifier>();
    if (switcher != nullptr) {
        // The entries collected earlier belong to the previous building, so the list is rebuilt
        // before Init uses it.
        switcher->MeshSwitchers.clear();
        for (World::MeshSwitcherBehaviour* mesh : building->GetComponents<World::MeshSwitcherBehaviour>())
            switcher->MeshSwitchers.emplace_back(mesh);
        switcher->Init(FactoryId);
    }
    auto* view = building->GetComponent<Trainyard::Buildings::FactoryBuilding>();
    // LoadBuilding has already cleared Building, so a different view found here was placed by
    // another load that finished in between. Removing it leaves one building on the slot.
    if (Engine::Component* old = Building.Get(); old != nullptr && old != view) Engine::Object::Destroy(old->SceneObject());
    Building = Engine::Ref<Engine::Component>(view);
    if (view == nullptr) return;
    PresentationContext* context = Context();
    auto* markers = context != nullptr ? context->Markers() : nullptr;
    UI::Markers::IndustrialZoneSlotMarker* marker = nullptr;
    if (markers != nullptr && markers->Exists())
        marker = markers->Create<UI::Markers::IndustrialZoneSlotMarker>(building->Transform(), CreateMarkerParameters());
    // The marker may be null when there is no marker manager. It is handed over before Init, so
    // the view already has it there.
    view->SetMarker(marker);
    view->Init(FactoryId, switcher);
}

void IndustrialZoneSlotsHolder::Start() {
    // Without a context or manager the slots are not handed over.
    if (Managers::IndustrialZoneManager* manager = CurrentManager()) manager->AddSlots(Slots);
}

} // namespace Game::Presentation::IndustrialZone
