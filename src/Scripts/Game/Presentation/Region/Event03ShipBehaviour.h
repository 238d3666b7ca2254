#pragma once
// The ship at the harbour of an event region: once the harbour location has reached its last
// stage a marker hangs over the ship; a tap sounds the horn and sends the ship sailing away, and
// every fifth sending since the game started sinks it instead (its parts change their materials,
// it sails a shorter way, tips over and goes down). The next completed screen change puts it back
// at its place with its marker. The count of sendings lives in the player model, in memory only.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Location/LocationModelEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"

namespace Game::Presentation::Region {

class Event03ShipBehaviour final
    : public Engine::Cloneable<Event03ShipBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    struct MaterialList {
        std::vector<std::shared_ptr<Engine::Material>> Materials;
    };
    static constexpr int SinkEvery = 5;
    static constexpr float SinkDistance = 270.0F;
    static constexpr float SinkSailSeconds = 50.0F;
    static constexpr float SinkTipAt = 45.0F;
    static constexpr float SinkTipSeconds = 10.0F;
    static constexpr float SinkDownSeconds = 15.0F;
    static constexpr float SinkDepth = -1000.0F;

    Event03ShipBehaviour() = default;
    // A copy takes the scene data, none of the state.
    Event03ShipBehaviour(const Event03ShipBehaviour& other)
        : Cloneable(other), LocationId(other.LocationId), MarkerOrigin(other.MarkerOrigin), ShipParts(other.ShipParts),
          PartMaterials(other.PartMaterials), DistanceMoved(other.DistanceMoved), Duration(other.Duration),
          EaseUsed(other.EaseUsed) {}

    // Set on the scene.
    std::string LocationId;
    Engine::Ref<Engine::Transform> MarkerOrigin;
    std::vector<Engine::Ref<Engine::Transform>> ShipParts;
    std::vector<MaterialList> PartMaterials;
    float DistanceMoved = 600.0F;
    float Duration = 60.0F;
    Engine::Ease EaseUsed = Engine::Ease::InSine;

    void CheckMarkerAvailable();
    void MarkerClicked();
    void Reset();

    bool MarkerSpawned() const noexcept { return _markerSpawned; }
    bool BoatSent() const noexcept { return _boatSent; }
    const Engine::Vector3& StartingPosition() const noexcept { return _startingPosition; }

    void OnLocationChanged(const Game::Model::Location::LocationModelEvents::LocationChangedEvent& evt);
    void OnPopupOpened(const UI::Popup::OnPopupOpened& evt);
    void OnScreenChangedAndLoaded(const Game::Behaviour::OnScreenChangedAndLoadedEvent& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(MarkerOrigin);
        map(ShipParts);
    }
    std::string TypeName() const override { return "Event03ShipBehaviour"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SpawnMarker();
    void KillMover();
    void Sail();
    void Sink();

    bool _markerSpawned = false;
    bool _boatSent = false;
    std::vector<Engine::Tween> _boatMover;
    Engine::Vector3 _startingPosition{};
    bool _listensToLocations = false;
    bool _listensToPopups = false;
    bool _listensToScreens = false;
};

} // namespace Game::Presentation::Region
