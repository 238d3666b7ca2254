/*
 * Works in two phases over the extensions of a grid. Registration finds them and fills a map by
 * class for look-ups and a list in the order found; set-up later sorts that list and initialises
 * it. A duplicate class is remembered as a refusal, which blocks the second phase. The node
 * look-ups pass through to the grid and give null until one has been handed over.
 */
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"

#include <algorithm>

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/Convert.h"
#include "System/String.h"

namespace Grid {

namespace {

constexpr std::string_view LogTag = "GridExtensionsManager";

std::string NameOf(const IGridExtension* extension) {
    // Components give their engine type name; an extension that is no engine object falls back to
    // the implementation's type name.
    if (const auto* object = dynamic_cast<const Engine::Object*>(extension)) return object->TypeName();
    return typeid(*extension).name();
}

} // namespace

void GridExtensionsManager::SetupGridExtensionManager(std::shared_ptr<CommonGrid> grid,
                                                      GridVisualizersManager* gridVisualizersManager) {
    _grid = std::move(grid);
    _gridVisualizersManager = Engine::Ref<GridVisualizersManager>(gridVisualizersManager);
    // The result can be ignored here, because a refusal stays in _refused and SetupGridExtensions
    // checks it.
    RegisterGridExtensions();
}

bool GridExtensionsManager::RegisterGridExtensions() {
    // Starts afresh, so an extension put in by AddGridExtension before this point drops out of the
    // map.
    _gridExtensions.clear();
    _found.clear();
    _registered = false;
    _refused = false;
    for (IGridExtension* extension : GetComponentsInChildren<IGridExtension>()) {
        // The dereference makes typeid give the object's own class, so a subclass and its base
        // count as two kinds.
        const std::type_index kind = typeid(*extension);
        if (_gridExtensions.contains(kind)) {
            Log::Error(System::String::Format("Grid extension {0} is on the grid twice: no extension is initialised",
                                              NameOf(extension)),
                       LogTag);
            // Kept so that the set-up neither searches again nor logs the error twice. Extensions
            // registered before the duplicate stay in the map and are still told to shut down.
            _refused = true;
            return false;
        }
        _gridExtensions.emplace(kind, Engine::Ref<IGridExtension>(extension));
        _found.emplace_back(extension);
    }
    _registered = true;
    return true;
}

void GridExtensionsManager::SetupGridExtensions() {
    // Registered when the grid was handed over, so that visualisers could find the extensions.
    if (_refused || (!_registered && !RegisterGridExtensions())) return;
    std::vector<IGridExtension*> extensions;
    for (const auto& found : _found) {
        if (IGridExtension* alive = found.Get()) extensions.push_back(alive);
    }
    // The sort must be stable to keep the found order among equals: A, B and C with priorities 5,
    // 0 and 5 run as B, A, C.
    std::stable_sort(extensions.begin(), extensions.end(),
                     [](const IGridExtension* a, const IGridExtension* b) { return a->Priority() < b->Priority(); });
    GridData* grid = GetGridData();
    // Thrown even when there are no extensions to initialise.
    if (grid == nullptr) throw System::InvalidOperationException("The extensions manager has no grid.");
    const float nodeSize = _gridVisualizersManager ? _gridVisualizersManager->GetNodeSize() : 0.0f;
    for (IGridExtension* extension : extensions) {
        if (DebugLog) {
            Log::Debug(System::String::Format("GridExtensionsManager Initializing grid extension: {0}, priority: {1}",
                                              NameOf(extension), extension->Priority()));
        }
        extension->InitializeExtension(*grid, nodeSize, *this);
    }
}

void GridExtensionsManager::AddGridExtension(std::type_index kind, IGridExtension* gridExtension) {
    const auto found = _gridExtensions.find(kind);
    if (found != _gridExtensions.end()) {
        Log::Warning(
            System::String::Format("Node data type of {0} already exists in the grid extension manager. Overwriting!",
                                   gridExtension != nullptr ? NameOf(gridExtension) : std::string(kind.name())));
        // Erased and added again, so the replacement moves to the end of the map's order. The list
        // in _found is not changed, so the set-up still initialises what was found there.
        _gridExtensions.erase(found);
    }
    _gridExtensions.emplace(kind, Engine::Ref<IGridExtension>(gridExtension));
}

GridData* GridExtensionsManager::GetGridData() const { return _grid ? &_grid->GetGridData() : nullptr; }

GridNode* GridExtensionsManager::GetNodeDataAtPosition(const GridPoint& position) const {
    const GridData* grid = GetGridData();
    return grid != nullptr ? grid->GetGridNodeAtPosition(position) : nullptr;
}

GridNode* GridExtensionsManager::GetNodeDataAtPosition(std::int32_t positionX, std::int32_t positionY) const {
    return GetNodeDataAtPosition(GridPoint(positionX, positionY));
}

GridNode* GridExtensionsManager::GetClosestInBoundsNode(const GridPoint& nodePosition) const {
    const GridData* grid = GetGridData();
    return grid != nullptr ? grid->GetClosestInBoundsNode(nodePosition.x, nodePosition.y) : nullptr;
}

// With a width of 1000 and a node size of 8, position (25, 47) gives quotients 3 and 5 and so
// index 5003. There is no bounds check, and without a grid the width is 0, which leaves just the x
// quotient.
std::int32_t GridExtensionsManager::GetIndexFromPosition(const GridPoint& position, float nodeSize) const {
    const GridData* grid = GetGridData();
    const std::int32_t width = grid != nullptr ? grid->Width() : 0;
    const std::int64_t x = System::Convert::CastToInt32(static_cast<float>(position.x) / nodeSize);
    const std::int64_t y = System::Convert::CastToInt32(static_cast<float>(position.y) / nodeSize);
    // The sum is made in 64 bits and cut to its low 32, so a large index wraps instead of
    // overflowing a signed integer.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(x + width * y)));
}

void GridExtensionsManager::DestroyExtensions() {
    // A snapshot: an extension's shutdown may register or remove others.
    std::vector<Engine::Ref<IGridExtension>> extensions;
    // Goes over the map and not _found, so that extensions added later are told as well.
    for (const auto& [kind, extension] : _gridExtensions) extensions.push_back(extension);
    for (const auto& extension : extensions) {
        if (IGridExtension* alive = extension.Get()) alive->OnDestroyExtension();
    }
}

} // namespace Grid
