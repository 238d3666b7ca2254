#pragma once
// One factory slot of the station's industrial zone: the factory it shows and the building in it.
// A slot is bound to the factory set in the scene, or (EventIndex 0 or more) to the first factory of
// that running or expiring event, and binds and loads again at every event change. Building the
// slot loads the factory's building asset (the fallback when it fails) under the slot, wires its
// mesh switchers, creates the factory's marker on it and initialises its view; BuildOnSlot also
// keeps count, so a test can tell which slots were built. Taps are ignored while a popup is open.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Markers/Buildings/BuildingMarkers.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"

namespace Game::Presentation::IndustrialZone {

class IndustrialZoneSlot
    : public Engine::Cloneable<IndustrialZoneSlot, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Engine::IPointerClickHandler {
public:
    IndustrialZoneSlot() = default;
    IndustrialZoneSlot(const IndustrialZoneSlot&) = default;

    // Set in the scene: the factory of a fixed slot, replaced by the event's when the slot is bound
    // to an event.
    Game::Model::Identifiers::FactoryId FactoryId;
    // -1: a fixed factory; 0 or more: the index into the running or expiring events.
    int EventIndex = -1;
    // The factory building's component in the slot; none until one is built.
    Engine::Ref<Engine::Component> Building;

    // Loads (or reloads) the slot's building.
    virtual void BuildOnSlot();
    int Builds() const noexcept { return _builds; }
    // Binds FactoryId: the scene's for a fixed slot, else the event's first factory (none when the
    // index passes the events or the event has no factory).
    void SetFactoryId();
    // The factory's model data, read once after each load.
    const Game::Model::Factory::FactoryData* GetFactoryData();
    std::shared_ptr<UI::Markers::IndustrialZoneSlotMarkerParameters> CreateMarkerParameters();
    bool IsClickEnabled() const noexcept { return _isClickEnabled; }
    // A tap on the slot or its marker: the industrial zone manager focuses and opens the factory.
    void OnTap();
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(Building); }
    std::string TypeName() const override { return "IndustrialZoneSlot"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);
    void OnPopupOpened(const UI::Popup::OnPopupOpened& evt);
    void OnPopupClosed(const UI::Popup::OnPopupClosed& evt);
    void LoadBuilding();
    // Puts the loaded (or fallback) building under the slot with its marker and view.
    void PlaceBuilding(Engine::SceneObject* building);

    int _builds = 0;
    std::optional<Game::Model::Factory::FactoryData> _factoryData;
    bool _factoryDataRead = false;
    bool _isClickEnabled = true;
    bool _subscribed = false;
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
