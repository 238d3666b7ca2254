#pragma once
// The root of the "CityHighlight" template: one stacked piece per source that highlights the
// tile, each outlined for its own source.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightData.h"

namespace Game::Presentation::City::Highlight {

class CityHighlightBehaviourTile;
class CityHighlightVisualizer;

class CityHighlightBehaviour : public Engine::Cloneable<CityHighlightBehaviour, Engine::Behaviour> {
public:
    struct Fill {
        const IHighlightSource* Source = nullptr;
        CityHighlightType Type = CityHighlightType::BuildingPlaceValid;
        Engine::Ref<CityHighlightBehaviourTile> Tile;
    };

    CityHighlightBehaviour() = default;
    // A copy shows nothing until its data is set.
    CityHighlightBehaviour(const CityHighlightBehaviour& other) : Cloneable(other) {}

    void SetData(const std::shared_ptr<CityHighlightData>& data, CityHighlightVisualizer* visualizer);
    // Hands every piece back to the pool, then takes one per highlight of the data.
    void RefreshVisual();

    const std::shared_ptr<CityHighlightData>& Data() const noexcept { return _data; }
    const std::vector<Fill>& Fills() const noexcept { return _fills; }

    std::string TypeName() const override { return "CityHighlightBehaviour"; }

private:
    std::shared_ptr<CityHighlightData> _data;
    std::vector<Fill> _fills;
    Engine::Ref<CityHighlightVisualizer> _cityHighlightVisualizer;
};

} // namespace Game::Presentation::City::Highlight
