#pragma once
// Binds each tile's highlight instance to its record and keeps the pool of highlight pieces, one
// first-in-first-out list per type, so that dragging a building or a road moves pieces instead of
// creating and destroying them.
#include <deque>
#include <map>
#include <string>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/City/CityTemplateVisualizer.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"

namespace Grid {
class GridData;
}

namespace Game::Presentation::City::Highlight {

class CityHighlightBehaviourTile;

class CityHighlightVisualizer : public Engine::Cloneable<CityHighlightVisualizer, CityTemplateVisualizer> {
public:
    CityHighlightVisualizer() = default;
    // A copy starts with an empty pool.
    CityHighlightVisualizer(const CityHighlightVisualizer& other) : Cloneable(other) {}

    void OnTemplateAdded(const Game::Model::City::CityEvents::CityTemplateAdded& evt) override;
    void OnTemplateDataChanged(const Game::Model::City::CityEvents::CityTemplateDataChanged& evt) override;
    void OnTemplateRemoved(const Game::Model::City::CityEvents::CityTemplateRemoved& evt);

    // A pooled piece of the type, else a new one from the type's template; null (with an error)
    // for a type without template.
    CityHighlightBehaviourTile* GetFromPool(CityHighlightType type, Engine::Transform* parent);
    // Deactivated and detached until taken again.
    void ReturnToPool(CityHighlightBehaviourTile* tile);
    std::size_t PooledCount(CityHighlightType type) const;

    std::string TypeName() const override { return "CityHighlightVisualizer"; }

protected:
    void OnAssigned(Grid::GridVisualizersManager* gridVisualizersManager) override;
    void RegisterMore(Quarrowe::Common::EventAggregator& bus) override;
    void UnregisterMore(Quarrowe::Common::EventAggregator& bus) override;

private:
    Grid::GridData* _gridData = nullptr;
    std::map<CityHighlightType, std::deque<Engine::Ref<CityHighlightBehaviourTile>>> _cachedTiles;
};

} // namespace Game::Presentation::City::Highlight
