#pragma once
// Puts the city's parcels on the grid: a tile record on every "city_map" tile and a visual record
// on every parcel's pivot tile. Keeps each tile's height offset (the owning parcel's), which lifts
// everything shown on the tile, and flips the records when the model unlocks a parcel.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/IGridExtension.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Model::City {
class ICityModel;
}

namespace Game::Presentation::City::Parcels {

class CityParcelExtension
    : public Engine::Cloneable<CityParcelExtension, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Grid::IGridExtension {
public:
    CityParcelExtension() = default;
    CityParcelExtension(const CityParcelExtension&) = default;

    std::int32_t Priority() const override { return 0; }
    void InitializeExtension(Grid::GridData& gridData, float nodeSize,
                             Grid::GridExtensionsManager& gridExtensionsManager) override;
    // Harmless when run more than once.
    void OnDestroyExtension() override;

    void OnCityParcelUnlocked(const Game::Model::City::CityParcelEvents::CityParcelUnlocked& evt);
    // 0 for a tile that no parcel owns.
    float GetParcelHeightOffsetY(const Grid::GridPoint& position) const;

    std::string TypeName() const override { return "CityParcelExtension"; }

private:
    void MarkVisual(const Game::Model::Identifiers::CityParcelId& parcelId, bool unlocked);

    Grid::GridData* _gridData = nullptr;
    Engine::Ref<Grid::GridExtensionsManager> _gridExtensionsManager;
    const Game::Model::City::ICityModel* _cityModel = nullptr;
    std::unordered_map<Grid::GridPoint, float, Grid::GridPointHash> _cachedParcelHeightOffsetY;
    std::unordered_map<std::string, std::vector<Grid::GridPoint>> _cachedParcelTiles;
    bool _subscribed = false;
};

} // namespace Game::Presentation::City::Parcels
