#pragma once
// The UI layout pass.
//
// Layout groups and size fitters register while they are enabled. In the frame's Layout phase
// (after LateUpdate) every registered controller whose layout is out of date is rebuilt: its own
// rect or a child rect was marked dirty (geometry, parent or children changed; a layout element or
// a text changed), a child was activated or deactivated, or its own size changed since its last
// layout (a stretched rect whose parent was resized). A rebuild starts at the layout root, the
// topmost rect of the unbroken chain of parents that carry a layout group, and runs:
//   1. widths: CalculateLayoutInputHorizontal on every layout element, children before parents;
//   2. widths: SetLayoutHorizontal on every controller, parents before children, and on each
//      object its self controllers (fitters) before its group;
//   3. and 4. the same for heights.
// Children are walked below rects that carry a layout group; inactive objects are skipped. A
// rebuild that leaves a nested layout out of date is followed by another pass, at most
// MaxPassesPerFrame in one phase.
namespace Engine {

class Component;
class Transform;
class UIRect;

class LayoutRebuilder {
public:
    static constexpr int MaxPassesPerFrame = 8;

    LayoutRebuilder() = delete;

    // Lays out the tree below this rect now, with the rect as the root, as the phase would.
    static void ForceRebuildLayoutImmediate(UIRect& rect);
    // Marks the rect so that its layout (from its layout root) is rebuilt in the next Layout phase.
    static void MarkLayoutForRebuild(UIRect& rect);
    // What the Layout phase runs; also for tests and "rebuild everything now".
    static void RebuildOutOfDate();

    // Called by layout groups and fitters from OnEnable and OnDisable.
    static void Register(Component& controller);
    static void Unregister(Component& controller);
};

// What the engine tells the pass, so that it looks only at the controllers a change can reach
// instead of every one it tracks.
namespace LayoutNotes {
// The rect turned dirty or moved: its own controllers and its parent's.
void Touched(UIRect& rect);
// The rect's size may have changed: also the controllers of the rects below it that stretch with it.
void Resized(UIRect& rect);
// A child of this transform (a rect or not) came, went, was switched on or off or took another
// place among its siblings.
void ChildrenChanged(Transform& parent);
} // namespace LayoutNotes

} // namespace Engine
