#pragma once
// The city's event records on the application's one bus. All are delivered synchronously except
// CityInitFinishedEvent, GridRoadsAddedEvent and GridRoadsRemovedEvent, which are queued.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Data/Node/NodeData.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/City/CitySessionData.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Grid {
class GridData;
class GridNode;
} // namespace Grid

namespace Game::Model::City {

struct CityEvents {
    CityEvents() = delete;

    // The city's total population changed.
    struct CityPopulationChangedEvent {
        QUARROWE_VALUE_EVENT(CityPopulationChangedEvent,
                             "Game.Model.City.Events.CityEvents+CityPopulationChangedEvent");
    };
    // The city view and its HUD opened; nothing here listens.
    struct CityEnteredEvent {
        QUARROWE_VALUE_EVENT(CityEnteredEvent, "Game.Model.City.Events.CityEvents+CityEnteredEvent");
    };
    struct CityExitedEvent {
        QUARROWE_VALUE_EVENT(CityExitedEvent, "Game.Model.City.Events.CityEvents+CityExitedEvent");
    };
    struct CityShowGridEvent {
        QUARROWE_VALUE_EVENT(CityShowGridEvent, "Game.Model.City.Events.CityEvents+CityShowGridEvent");
    };
    struct CityHideGridEvent {
        QUARROWE_VALUE_EVENT(CityHideGridEvent, "Game.Model.City.Events.CityEvents+CityHideGridEvent");
    };
    // Something changed the city: activity, aura and population are recalculated before the
    // trigger returns.
    struct CityChangedRecalculateBuildingsEvent {
        QUARROWE_VALUE_EVENT(CityChangedRecalculateBuildingsEvent,
                             "Game.Model.City.Events.CityEvents+CityChangedRecalculateBuildingsEvent");
    };
    // The city's template placement created, moved or threw away the scene instance of a node's
    // template record. The node lives as long as the grid; a removed instance stays reachable until
    // the end of the frame.
    struct CityTemplateAdded {
        QUARROWE_VALUE_EVENT(CityTemplateAdded, "Game.Model.City.Events.CityEvents+CityTemplateAdded");
        ::Grid::GridNode* GridNode = nullptr;
        Engine::Ref<Engine::SceneObject> Instance;
        std::shared_ptr<::Grid::TemplateData> TemplateData;
    };
    struct CityTemplateDataChanged {
        QUARROWE_VALUE_EVENT(CityTemplateDataChanged, "Game.Model.City.Events.CityEvents+CityTemplateDataChanged");
        ::Grid::GridNode* GridNode = nullptr;
        Engine::Ref<Engine::SceneObject> Instance;
        std::shared_ptr<::Grid::TemplateData> TemplateData;
    };
    struct CityTemplateRemoved {
        QUARROWE_VALUE_EVENT(CityTemplateRemoved, "Game.Model.City.Events.CityEvents+CityTemplateRemoved");
        ::Grid::GridNode* GridNode = nullptr;
        Engine::Ref<Engine::SceneObject> Instance;
        std::shared_ptr<::Grid::TemplateData> TemplateData;
    };
    // Queued once the city grid has set up. The grid lives with its scene; a handler uses it at once.
    struct CityInitFinishedEvent {
        QUARROWE_VALUE_EVENT(CityInitFinishedEvent, "Game.Model.City.Events.CityEvents+CityInitFinishedEvent");
        ::Grid::GridData* GridData = nullptr;
        float NodeSize = 0.0f;
    };
};

struct CityParcelEvents {
    CityParcelEvents() = delete;

    struct CityParcelUnlocked {
        QUARROWE_VALUE_EVENT(CityParcelUnlocked, "Game.Model.City.Events.CityParcelEvents+CityParcelUnlocked");
        Identifiers::CityParcelId ParcelId;
    };
};

struct CityRoadEvents {
    CityRoadEvents() = delete;

    // A tile joined the road being drawn; TotalCost runs over the whole edit.
    struct GridRoadAddedEvent {
        QUARROWE_VALUE_EVENT(GridRoadAddedEvent, "Game.Model.Grid.CityRoadEvents+GridRoadAddedEvent");
        ::Grid::GridPoint Position;
        std::int32_t CostPerTile = 0;
        std::int32_t TotalCost = 0;
    };
    struct GridRoadMarkedForRemoveEvent {
        QUARROWE_VALUE_EVENT(GridRoadMarkedForRemoveEvent,
                             "Game.Model.Grid.CityRoadEvents+GridRoadMarkedForRemoveEvent");
        ::Grid::GridPoint Position;
        std::int32_t CostPerTile = 0;
        std::int32_t TotalCost = 0;
    };
    struct GridStartRoadBuildingEvent {
        QUARROWE_VALUE_EVENT(GridStartRoadBuildingEvent, "Game.Model.Grid.CityRoadEvents+GridStartRoadBuildingEvent");
        bool IsFirstBuilding = false;
    };
    struct GridStopRoadBuildingEvent {
        QUARROWE_VALUE_EVENT(GridStopRoadBuildingEvent, "Game.Model.Grid.CityRoadEvents+GridStopRoadBuildingEvent");
        bool IsConfirmed = false;
    };
    struct GridStartRoadRemovingEvent {
        QUARROWE_VALUE_EVENT(GridStartRoadRemovingEvent, "Game.Model.Grid.CityRoadEvents+GridStartRoadRemovingEvent");
    };
    struct GridStopRoadRemovingEvent {
        QUARROWE_VALUE_EVENT(GridStopRoadRemovingEvent, "Game.Model.Grid.CityRoadEvents+GridStopRoadRemovingEvent");
        bool IsConfirmed = false;
    };
    // Queued after "CityMap:PlaceRoad" was sent.
    struct GridRoadsAddedEvent {
        QUARROWE_VALUE_EVENT(GridRoadsAddedEvent, "Game.Model.Grid.CityRoadEvents+GridRoadsAddedEvent");
        std::vector<::Grid::GridPoint> Positions;
    };
    // Queued after "CityMap:RemoveRoad" was sent.
    struct GridRoadsRemovedEvent {
        QUARROWE_VALUE_EVENT(GridRoadsRemovedEvent, "Game.Model.Grid.CityRoadEvents+GridRoadsRemovedEvent");
        std::vector<::Grid::GridPoint> Positions;
    };
};

// Pointer events of the grid. The node lives as long as the grid.
class GridMousePressEvent {
    QUARROWE_OBJECT_EVENT(GridMousePressEvent, "Game.Model.Grid.GridMousePressEvent");

public:
    ::Grid::GridNode* GridNode = nullptr;
};
class GridMousePressedMoveOverEvent {
    QUARROWE_OBJECT_EVENT(GridMousePressedMoveOverEvent, "Game.Model.Grid.GridMousePressedMoveOverEvent");

public:
    ::Grid::GridNode* GridNode = nullptr;
};
class GridMouseReleaseEvent {
    QUARROWE_OBJECT_EVENT(GridMouseReleaseEvent, "Game.Model.Grid.GridMouseReleaseEvent");
};

// The building records of the model.
struct CityResidentialBuildingDataChangedEvent {
    QUARROWE_VALUE_EVENT(CityResidentialBuildingDataChangedEvent,
                         "Game.Model.City.CityResidentialBuildingDataChangedEvent");
    std::shared_ptr<Grid::Data::CityBuildingVisualData> CityBuildingVisualData;
    std::shared_ptr<CityResidentialBuildingSessionData> BuildingSessionData;
    std::shared_ptr<CityMapResidentialBuildingSessionData> MapSessionData;
    bool IsPopulationChanged = false;
};
struct CityServiceBuildingDataChangedEvent {
    QUARROWE_VALUE_EVENT(CityServiceBuildingDataChangedEvent, "Game.Model.City.CityServiceBuildingDataChangedEvent");
    std::shared_ptr<Grid::Data::CityBuildingVisualData> CityBuildingVisualData;
    std::shared_ptr<CityServiceBuildingSessionData> BuildingSessionData;
    std::shared_ptr<CityMapServiceBuildingSessionData> MapSessionData;
};
// A service building's aura changed.
struct CityServiceBuildingUpgradedEvent {
    QUARROWE_VALUE_EVENT(CityServiceBuildingUpgradedEvent, "Game.Model.City.CityServiceBuildingUpgradedEvent");
    std::shared_ptr<Grid::Data::CityBuildingVisualData> CityBuildingVisualData;
};
struct CityResidentialBuildingAssignedReferenceEvent {
    QUARROWE_VALUE_EVENT(CityResidentialBuildingAssignedReferenceEvent,
                         "Game.Model.City.CityResidentialBuildingAssignedReferenceEvent");
    std::shared_ptr<City::CityResidentialBuildingSessionData> CityResidentialBuildingSessionData;
};
struct CityServiceBuildingAssignedReferenceEvent {
    QUARROWE_VALUE_EVENT(CityServiceBuildingAssignedReferenceEvent,
                         "Game.Model.City.CityServiceBuildingAssignedReferenceEvent");
    std::shared_ptr<City::CityServiceBuildingSessionData> CityServiceBuildingSessionData;
};
struct CityResidentialBuildingPlacedEvent {
    QUARROWE_VALUE_EVENT(CityResidentialBuildingPlacedEvent, "Game.Model.City.CityResidentialBuildingPlacedEvent");
};
struct CityServiceBuildingPlacedEvent {
    QUARROWE_VALUE_EVENT(CityServiceBuildingPlacedEvent, "Game.Model.City.CityServiceBuildingPlacedEvent");
    // The building definition's id.
    std::string Id;
};
struct CityBuildingStashRequestedEvent {
    QUARROWE_VALUE_EVENT(CityBuildingStashRequestedEvent, "Game.Model.City.CityBuildingStashRequestedEvent");
};
struct CityBuildingUpgradePopupClosedEvent {
    QUARROWE_VALUE_EVENT(CityBuildingUpgradePopupClosedEvent, "Game.Model.City.CityBuildingUpgradePopupClosedEvent");
};
struct CityBuildingPopupClosedEvent {
    QUARROWE_VALUE_EVENT(CityBuildingPopupClosedEvent, "Game.Model.City.CityBuildingPopupClosedEvent");
};
struct EditCityBuildingPopupClosedEvent {
    QUARROWE_VALUE_EVENT(EditCityBuildingPopupClosedEvent, "Game.Model.City.EditCityBuildingPopupClosedEvent");
};
struct CityBuildingMoveCanceledEvent {
    QUARROWE_VALUE_EVENT(CityBuildingMoveCanceledEvent, "Game.Model.City.CityBuildingMoveCanceledEvent");
};
// A placement was confirmed; nothing here listens.
struct CityBuildingPlacedEvent {
    QUARROWE_VALUE_EVENT(CityBuildingPlacedEvent, "Game.Model.City.CityBuildingPlacedEvent");
    std::shared_ptr<Grid::Data::CityBuildingVisualData> CityBuildingData;
};
// Complete the building records; nothing raises or handles them.
struct CityBuildingRemovedEvent {
    QUARROWE_VALUE_EVENT(CityBuildingRemovedEvent, "Game.Model.City.CityBuildingRemovedEvent");
    std::shared_ptr<Grid::Data::CityBuildingVisualData> CityBuildingData;
};
struct CityBuildingMoveConfirmedEvent {
    QUARROWE_VALUE_EVENT(CityBuildingMoveConfirmedEvent, "Game.Model.City.CityBuildingMoveConfirmedEvent");
    ::Grid::GridPoint OldPosition;
    std::shared_ptr<Grid::Data::CityBuildingVisualData> CityBuildingData;
};

} // namespace Game::Model::City
