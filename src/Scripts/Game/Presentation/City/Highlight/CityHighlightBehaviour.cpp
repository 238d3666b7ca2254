/*
 * Rebuilds the stacked highlight pieces of one tile: SetData stores what to draw and whose pool to
 * use, and RefreshVisual, run after it, swaps the old pieces for new ones.
 */
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightBehaviour.h"

#include "Scripts/Game/Presentation/City/Highlight/CityHighlightBehaviourTile.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightVisualizer.h"

namespace Game::Presentation::City::Highlight {

void CityHighlightBehaviour::SetData(const std::shared_ptr<CityHighlightData>& data,
                                     CityHighlightVisualizer* visualizer) {
    _data = data;
    _cityHighlightVisualizer = Engine::Ref<CityHighlightVisualizer>(visualizer);
}

void CityHighlightBehaviour::RefreshVisual() {
    CityHighlightVisualizer* visualizer = _cityHighlightVisualizer.Get();
    for (const Fill& fill : _fills) {
        if (visualizer != nullptr && fill.Tile) visualizer->ReturnToPool(fill.Tile.Get());
    }
    // Emptied before the early return below, so that the next refresh cannot hand the same piece
    // back twice.
    _fills.clear();
    if (!_data || visualizer == nullptr) return;
    for (const auto& [source, type] : _data->Highlights) {
        CityHighlightBehaviourTile* tile = visualizer->GetFromPool(type, Transform());
        if (tile == nullptr) continue;
        tile->SetFill(true);
        // Flags can still be missing here, since a new record is announced before its borders are
        // worked out.
        if (const auto* flags = _data->FindNeighbourFlags(source)) tile->SetNeighbours(*flags);
        _fills.push_back(Fill{source, type, Engine::Ref<CityHighlightBehaviourTile>(tile)});
    }
}

} // namespace Game::Presentation::City::Highlight
