#pragma once
// Children in lines that wrap: along the start axis (Horizontal: rows left to right, top to
// bottom; Vertical: columns top to bottom, left to right), the next child starts a new line when
// the line already holds a child and the child would pass the line length. The rules are those of
// the engine's groups (Engine/UI/LayoutGroup.h) and the same walk as FlowLayoutSizeFitter, so the
// fitter's measure and this placement agree:
// - the line length is the rect's whole extent along the line (the padding is not taken off);
// - SpacingX / SpacingY between two children of a line and between two lines;
// - lines start at the top and left padding, a line is as thick as its thickest child.
// Children keep their sizes. In a line's leftover space (its length less both paddings less what
// the line takes): ExpandHorizontalSpacing spreads it into the gaps between the line's children;
// otherwise ChildForceExpandWidth gives each child an equal share and centres it in that share;
// otherwise the child alignment places the line. Across a line, ChildForceExpandHeight centres a
// child in the line's thickness; otherwise the child alignment does. invertOrder places the
// children of each line last to first (the lines themselves stay as the fitter measures them).
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/UI/LayoutGroup.h"

namespace Quarrowe::Common::Utils {

class FlowLayoutGroup : public Engine::Cloneable<FlowLayoutGroup, Engine::LayoutGroup> {
public:
    enum class Axis : int { Horizontal = 0, Vertical = 1 };

    FlowLayoutGroup() = default;

    float SpacingX = 0.0F;
    float SpacingY = 0.0F;
    bool ExpandHorizontalSpacing = false;
    bool ChildForceExpandWidth = false;
    bool ChildForceExpandHeight = false;
    bool invertOrder = false;

    Axis StartAxis() const noexcept { return m_StartAxis; }
    void SetStartAxis(Axis axis);
    // Marks the layout for the next Layout phase after a change of the public settings.
    void SetDirtyLayout() { SetDirty(); }

    // The greatest minimum width (height) among the layout children (LayoutUtility); 0 for none.
    float GetGreatestMinimumChildWidth() const;
    float GetGreatestMinimumChildHeigth() const;

    // The children placed by the last layout, in placement order.
    const std::vector<Engine::Ref<Engine::UIRect>>& ItemList() const noexcept { return _itemList; }
    // The extent across the lines that the last layout took, padding included.
    float LayoutHeight() const noexcept { return _layoutHeight; }
    float LayoutWidth() const noexcept { return _layoutWidth; }

    // The walk both this group and FlowLayoutSizeFitter use: true when a child of this length
    // starts a new line, given the length already used in the line (gap included).
    static bool Wraps(float usedWithGap, float childLength, float lineLength) {
        return usedWithGap != 0.0F && usedWithGap + childLength > lineLength;
    }
    // The extent across the lines for children of these sizes: start + the lines' thicknesses +
    // a gap between two lines. Along is the axis of a line (0 for rows).
    static float MeasureAcross(const std::vector<Engine::Vector2>& sizes, int along, float lineLength, float inLineGap,
                               float lineGap, float start);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_itemList); }
    std::string TypeName() const override { return "FlowLayoutGroup"; }

private:
    float GreatestMinimum(int axis) const;
    void CollectSizes();
    void Place();

    float _layoutHeight = 0.0F;
    float _layoutWidth = 0.0F;
    Axis m_StartAxis = Axis::Horizontal;
    std::vector<Engine::Ref<Engine::UIRect>> _itemList;
    std::vector<Engine::Vector2> _sizes;
};

} // namespace Quarrowe::Common::Utils
