#pragma once
// A scene component that adds behaviour to a grid: it fills nodes with data, follows input or model
// events and keeps node data up to date. Extensions initialise once, in ascending priority, after
// the grid and its visualisers exist.
#include <cstdint>

namespace Grid {

class GridData;
class GridExtensionsManager;

class IGridExtension {
public:
    virtual ~IGridExtension() = default;
    // Lower first; equal priorities keep the order the extensions were found in.
    virtual std::int32_t Priority() const = 0;
    virtual void InitializeExtension(GridData& gridData, float nodeSize,
                                     GridExtensionsManager& gridExtensionsManager) = 0;
    // May run more than once (the extensions manager and a visualiser manager both call it when
    // they go), in no fixed order against other components' destruction.
    virtual void OnDestroyExtension() = 0;
};

} // namespace Grid
