#pragma once
// A row (horizontal) or a column (vertical) of children, by the rules of LayoutGroup.h.
//
// Sizes per child along an axis: with child size control, the child's minimum, preferred and
// flexible sizes (LayoutUtility); without it, its current size for both minimum and preferred and
// no flexibility. Force expand raises the flexible size to at least 1.
// Along the main axis each child gets its minimum when the rect is at most the content's minimum,
// its preferred at the content's preferred, linearly between; space beyond the preferred goes to
// the flexible children in proportion, or, with none, moves the whole content by the alignment.
// Across the axis each child takes the inner size clamped to its minimum and (unless flexible)
// its preferred size. A child whose size is not controlled keeps its size and is aligned in the
// space it was given.
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const noexcept { return _spacing; }
    void SetSpacing(float spacing);
    bool ChildForceExpandWidth() const noexcept { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    bool ChildForceExpandHeight() const noexcept { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value);
    bool ChildControlWidth() const noexcept { return _childControlWidth; }
    void SetChildControlWidth(bool value);
    bool ChildControlHeight() const noexcept { return _childControlHeight; }
    void SetChildControlHeight(bool value);

    virtual bool IsVertical() const = 0;

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes GetChildSizes(const UIRect& child, int axis, bool controlSize, bool forceExpand) const;

    float _spacing = 0.0F;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
};

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() = default;
    bool IsVertical() const override { return false; }
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    std::string TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() = default;
    bool IsVertical() const override { return true; }
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    std::string TypeName() const override { return "VerticalLayoutGroup"; }
};

} // namespace Engine
