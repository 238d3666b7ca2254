#pragma once
// Turns the building instances the template placement creates into interactive buildings: gives
// each a CityBuildingBehaviour bound to its record and announces it, tells it when its record
// changes, keeps every building behaviour by creation and by record, and flattens buildings (hides
// their children and marks their footprint flat) for the buildings-visibility switch and under a
// building being moved.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/City/CityTemplateVisualizer.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"

namespace Game::Presentation::City {
class CityGlobalBakingVisualizer;
}

namespace Game::Presentation::City::Buildings {

class CityBuildingBehaviour;

class CityBuildingVisualizer : public Engine::Cloneable<CityBuildingVisualizer, CityTemplateVisualizer>,
                               public Highlight::IHighlightSource {
public:
    using Visual = Game::Model::City::Grid::Data::CityBuildingVisualData;

    CityBuildingVisualizer() = default;
    CityBuildingVisualizer(const CityBuildingVisualizer&);

    // Every building behaviour created and not destroyed, in creation order (alive ones only).
    std::vector<CityBuildingBehaviour*> CityBuildingBehaviours() const;
    // The bound behaviour of a record; null when none.
    CityBuildingBehaviour* BehaviourOf(const Visual* record) const;
    std::size_t HiddenBuildingCount() const noexcept { return _hiddenBuildings.size(); }
    bool AreBuildingsHidden() const noexcept { return _areBuildingsHidden; }

    void OnBuildingAwake(const CityBuildingAwakeEvent& evt);
    void OnBuildingDataSet(const CityBuildingDataSetEvent& evt);
    void OnBuildingDestroy(const CityBuildingDestroyEvent& evt);
    void OnTemplateAdded(const Game::Model::City::CityEvents::CityTemplateAdded& evt) override;
    void OnTemplateDataChanged(const Game::Model::City::CityEvents::CityTemplateDataChanged& evt) override;
    void OnShowBuildings(const std::shared_ptr<CityShowBuildingsEvent>& evt);
    void OnHideBuildings(const std::shared_ptr<CityHideBuildingsEvent>& evt);
    void OnMoveBuildingArrivedAtNewPosition(const CityBuildingMoveArrivedAtNewPositionEvent& evt);

    std::string TypeName() const override { return "CityBuildingVisualizer"; }

protected:
    void OnAssigned(Grid::GridVisualizersManager* gridVisualizersManager) override;
    void RegisterMore(Quarrowe::Common::EventAggregator& bus) override;
    void UnregisterMore(Quarrowe::Common::EventAggregator& bus) override;

private:
    void ShowFlatBuildingHighlight(CityBuildingBehaviour* building);
    void HideFlatBuildingHighlight(CityBuildingBehaviour* building);
    void RestoreHiddenBuildings();
    void Recombine();

    std::vector<Engine::Ref<CityBuildingBehaviour>> _cityBuildingBehaviours;
    std::unordered_map<const Visual*, std::pair<std::weak_ptr<Visual>, Engine::Ref<CityBuildingBehaviour>>>
        _cityBuildingDataToBehaviours;
    Engine::Ref<CityGlobalBakingVisualizer> _cityGlobalBakingVisualizer;
    Grid::GridData* _grid = nullptr;
    std::vector<Engine::Ref<CityBuildingBehaviour>> _hiddenBuildings;
    bool _areBuildingsHidden = false;
};

} // namespace Game::Presentation::City::Buildings
