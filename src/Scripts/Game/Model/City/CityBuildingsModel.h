#pragma once
// Holds the "city_buildings" block: every building the player owns. The city model is the one that
// reads and changes it.
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/City/CitySessionData.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Game::Model::City {

class CityBuildingsModel final : public ModelBase<City::CityBuildingsSessionData> {
public:
    QUARROWE_TYPE_NAME(CityBuildingsModel, "Game.Model.City.CityBuildingsModel");
    static constexpr ModelAttribute Model{"city_buildings"};

    City::CityBuildingsSessionData& CityBuildingsSessionData() const { return Data(); }
};

} // namespace Game::Model::City
