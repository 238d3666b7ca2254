/*
 * Attaches a BlockerData to each configured tile that exists in the grid, so that placement rules
 * can later find it on the node.
 */
#include "Scripts/Game/Presentation/City/Blocker/BlockerExtension.h"

#include <memory>

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/City/Blocker/BlockerData.h"

namespace Game::Presentation::City::Blocker {

void BlockerExtension::InitializeExtension(Grid::GridData& gridData, float, Grid::GridExtensionsManager&) {
    // The grid is kept, not owned: AddDefaultBlockers can be called again later, and before this
    // point it returns without doing anything.
    _gridData = &gridData;
    AddDefaultBlockers();
}

void BlockerExtension::AddDefaultBlockers() {
    if (_gridData == nullptr) return;
    for (const Grid::GridPoint& position : DefaultBlockers) {
        Grid::GridNode* node = _gridData->GetGridNodeAtPosition(position);
        if (node == nullptr) {
            Log::Warning("BlockerExtension.AddDefaultBlockers: no tile at " + position.ToString());
            continue;
        }
        if (node->GetNodeData<BlockerData>()) continue;
        node->AddNodeData(std::make_shared<BlockerData>());
    }
}

} // namespace Game::Presentation::City::Blocker
