#pragma once
// Binds each parcel's template instance to its record and shows the record's look, when the
// instance is created and whenever the record changes.
#include <memory>
#include <string>

#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/City/CV3GridVisualizer.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelData.h"

namespace Game::Presentation::City::Parcels {

class CityParcelBehaviour;

class CityParcelVisualizer : public Engine::Cloneable<CityParcelVisualizer, CV3GridVisualizer> {
public:
    CityParcelVisualizer() = default;
    CityParcelVisualizer(const CityParcelVisualizer& other) : Cloneable(other) {}

    void AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) override;
    // Logs "CityParcelBehaviour is null" for an instance without the component.
    static void RefreshVisual(CityParcelBehaviour* cityParcelBehaviour,
                              const std::shared_ptr<CityParcelVisualData>& cityParcelVisualData);

    void OnTemplateAdded(const Game::Model::City::CityEvents::CityTemplateAdded& evt);
    void OnTemplateDataChanged(const Game::Model::City::CityEvents::CityTemplateDataChanged& evt);

    std::string TypeName() const override { return "CityParcelVisualizer"; }

protected:
    void OnDestroy() override;

private:
    bool _registered = false;
};

} // namespace Game::Presentation::City::Parcels
