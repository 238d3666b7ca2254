#pragma once
// Adds or removes a page's member function as a run-time click listener of a button (a missing
// button is skipped), so pages can wire their buttons on enable and release them on disable.
#include <functional>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "System/Delegate.h"

namespace Quarrowe::Common::UxQuestionnaires::QnButtons {

template <auto Method, class Page>
void Listen(const Engine::Ref<Engine::Button>& button, Page* page, bool add) {
    Engine::Button* b = button.Get();
    if (b == nullptr) return;
    auto listener = System::Delegate<void()>::template Bind<Method>(page);
    if (add) {
        b->OnClick().AddListener(listener);
    } else {
        b->OnClick().RemoveListener(listener);
    }
}

inline void SetVisible(const Engine::Ref<Engine::Button>& button, bool visible) {
    if (Engine::Button* b = button.Get()) b->SceneObject()->SetActive(visible);
}

inline void Invoke(const std::function<void()>& callback) {
    if (callback) callback();
}

} // namespace Quarrowe::Common::UxQuestionnaires::QnButtons
