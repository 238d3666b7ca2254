#pragma once
// Shows each road tile's piece on its template instance, when the instance is created and whenever
// the tile's piece changes.
#include <string>

#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/City/CV3GridVisualizer.h"

namespace Game::Presentation::City::Roads {

class CityRoadsVisualizer : public Engine::Cloneable<CityRoadsVisualizer, CV3GridVisualizer> {
public:
    CityRoadsVisualizer() = default;
    CityRoadsVisualizer(const CityRoadsVisualizer& other) : Cloneable(other) {}

    void AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) override;
    void OnTemplateAdded(const Game::Model::City::CityEvents::CityTemplateAdded& evt);
    void OnTemplateDataChanged(const Game::Model::City::CityEvents::CityTemplateDataChanged& evt);

    std::string TypeName() const override { return "CityRoadsVisualizer"; }

protected:
    void OnDestroy() override;

private:
    bool _registered = false;
};

} // namespace Game::Presentation::City::Roads
