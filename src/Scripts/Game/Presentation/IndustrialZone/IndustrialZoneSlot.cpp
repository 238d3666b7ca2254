#include "Scripts/Game/Presentation/IndustrialZone/IndustrialZoneSlot.h"

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.AssetProvider/BaseHandle.h"
#include "Quarrowe.Common.AssetProvider/CatalogFailedHandleRetryerBehaviour.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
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
Managers::IndustrialZoneManager* CurrentManager() {
    PresentationContext* context = IndustrialZoneSlot::Context();
    return context != nullptr ? context->IndustrialZone() : nullptr;
}
using InstanceHandle = Quarrowe::Common::AssetProvider::IAssetInstanceHandle<Engine::SceneObject>;
} // namespace

void IndustrialZoneSlot::OnTap() {
    if (Managers::IndustrialZoneManager* manager = CurrentManager()) manager->OpenFactoryWithId(FactoryId);
}

void IndustrialZoneSlot::BuildOnSlot() {
    ++_builds;
    LoadBuilding();
}

void IndustrialZoneSlot::LoadBuilding() {
    if (Engine::Component* old = Building.Get()) Engine::Object::Destroy(old->SceneObject());
    Building = {};
    PresentationContext* context = Context();
    const auto* factories = context != nullptr ? context->Services().FactoryModel : nullptr;
    if (!FactoryId.HasValue() || factories == nullptr || !factories->GetFactory(FactoryId)) return;
    Game::Presentation::AssetManager* assets = context->AssetManager();
    if (assets == nullptr) return;
    const Engine::Ref<IndustrialZoneSlot> self(this);
    const std::string key = FactoryId.ToString();
    _loading = assets->InstantiateAsset<Engine::SceneObject>(key, [self, key](InstanceHandle& done) {
        IndustrialZoneSlot* slot = self.Get();
        if (slot == nullptr || slot->Transform()->Parent() == nullptr) {
            Log::Error("Parent for industrial zone slot was destroyed!");
            return;
        }
        done.AllowRetry(true);
        Engine::SceneObject* carried = nullptr;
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
                building->AddComponent<Quarrowe::Common::AssetProvider::AutoReleaseAssetHandleOnDestroyBehaviour>()->Init(
                    std::dynamic_pointer_cast<InstanceHandle>(base->shared_from_this()));
            }
            done.SetInstance(building);
        } else {
            Log::Error(System::String::Format("AssetManager Failed to load factory asset: {0}", key));
            PresentationContext* ctx = Context();
            auto* assetManager = ctx != nullptr ? ctx->AssetManager() : nullptr;
            auto* holder = assetManager != nullptr ? assetManager->Behaviour() : nullptr;
            building = holder != nullptr ? holder->InstantiateFactoryFallback(parent) : nullptr;
        }
        if (building != nullptr) slot->PlaceBuilding(building);
    });
}

void IndustrialZoneSlot::PlaceBuilding(Engine::SceneObject* building) {
    auto* switcher = GetComponent<Trainyard::BuildingMeshSwitcherIdentifier>();
    if (switcher != nullptr) {
        switcher->MeshSwitchers.clear();
        for (World::MeshSwitcherBehaviour* mesh : building->GetComponents<World::MeshSwitcherBehaviour>())
            switcher->MeshSwitchers.emplace_back(mesh);
        switcher->Init(FactoryId);
    }
    auto* view = building->GetComponent<Trainyard::Buildings::FactoryBuilding>();
    if (Engine::Component* old = Building.Get(); old != nullptr && old != view) Engine::Object::Destroy(old->SceneObject());
    Building = Engine::Ref<Engine::Component>(view);
    if (view == nullptr) return;
    PresentationContext* context = Context();
    auto* markers = context != nullptr ? context->Markers() : nullptr;
    UI::Markers::IndustrialZoneSlotMarker* marker = nullptr;
    if (markers != nullptr && markers->Exists()) {
        const Engine::Ref<IndustrialZoneSlot> self(this);
        // The marker's tap opens the factory as a tap on the slot does, without the tap's tests.
        marker = markers->Create<UI::Markers::IndustrialZoneSlotMarker>(
            building->Transform(), std::make_shared<UI::Markers::IndustrialZoneSlotMarkerParameters>(
                                       [self] {
                                           if (IndustrialZoneSlot* slot = self.Get()) slot->OnTap();
                                       },
                                       FactoryId.ToString(), FactoryId, Engine::Vector3(0.0F, 0.0F, 0.0F)));
    }
    view->SetMarker(marker);
    view->Init(FactoryId, switcher);
}

void IndustrialZoneSlotsHolder::Start() {
    if (Managers::IndustrialZoneManager* manager = CurrentManager()) manager->AddSlots(Slots);
}

} // namespace Game::Presentation::IndustrialZone
