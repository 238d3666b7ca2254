#pragma once
// The kit's row and column with one more sizing mode: the active children share the free length
// of the layout equally, except the listed ones, which keep their own size (and take their length
// out of what the others share).
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"

namespace Game::Presentation::SharedWidgets {

namespace Detail {
// The free length shared by the children along the axis, and their sizing.
void SizeChildrenAlong(std::vector<Engine::Ref<Engine::UIRect>>& children, const Engine::UIRect* holder, bool x,
                       float paddingLow, float paddingHigh, float spacing,
                       const std::vector<Engine::Ref<Engine::UIRect>>& ignored);
int ActiveIgnoredCount(const std::vector<Engine::Ref<Engine::UIRect>>& ignored);
} // namespace Detail

class UXHorizontalLayoutWithChildControl final
    : public Engine::Cloneable<UXHorizontalLayoutWithChildControl, Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> {
public:
    UXHorizontalLayoutWithChildControl() = default;
    UXHorizontalLayoutWithChildControl(const UXHorizontalLayoutWithChildControl&) = default;

    bool _controlChildWidthAdvanced = false;
    // Children that keep their width.
    std::vector<Engine::Ref<Engine::UIRect>> _ignoreChildsResize;

    int GetActiveIgnoredChildrenCount() const { return Detail::ActiveIgnoredCount(_ignoreChildsResize); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibHorizontalLayout::RemapReferences(map);
        map(_ignoreChildsResize);
    }
    std::string TypeName() const override { return "UXHorizontalLayoutWithChildControl"; }

protected:
    void SetChildrenSize() override;
};

class UXVerticalLayoutWithChildControl final
    : public Engine::Cloneable<UXVerticalLayoutWithChildControl, Quarrowe::Common::UxLibrary::UXLibVerticalLayout> {
public:
    UXVerticalLayoutWithChildControl() = default;
    UXVerticalLayoutWithChildControl(const UXVerticalLayoutWithChildControl&) = default;

    bool _controlChildHeightAdvanced = false;
    // Children that keep their height.
    std::vector<Engine::Ref<Engine::UIRect>> _ignoreChildsResize;

    int GetActiveIgnoredChildrenCount() const { return Detail::ActiveIgnoredCount(_ignoreChildsResize); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibVerticalLayout::RemapReferences(map);
        map(_ignoreChildsResize);
    }
    std::string TypeName() const override { return "UXVerticalLayoutWithChildControl"; }

protected:
    void SetChildrenSize() override;
};

} // namespace Game::Presentation::SharedWidgets
