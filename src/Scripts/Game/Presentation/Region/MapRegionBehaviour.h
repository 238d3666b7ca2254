#pragma once
// A region of the map: registers with the map manager under its region id when the engine
// creates it, and unregisters when it is destroyed. Without a presentation context or map manager
// (a scene outside the game) it registers nowhere.
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Region {

class MapRegionBehaviour
    : public Engine::Cloneable<MapRegionBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    MapRegionBehaviour() = default;
    MapRegionBehaviour(const MapRegionBehaviour&) = default;

    // Set in the scene.
    Game::Model::Identifiers::RegionId RegionId;
    // Set in the scene: the region is a UI object of the map, its marker a child of it.
    bool MapIsUI = false;

    std::string TypeName() const override { return "MapRegionBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Game::Presentation::Region
