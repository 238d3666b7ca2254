#pragma once
// Process-wide notifications of a node coming into view and going out of it. The visualiser
// manager tells its visualisers directly and raises neither; they are slots for code that wants
// to hear about visibility without being a visualiser.
#include "System/Event.h"

namespace Grid {

class GridNode;

class GridEvents {
public:
    GridEvents() = delete;

    // Main thread only, like the grid.
    static System::Action<GridNode*>& OnNodeShow() {
        static System::Action<GridNode*> slot;
        return slot;
    }
    static System::Action<GridNode*>& OnNodeHide() {
        static System::Action<GridNode*> slot;
        return slot;
    }
};

} // namespace Grid
