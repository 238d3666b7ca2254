#pragma once
// Binds each parcel's template instance to its record and shows the record's look, when the
// instance is created and whenever the record changes.
#include <memory>
#include <string>

#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/City/CityTemplateVisualizer.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelData.h"

namespace Game::Presentation::City::Parcels {

class CityParcelBehaviour;

class CityParcelVisualizer : public Engine::Cloneable<CityParcelVisualizer, CityTemplateVisualizer> {
public:
    CityParcelVisualizer() = default;
    CityParcelVisualizer(const CityParcelVisualizer& other) : Cloneable(other) {}

    // Logs "CityParcelBehaviour is null" for an instance without the component.
    static void RefreshVisual(CityParcelBehaviour* cityParcelBehaviour,
                              const std::shared_ptr<CityParcelVisualData>& cityParcelVisualData);

    void OnTemplateAdded(const Game::Model::City::CityEvents::CityTemplateAdded& evt) override;
    void OnTemplateDataChanged(const Game::Model::City::CityEvents::CityTemplateDataChanged& evt) override;

    std::string TypeName() const override { return "CityParcelVisualizer"; }
};

} // namespace Game::Presentation::City::Parcels
