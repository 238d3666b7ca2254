#pragma once
// Instantiation under a parent, direct children, world placement copies and button listeners.
#include <vector>

#include "Engine/Component.h"
#include "Engine/Instantiate.h"
#include "Engine/ListPool.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "System/Delegate.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

class SceneObjectUtils {
public:
    SceneObjectUtils() = delete;

    // A new instance under parent with the template's local placement, then local scale (1, 1, 1).
    // A missing template is an ArgumentException (as Instantiate's).
    template <class T>
    static T* InstantiateTemplate(const Engine::Ref<Engine::Transform>& parent, const Engine::Ref<T>& templ) {
        T* instance = Engine::Instantiate(templ, parent);
        instance->Transform()->SetLocalScale(Engine::Vector3::one);
        return instance;
    }

    // World position, then world rotation, of source. Missing transforms are null references.
    static void CopyPositionAndRotation(const Engine::Ref<Engine::Transform>& transform,
                                        const Engine::Ref<Engine::Transform>& source);

    // Appends the transforms of the direct children, in sibling order. The list is expected empty:
    // one holding more entries than there are children is refused (ArgumentOutOfRangeException).
    static void GetDirectChildren(const Engine::Ref<Engine::Component>& component,
                                  std::vector<Engine::Transform*>& children);
    // Appends each direct child's T, in sibling order; children without one are skipped.
    template <class T>
    static void GetDirectChildren(const Engine::Ref<Engine::Component>& component, std::vector<T*>& children) {
        typename Engine::ListPool<Engine::Transform*>::Scoped transforms;
        GetDirectChildren(component, *transforms);
        SetCapacity(children.size(), transforms->size());
        children.reserve(transforms->size());
        for (Engine::Transform* child : *transforms) {
            if (T* found = child->GetComponent<T>()) children.push_back(found);
        }
    }

    // Removes the listeners code added to the button (those configured where it was built stay),
    // then adds action.
    static void SetOnClickListener(const Engine::Ref<Engine::Button>& button, System::Delegate<void()> action);
    static void RemoveOnClickListener(const Engine::Ref<Engine::Button>& button);

private:
    // A list's capacity rule: below the count is out of range.
    static void SetCapacity(std::size_t count, std::size_t capacity);
};

} // namespace Quarrowe::Common::Utils
