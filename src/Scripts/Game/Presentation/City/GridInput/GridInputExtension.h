#pragma once
// Turns the primary pointer into grid terms: raises the grid pointer events that road drawing
// follows (press on a tile, the tile under the held pointer whenever it changes, release) and
// answers which tile, cell or ground point lies under the pointer or the screen centre. Every
// query is one ray from the main camera onto the horizontal plane through the world origin (the
// grid offset's height is not part of it).
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Math/Plane.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Data/GridExtensionManagers/IGridExtension.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Grid {
class GridNode;
}

namespace Game::Presentation::City::GridInput {

class GridInputExtension
    : public Engine::Cloneable<GridInputExtension, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Grid::IGridExtension {
public:
    // How far the nearest-tile search walks toward the grid.
    static constexpr int MaxNearestNodeSteps = 100;

    GridInputExtension() = default;
    GridInputExtension(const GridInputExtension&) = default;

    // Also writes the pointer events to the log.
    bool DebugLog = false;

    std::int32_t Priority() const override { return 0; }
    void InitializeExtension(Grid::GridData& gridData, float nodeSize,
                             Grid::GridExtensionsManager& gridExtensionsManager) override;
    void OnDestroyExtension() override {}

    // The tile under the pointer position minus the screen offset; null off the grid or on a miss.
    Grid::GridNode* GetGridNodeUnderCursor(const Engine::Vector2& screenMouseOffset) const;
    Grid::GridNode* GetGridNodeInTheMiddleOfTheScreen() const;
    // The centre tile or, off the grid, the first tile met walking from there toward the grid.
    Grid::GridNode* GetNearestGridNodeToTheMiddleOfTheScreen() const;
    // Not limited to the grid; NullVector (with an error) on a miss.
    Grid::GridPoint GetGridPositionUnderCursor() const;
    // The ground point under the pointer minus the offset; the world origin (with an error) on a miss.
    Engine::Vector3 GetGridWorldPositionUnderCursor(const Engine::Vector3& mouseOffset) const;

    bool IsPressed() const noexcept { return _isPressed; }

    std::string TypeName() const override { return "GridInputExtension"; }

protected:
    void Update() override;

private:
    std::optional<Engine::Vector3> GroundHit(const Engine::Ray& ray) const;
    std::optional<Engine::Vector3> GroundHitAtScreen(const Engine::Vector3& screenPoint) const;
    std::optional<Engine::Vector3> GroundHitAtCentre() const;
    Grid::GridPoint CellOf(const Engine::Vector3& worldPoint) const;
    Grid::GridNode* NodeAt(const Engine::Vector3& worldPoint) const;
    Engine::Camera* MainCamera() const;

    Engine::Plane _plane{Engine::Vector3(0.0f, 1.0f, 0.0f), 0.0f};
    float _nodeSize = 0.0f;
    Grid::GridData* _gridData = nullptr;
    bool _isPressed = false;
    Grid::GridNode* _lastReportedGridNode = nullptr;
    mutable Engine::Ref<Engine::Camera> _mainCameraCached;
};

} // namespace Game::Presentation::City::GridInput
