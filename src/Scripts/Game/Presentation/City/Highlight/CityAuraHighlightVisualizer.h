#pragma once
// Shows service buildings' auras as tile highlights: one building's when it is clicked, all of
// them while the building edit popup is open; while a service building is dragged, only the
// residential buildings it would reach stay in colour. Every aura goes when a city popup closes,
// the city is left or another building is pressed.
#include <string>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/City/CV3GridVisualizer.h"

namespace Grid {
class GridData;
}

namespace Game::Presentation::City::Buildings {
class CityBuildingBehaviour;
class CityBuildingVisualizer;
} // namespace Game::Presentation::City::Buildings

namespace Game::Presentation::City::Highlight {

class CityAuraHighlightVisualizer : public Engine::Cloneable<CityAuraHighlightVisualizer, CV3GridVisualizer> {
public:
    CityAuraHighlightVisualizer() = default;
    CityAuraHighlightVisualizer(const CityAuraHighlightVisualizer& other) : Cloneable(other) {}

    void AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) override;

    void ShowAura(Buildings::CityBuildingBehaviour* building);
    void HideAllAuras();

    void OnBuildingClicked(const Buildings::CityBuildingClickedEvent& evt);
    void OnBuildingPressed(const Buildings::CityBuildingPressedEvent& evt);
    void OnEditPopupOpened(const Buildings::EditCityBuildingPopupOpenedEvent& evt);
    void OnEditPopupClosed(const Game::Model::City::EditCityBuildingPopupClosedEvent& evt);
    void OnMoveLeftOldPosition(const Buildings::CityBuildingMoveLeftOldPositionEvent& evt);
    void OnMoveArrivedAtNewPosition(const Buildings::CityBuildingMoveArrivedAtNewPositionEvent& evt);
    void OnCityExited(const Game::Model::City::CityEvents::CityExitedEvent& evt);
    void OnUpgradePopupClosed(const Game::Model::City::CityBuildingUpgradePopupClosedEvent& evt);
    void OnBuildingPopupClosed(const Game::Model::City::CityBuildingPopupClosedEvent& evt);

    std::string TypeName() const override { return "CityAuraHighlightVisualizer"; }

protected:
    void OnDestroy() override;

private:
    Grid::GridData* _gridData = nullptr;
    Engine::Ref<Buildings::CityBuildingVisualizer> _cityBuildingVisualizer;
    bool _registered = false;
};

} // namespace Game::Presentation::City::Highlight
