#pragma once
// Turns a virtual list's change sets into calls on its visuals' animation controllers, and runs
// the list's final removal of an element when its remove animation reports its end. Errors are
// logged, tagged "AnimationsHandler".
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_set.h>

#include "Engine/ListPool.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/LayoutContext.h"
#include "System/String.h"

namespace Quarrowe::Common::UxLibrary {

template <class TData>
class AnimationsHandler : public IAnimationsHandler {
public:
    using Element = typename LayoutContext<TData>::Element;
    using RemoveElement = std::function<void(const Element&)>;
    static constexpr const char* Tag = "AnimationsHandler";

    void Init(LayoutContext<TData>* context, RemoveElement removeElement) {
        _context = context;
        _removeElement = std::move(removeElement);
    }

    // Each added element with valid animations plays its appear animation; one without waits a
    // single further pass, then leaves the added set without animating.
    void AnimateAdded() {
        typename Engine::ListPool<Element>::Scoped processed;
        for (const Element& element : _context->AddedElements) {
            if (element->AreAnimationsValid()) {
                element->AnimationController.Get()->OnAdded();
                processed->push_back(element);
                _flaggedAddedElements.erase(element);
            } else if (_flaggedAddedElements.find(element) == _flaggedAddedElements.end()) {
                _flaggedAddedElements.insert(element);
            } else {
                processed->push_back(element);
                _flaggedAddedElements.erase(element);
            }
        }
        if (processed->empty()) return;
        // One pass over the set: erasing element by element from the ordered set costs a shift of
        // the rest each time, which a list just set (thousands of added items) cannot afford.
        if (processed->size() == _context->AddedElements.size()) {
            _context->AddedElements.clear();
            return;
        }
        tsl::ordered_set<Element> processedSet(processed->begin(), processed->end());
        typename LayoutContext<TData>::ElementSet remaining;
        for (const Element& element : _context->AddedElements) {
            if (processedSet.find(element) == processedSet.end()) remaining.insert(element);
        }
        _context->AddedElements = std::move(remaining);
    }

    void AnimateReordered() {
        for (const Element& element : _context->ReorderedElements) {
            if (element->AreAnimationsValid()) element->AnimationController.Get()->OnReordered();
        }
        _context->ReorderedElements.clear();
    }

    // Animated removals wait for their end; the others are removed at once.
    void AnimateRemoved() {
        // The final removal may change the list's sets: walk a copy.
        typename Engine::ListPool<Element>::Scoped removed;
        removed->assign(_context->RemovedElements.begin(), _context->RemovedElements.end());
        _context->RemovedElements.clear();
        for (const Element& element : *removed) {
            if (element->AreAnimationsValid()) {
                _elements[element->AnimationData.get()] = element;
                element->AnimationController.Get()->OnRemoved();
            } else if (_removeElement) {
                _removeElement(element);
            }
        }
    }

    void Stop(const Element& element) {
        if (element && element->AreAnimationsValid()) element->AnimationController.Get()->Stop();
    }

    void OnRemoveAnimationFinished(ElementAnimationData* data) override {
        auto found = _elements.find(data);
        if (found == _elements.end()) {
            std::string target = "null";
            if (data != nullptr && data->Target) target = data->Target->SceneObject()->Name();
            Log::Error(System::String::Format("No element found for target {0} when remove animation finished playing.",
                                              target),
                       Tag);
            return;
        }
        Element element = found->second;
        _elements.erase(found);
        if (_removeElement) _removeElement(element);
    }

    bool IsFlagged(const Element& element) const {
        return _flaggedAddedElements.find(element) != _flaggedAddedElements.end();
    }
    int PendingRemovals() const noexcept { return static_cast<int>(_elements.size()); }

private:
    LayoutContext<TData>* _context = nullptr;
    std::unordered_map<ElementAnimationData*, Element> _elements;
    tsl::ordered_set<Element> _flaggedAddedElements;
    RemoveElement _removeElement;
};

} // namespace Quarrowe::Common::UxLibrary
