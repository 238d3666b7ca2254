#pragma once
// A row: the children side by side from the left, from the right or centred (see
// BaseUXLibLayout). A child with a text takes its text's preferred width and leaves the total
// height alone.
#include <string>

#include "Quarrowe.Common.UxLibrary/Layouts/UXLibLineLayout.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibHorizontalLayout : public Engine::Cloneable<UXLibHorizontalLayout, UXLibLineLayout> {
public:
    UXLibHorizontalLayout() : Cloneable(Axis::X) {}
    UXLibHorizontalLayout(const UXLibHorizontalLayout&) = default;

    // The adjusted rects also take the total height.
    bool AdjustHeight = false;
    // Every active child gets an equal share of the layout's own width.
    bool ControlChildWidth = false;

    int PaddingLeft() const noexcept { return _paddingLow; }
    void SetPaddingLeft(int value) noexcept { _paddingLow = value; }
    int PaddingRight() const noexcept { return _paddingHigh; }
    void SetPaddingRight(int value) noexcept { _paddingHigh = value; }

    std::string TypeName() const override { return "UXLibHorizontalLayout"; }

protected:
    bool ControlsChildSize() const noexcept override { return ControlChildWidth; }
    bool AdjustsCrossSize() const noexcept override { return AdjustHeight; }
};

} // namespace Quarrowe::Common::UxLibrary
