#pragma once
// What a row and a column share: the children in a line along one axis, placed from its low end
// (left, bottom), from its high end (right, top) or centred, each child's size along the axis
// summed with the spacing between them, the largest size across it kept. The children are read
// in their order from the left of a row and from the top of a column.
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibLineLayout : public BaseUXLibLayout {
public:
    void Align() override;

protected:
    enum class Axis { X, Y };

    explicit UXLibLineLayout(Axis axis) noexcept : _axis(axis) {}
    UXLibLineLayout(const UXLibLineLayout&) = default;

    // The row's ControlChildWidth, the column's ControlChildHeight.
    virtual bool ControlsChildSize() const noexcept = 0;
    // The row's AdjustHeight, the column's AdjustWidth.
    virtual bool AdjustsCrossSize() const noexcept = 0;

    void ShiftChildren() override;
    void SetTotalSize(const Engine::Vector2& childSizeDelta) override;
    void SetTotalSize(float childSize) override;
    void SetTotalSizeAfterOneChildAlign(Engine::UIRect& child) override;
    void SetTotalSizeAfterChildrenAlign() override;
    void SetChildrenSize() override;
    void AdjustSizeOfUIRects() override;

    // Paddings at the low end (left, bottom) and the high end (right, top).
    int _paddingLow = 0;
    int _paddingHigh = 0;

private:
    void AlignFromEnd(bool fromLow);
    void AlignCentre();
    bool IsLowEndAlignment() const noexcept;
    bool IsHighEndAlignment() const noexcept;
    // The children in the order they stand from the low end, or from the high end.
    template <class Visit>
    void ForEachPlacedFrom(bool fromLow, Visit&& visit);
    float& TotalAlong() noexcept;
    float& TotalAcross() noexcept;

    Axis _axis;
};

} // namespace Quarrowe::Common::UxLibrary
