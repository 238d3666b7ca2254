#pragma once
// The state of a virtual list: its elements and their data in display order, and the elements
// that hold a visual, were added, wait for their remove animation or moved. Elements are shared
// between the lists and the sets; the sets keep the order in which elements joined them.
#include <functional>
#include <memory>
#include <vector>

#include <tsl/ordered_set.h>

#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/AnimationController.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/ElementAnimationData.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/IVirtualLayoutElement.h"

namespace Quarrowe::Common::UxLibrary {

template <class TData>
class LayoutElementData {
public:
    LayoutElementData(Engine::Ref<Engine::UIRect> pivot, TData data)
        : Pivot(pivot), Data(std::move(data)), AnimationData(std::make_shared<ElementAnimationData>(pivot)) {}

    Engine::Ref<Engine::UIRect> Pivot;
    TData Data;
    VirtualElementRef<TData> Visual;
    Engine::Ref<UxLibrary::AnimationController> AnimationController;
    std::shared_ptr<ElementAnimationData> AnimationData;

    // A visual whose component lives and a live controller.
    bool AreAnimationsValid() const { return Visual.Get() != nullptr && AnimationController.Get() != nullptr; }
    void RemoveVisual() {
        Visual.Reset();
        AnimationController = Engine::Ref<UxLibrary::AnimationController>();
        AnimationData->Reset();
    }
};

template <class TData>
class LayoutContext {
public:
    using Element = std::shared_ptr<LayoutElementData<TData>>;
    // Over a vector: a set whose members come and go every frame (the visible ones while the list
    // scrolls) reuses its storage, where a deque would take and free blocks as its ends wander.
    using ElementSet =
        tsl::ordered_set<Element, std::hash<Element>, std::equal_to<Element>, std::allocator<Element>, std::vector<Element>>;
    // Below 0 when the first sorts before the second.
    using Comparer = std::function<int(const TData&, const TData&)>;
    using EqualityComparer = std::function<bool(const TData&, const TData&)>;

    std::vector<Element> Elements;
    std::vector<TData> Data;
    ElementSet VisualizedElements;
    ElementSet AddedElements;
    ElementSet RemovedElements;
    ElementSet ReorderedElements;
    Comparer Compare;
    EqualityComparer Equals;

    // Empty comparers take the type's ordering and equality.
    void Init(Comparer comparer, EqualityComparer equalityComparer) {
        Compare = comparer ? std::move(comparer) : Comparer([](const TData& a, const TData& b) {
            return std::less<TData>()(a, b) ? -1 : (std::less<TData>()(b, a) ? 1 : 0);
        });
        Equals = equalityComparer ? std::move(equalityComparer)
                                  : EqualityComparer([](const TData& a, const TData& b) { return a == b; });
    }
    void Clear() {
        Elements.clear();
        Data.clear();
        VisualizedElements.clear();
        AddedElements.clear();
        RemovedElements.clear();
        ReorderedElements.clear();
    }
};

} // namespace Quarrowe::Common::UxLibrary
