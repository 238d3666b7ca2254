/*
 * Ties a visualiser to its manager, marks it initialised and resets IsActive to StartActivated,
 * whatever it was before.
 */
#include "Grid/Scripts/Visualization/Grid/BaseVisualizer.h"

#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"

namespace Grid {

void BaseVisualizer::AssignGridVisualizerManager(GridVisualizersManager* gridVisualizersManager) {
    _gridVisualizersManager = Engine::Ref<GridVisualizersManager>(gridVisualizersManager);
    IsInitialized = true;
    IsActive = StartActivated;
}

} // namespace Grid
