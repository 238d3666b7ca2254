#pragma once
// Children in cells of one size, by the rules of LayoutGroup.h; the group sets every child's size
// to the cell size.
//
// Cells per line: with a fixed column (row) count that count; otherwise as many as fit,
// CellsThatFit below, which the utility kit's grid fitter uses too. The start axis is the one
// that is filled first; the start corner is where the first cell sits. The whole block of cells
// is aligned in the rect by the child alignment.
#include <climits>

#include "Engine/UI/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;

    Vector2 CellSize() const noexcept { return _cellSize; }
    void SetCellSize(const Vector2& size);
    Vector2 Spacing() const noexcept { return _spacing; }
    void SetSpacing(const Vector2& spacing);
    Corner StartCorner() const noexcept { return _startCorner; }
    void SetStartCorner(Corner corner);
    Axis StartAxis() const noexcept { return _startAxis; }
    void SetStartAxis(Axis axis);
    Engine::GridLayoutGroup::Constraint GetConstraint() const noexcept { return _constraint; }
    void SetConstraint(Engine::GridLayoutGroup::Constraint constraint);
    // At least 1; a smaller value is raised to 1.
    int ConstraintCount() const noexcept { return _constraintCount; }
    void SetConstraintCount(int count);

    // How many cells fit in a line of this extent: floor((extent - padding + spacing) / (cell +
    // spacing)), at least 1, and INT_MAX when a cell with its spacing takes no room.
    static int CellsThatFit(float extent, float padding, float cell, float spacing);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    std::string TypeName() const override { return "GridLayoutGroup"; }

private:
    void SetCellsAlongAxis(int axis);

    Vector2 _cellSize{100.0F, 100.0F};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Engine::GridLayoutGroup::Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace Engine
