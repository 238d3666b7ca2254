#pragma once
// A row: the children side by side from the left, from the right or centred (see
// BaseUXLibLayout). A child with a text takes its text's preferred width and leaves the total
// height alone.
#include <string>

#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibHorizontalLayout : public Engine::Cloneable<UXLibHorizontalLayout, BaseUXLibLayout> {
public:
    UXLibHorizontalLayout() = default;
    UXLibHorizontalLayout(const UXLibHorizontalLayout&) = default;

    // The adjusted rects also take the total height.
    bool AdjustHeight = false;
    // Every active child gets an equal share of the layout's own width.
    bool ControlChildWidth = false;

    int PaddingLeft() const noexcept { return _paddingLeft; }
    void SetPaddingLeft(int value) noexcept { _paddingLeft = value; }
    int PaddingRight() const noexcept { return _paddingRight; }
    void SetPaddingRight(int value) noexcept { _paddingRight = value; }

    void Align() override;
    std::string TypeName() const override { return "UXLibHorizontalLayout"; }

protected:
    void ShiftChildren() override;
    void SetTotalSize(const Engine::Vector2& childSizeDelta) override;
    void SetTotalSize(float childSize) override;
    void SetTotalSizeAfterOneChildAlign(Engine::UIRect& child) override;
    void SetTotalSizeAfterChildrenAlign() override;
    void SetChildrenSize() override;
    void AdjustSizeOfUIRects() override;
    void AlignLeft();
    void AlignCenter();
    void AlignRight();

    int _paddingLeft = 0;
    int _paddingRight = 0;
};

} // namespace Quarrowe::Common::UxLibrary
