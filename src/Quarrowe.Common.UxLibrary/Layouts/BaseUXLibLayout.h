#pragma once
// The kit's row and column layouts. A layout places the active direct children of its object (or
// a configured list) by one of nine child alignments, with a spacing between children and integer
// paddings at the two ends, and records the total size of what it placed. It does nothing by
// itself: code calls Align after changing the children, or LateAlign to have the object's
// UXLibLateAlignComponent align it in a late update. A registered parent layout is aligned after
// this one, every time.
//
// Placing a child puts its pivot and both anchors on one point, keeps its size (the size delta
// becomes the size of its rect before the change) and sets its anchored position. Only children
// whose object is active by its own flag are placed; the others are skipped everywhere.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"

namespace Engine {
class UIRect;
}

namespace Quarrowe::Common::UxLibrary {

// The engine's nine-way anchor.
enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

class BaseUXLibLayout : public Engine::Behaviour {
public:
    BaseUXLibLayout() = default;
    BaseUXLibLayout(const BaseUXLibLayout&) = default;

    virtual void Align() = 0;
    // Asks the late-align component on the object to align this layout.
    void LateAlign() { IsLateAlign = true; }
    // Neither aligns.
    BaseUXLibLayout& SetChildAlignment(TextAnchor anchor);
    BaseUXLibLayout& SetSpacing(float spacing);
    // Show or hide the listed children (indexes into the collected list; others are ignored).
    // With automatic child search the list holds only children that are already active.
    BaseUXLibLayout& ActivateChildren(const std::vector<int>& childIndexes);
    BaseUXLibLayout& DeactivateChildren(const std::vector<int>& childIndexes);
    // Entries of the child list whose object is active by its own flag.
    int GetActiveChildrenCount() const;
    void RegisterParentLayout(BaseUXLibLayout* layout);
    void UnregisterParentLayout();

    int ChildrenCount() const noexcept { return static_cast<int>(children.size()); }
    float Spacing() const noexcept { return _spacing; }
    TextAnchor ChildAlignment() const noexcept { return _childAlignment; }
    float TotalWidth() const noexcept { return totalWidth; }
    float TotalHeight() const noexcept { return totalHeight; }

    // Configuration, as the screen's builder sets it.
    bool AutoChildrenSearch() const noexcept { return _autoChildrenSearch; }
    void SetAutoChildrenSearch(bool value) noexcept { _autoChildrenSearch = value; }
    std::vector<Engine::Ref<Engine::UIRect>>& Children() noexcept { return children; }
    void SetAdjustSizeUIRects(std::vector<Engine::Ref<Engine::UIRect>> rects) { _adjustSizeUIRects = std::move(rects); }

    // Set by LateAlign, cleared once the late-align component has aligned the layout.
    bool IsLateAlign = false;

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    virtual void ShiftChildren() = 0;
    virtual void SetTotalSize(const Engine::Vector2& childSizeDelta) = 0;
    virtual void SetTotalSize(float childSize) = 0;
    virtual void SetTotalSizeAfterOneChildAlign(Engine::UIRect& child) = 0;
    virtual void SetTotalSizeAfterChildrenAlign() = 0;
    virtual void SetChildrenSize() = 0;
    virtual void AdjustSizeOfUIRects() = 0;

    void InternalInitialize();
    void ResetTotalSize() noexcept { totalWidth = totalHeight = 0.0F; }
    void RefreshChildren();
    bool IsAdjustSize() const noexcept { return !_adjustSizeUIRects.empty(); }
    bool IsUpperChildAlignment() const noexcept;
    bool IsLowerChildAlignment() const noexcept;
    bool IsLeftChildAlignment() const noexcept;
    bool IsRightChildAlignment() const noexcept;
    // The child's object is active by its own flag.
    static bool IsPlaced(const Engine::Ref<Engine::UIRect>& child);
    // Pivot and both anchors on point, the size kept, then the anchored position.
    static void Place(Engine::UIRect& child, const Engine::Vector2& point, const Engine::Vector2& anchoredPosition);
    // The parent layout's Align, when one is registered.
    void AlignParent();

    TextAnchor _childAlignment = TextAnchor::MiddleCenter;
    float _spacing = 0.0F;
    bool _autoChildrenSearch = true;
    std::vector<Engine::Ref<Engine::UIRect>> children;
    Engine::Ref<BaseUXLibLayout> _parentLayout;
    std::vector<Engine::Ref<Engine::UIRect>> _adjustSizeUIRects;
    bool _isInternalInitialize = false;
    Engine::Ref<Engine::UIRect> parentHolder;
    float totalWidth = 0.0F;
    float totalHeight = 0.0F;
    bool isParenLayout = false;
    bool _isSetupViaCode = false;

private:
    void SetChildrenActive(const std::vector<int>& childIndexes, bool active);
};

} // namespace Quarrowe::Common::UxLibrary
