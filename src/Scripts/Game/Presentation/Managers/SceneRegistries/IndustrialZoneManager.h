#pragma once
// Knows the factory slots of the station's industrial zone, builds the player's factories into
// them (the ones owned when the slots arrive, and each one unlocked later), and focuses the camera
// on a factory and opens its popup. Slots are absent until the zone's holder starts; a factory
// unlocked before that is built when they arrive.
#include <optional>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::IndustrialZone {
class IndustrialZoneSlot;
}

namespace Game::Presentation::Managers {

class IndustrialZoneManager;
class IndustrialZoneManagerBehaviour final
    : public Engine::Cloneable<IndustrialZoneManagerBehaviour, ManagerBehaviourBase<IndustrialZoneManager>> {};

class IndustrialZoneManager final : public ManagerBase<IndustrialZoneManagerBehaviour>, public IIndustrialZoneManager {
public:
    QUARROWE_TYPE_NAME(IndustrialZoneManager, "Game.Presentation.Managers.IndustrialZoneManager");
    using Slot = IndustrialZone::IndustrialZoneSlot;
    using FactoryId = Game::Model::Identifiers::FactoryId;

    IndustrialZoneManager();
    // The services (bus, factory model, camera, building popup routing) must outlive the manager.
    explicit IndustrialZoneManager(const PresentationServices& services) : _services(services) {}
    ~IndustrialZoneManager() override { IndustrialZoneManager::Dispose(); }
    IndustrialZoneManager(const IndustrialZoneManager&) = delete;
    IndustrialZoneManager& operator=(const IndustrialZoneManager&) = delete;

    void Init() override;
    // Unsubscribes; a second call does nothing.
    void Dispose() override;

    // Replaces the slots and builds every owned factory into them.
    void AddSlots(const std::vector<Engine::Ref<Slot>>& slots);
    const std::optional<std::vector<Engine::Ref<Slot>>>& Slots() const noexcept { return _slots; }
    // Nothing without a factory model.
    void BuildUnlockedFactories();
    // Nothing for a factory the player does not own or without a slot.
    void BuildFactory(const FactoryId& factoryId);
    // Null for an empty id, no slots or no slot showing the factory.
    Slot* GetFactoryIndustrialSlot(const FactoryId& factoryDefinitionId) const;
    // The building camera preset on the slot's building; nothing without a slot or building.
    void MoveToFactoryOnSlot(const FactoryId& factoryId) override;
    // The building camera preset on the slot, then the factory's popup; nothing without a slot.
    void OpenFactoryWithId(const FactoryId& factoryId) override;

    void FactoryBuildEvent(const Game::Model::Factory::FactoryModelEvents::FactoryBuildEvent& evt);

private:
    void ActivateBuildingPreset(Engine::Transform* parent) const;

    const PresentationServices& _services;
    std::optional<std::vector<Engine::Ref<Slot>>> _slots;
    // Last: its handler goes before the rest of the manager.
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Managers
