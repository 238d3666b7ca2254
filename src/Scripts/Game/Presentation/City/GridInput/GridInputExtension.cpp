/*
 * Answers grid queries through one chain: a screen or viewport point becomes a camera ray, the ray
 * a ground point, the point a cell and the cell a tile, with a miss passed along as an empty or
 * null result. Update runs the same chain to raise events: a press on a tile sets _isPressed,
 * which opens the move-over and release steps until the button goes up. Tile queries answer null
 * until InitializeExtension has supplied the grid.
 */
#include "Scripts/Game/Presentation/City/GridInput/GridInputExtension.h"

#include <memory>

#include "Engine/Input/Input.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Utils/GridUtilities.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "System/String.h"

namespace Game::Presentation::City::GridInput {

using Game::Model::City::GridMousePressedMoveOverEvent;
using Game::Model::City::GridMousePressEvent;
using Game::Model::City::GridMouseReleaseEvent;

// The grid data is only pointed to, not owned, so it must outlive the queries made here.
void GridInputExtension::InitializeExtension(Grid::GridData& gridData, float nodeSize, Grid::GridExtensionsManager&) {
    _gridData = &gridData;
    _nodeSize = nodeSize;
    _plane = Engine::Plane(Engine::Vector3(0.0f, 1.0f, 0.0f), 0.0f);
}

// The lookup is repeated for as long as the reference is empty; the cache is mutable so that const
// queries can fill it.
Engine::Camera* GridInputExtension::MainCamera() const {
    if (!_mainCameraCached) _mainCameraCached = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    return _mainCameraCached.Get();
}

std::optional<Engine::Vector3> GridInputExtension::GroundHit(const Engine::Ray& ray) const {
    float distance = 0.0f;
    if (!_plane.Raycast(ray, distance)) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Engine::Vector3> GridInputExtension::GroundHitAtScreen(const Engine::Vector3& screenPoint) const {
    Engine::Camera* camera = MainCamera();
    if (camera == nullptr) return std::nullopt;
    return GroundHit(camera->ScreenPointToRay(screenPoint));
}

std::optional<Engine::Vector3> GridInputExtension::GroundHitAtCentre() const {
    Engine::Camera* camera = MainCamera();
    if (camera == nullptr) return std::nullopt;
    return GroundHit(camera->ViewportPointToRay(Engine::Vector3(0.5f, 0.5f, 0.0f)));
}

// Taking the offset away makes the point relative to the grid's corner: with offset (10, 0, 20),
// the point (15, 0, 27) becomes (5, 0, 7) before it is divided into cells. The result is not
// limited to the grid and may be negative.
Grid::GridPoint GridInputExtension::CellOf(const Engine::Vector3& worldPoint) const {
    const Engine::Vector3 offset = _gridData != nullptr ? _gridData->GridOffset() : Engine::Vector3();
    return Grid::GridUtilities::GetGridPositionFromWorldPosition(worldPoint - offset, _nodeSize);
}

Grid::GridNode* GridInputExtension::NodeAt(const Engine::Vector3& worldPoint) const {
    return _gridData != nullptr ? _gridData->GetGridNodeAtPosition(CellOf(worldPoint)) : nullptr;
}

Grid::GridNode* GridInputExtension::GetGridNodeUnderCursor(const Engine::Vector2& screenMouseOffset) const {
    if (_gridData == nullptr) return nullptr;
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    const auto hit =
        GroundHitAtScreen(Engine::Vector3(pointer.x - screenMouseOffset.x, pointer.y - screenMouseOffset.y, pointer.z));
    return hit ? NodeAt(*hit) : nullptr;
}

Grid::GridNode* GridInputExtension::GetGridNodeInTheMiddleOfTheScreen() const {
    if (_gridData == nullptr) return nullptr;
    const auto hit = GroundHitAtCentre();
    return hit ? NodeAt(*hit) : nullptr;
}

Grid::GridNode* GridInputExtension::GetNearestGridNodeToTheMiddleOfTheScreen() const {
    if (_gridData == nullptr) return nullptr;
    const auto hit = GroundHitAtCentre();
    if (!hit) return nullptr;
    const Engine::Vector3 w = *hit;
    const Grid::GridPoint start = CellOf(w);
    // Only a centre without a tile needs the walk below.
    if (Grid::GridNode* node = _gridData->GetGridNodeAtPosition(start)) return node;

    // World bounds of the grid: with offset.x 10, node size 2 and width 10, the columns span x
    // from 10 to 30.
    const Engine::Vector3& offset = _gridData->GridOffset();
    const float left = offset.x;
    const float right = offset.x + _nodeSize * static_cast<float>(_gridData->Width());
    const float bottom = offset.z;
    const float top = offset.z + _nodeSize * static_cast<float>(_gridData->Height());
    // Beside the grid the walk is straight along one axis, which keeps the other coordinate of the
    // start cell; beyond a corner it steps on both axes at once.
    const bool withinColumns = left < w.x && w.x < right;
    const bool withinRows = bottom < w.z && w.z < top;
    int dx = 0;
    int dy = 0;
    if (withinColumns && w.z < bottom) {
        dy = 1;
    } else if (withinColumns && w.z > top) {
        dy = -1;
    } else if (w.x > right && withinRows) {
        dx = -1;
    } else if (w.x < left && withinRows) {
        dx = 1;
    } else {
        // From start cell (-4, -3) both steps are +1: (-3, -2), (-2, -1) and (-1, 0) are passed
        // over and (0, 1) is the first cell inside.
        dx = w.x < left ? 1 : -1;
        dy = w.z < bottom ? 1 : -1;
    }
    // In 64 bits: a start cell far out must not wrap while stepping.
    std::int64_t x = start.x;
    std::int64_t y = start.y;
    for (int step = 0; step < MaxNearestNodeSteps; ++step) {
        x += dx;
        y += dy;
        // The walk usually starts outside, so cells off the grid are skipped rather than ending
        // it. The check also guarantees that the narrowing casts below lose nothing.
        if (x < 0 || y < 0 || x >= _gridData->Width() || y >= _gridData->Height()) continue;
        if (Grid::GridNode* node =
                _gridData->GetGridNodeAtPosition(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)))
            return node;
    }
    // Callers must expect null: a diagonal walk can miss the grid. On a 10 by 10 grid, start cell
    // (-50, -3) reaches column 0 only at row 47.
    return nullptr;
}

Grid::GridPoint GridInputExtension::GetGridPositionUnderCursor() const {
    const auto hit = GroundHitAtScreen(Engine::Input::MousePosition());
    if (!hit) {
        Log::Error("GridInputModel.GetGridPositionUnderCursor: grid plane not hit with ray cast! Aiming at the sky?");
        return Grid::GridUtilities::NullVector;
    }
    return CellOf(*hit);
}

Engine::Vector3 GridInputExtension::GetGridWorldPositionUnderCursor(const Engine::Vector3& mouseOffset) const {
    // The offset is in screen units and is applied before the ray is cast, so its effect on the
    // ground depends on the camera's view.
    const auto hit = GroundHitAtScreen(Engine::Input::MousePosition() - mouseOffset);
    if (!hit) {
        Log::Error(
            "GridInputModel.GetGridWorldPositionUnderCursor: grid plane not hit with ray cast! Aiming at the sky?");
        return Engine::Vector3(0.0f, 0.0f, 0.0f);
    }
    return *hit;
}

void GridInputExtension::Update() {
    if (Context() == nullptr) return;
    if (Engine::Input::GetMouseButtonDown(0)) {
        Managers::InputManager* input = Context()->Input();
        const bool overUi = input != nullptr && input->IsTouchOverUi();
        // A press over the UI leaves _isPressed false, so holding and dragging on from it raises
        // nothing. Without an input manager the press counts as not over the UI.
        if (!overUi) {
            if (Grid::GridNode* node = GetGridNodeUnderCursor(Engine::Vector2(0.0f, 0.0f))) {
                // Set before the event, so a listener that asks IsPressed already gets true.
                _isPressed = true;
                if (DebugLog)
                    Log::Debug(System::String::Format("GridInputModel.OnGridNodeMouseDown position: {0}",
                                                      node->Position().ToString()));
                auto evt = std::make_shared<GridMousePressEvent>();
                evt->GridNode = node;
                TriggerEvent(evt);
            }
        }
    }
    if (!_isPressed) return;
    Grid::GridNode* node = GetGridNodeUnderCursor(Engine::Vector2(0.0f, 0.0f));
    // Runs in the frame of the press too, so a press is followed at once by a move-over when its
    // tile differs from the last one reported. Leaving the grid counts as a change and sends a
    // null GridNode, which listeners must handle.
    if (node != _lastReportedGridNode) {
        _lastReportedGridNode = node;
        if (DebugLog)
            Log::Debug(System::String::Format("GridInputModel.OnGridNodeMouseOver position: {0}",
                                              node != nullptr ? node->Position().ToString() : std::string()));
        auto evt = std::make_shared<GridMousePressedMoveOverEvent>();
        evt->GridNode = node;
        TriggerEvent(evt);
    }
    // Checked after the move-over, so a tile reached in the frame of the release is reported
    // before the release itself.
    if (Engine::Input::GetMouseButtonUp(0)) {
        _isPressed = false;
        if (DebugLog) Log::Debug("GridInputModel.Update MouseButtonUp");
        TriggerEvent(std::make_shared<GridMouseReleaseEvent>());
    }
}

} // namespace Game::Presentation::City::GridInput
