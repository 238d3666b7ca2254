/*
 * Keeps the state that a layout needs to place its children: the child list, the alignment, the
 * spacing and the link to a parent layout. The chained setters only store values and do not
 * realign. Work on children runs the one-time initialisation first and then refreshes the list,
 * while AlignParent hands a change on to the registered parent.
 */
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"

#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Extensions/UIRectExtensions.h"

namespace Quarrowe::Common::UxLibrary {

BaseUXLibLayout& BaseUXLibLayout::SetChildAlignment(TextAnchor anchor) {
    _childAlignment = anchor;
    _isSetupViaCode = true;
    return *this;
}

BaseUXLibLayout& BaseUXLibLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    _isSetupViaCode = true;
    return *this;
}

BaseUXLibLayout& BaseUXLibLayout::ActivateChildren(const std::vector<int>& childIndexes) {
    SetChildrenActive(childIndexes, true);
    return *this;
}

BaseUXLibLayout& BaseUXLibLayout::DeactivateChildren(const std::vector<int>& childIndexes) {
    SetChildrenActive(childIndexes, false);
    return *this;
}

// Initialisation must come first, since RefreshChildren reads the parentHolder it sets. Indexes
// outside the list and destroyed children are skipped, so the rest of the request still applies.
void BaseUXLibLayout::SetChildrenActive(const std::vector<int>& childIndexes, bool active) {
    InternalInitialize();
    RefreshChildren();
    if (children.empty()) return;
    for (int index : childIndexes) {
        if (index < 0 || index >= static_cast<int>(children.size())) continue;
        if (Engine::UIRect* child = children[static_cast<std::size_t>(index)].Get())
            child->SceneObject()->SetActive(active);
    }
}

// Counts in the list as last refreshed; it does not search again.
int BaseUXLibLayout::GetActiveChildrenCount() const {
    int count = 0;
    for (const auto& child : children) {
        if (IsPlaced(child)) ++count;
    }
    return count;
}

void BaseUXLibLayout::RegisterParentLayout(BaseUXLibLayout* layout) {
    _parentLayout = layout;
    isParenLayout = layout != nullptr;
}

void BaseUXLibLayout::UnregisterParentLayout() {
    _parentLayout = nullptr;
    isParenLayout = false;
}

void BaseUXLibLayout::RemapReferences(const Engine::ReferenceMap& map) {
    map(children);
    map(_parentLayout);
    map(_adjustSizeUIRects);
    map(parentHolder);
}

// Runs its body once. A transform that is not a UIRect leaves parentHolder null, and the automatic
// search then yields an empty list.
void BaseUXLibLayout::InternalInitialize() {
    if (_isInternalInitialize) return;
    parentHolder = dynamic_cast<Engine::UIRect*>(Transform());
    ResetTotalSize();
    isParenLayout = static_cast<bool>(_parentLayout);
    _isInternalInitialize = true;
}

// With the automatic search off, the list is left exactly as it was set.
void BaseUXLibLayout::RefreshChildren() {
    if (!_autoChildrenSearch) return;
    children.clear();
    Engine::UIRect* holder = parentHolder.Get();
    if (holder == nullptr) return;
    // The search's list is reused: a layout aligning every second allocates nothing for it.
    thread_local std::vector<Engine::UIRect*> found;
    found.clear();
    UIRectExtensions::AddDirectChildrenFromParent(found, *holder, true);
    children.reserve(found.size());
    for (Engine::UIRect* child : found) children.emplace_back(child);
    found.clear();
}

// The alignment is a cell in a three-by-three grid, counted row by row from the upper left: value
// / 3 is the row and value % 3 the column. Value 5 is row 1, column 2, so it is right but neither
// upper nor lower.
bool BaseUXLibLayout::IsUpperChildAlignment() const noexcept {
    const int value = static_cast<int>(_childAlignment);
    return value >= 0 && value <= 2;
}

bool BaseUXLibLayout::IsLowerChildAlignment() const noexcept {
    const int value = static_cast<int>(_childAlignment);
    return value >= 6 && value <= 8;
}

bool BaseUXLibLayout::IsLeftChildAlignment() const noexcept {
    const int value = static_cast<int>(_childAlignment);
    return value == 0 || value == 3 || value == 6;
}

bool BaseUXLibLayout::IsRightChildAlignment() const noexcept {
    const int value = static_cast<int>(_childAlignment);
    return value == 2 || value == 5 || value == 8;
}

bool BaseUXLibLayout::IsPlaced(const Engine::Ref<Engine::UIRect>& child) {
    const Engine::UIRect* rect = child.Get();
    return rect != nullptr && rect->SceneObject()->ActiveSelf();
}

// The size is measured first because moving the anchors changes what the size delta means. A child
// stretched across a 300 wide parent with delta -20 is 280 wide; once its anchors meet, the delta
// is the width itself, so it must become 280.
void BaseUXLibLayout::Place(Engine::UIRect& child, const Engine::Vector2& point,
                            const Engine::Vector2& anchoredPosition) {
    const Engine::Rect before = child.Rect();
    child.SetPivot(point);
    child.SetAnchorMin(point);
    child.SetAnchorMax(point);
    child.SetSizeDelta(Engine::Vector2(before.width, before.height));
    child.SetAnchoredPosition(anchoredPosition);
}

// Does nothing without a registered parent or once that parent has been destroyed.
void BaseUXLibLayout::AlignParent() {
    if (!isParenLayout) return;
    if (BaseUXLibLayout* parent = _parentLayout.Get()) parent->Align();
}

} // namespace Quarrowe::Common::UxLibrary
