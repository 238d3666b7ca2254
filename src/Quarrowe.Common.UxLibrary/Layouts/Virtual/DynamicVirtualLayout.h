/*
 * Keeps two parallel vectors, elements and their data, in sort order, and mirrors that order in
 * the sibling order of the content's children. Add, Set, Update and Remove edit the vectors and
 * pivots at once, but new visuals are handed out only in the frame pass, which tests each pivot
 * against the viewport. Added, removed and reordered elements wait in sets of the shared context,
 * through which the list and the animations handler cooperate. An animated removal therefore ends
 * later, when the handler calls back into RemoveElement.
 */
#pragma once
// A virtualised list for a scroll view. Every item of the sorted data has a pivot, an empty UI
// rect sized like its visual and laid out by the content's layout group; only items whose pivot
// overlaps the viewport hold a real visual, taken from a pool and given back when the pivot
// leaves. Each frame (driven by a dispatcher on the viewport) the layout checks visibility, starts
// the add, move and remove animations of the visible items and puts each visible visual on its
// pivot. A size fitter keeps the content as long as its pivots need. Pivots added, moved,
// released or resized since the last pass are laid out at the start of the next one, so that
// visibility is never decided on pivots the layout group has not placed yet (which would give
// every new item a visual for a frame).
//
// Init once, before anything else. Main thread only. The layout must outlive no scene object it
// was bound to: its destructor unhooks the dispatcher.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/ListPool.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Animators/RectVisibilityTester.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/AnimationsHandler.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/LayoutContext.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/LayoutEventDispatcher.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/VisualsHandler.h"
#include "Quarrowe.Common.Utils/LayoutSizeFitter.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "System/Event.h"

namespace Quarrowe::Common::UxLibrary {

// Items are identified by the context's Equals and placed by its Compare, so two items that
// compare as 0 without being equal can both be in the list. Lookups walk the vector from the
// start, and Set(items) and OverlapSet compare items pairwise to drop duplicates, which grows
// quadratically with long input.
template <class TData>
class DynamicVirtualLayout : public DynamicVirtualLayoutBase {
public:
    using Context = LayoutContext<TData>;
    using Element = typename Context::Element;
    using Comparer = typename Context::Comparer;
    using EqualityComparer = typename Context::EqualityComparer;

    // Configured with the screen.
    Engine::Ref<Engine::UIRect> _content;
    Engine::Ref<Engine::UIRect> _viewport;
    // May be empty: the dispatcher then goes on the object of _viewport, and ScrollTo moves the
    // content without touching any velocity.
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    // May be empty: ReleasePivot creates a holder under the viewport when the first pivot is given
    // back.
    Engine::Ref<Engine::UIRect> _unusedPivotsParent;
    // May be empty: the axis then counts as 1 (vertical), the spacing as 0, and no size is
    // recalculated.
    Engine::Ref<Utils::LayoutSizeFitter> _sizeFitter;
    // When set, an Add in front of the first visible item shifts the content by the new pivot's
    // extent, so that the visible items stay where the user sees them.
    bool _retainScroll = false;
    VisualsHandler<TData> _visualsHandler;

    // Raised last in RemoveElement, when the item has left both vectors and its pivot and visual
    // have been given back. A handler therefore sees the list without it.
    System::Event<const TData&> OnRemoved;

    DynamicVirtualLayout() = default;
    // The dispatcher and the removal callback hold this object's address, so it can be neither
    // copied nor, as a consequence, moved.
    DynamicVirtualLayout(const DynamicVirtualLayout&) = delete;
    DynamicVirtualLayout& operator=(const DynamicVirtualLayout&) = delete;
    ~DynamicVirtualLayout() override {
        // The dispatcher may already be gone or may serve another layout by now; it is unhooked
        // only while it still points here.
        if (LayoutEventDispatcher* dispatcher = _dispatcher.Get(); dispatcher != nullptr && dispatcher->Layout() == this)
            dispatcher->Init(nullptr);
    }

    void Init(Utils::SceneObjectPool* pool, Comparer comparer = {}, EqualityComparer equalityComparer = {}) {
        Engine::SceneObject* viewportObject = ViewportObject();
        _visualsHandler.Init(viewportObject, pool);
        _tester = RectVisibilityTester(_viewport.Get(), _content.Get(), 0.0F);
        _context.Init(std::move(comparer), std::move(equalityComparer));
        // This callback completes an animated removal. It captures this object, and the handler
        // keeps working on the same context as the list.
        _animations.Init(&_context, [this](const Element& element) { RemoveElement(element); });
        // Subscribers from before Init are dropped, so subscribe to OnRemoved afterwards.
        OnRemoved.Clear();
        CreateDispatcher(viewportObject);
        Clear();
    }

    void Add(const TData& data) {
        // Read before the new pivot joins the content, because RetainScroll must start from the
        // position the user had, not from one the change has already shifted.
        const Engine::Vector2 position = ScrollPosition();
        const int index = SortedIndex(data);
        Engine::UIRect* pivot = MakePivot(data, index);
        // The pivot, the element and the datum all use the same index; inserting at different
        // places would break the pairing of Elements, Data and sibling order.
        auto element = std::make_shared<LayoutElementData<TData>>(Engine::Ref<Engine::UIRect>(pivot), data);
        _context.Elements.insert(_context.Elements.begin() + index, element);
        _context.Data.insert(_context.Data.begin() + index, data);
        _context.AddedElements.insert(element);
        DetectReorder(element);
        RecalculateSize();
        if (_retainScroll) RetainScroll(position, *pivot);
    }
    template <class Range>
    void AddRange(const Range& items) {
        for (const TData& data : items) Add(data);
    }

    void Set(const std::vector<TData>& items) {
        Clear();
        typename Engine::ListPool<TData>::Scoped sorted;
        // Of several equal items the first is kept; later ones are dropped before sorting.
        for (const TData& data : items) {
            const bool seen = std::any_of(sorted->begin(), sorted->end(),
                                          [&](const TData& kept) { return _context.Equals(kept, data); });
            if (!seen) sorted->push_back(data);
        }
        // The sort is not stable: items that compare as 0 may come out in an order other than that
        // of the input.
        std::sort(sorted->begin(), sorted->end(),
                  [this](const TData& a, const TData& b) { return _context.Compare(a, b) < 0; });
        if (_context.Elements.capacity() < sorted->size()) _context.Elements.reserve(sorted->size());
        _context.Data.insert(_context.Data.end(), sorted->begin(), sorted->end());
        for (const TData& data : *sorted) {
            // The current element count is the index of the element about to be appended, so the
            // pivots get sibling indices 0, 1, 2 and so on in sorted order. After Clear there are
            // no visible neighbours, hence no reorder check, and the size is recalculated once at
            // the end.
            Engine::UIRect* pivot = MakePivot(data, static_cast<int>(_context.Elements.size()));
            auto element = std::make_shared<LayoutElementData<TData>>(Engine::Ref<Engine::UIRect>(pivot), data);
            _context.Elements.push_back(element);
            _context.AddedElements.insert(element);
        }
        RecalculateSize();
    }
    void Set(const TData& data) {
        Remove(data);
        Add(data);
    }

    void OverlapSet(const std::vector<TData>& items) {
        typename Engine::ListPool<TData>::Scoped incoming;
        for (const TData& data : items) {
            if (std::none_of(incoming->begin(), incoming->end(),
                             [&](const TData& kept) { return _context.Equals(kept, data); }))
                incoming->push_back(data);
        }
        std::sort(incoming->begin(), incoming->end(),
                  [this](const TData& a, const TData& b) { return _context.Compare(a, b) < 0; });
        // The items to drop are collected first, since Remove can erase from the very vector this
        // loop reads. With 1, 2, 3 in the list and 2, 3, 4 incoming, 1 is removed, 2 and 3 are
        // updated in place and keep their elements, and 4 is added.
        typename Engine::ListPool<TData>::Scoped gone;
        for (const TData& current : _context.Data) {
            if (std::none_of(incoming->begin(), incoming->end(),
                             [&](const TData& data) { return _context.Equals(data, current); }))
                gone->push_back(current);
        }
        for (const TData& data : *gone) Remove(data);
        // Additions wait until the existing items are updated, so that each new item finds its
        // place among the new sort keys rather than the old ones.
        typename Engine::ListPool<TData>::Scoped added;
        for (const TData& data : *incoming) {
            if (IndexOf(data) >= 0) {
                Update(data);
            } else {
                added->push_back(data);
            }
        }
        for (const TData& data : *added) Add(data);
    }

    void Update(const TData& data) {
        const int index = IndexOf(data);
        if (index < 0) {
            Add(data);
            return;
        }
        // A copy of the shared pointer keeps the element, with its pivot and visual, alive while
        // its entry is erased from the vector.
        Element element = _context.Elements[static_cast<std::size_t>(index)];
        element->Data = data;
        _context.Elements.erase(_context.Elements.begin() + index);
        _context.Data.erase(_context.Data.begin() + index);
        // The place is searched only after the old entry is out. Otherwise the item would meet its
        // equal, itself, and SortedIndex would send it to the end. With keys 5, 7, 9 and 7
        // changing to 10, the search runs over 5, 9 and gives 2.
        const int sorted = SortedIndex(data);
        _context.Elements.insert(_context.Elements.begin() + sorted, element);
        _context.Data.insert(_context.Data.begin() + sorted, data);
        if (Engine::UIRect* pivot = element->Pivot.Get()) pivot->SetSiblingIndex(sorted);
        _pivotsMoved = true;
        // A visible item keeps its visual, which is filled again with the new data. An item
        // without one gets the new data when it next becomes visible.
        if (IVirtualLayoutElement<TData>* visual = element->Visual.Get()) visual->Init(data);
    }
    template <class Range>
    void UpdateRange(const Range& items) {
        for (const TData& data : items) Update(data);
    }

    void Remove(const TData& data) {
        const int index = IndexOf(data);
        if (index < 0) return;
        // Held by value because RemoveElement takes a reference and erases the vector's entry; a
        // reference into Elements would be left dangling.
        Element element = _context.Elements[static_cast<std::size_t>(index)];
        if (element->AreAnimationsValid()) {
            // The element stays in both vectors, and its pivot keeps its space, until the handler
            // reports the end of the animation. Count and IndexOf still include it meanwhile.
            _context.RemovedElements.insert(element);
        } else {
            RemoveElement(element);
        }
    }
    template <class Range>
    void RemoveRange(const Range& items) {
        // The range must not be this list itself, because Remove can erase from the vector being
        // iterated.
        for (const TData& data : items) Remove(data);
    }

    // Everything at once: no animation, no OnRemoved.
    void Clear() {
        // The loop runs over Elements, not VisualizedElements, because ReturnVisual erases from
        // the latter. Pivots and visuals go back before the context is cleared, as the elements
        // are what leads to them.
        for (const Element& element : _context.Elements) {
            ReleasePivot(element->Pivot.Get());
            if (element->Visual.Get() != nullptr) ReturnVisual(element);
        }
        _context.Clear();
        RecalculateSize();
    }

    void Sort() {
        // The copy is needed: Set clears the context before it reads its argument.
        std::vector<TData> copy = _context.Data;
        Set(copy);
    }

    void ScrollTo(const TData& data) {
        Engine::Rect rect;
        if (!TryGetElementRect(data, rect, true)) return;
        Engine::UIRect* content = _content.Get();
        if (content == nullptr) return;
        Engine::Vector2 position = content->AnchoredPosition();
        // Brings the item's leading edge to the start of the viewport. A vertical rect with y -250
        // and height 50 has its top at -200, so the content moves to 200; horizontally, x 300
        // gives -300. The result is not clamped here.
        if (Axis() == 1) {
            position.y = -(rect.y + rect.height);
        } else {
            position.x = -rect.x;
        }
        content->SetAnchoredPosition(position);
        // Without this, a scroll still in motion would carry the content on past the item.
        if (Engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVelocity(Engine::Vector2::zero);
    }

    bool TryGetElementRect(const TData& data, Engine::Rect& rectangle, bool useMargins,
                           const Engine::Vector2* pivotPoint = nullptr) const {
        rectangle = Engine::Rect();
        const int index = IndexOf(data);
        if (index < 0) return false;
        const Engine::UIRect* pivot = _context.Elements[static_cast<std::size_t>(index)]->Pivot.Get();
        if (pivot == nullptr) return false;
        const Engine::Vector2 size = pivot->Rect().Size();
        float w = size.x;
        float h = size.y;
        const Engine::Vector2 p = pivot->Pivot();
        // The anchored position is that of the rect's pivot point, so the lower left corner lies a
        // share of the size before it: with x 60, width 100 and pivot 0.5, the corner is at 10.
        const Engine::Vector2 a = pivot->AnchoredPosition();
        float x = a.x - w * p.x;
        float y = a.y - h * p.y;
        // Moves only the origin, to the given normalised point of the rect; width and height stay
        // the same.
        if (pivotPoint != nullptr) {
            x += w * pivotPoint->x;
            y += h * pivotPoint->y;
        }
        if (useMargins && _sizeFitter.Get() != nullptr) {
            Utils::LayoutSizeFitter& fitter = *_sizeFitter.Get();
            const bool first = _context.Equals(data, _context.Data.front());
            const bool last = _context.Equals(data, _context.Data.back());
            // Neighbours share the gap between them evenly, while the outer ends take the padding.
            // Horizontally, with left padding 20 and spacing 10, the first of several items starts
            // 20 earlier and becomes 25 wider.
            const float half = fitter.GetSpacing() / 2.0F;
            const Engine::RectOffset padding = fitter.Padding();
            if (fitter.GetAxis() == 1) {
                const float before = first ? static_cast<float>(padding.top) : half;
                const float after = last ? static_cast<float>(padding.bottom) : half;
                y -= before;
                h += before + after;
            } else {
                const float before = first ? static_cast<float>(padding.left) : half;
                const float after = last ? static_cast<float>(padding.right) : half;
                x -= before;
                w += before + after;
            }
        }
        rectangle = Engine::Rect(x, y, w, h);
        return true;
    }

    template <class T>
    bool TryGetElementVisual(const TData& data, T*& visual) const {
        visual = nullptr;
        // Only items that hold a visual are searched, so an item scrolled out of view gives false,
        // as does a visual without a component of the requested type.
        for (const Element& element : _context.VisualizedElements) {
            if (!_context.Equals(element->Data, data)) continue;
            if (Engine::Component* component = element->Visual.Component()) visual = component->GetComponent<T>();
            return visual != nullptr;
        }
        return false;
    }

    // The per-frame pass.
    void Update() override {
        // The order matters: layout comes before the visibility check, which needs placed pivots,
        // and the check comes before the add and move animations, which need the visuals it
        // assigns. Positions come last, so that visuals whose move has just started are already
        // flagged and left alone.
        _animations.AnimateRemoved();
        LayOutPivots();
        CheckVisibility();
        _animations.AnimateAdded();
        _animations.AnimateReordered();
        UpdatePositions();
    }

    Engine::ScrollRect* ScrollView() const { return _scrollRect.Get(); }
    Engine::Vector2 ScrollPosition() const {
        const Engine::UIRect* content = _content.Get();
        return content != nullptr ? content->AnchoredPosition() : Engine::Vector2::zero;
    }
    Engine::Vector2 ContentSize() const {
        const Engine::UIRect* content = _content.Get();
        return content != nullptr ? content->Rect().Size() : Engine::Vector2::zero;
    }
    Engine::Vector2 ViewportSize() const {
        const Engine::UIRect* viewport = _viewport.Get();
        return viewport != nullptr ? viewport->Rect().Size() : Engine::Vector2::zero;
    }
    std::vector<TData> VisibleElements() const {
        std::vector<TData> visible;
        visible.reserve(_context.VisualizedElements.size());
        // Reflects the last visibility pass, in the order of VisualizedElements, which need not be
        // the sort order.
        for (const Element& element : _context.VisualizedElements) visible.push_back(element->Data);
        return visible;
    }
    int Count() const noexcept { return static_cast<int>(_context.Data.size()); }
    // Throws when out of range, also for a negative index, since -1 turns into a huge unsigned
    // value.
    const TData& operator[](int index) const { return _context.Data.at(static_cast<std::size_t>(index)); }
    // Adding, removing or updating items invalidates these iterators.
    auto begin() const { return _context.Data.begin(); }
    auto end() const { return _context.Data.end(); }

    const Context& LayoutState() const noexcept { return _context; }
    LayoutEventDispatcher* Dispatcher() const { return _dispatcher.Get(); }
    int UnusedPivotCount() const noexcept { return static_cast<int>(_unusedPivots.size()); }

protected:
    void CreateDispatcher(Engine::SceneObject* parent) {
        // A second Init reuses the living dispatcher instead of adding another one, which would
        // run the pass twice a frame.
        if (_dispatcher.Get() != nullptr || parent == nullptr) return;
        LayoutEventDispatcher* dispatcher = parent->AddComponent<LayoutEventDispatcher>();
        dispatcher->Init(this);
        _dispatcher = Engine::Ref<LayoutEventDispatcher>(dispatcher);
    }

private:
    Engine::SceneObject* ViewportObject() const {
        const Engine::ScrollRect* scroll = _scrollRect.Get();
        Engine::UIRect* viewport = scroll != nullptr ? scroll->Viewport() : nullptr;
        if (viewport == nullptr) viewport = _viewport.Get();
        return viewport != nullptr ? viewport->SceneObject() : nullptr;
    }
    int Axis() const {
        Utils::LayoutSizeFitter* fitter = _sizeFitter.Get();
        return fitter != nullptr ? fitter->GetAxis() : 1;
    }
    void RecalculateSize() {
        if (Utils::LayoutSizeFitter* fitter = _sizeFitter.Get()) fitter->RecalculateSize();
    }

    // After every element it ties with; at the end when an equal item is met before its place.
    int SortedIndex(const TData& data) const {
        const int count = static_cast<int>(_context.Elements.size());
        for (int i = 0; i < count; ++i) {
            // Walks to the first element that sorts after the new item: 4 among 1, 3, 5 stops at 5
            // and gives 2.
            const TData& other = _context.Elements[static_cast<std::size_t>(i)]->Data;
            if (_context.Equals(data, other)) return count;
            if (_context.Compare(data, other) < 0) return i;
        }
        return count;
    }
    int IndexOf(const TData& data) const {
        for (std::size_t i = 0; i < _context.Elements.size(); ++i) {
            if (_context.Equals(data, _context.Elements[i]->Data)) return static_cast<int>(i);
        }
        return -1;
    }

    Engine::UIRect* MakePivot(const TData& data, int index) {
        Engine::UIRect* pivot = nullptr;
        // Pooled pivots can have been destroyed in the meantime; such entries are discarded until
        // a living one turns up or the queue is empty.
        while (pivot == nullptr && !_unusedPivots.empty()) {
            pivot = _unusedPivots.front().Get();
            _unusedPivots.pop_front();
        }
        if (pivot == nullptr) pivot = Engine::UIRect::Create("Pivot");
        // The parent is set before the sibling index, which counts among the children of the
        // current parent.
        pivot->SetParent(Engine::Ref<Engine::Transform>(_content.Get()), true);
        pivot->SetSiblingIndex(index);
        // A reused pivot still carries its former place, scale and size. The layout group sets the
        // real place later; the size comes from the visuals handler, as no visual exists yet, and
        // ResizePivot corrects it once one does.
        pivot->SetPosition(Engine::Vector3::zero);
        pivot->SetLocalScale(Engine::Vector3::one);
        pivot->SetSizeDelta(_visualsHandler.GetSize(data));
        _pivotsMoved = true;
        return pivot;
    }
    void ReleasePivot(Engine::UIRect* pivot) {
        if (pivot == nullptr) return;
        if (_unusedPivotsParent.Get() == nullptr) {
            Engine::UIRect* holder =
                Engine::UIRect::Create("UnusedPivots", Engine::Ref<Engine::Transform>(_viewport.Get()));
            holder->SetSizeDelta(Engine::Vector2::zero);
            _unusedPivotsParent = Engine::Ref<Engine::UIRect>(holder);
        }
        // Moving the pivot out of the content takes it out of the layout group's reach, so the
        // remaining pivots can close the gap.
        pivot->SetParent(Engine::Ref<Engine::Transform>(_unusedPivotsParent.Get()), true);
        _unusedPivots.emplace_back(pivot);
        _pivotsMoved = true;
    }

    void RemoveElement(const Element& element) {
        if (!element) return;
        // Looked up by pointer, not by Equals, so that an equal item added since is not removed
        // instead. An element already gone, for example through Clear, is ignored and raises no
        // event.
        auto found = std::find(_context.Elements.begin(), _context.Elements.end(), element);
        if (found == _context.Elements.end()) return;
        const auto index = found - _context.Elements.begin();
        _context.Elements.erase(found);
        _context.Data.erase(_context.Data.begin() + index);
        ReleasePivot(element->Pivot.Get());
        if (element->Visual.Get() != nullptr) ReturnVisual(element);
        RecalculateSize();
        DetectReorder(element);
        OnRemoved(element->Data);
    }

    void DetectReorder(const Element& changed) {
        for (const Element& element : _context.VisualizedElements) {
            // Only visible elements that sort after the changed one shift. Adding 4 while 1, 3 and
            // 5 are visible marks just 5 for a move animation.
            if (element != changed && _context.Compare(changed->Data, element->Data) < 0)
                _context.ReorderedElements.insert(element);
        }
    }

    void RetainScroll(Engine::Vector2 position, Engine::UIRect& pivot) {
        if (_context.VisualizedElements.empty()) return;
        // The sibling index doubles as the list index, so the smallest one among the visible
        // pivots marks the start of the view. A pivot at or after it pushes nothing visible away
        // and needs no correction.
        int firstVisible = INT32_MAX;
        for (const Element& element : _context.VisualizedElements) {
            if (const Engine::UIRect* p = element->Pivot.Get()) firstVisible = std::min(firstVisible, p->GetSiblingIndex());
        }
        if (pivot.GetSiblingIndex() >= firstVisible) return;
        Utils::LayoutSizeFitter* fitter = _sizeFitter.Get();
        const float spacing = fitter != nullptr ? fitter->GetSpacing() : 0.0F;
        const Engine::Vector2 size = pivot.Rect().Size();
        // With a new height of 40 and a spacing of 10, a vertical position of 100 becomes 150;
        // horizontally the sign is reversed, so -100 becomes -150.
        if (Axis() == 1) {
            position.y += size.y + spacing;
        } else {
            position.x -= size.x + spacing;
        }
        if (Engine::UIRect* content = _content.Get()) content->SetAnchoredPosition(position);
        if (fitter != nullptr) fitter->ForceRebuild();
    }

    void AssignVisual(const Element& element) {
        IVirtualLayoutElement<TData>* visual = _visualsHandler.GetVisual(element->Data);
        // Without a visual the element stays unassigned, and the next pass tries again.
        if (visual == nullptr) return;
        element->Visual = VirtualElementRef<TData>(visual);
        if (auto* controller = visual->Component()->template GetComponent<AnimationController>()) {
            element->AnimationController = Engine::Ref<AnimationController>(controller);
            controller->Init(&_animations, element->AnimationData);
        }
        _context.VisualizedElements.insert(element);
    }
    void ReturnVisual(const Element& element) {
        // Animations are stopped while the element still has its visual, and RemoveVisual comes
        // last because the steps before it read the element's visual.
        _animations.Stop(element);
        _visualsHandler.ReturnVisual(element->Visual, element->Data);
        _context.VisualizedElements.erase(element);
        element->RemoveVisual();
    }
    bool ResizePivot(const Element& element) {
        Engine::UIRect* pivot = element->Pivot.Get();
        IVirtualLayoutElement<TData>* visual = element->Visual.Get();
        if (pivot == nullptr || visual == nullptr) return false;
        auto* rect = dynamic_cast<Engine::UIRect*>(visual->Component()->Transform());
        if (rect == nullptr) return false;
        const Engine::Vector2 size = rect->Rect().Size();
        const Engine::Vector2 difference = size - pivot->Rect().Size();
        // Compares the squared length to spare a root; differences below about 0.00001 units count
        // as equal, so rounding noise does not cause a new layout every time an item appears.
        if (difference.x * difference.x + difference.y * difference.y < 9.9999994e-11F) return false;
        pivot->SetSizeDelta(size);
        _pivotsMoved = true;
        return true;
    }

    void LayOutPivots() {
        if (!_pivotsMoved) return;
        // Cleared before the rebuild, so that a change made during it is kept for the next pass.
        _pivotsMoved = false;
        if (Engine::UIRect* content = _content.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }

    void CheckVisibility() {
        if (!_tester.IsValid()) return;
        _tester.Init();
        // The pivots are the content's children: its rect is measured once for the whole pass.
        // Showing or hiding a visual changes no pivot's parent, nor the content's size (that waits
        // for the pass to end).
        const Engine::UIRect* content = _content.Get();
        const Engine::Rect contentRect = content != nullptr ? content->Rect() : Engine::Rect::zero;
        bool resized = false;
        for (const Element& element : _context.Elements) {
            const Engine::UIRect* pivot = element->Pivot.Get();
            // A missing pivot counts as invisible, which sends back any visual the element still
            // holds.
            const bool visible =
                pivot != nullptr && (content != nullptr && pivot->Parent() == content
                                         ? _tester.IsRectVisibleWithin(*pivot, contentRect)
                                         : _tester.IsRectVisible(*pivot));
            const bool hasVisual = element->Visual.Get() != nullptr;
            if (visible && !hasVisual) {
                AssignVisual(element);
                if (ResizePivot(element)) resized = true;
            } else if (!visible && hasVisual) {
                ReturnVisual(element);
            }
        }
        // Recalculated once after the loop, however many pivots were resized; their new layout
        // follows in the next pass.
        if (resized) RecalculateSize();
    }

    void UpdatePositions() {
        for (const Element& element : _context.VisualizedElements) {
            if (element->AnimationData->IsAnimatingPosition) continue;
            IVirtualLayoutElement<TData>* visual = element->Visual.Get();
            const Engine::UIRect* pivot = element->Pivot.Get();
            if (visual == nullptr || pivot == nullptr) continue;
            visual->Component()->Transform()->SetPosition(pivot->Position());
        }
    }

    // Elements and Data match index by index; every insertion or erasure must touch both.
    Context _context;
    AnimationsHandler<TData> _animations;
    RectVisibilityTester _tester;
    // Reused first in, first out by MakePivot.
    std::deque<Engine::Ref<Engine::UIRect>> _unusedPivots;
    Engine::Ref<LayoutEventDispatcher> _dispatcher;
    // Collects any number of pivot changes into a single layout rebuild.
    bool _pivotsMoved = false;
};

} // namespace Quarrowe::Common::UxLibrary
