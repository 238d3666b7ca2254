#pragma once
// Writes the aura of every active service building onto the tiles it covers, so that the city
// model sums the strengths over a residential footprint. Follows each service building's data
// change: its earlier aura is withdrawn and, while it is active, written anew where it stands.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <tsl/ordered_map.h>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Grid/Scripts/Data/Grid/GridArea.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/IGridExtension.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City::Highlight {

class CityPerTileAuraExtension
    : public Engine::Cloneable<CityPerTileAuraExtension, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Grid::IGridExtension {
public:
    using Visual = Game::Model::City::Grid::Data::CityBuildingVisualData;

    CityPerTileAuraExtension() { _auraSources.reserve(17); }
    // A copy has written no aura.
    CityPerTileAuraExtension(const CityPerTileAuraExtension& other)
        : Engine::Cloneable<CityPerTileAuraExtension, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>(other) {
        _auraSources.reserve(17);
    }

    std::int32_t Priority() const override { return 0; }
    void InitializeExtension(Grid::GridData& gridData, float nodeSize,
                             Grid::GridExtensionsManager& gridExtensionsManager) override;
    // Harmless when run more than once.
    void OnDestroyExtension() override;

    void OnCityServiceBuildingDataChanged(const Game::Model::City::CityServiceBuildingDataChangedEvent& evt);
    void AddAura(const std::shared_ptr<Visual>& visualData);
    void RemoveAura(const std::shared_ptr<Visual>& visualData);
    bool HasAura(const Visual* visualData) const { return _auraSources.contains(visualData); }

    std::string TypeName() const override { return "CityPerTileAuraExtension"; }

private:
    struct Written {
        std::shared_ptr<Visual> Source;
        Grid::GridArea Area;
        std::int32_t Strength = 0;
    };

    Grid::GridData* _gridData = nullptr;
    Engine::Ref<Grid::GridExtensionsManager> _gridExtensionsManager;
    tsl::ordered_map<const Visual*, Written> _auraSources;
    bool _subscribed = false;
};

} // namespace Game::Presentation::City::Highlight
