#pragma once
// Collects the highlight requests of every source per tile: a tile's record lists the sources
// that highlight it, and each source's list keeps the records it asked for, in request order (a
// tile asked for twice is listed twice). Area and hide requests recompute the borders of the
// records they touched for their source; single-tile requests wait for the next recomputation.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "Engine/Component.h"
#include "Grid/Scripts/Data/GridExtensionManagers/IGridExtension.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightData.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Grid {
class GridData;
class GridNode;
} // namespace Grid

namespace Game::Presentation::City::Highlight {

class CityHighlightExtension
    : public Engine::Cloneable<CityHighlightExtension, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Grid::IGridExtension {
public:
    using Records = std::vector<std::shared_ptr<CityHighlightData>>;

    CityHighlightExtension() = default;
    // A copy shares no highlights.
    CityHighlightExtension(const CityHighlightExtension& other)
        : Engine::Cloneable<CityHighlightExtension, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>(other) {}

    std::int32_t Priority() const override { return 0; }
    void InitializeExtension(Grid::GridData& gridData, float nodeSize,
                             Grid::GridExtensionsManager& gridExtensionsManager) override;
    // Harmless when run more than once.
    void OnDestroyExtension() override;

    void OnHideAll(const CityHighlightEvents::CityHighlightHideAllEvent& evt);
    void OnHideSource(const CityHighlightEvents::CityHighlightHideSourceEvent& evt);
    void OnHideArea(const CityHighlightEvents::CityHighlightHideAreaEvent& evt);
    void OnShowArea(const CityHighlightEvents::CityHighlightGridAreaEvent& evt);
    void OnShowNode(const CityHighlightEvents::CityHighlightGridNodeEvent& evt);
    void OnShowPosition(const CityHighlightEvents::CityHighlightGridPositionEvent& evt);

    void HighlightNode(Grid::GridNode* node, CityHighlightType type, const IHighlightSource* source);
    void ApplyHighlightsChanges();

    // The records the source has highlighted; null when it has none listed.
    const Records* HighlightsOf(const IHighlightSource* source) const;

    std::string TypeName() const override { return "CityHighlightExtension"; }

private:
    // Takes the source's highlight off the record: announced while other sources remain, else
    // removed from its node; then queued for the source's borders.
    void Unhighlight(const std::shared_ptr<CityHighlightData>& record, const IHighlightSource* source);

    Grid::GridData* _gridData = nullptr;
    tsl::ordered_map<const IHighlightSource*, Records> _highlights;
    tsl::ordered_map<const IHighlightSource*, Records> _highlightsChanges;
    bool _subscribed = false;
};

} // namespace Game::Presentation::City::Highlight
