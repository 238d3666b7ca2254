#pragma once
// A column: the children one below the other from the top, from the bottom or centred (see
// BaseUXLibLayout). A child with a text takes its text's preferred height and leaves the total
// width alone.
#include <string>

#include "Quarrowe.Common.UxLibrary/Layouts/UXLibLineLayout.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibVerticalLayout : public Engine::Cloneable<UXLibVerticalLayout, UXLibLineLayout> {
public:
    UXLibVerticalLayout() : Cloneable(Axis::Y) {}
    UXLibVerticalLayout(const UXLibVerticalLayout&) = default;

    // The adjusted rects also take the total width.
    bool AdjustWidth = false;
    // Every active child gets an equal share of the layout's own height.
    bool ControlChildHeight = false;

    int PaddingTop() const noexcept { return _paddingHigh; }
    int PaddingBottom() const noexcept { return _paddingLow; }
    // Configuration, as the screen's builder sets it.
    void SetPaddingTop(int value) noexcept { _paddingHigh = value; }
    void SetPaddingBottom(int value) noexcept { _paddingLow = value; }

    std::string TypeName() const override { return "UXLibVerticalLayout"; }

protected:
    bool ControlsChildSize() const noexcept override { return ControlChildHeight; }
    bool AdjustsCrossSize() const noexcept override { return AdjustWidth; }
};

} // namespace Quarrowe::Common::UxLibrary
