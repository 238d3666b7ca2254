#pragma once
// Shows each road tile's piece on its template instance, when the instance is created and whenever
// the tile's piece changes.
#include <string>

#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/City/CityTemplateVisualizer.h"

namespace Game::Presentation::City::Roads {

class CityRoadsVisualizer : public Engine::Cloneable<CityRoadsVisualizer, CityTemplateVisualizer> {
public:
    CityRoadsVisualizer() = default;
    CityRoadsVisualizer(const CityRoadsVisualizer& other) : Cloneable(other) {}

    void OnTemplateAdded(const Game::Model::City::CityEvents::CityTemplateAdded& evt) override;
    void OnTemplateDataChanged(const Game::Model::City::CityEvents::CityTemplateDataChanged& evt) override;

    std::string TypeName() const override { return "CityRoadsVisualizer"; }
};

} // namespace Game::Presentation::City::Roads
