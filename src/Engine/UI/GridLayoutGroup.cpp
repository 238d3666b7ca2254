/*
 * Turns the child count into columns and rows, reports the space they take as the group's layout
 * input, and then gives each child the cell size and a position. The row count of a flexible grid
 * comes from the rect's current width, so the vertical calculation belongs after the width has
 * been settled. The horizontal layout pass writes sizes with a placeholder position, and the
 * vertical pass works out the whole grid and writes both axes. Every setter marks the layout dirty
 * so that these steps run again.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "System/Convert.h"

namespace Engine {

namespace {

// Division rounded up: 5 by 2 gives 3. Adding the remainder test instead of per - 1 keeps it from
// overflowing when CellsThatFit passes on INT_MAX: 5 by INT_MAX gives 0 + 1 = 1.
int CeilDiv(int count, int per) { return per <= 0 ? count : count / per + (count % per != 0 ? 1 : 0); }

} // namespace

void GridLayoutGroup::SetCellSize(const Vector2& size) {
    _cellSize = size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(const Vector2& spacing) {
    _spacing = spacing;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner corner) {
    _startCorner = corner;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis axis) {
    _startAxis = axis;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Engine::GridLayoutGroup::Constraint constraint) {
    _constraint = constraint;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int count) {
    // With a fixed count this value becomes a divisor in SetCellsAlongAxis, where 0 would divide
    // by zero.
    _constraintCount = count < 1 ? 1 : count;
    SetDirty();
}

// Spacing is added to the extent once because n cells have only n - 1 gaps. Extent 340, padding
// 20, cell 100 and spacing 10 give 330 / 110 = 3 cells; without the addition it would be 2.
int GridLayoutGroup::CellsThatFit(float extent, float padding, float cell, float spacing) {
    const float step = cell + spacing;
    // Written as a negated comparison so that a NaN step also ends here.
    if (!(step > 0.0F)) return INT_MAX;
    const int fit = System::Convert::CastToInt32(std::floor((extent - padding + spacing) / step));
    return fit < 1 ? 1 : fit;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(_rectChildren.size());
    int minColumns = 0;
    int preferredColumns = 0;
    switch (_constraint) {
    case Constraint::FixedColumnCount: minColumns = preferredColumns = _constraintCount; break;
    case Constraint::FixedRowCount: minColumns = preferredColumns = CeilDiv(count, _constraintCount); break;
    case Constraint::Flexible:
        minColumns = 1;
        // Aims at a roughly square block: 10 children give ceil(3.16) = 4 columns.
        preferredColumns = System::Convert::CastToInt32(std::ceil(std::sqrt(static_cast<double>(count))));
        break;
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    const float step = _cellSize.x + _spacing.x;
    // One spacing comes off because the last column has no gap after it: padding 20, three columns
    // of 100 and spacing 10 give 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - _spacing.x,
                          padding + step * static_cast<float>(preferredColumns) - _spacing.x, -1.0F, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(_rectChildren.size());
    int minRows = 0;
    switch (_constraint) {
    case Constraint::FixedColumnCount: minRows = CeilDiv(count, _constraintCount); break;
    case Constraint::FixedRowCount: minRows = _constraintCount; break;
    case Constraint::Flexible: {
        const float width = Rect() != nullptr ? Rect()->Rect().width : 0.0F;
        const int columns = CellsThatFit(width, static_cast<float>(Padding().Horizontal()), _cellSize.x, _spacing.x);
        minRows = CeilDiv(count, columns);
        break;
    }
    }
    // Minimum and preferred height are the same, since the row count is already settled by the
    // constraint or the width.
    const float space = static_cast<float>(Padding().Vertical()) +
                        (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1.0F, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(_rectChildren.size());
    if (axis == 0) {
        // Widths first; the positions wait for the vertical pass, when both sizes are known.
        for (UIRect* child : _rectChildren) {
            SetChildAlongAxis(*child, 0, 0.0F, _cellSize.x);
            SetChildAlongAxis(*child, 1, 0.0F, _cellSize.y);
        }
        return;
    }
    // An empty group must leave here: the clamps below would get an upper bound of 0 under their
    // lower bound of 1.
    if (count == 0 || Rect() == nullptr) return;
    const Vector2 size = Rect()->Rect().Size();
    int cellCountX = 1;
    int cellCountY = 1;
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        cellCountX = _constraintCount;
        cellCountY = CeilDiv(count, cellCountX);
        break;
    case Constraint::FixedRowCount:
        cellCountY = _constraintCount;
        cellCountX = CeilDiv(count, cellCountY);
        break;
    case Constraint::Flexible:
        cellCountX = CellsThatFit(size.x, static_cast<float>(Padding().Horizontal()), _cellSize.x, _spacing.x);
        cellCountY = CellsThatFit(size.y, static_cast<float>(Padding().Vertical()), _cellSize.y, _spacing.y);
        break;
    }
    // The corner's low bit means right and its next bit means lower, so LowerRight (3) gives 1 and
    // 1.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int cellsPerMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (_startAxis == Axis::Horizontal) {
        // Cuts the cells that fit down to what the children can fill, so that alignment works on
        // the real block. Five children with room for 4 by 4 make a block of 4 by 2. It also
        // brings an INT_MAX from CellsThatFit down to a usable size.
        cellsPerMainAxis = cellCountX;
        actualX = Mathf::Clamp(cellCountX, 1, count);
        actualY = Mathf::Clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = Mathf::Clamp(cellCountY, 1, count);
        actualX = Mathf::Clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
    }
    const Vector2 required(static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
                           static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        // With 4 cells per line, child 6 lands at x 2, y 1 when rows fill first, and at x 1, y 2
        // when columns do.
        int x = _startAxis == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int y = _startAxis == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        // Mirrors the index within the block: with 4 columns and a right-hand corner, x 0 becomes
        // 3.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        UIRect& child = *_rectChildren[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

} // namespace Engine
