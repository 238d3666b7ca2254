#pragma once
// The city's parcel records: one per tile (which parcel owns it and whether it is bought; never
// drawn) and one per parcel on its pivot tile (its template and its look).
#include "Grid/Scripts/Data/Node/NodeData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::City::Parcels {

class CityParcelData : public Grid::TemplateData {
public:
    GRID_NODE_DATA_KIND("Game.Presentation.City.Parcels.CityParcelData");

    CityParcelData() { TemplateName = "Parcels/TestParcelTile"; }

    Game::Model::Identifiers::CityParcelId CityParcelId;
    bool IsUnlocked = false;
};

class CityParcelVisualData : public Grid::TemplateData {
public:
    GRID_NODE_DATA_KIND("Game.Presentation.City.Parcels.CityParcelVisualData");

    Game::Model::Identifiers::CityParcelId CityParcelId;
    bool IsNextToBuy = false;
    bool IsUnlocked = false;
};

} // namespace Game::Presentation::City::Parcels
