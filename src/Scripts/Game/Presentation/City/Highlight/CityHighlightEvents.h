/*
 * Declares the messages that turn tile highlights on and off. Hiding covers everything, one
 * source, or one source within an area; showing takes an area, a node or a grid position. The
 * source pointer in a show event is the key under which a later hide event finds the same
 * highlights.
 */
#pragma once
// The tile highlights any part of the city asks for: each request names its source (compared by
// identity) and, for a highlight, its type. The highlight extension collects them per tile.
#include <cstdint>

#include "Grid/Scripts/Data/Grid/GridArea.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Grid {
class GridNode;
}

namespace Game::Presentation::City::Highlight {

// Whoever asks for highlights; no operations.
class IHighlightSource {
public:
    // The address serves as a map key and is kept until the highlights are hidden, so a source
    // should hide them before it is destroyed.
    virtual ~IHighlightSource() = default;
};

// The type chooses the piece's template and its pool; a new value also needs a case in TemplateOf,
// or no piece is drawn for it.
enum class CityHighlightType : std::int32_t {
    BuildingPlaceValid = 0,
    BuildingPlaceInvalid = 1,
    RoadAdded = 2,
    RoadRemoved = 3,
    Aura = 4,
    AuraInactive = 5,
    FlatResidential = 6,
    FlatService = 7,
};

struct CityHighlightEvents {
    CityHighlightEvents() = delete;

    struct CityHighlightHideAllEvent {
        QUARROWE_VALUE_EVENT(CityHighlightHideAllEvent,
                             "Game.Presentation.City.Highlight.CityHighlightEvents+CityHighlightHideAllEvent");
    };
    struct CityHighlightHideSourceEvent {
        QUARROWE_VALUE_EVENT(CityHighlightHideSourceEvent,
                             "Game.Presentation.City.Highlight.CityHighlightEvents+CityHighlightHideSourceEvent");
        // Null is a key like any other: it matches highlights requested with a null source, not
        // those of every source.
        const IHighlightSource* HighlightSource = nullptr;
    };
    struct CityHighlightHideAreaEvent {
        QUARROWE_VALUE_EVENT(CityHighlightHideAreaEvent,
                             "Game.Presentation.City.Highlight.CityHighlightEvents+CityHighlightHideAreaEvent");
        ::Grid::GridArea GridArea;
        const IHighlightSource* HighlightSource = nullptr;
    };
    // Positions of the area that have no grid node are skipped.
    struct CityHighlightGridAreaEvent {
        QUARROWE_VALUE_EVENT(CityHighlightGridAreaEvent,
                             "Game.Presentation.City.Highlight.CityHighlightEvents+CityHighlightGridAreaEvent");
        ::Grid::GridArea GridArea;
        CityHighlightType HighlightType = CityHighlightType::BuildingPlaceValid;
        const IHighlightSource* HighlightSource = nullptr;
    };
    // A null node is ignored. Borders are not recomputed by this event, unlike by the area one.
    struct CityHighlightGridNodeEvent {
        QUARROWE_VALUE_EVENT(CityHighlightGridNodeEvent,
                             "Game.Presentation.City.Highlight.CityHighlightEvents+CityHighlightGridNodeEvent");
        ::Grid::GridNode* GridNode = nullptr;
        CityHighlightType HighlightType = CityHighlightType::BuildingPlaceValid;
        const IHighlightSource* HighlightSource = nullptr;
    };
    struct CityHighlightGridPositionEvent {
        QUARROWE_VALUE_EVENT(CityHighlightGridPositionEvent,
                             "Game.Presentation.City.Highlight.CityHighlightEvents+CityHighlightGridPositionEvent");
        ::Grid::GridPoint GridPosition;
        CityHighlightType HighlightType = CityHighlightType::BuildingPlaceValid;
        const IHighlightSource* HighlightSource = nullptr;
    };
};

} // namespace Game::Presentation::City::Highlight
