#pragma once
// The city's building events that name a building's scene component; the city builder raises
// and handles them. All are delivered synchronously: the component named is alive while its
// handlers run.
#include <memory>

#include "Engine/Math/Vector2.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {
class BuildingResidentialDefinition;
class BuildingResidentialStatDefinition;
class BuildingServiceDefinition;
class BuildingServiceStatDefinition;
} // namespace Definitions

namespace Game::Model::ValueObjects {
class IPrice;
}

namespace Game::Presentation::City::Buildings {

class CityBuildingBehaviour;

// The building visualiser bound a new building instance (CityEvents' building-added event).
struct CityBuildingAdded {
    QUARROWE_VALUE_EVENT(CityBuildingAdded, "Game.Model.City.Events.CityEvents+CityBuildingAdded");
    Buildings::CityBuildingBehaviour* CityBuildingBehaviour = nullptr;
};

#define CITY_BUILDING_EVENT(Name)                                          \
    struct Name {                                                          \
        QUARROWE_VALUE_EVENT(Name, "Game.Model.City." #Name);              \
        Buildings::CityBuildingBehaviour* CityBuildingBehaviour = nullptr; \
    }

CITY_BUILDING_EVENT(CityBuildingAwakeEvent);
CITY_BUILDING_EVENT(CityBuildingDataSetEvent);
CITY_BUILDING_EVENT(CityBuildingDestroyEvent);
CITY_BUILDING_EVENT(CityBuildingClickedEvent);
CITY_BUILDING_EVENT(CityBuildingPressedEvent);
CITY_BUILDING_EVENT(CityBuildingPickUpTweenStartedEvent);
CITY_BUILDING_EVENT(CityBuildingPutDownEvent);
CITY_BUILDING_EVENT(CityBuildingPickUpCanceledEvent);
CITY_BUILDING_EVENT(EditCityBuildingPopupOpenedEvent);

#undef CITY_BUILDING_EVENT

struct CityBuildingPressedUpdateEvent {
    QUARROWE_VALUE_EVENT(CityBuildingPressedUpdateEvent, "Game.Model.City.CityBuildingPressedUpdateEvent");
    Buildings::CityBuildingBehaviour* CityBuildingBehaviour = nullptr;
    // The hold's progress, 0 at 0.2 s to 1 at 1 s.
    float NormalizedProgress = 0.0f;
};
struct CityBuildingPickedUpEvent {
    QUARROWE_VALUE_EVENT(CityBuildingPickedUpEvent, "Game.Model.City.CityBuildingPickedUpEvent");
    Buildings::CityBuildingBehaviour* CityBuildingBehaviour = nullptr;
    // Pointer minus the screen point of the building's origin tile centre.
    Engine::Vector2 MouseOffset;
};
struct CityBuildingPointerDownWhenPickedUpEvent {
    QUARROWE_VALUE_EVENT(CityBuildingPointerDownWhenPickedUpEvent,
                         "Game.Model.City.CityBuildingPointerDownWhenPickedUpEvent");
    Buildings::CityBuildingBehaviour* CityBuildingBehaviour = nullptr;
    Engine::Vector2 MouseOffset;
};
struct CityBuildingMoveLeftOldPositionEvent {
    QUARROWE_VALUE_EVENT(CityBuildingMoveLeftOldPositionEvent, "Game.Model.City.CityBuildingMoveLeftOldPositionEvent");
    ::Grid::GridPoint OldPosition;
    Buildings::CityBuildingBehaviour* CityBuildingBehaviour = nullptr;
};
struct CityBuildingMoveArrivedAtNewPositionEvent {
    QUARROWE_VALUE_EVENT(CityBuildingMoveArrivedAtNewPositionEvent,
                         "Game.Model.City.CityBuildingMoveArrivedAtNewPositionEvent");
    ::Grid::GridPoint NewPosition;
    Buildings::CityBuildingBehaviour* CityBuildingBehaviour = nullptr;
};

// The buildings-visibility switch: every building (none named) or one.
class CityShowBuildingsEvent {
    QUARROWE_OBJECT_EVENT(CityShowBuildingsEvent, "Game.Model.City.CityShowBuildingsEvent");

public:
    CityShowBuildingsEvent() = default;
    explicit CityShowBuildingsEvent(Buildings::CityBuildingBehaviour* building) : CityBuildingBehaviour(building) {}
    Buildings::CityBuildingBehaviour* CityBuildingBehaviour = nullptr;
};
class CityHideBuildingsEvent {
    QUARROWE_OBJECT_EVENT(CityHideBuildingsEvent, "Game.Model.City.CityHideBuildingsEvent");

public:
    CityHideBuildingsEvent() = default;
    explicit CityHideBuildingsEvent(Buildings::CityBuildingBehaviour* building) : CityBuildingBehaviour(building) {}
    Buildings::CityBuildingBehaviour* CityBuildingBehaviour = nullptr;
};

// A building chosen in the shop or the inventory, to be put down and placed. The fields of the
// other kind stay empty.
class CityBuildingChosenEvent {
    QUARROWE_OBJECT_EVENT(CityBuildingChosenEvent, "Game.Model.City.CityBuildingChosenEvent");

public:
    std::shared_ptr<Game::Model::City::Grid::Data::CityBuildingVisualData> CityBuildingVisualData;
    std::shared_ptr<const Game::Model::ValueObjects::IPrice> Price;
    Game::Model::Identifiers::RegularContentOfferId RegularContentOfferId;
    std::shared_ptr<const ::Definitions::BuildingResidentialDefinition> BuildingResidentialDefinition;
    std::shared_ptr<const ::Definitions::BuildingResidentialStatDefinition> BuildingResidentialStatDefinition;
    std::shared_ptr<const ::Definitions::BuildingServiceDefinition> BuildingServiceDefinition;
    std::shared_ptr<const ::Definitions::BuildingServiceStatDefinition> BuildingServiceStatDefinition;
};

} // namespace Game::Presentation::City::Buildings
