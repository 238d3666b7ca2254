/*
 * Factories reach their slots by two paths that meet in BuildFactory: AddSlots walks what the
 * model lists, and the bus event, once Init has subscribed, brings one id at a time. The same
 * search by factory id serves building, camera moves and the popup.
 */
#include "Scripts/Game/Presentation/Managers/SceneRegistries/IndustrialZoneManager.h"

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Presentation/IndustrialZone/IndustrialZoneSlot.h"

namespace Game::Presentation::Managers {

using FactoryBuilt = Game::Model::Factory::FactoryModelEvents::FactoryBuildEvent;

IndustrialZoneManager::IndustrialZoneManager() : IndustrialZoneManager(ContextServices()) {}

void IndustrialZoneManager::Init() {
    _subscriptions.Add<&IndustrialZoneManager::FactoryBuildEvent>(Require(_services.EventAggregator), this);
}

void IndustrialZoneManager::Dispose() { _subscriptions.Clear(); }

void IndustrialZoneManager::FactoryBuildEvent(const FactoryBuilt& evt) {
    // An event that comes before the slots needs no queue, since AddSlots reads the factories from
    // the model later.
    if (_slots) BuildFactory(evt.FactoryId);
}

void IndustrialZoneManager::AddSlots(const std::vector<Engine::Ref<Slot>>& slots) {
    // Stored before the build, because the slot search reads _slots.
    _slots = slots;
    BuildUnlockedFactories();
}

void IndustrialZoneManager::BuildUnlockedFactories() {
    // Without the factory model (before the game model is ready) there is nothing to build yet.
    if (_services.FactoryModel == nullptr) return;
    for (const Game::Model::Factory::FactoryData& factory : _services.FactoryModel->GetFactories()) {
        BuildFactory(factory.DefinitionId);
    }
}

void IndustrialZoneManager::BuildFactory(const FactoryId& factoryId) {
    const auto factory = Require(_services.FactoryModel).GetFactory(factoryId);
    if (!factory) return;
    if (Slot* slot = GetFactoryIndustrialSlot(factory->DefinitionId)) slot->BuildOnSlot();
}

IndustrialZoneManager::Slot* IndustrialZoneManager::GetFactoryIndustrialSlot(
    const FactoryId& factoryDefinitionId) const {
    // Without the id test, an empty id could match a slot whose own FactoryId is empty.
    if (!factoryDefinitionId || !_slots) return nullptr;
    for (const Engine::Ref<Slot>& slot : *_slots) {
        // Released components are skipped; if two slots carry the same id, the first in the list
        // wins.
        if (slot && slot->FactoryId == factoryDefinitionId) return slot.Get();
    }
    return nullptr;
}

void IndustrialZoneManager::ActivateBuildingPreset(Engine::Transform* parent) const {
    Require(_services.CameraManager)
        .ActivatePreset(CameraPresetTypeEnum::building, parent, Engine::Vector3::zero, nullptr, false);
}

void IndustrialZoneManager::MoveToFactoryOnSlot(const FactoryId& factoryId) {
    Slot* slot = GetFactoryIndustrialSlot(factoryId);
    if (slot == nullptr || !slot->Building) return;
    // Focuses on the building itself, whereas OpenFactoryWithId focuses on the slot and so works
    // before anything is built there.
    ActivateBuildingPreset(slot->Building->Transform());
}

void IndustrialZoneManager::OpenFactoryWithId(const FactoryId& factoryId) {
    Slot* slot = GetFactoryIndustrialSlot(factoryId);
    if (slot == nullptr) return;
    ActivateBuildingPreset(slot->Transform());
    Require(_services.AutoPopupManager).OpenFactory(slot->FactoryId);
}

} // namespace Game::Presentation::Managers
