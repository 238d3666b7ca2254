#pragma once
// The fitters of the three kinds of layout (see LayoutSizeFitter.h).
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Quarrowe.Common.Utils/FlowLayoutGroup.h"
#include "Quarrowe.Common.Utils/LayoutSizeFitter.h"

namespace Quarrowe::Common::Utils {

// A horizontal group sets its width, a vertical one its height: the children's sizes along the
// axis + the padding along it + (count - 1) x spacing; 0 with no children (no padding then).
class SimpleLayoutSizeFitter : public Engine::Cloneable<SimpleLayoutSizeFitter, LayoutSizeFitter> {
public:
    SimpleLayoutSizeFitter() = default;

    void SetLayout(const Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup>& layout) { _layout = layout; }

    Engine::RectOffset Padding() const override;
    void Init() override;
    float GetSpacing() const override;
    float GetSizeAlongAxis(const std::vector<Engine::Rect>& rects) const override;
    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "SimpleLayoutSizeFitter"; }

private:
    const Engine::HorizontalOrVerticalLayoutGroup& Layout() const;

    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> _layout;
};

// A grid that fills rows first sets its height (Axis 1), one that fills columns first its width:
// the cells per line that fit across (Engine::GridLayoutGroup::CellsThatFit, at least 1 even when
// not one cell fits), the lines needed for the children, their cell sizes, spacing between lines
// and the padding; 0 with no children.
class GridLayoutSizeFitter : public Engine::Cloneable<GridLayoutSizeFitter, LayoutSizeFitter> {
public:
    GridLayoutSizeFitter() = default;

    void SetLayout(const Engine::Ref<Engine::GridLayoutGroup>& layout) { _layout = layout; }

    Engine::RectOffset Padding() const override;
    void Init() override;
    float GetSpacing() const override;
    float GetSizeAlongAxis(const std::vector<Engine::Rect>& rects) const override;
    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "GridLayoutSizeFitter"; }

private:
    const Engine::GridLayoutGroup& Layout() const;

    Engine::Ref<Engine::GridLayoutGroup> _layout;
};

// A flow with horizontal lines sets its height (Axis 1), one with vertical lines its width, by
// FlowLayoutGroup::MeasureAcross over the children's rects: the line length is the layout's whole
// extent, the start is the padding across the lines.
class FlowLayoutSizeFitter : public Engine::Cloneable<FlowLayoutSizeFitter, LayoutSizeFitter> {
public:
    FlowLayoutSizeFitter() = default;

    void SetLayout(const Engine::Ref<FlowLayoutGroup>& layout) { _layout = layout; }

    Engine::RectOffset Padding() const override;
    void Init() override;
    float GetSpacing() const override;
    float GetSizeAlongAxis(const std::vector<Engine::Rect>& rects) const override;
    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "FlowLayoutSizeFitter"; }

private:
    const FlowLayoutGroup& Layout() const;

    Engine::Ref<FlowLayoutGroup> _layout;
    mutable std::vector<Engine::Vector2> _sizes;
};

} // namespace Quarrowe::Common::Utils
