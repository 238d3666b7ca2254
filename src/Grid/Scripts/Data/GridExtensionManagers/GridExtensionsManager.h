#pragma once
// Finds a grid's extensions below its own scene object, registers them by their exact class,
// initialises them in ascending priority and tells them to shut down when it goes.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <tsl/ordered_map.h>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Grid/Scripts/Data/GridExtensionManagers/IGridExtension.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"

namespace Grid {

class CommonGrid;
class GridData;
class GridNode;
class GridVisualizersManager;

class GridExtensionsManager : public Engine::Cloneable<GridExtensionsManager> {
public:
    // When set, each extension's initialisation is logged.
    bool DebugLog = false;

    // Stores both and registers every extension on this object and its active descendants (depth
    // first) by its exact class, so that visualisers and extensions can find each other from then on.
    void SetupGridExtensionManager(std::shared_ptr<CommonGrid> grid, GridVisualizersManager* gridVisualizersManager);
    // Initialises the registered extensions by priority (registering them first when that has not
    // happened). Two extensions of one class stop the set-up before any initialises; an extension
    // that throws stops it there.
    void SetupGridExtensions();

    // Registers after the fact (not initialised); an existing one of that kind is replaced, with a
    // warning.
    template <class T>
    void AddGridExtension(T* gridExtension) {
        AddGridExtension(typeid(T), gridExtension);
    }
    // The extension registered under exactly T, or null.
    template <class T>
    bool GetGridExtension(T*& result) const {
        result = nullptr;
        const auto found = _gridExtensions.find(typeid(T));
        if (found == _gridExtensions.end()) return false;
        result = dynamic_cast<T*>(found->second.Get());
        return result != nullptr;
    }

    GridData* GetGridData() const;
    GridVisualizersManager* GetGridVisualizersManager() const { return _gridVisualizersManager.Get(); }
    // Null outside the grid.
    GridNode* GetNodeDataAtPosition(const GridPoint& position) const;
    GridNode* GetNodeDataAtPosition(std::int32_t positionX, std::int32_t positionY) const;
    GridNode* GetClosestInBoundsNode(const GridPoint& nodePosition) const;
    // (x / size) + width * (y / size), each quotient truncated, for a world position in whole units.
    std::int32_t GetIndexFromPosition(const GridPoint& position, float nodeSize) const;
    void DestroyExtensions();

    std::size_t ExtensionCount() const noexcept { return _gridExtensions.size(); }

protected:
    void OnDestroy() override { DestroyExtensions(); }

private:
    void AddGridExtension(std::type_index kind, IGridExtension* gridExtension);
    bool RegisterGridExtensions();

    Engine::Ref<GridVisualizersManager> _gridVisualizersManager;
    tsl::ordered_map<std::type_index, Engine::Ref<IGridExtension>> _gridExtensions;
    std::shared_ptr<CommonGrid> _grid;
    // The extensions found below this object, in the order found; set up only when all registered.
    std::vector<Engine::Ref<IGridExtension>> _found;
    bool _registered = false;
    bool _refused = false;
};

} // namespace Grid
