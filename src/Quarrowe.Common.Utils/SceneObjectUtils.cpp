/*
 * Small helpers for transforms, child lists and button clicks.
 */
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"

namespace Quarrowe::Common::Utils {

void SceneObjectUtils::CopyPositionAndRotation(const Engine::Ref<Engine::Transform>& transform,
                                               const Engine::Ref<Engine::Transform>& source) {
    transform->SetPosition(source->Position());
    transform->SetRotation(source->Rotation());
}

// Only checks and never resizes; callers reserve afterwards. With 2 children, a list of 3 entries
// throws, while one of 2 passes and ends up with 4.
void SceneObjectUtils::SetCapacity(std::size_t count, std::size_t capacity) {
    if (capacity < count) {
        throw System::ArgumentOutOfRangeException("capacity was less than the current size. (Parameter 'value')");
    }
}

void SceneObjectUtils::GetDirectChildren(const Engine::Ref<Engine::Component>& component,
                                         std::vector<Engine::Transform*>& children) {
    Engine::Transform* transform = component->Transform();
    const int count = transform->ChildCount();
    // Comes before the first append, so a refused list keeps its contents unchanged.
    SetCapacity(children.size(), static_cast<std::size_t>(count));
    children.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) children.push_back(transform->GetChild(i));
}

void SceneObjectUtils::SetOnClickListener(const Engine::Ref<Engine::Button>& button, System::Delegate<void()> action) {
    // Clearing first makes this a replacement: calling it twice leaves one added listener, not
    // two. Listeners added by other code go as well.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(std::move(action));
}

void SceneObjectUtils::RemoveOnClickListener(const Engine::Ref<Engine::Button>& button) {
    button->OnClick().RemoveAllListeners();
}

} // namespace Quarrowe::Common::Utils
