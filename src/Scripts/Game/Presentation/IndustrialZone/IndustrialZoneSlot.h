#pragma once
// One factory slot of the station's industrial zone: the factory it shows and the building in it.
// Building the slot loads the factory's building asset (the fallback when it fails) under the slot,
// wires its mesh switchers, creates the factory's marker on it and initialises its view; BuildOnSlot
// also keeps count, so a test can tell which slots were built.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::IndustrialZone {

class IndustrialZoneSlot
    : public Engine::Cloneable<IndustrialZoneSlot, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Engine::IPointerClickHandler {
public:
    IndustrialZoneSlot() = default;
    IndustrialZoneSlot(const IndustrialZoneSlot&) = default;

    // Set in the scene.
    Game::Model::Identifiers::FactoryId FactoryId;
    // The factory building's component in the slot; none until one is built.
    Engine::Ref<Engine::Component> Building;

    // Loads (or reloads) the slot's building.
    virtual void BuildOnSlot();
    int Builds() const noexcept { return _builds; }
    // A tap on the slot or its marker: the industrial zone manager focuses and opens the factory.
    void OnTap();
    void OnPointerClick(const Engine::PointerEventData& eventData) override {
        (void)eventData;
        OnTap();
    }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(Building); }
    std::string TypeName() const override { return "IndustrialZoneSlot"; }

private:
    void LoadBuilding();
    // Puts the loaded (or fallback) building under the slot with its marker and view.
    void PlaceBuilding(Engine::SceneObject* building);

    int _builds = 0;
    // The last load of the building.
    std::shared_ptr<void> _loading;
};

// Hands its slots to the industrial zone manager each time the engine starts it.
class IndustrialZoneSlotsHolder
    : public Engine::Cloneable<IndustrialZoneSlotsHolder, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    IndustrialZoneSlotsHolder() = default;
    IndustrialZoneSlotsHolder(const IndustrialZoneSlotsHolder&) = default;

    // Set in the scene.
    std::vector<Engine::Ref<IndustrialZoneSlot>> Slots;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        for (auto& slot : Slots) map(slot);
    }
    std::string TypeName() const override { return "IndustrialZoneSlotsHolder"; }

protected:
    void Start() override;
};

} // namespace Game::Presentation::IndustrialZone
