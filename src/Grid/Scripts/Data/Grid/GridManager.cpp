/*
 * Builds the grid and hands it to the visualiser and extensions managers it refers to, which do
 * the rest of the work. Both references are checked before anything is touched, so a refused
 * set-up leaves no half-made grid.
 */
#include "Grid/Scripts/Data/Grid/GridManager.h"

#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "System/Exception.h"

namespace Grid {

void GridManager::RemapReferences(const Engine::ReferenceMap& map) {
    map(GridVisualizersManager);
    map(GridExtensionsManager);
    map(Cameras);
}

void GridManager::InitializeGridVisualizer() {
    Grid::GridVisualizersManager* visualizers = GridVisualizersManager.Get();
    Grid::GridExtensionsManager* extensions = GridExtensionsManager.Get();
    if (visualizers == nullptr || extensions == nullptr)
        throw System::InvalidOperationException("A grid needs a visualiser manager and an extensions manager.");
    visualizers->RegisterCameras(Cameras);
    CreateGrid(gridWidth, gridHeight, GridOffset);
    // Registers the extensions without initialising them, so that the visualisers can already find
    // them in the steps between.
    extensions->SetupGridExtensionManager(_grid, visualizers);
    visualizers->AssignGridExtensionsManager(extensions);
    visualizers->InitializeVisualizer();
    extensions->SetupGridExtensions();
}

void GridManager::CreateGrid(std::int32_t width, std::int32_t height, Engine::Vector3 gridOffset) {
    // Reads the visualiser manager, so that reference must be set before the grid is made; without
    // it the grid has no collections.
    const bool collections = GridVisualizersManager && GridVisualizersManager->CullsByNodeCollections();
    _grid = std::make_shared<CommonGrid>(width, height, gridOffset, collections);
}

} // namespace Grid
