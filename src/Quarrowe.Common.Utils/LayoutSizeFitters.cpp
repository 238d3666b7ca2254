/*
 * Supplies the layout-specific half of the sizing pass: Init derives the rect and axis from the
 * layout group, and GetSizeAlongAxis computes the size from the children's rects. A simple group
 * adds up the children, a grid counts lines of equal cells, and a flow hands the sizes to its
 * layout group's own measuring. Spacing and size depend on Axis, so Init must have run before they
 * are asked for.
 */
#include "Quarrowe.Common.Utils/LayoutSizeFitters.h"

#include <cmath>

#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

namespace {

template <class T>
const T& Required(const Engine::Ref<T>& layout) {
    const T* p = layout.Get();
    if (p == nullptr) throw System::NullReferenceException("The fitter has no layout.");
    return *p;
}

float AlongAxis(const Engine::Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Division rounded up, for positive counts: 7 items at 3 per line give 2 + 1 = 3 lines. per must
// not be 0.
int CeilDiv(int count, int per) { return count / per + (count % per != 0 ? 1 : 0); }

} // namespace

const Engine::HorizontalOrVerticalLayoutGroup& SimpleLayoutSizeFitter::Layout() const { return Required(_layout); }

Engine::RectOffset SimpleLayoutSizeFitter::Padding() const { return Layout().Padding(); }

void SimpleLayoutSizeFitter::Init() {
    if (Initialized) return;
    const auto& layout = Layout();
    LayoutTransform = Engine::Ref<Engine::UIRect>(&RectOfLayout(&layout, "layout group"));
    Axis = layout.IsVertical() ? 1 : 0;
    // Set last, so an Init that threw on a missing layout or rect runs in full on the next call.
    Initialized = true;
}

float SimpleLayoutSizeFitter::GetSpacing() const { return Layout().Spacing(); }

float SimpleLayoutSizeFitter::GetSizeAlongAxis(const std::vector<Engine::Rect>& rects) const {
    // Besides leaving out the padding, this keeps the unsigned size() - 1 below from wrapping
    // round.
    if (rects.empty()) return 0.0F;
    float size = 0.0F;
    for (const Engine::Rect& r : rects) size += AlongAxis(r, Axis);
    const Engine::RectOffset padding = Padding();
    size += static_cast<float>(Axis == 0 ? padding.Horizontal() : padding.Vertical());
    // Widths 100 and 50 with 20 of horizontal padding and spacing 5 give 150 + 20 + 5 = 175.
    return size + static_cast<float>(rects.size() - 1) * GetSpacing();
}

void SimpleLayoutSizeFitter::RemapReferences(const Engine::ReferenceMap& map) {
    // The base remaps the target rect and the sub-fitters; the layout reference is known only
    // here.
    LayoutSizeFitter::RemapReferences(map);
    map(_layout);
}

const Engine::GridLayoutGroup& GridLayoutSizeFitter::Layout() const { return Required(_layout); }

Engine::RectOffset GridLayoutSizeFitter::Padding() const { return Layout().Padding(); }

void GridLayoutSizeFitter::Init() {
    if (Initialized) return;
    const auto& layout = Layout();
    LayoutTransform = Engine::Ref<Engine::UIRect>(&RectOfLayout(&layout, "grid layout group"));
    // The sized axis is the one across the lines: a grid that fills rows grows in height as rows
    // are added.
    Axis = layout.StartAxis() == Engine::GridLayoutGroup::Axis::Horizontal ? 1 : 0;
    Initialized = true;
}

float GridLayoutSizeFitter::GetSpacing() const { return Axis == 1 ? Layout().Spacing().y : Layout().Spacing().x; }

float GridLayoutSizeFitter::GetSizeAlongAxis(const std::vector<Engine::Rect>& rects) const {
    if (rects.empty()) return 0.0F;
    const auto& layout = Layout();
    const Engine::RectOffset padding = layout.Padding();
    // The extent along the lines is an input, so it must be settled before this runs; the size
    // across them is the result. The children's own rect sizes play no part here, only their
    // number.
    const Engine::UIRect* rect = LayoutTransform.Get();
    const Engine::Vector2 extent = rect != nullptr ? rect->Rect().Size() : Engine::Vector2::zero;
    const Engine::Vector2 cell = layout.CellSize();
    const Engine::Vector2 spacing = layout.Spacing();
    const int count = static_cast<int>(rects.size());
    if (Axis == 1) {
        const int perRow = Engine::GridLayoutGroup::CellsThatFit(extent.x, static_cast<float>(padding.Horizontal()),
                                                                 cell.x, spacing.x);
        // With 7 children, 3 per row, cells 50 high, spacing 5 and 20 of vertical padding: 3 rows,
        // so 150 + 10 + 20 = 180.
        const int rows = CeilDiv(count, perRow);
        return cell.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1) +
               static_cast<float>(padding.Vertical());
    }
    const int perColumn =
        Engine::GridLayoutGroup::CellsThatFit(extent.y, static_cast<float>(padding.Vertical()), cell.y, spacing.y);
    const int columns = CeilDiv(count, perColumn);
    return cell.x * static_cast<float>(columns) + spacing.x * static_cast<float>(columns - 1) +
           static_cast<float>(padding.Horizontal());
}

void GridLayoutSizeFitter::RemapReferences(const Engine::ReferenceMap& map) {
    LayoutSizeFitter::RemapReferences(map);
    map(_layout);
}

const FlowLayoutGroup& FlowLayoutSizeFitter::Layout() const { return Required(_layout); }

Engine::RectOffset FlowLayoutSizeFitter::Padding() const { return Layout().Padding(); }

void FlowLayoutSizeFitter::Init() {
    if (Initialized) return;
    const auto& layout = Layout();
    LayoutTransform = Engine::Ref<Engine::UIRect>(&RectOfLayout(&layout, "flow layout group"));
    // As in the grid, horizontal lines stack downwards, so the height is what gets fitted.
    Axis = layout.StartAxis() == FlowLayoutGroup::Axis::Horizontal ? 1 : 0;
    Initialized = true;
}

float FlowLayoutSizeFitter::GetSpacing() const { return Axis == 1 ? Layout().SpacingY : Layout().SpacingX; }

float FlowLayoutSizeFitter::GetSizeAlongAxis(const std::vector<Engine::Rect>& rects) const {
    const auto& layout = Layout();
    const Engine::RectOffset padding = layout.Padding();
    const Engine::UIRect* rect = LayoutTransform.Get();
    const Engine::Vector2 extent = rect != nullptr ? rect->Rect().Size() : Engine::Vector2::zero;
    // A member buffer refilled on each call, which keeps its capacity between passes. An empty
    // list is passed on to MeasureAcross as well, with no early 0 as in the other fitters.
    _sizes.clear();
    for (const Engine::Rect& r : rects) _sizes.push_back(r.Size());
    if (Axis == 1) {
        return FlowLayoutGroup::MeasureAcross(_sizes, 0, extent.x, layout.SpacingX, layout.SpacingY,
                                              static_cast<float>(padding.Vertical()));
    }
    // The mirror of the call above: component 1 runs along the line, and the two spacings change
    // places.
    return FlowLayoutGroup::MeasureAcross(_sizes, 1, extent.y, layout.SpacingY, layout.SpacingX,
                                          static_cast<float>(padding.Horizontal()));
}

void FlowLayoutSizeFitter::RemapReferences(const Engine::ReferenceMap& map) {
    LayoutSizeFitter::RemapReferences(map);
    map(_layout);
}

} // namespace Quarrowe::Common::Utils
