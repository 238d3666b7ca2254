#pragma once
// A tile on which no building may stand. Only the building placement rules consult it.
#include "Grid/Scripts/Data/Node/NodeData.h"

namespace Game::Presentation::City::Blocker {

class BlockerData : public Grid::NodeData {
public:
    GRID_NODE_DATA_KIND("Game.Presentation.City.Blocker.BlockerData");
};

} // namespace Game::Presentation::City::Blocker
