#pragma once
// A column: the children one below the other from the top, from the bottom or centred (see
// BaseUXLibLayout). A child with a text takes its text's preferred height and leaves the total
// width alone.
#include <string>

#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibVerticalLayout : public Engine::Cloneable<UXLibVerticalLayout, BaseUXLibLayout> {
public:
    UXLibVerticalLayout() = default;
    UXLibVerticalLayout(const UXLibVerticalLayout&) = default;

    // The adjusted rects also take the total width.
    bool AdjustWidth = false;
    // Every active child gets an equal share of the layout's own height.
    bool ControlChildHeight = false;

    int PaddingTop() const noexcept { return _paddingTop; }
    int PaddingBottom() const noexcept { return _paddingBottom; }
    // Configuration, as the screen's builder sets it.
    void SetPaddingTop(int value) noexcept { _paddingTop = value; }
    void SetPaddingBottom(int value) noexcept { _paddingBottom = value; }

    void Align() override;
    std::string TypeName() const override { return "UXLibVerticalLayout"; }

protected:
    void ShiftChildren() override;
    void SetTotalSize(const Engine::Vector2& childSizeDelta) override;
    void SetTotalSize(float childSize) override;
    void SetTotalSizeAfterOneChildAlign(Engine::UIRect& child) override;
    void SetTotalSizeAfterChildrenAlign() override;
    void SetChildrenSize() override;
    void AdjustSizeOfUIRects() override;
    void AlignLower();
    void AlignMiddle();
    void AlignUpper();

    int _paddingTop = 0;
    int _paddingBottom = 0;
};

} // namespace Quarrowe::Common::UxLibrary
