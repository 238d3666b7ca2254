#pragma once
// Base of the scene components that pair with a manager: when the engine starts one, it hands
// itself to the manager registered under TManager (see PresentationContext::Register), so a
// manager finds its scene objects whichever scene holds them and however often it is loaded.
//
// A subclass that extends Start calls this base's Start first; debug builds log an override that
// skips it.
#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Exception.h"

namespace Game::Presentation::Managers {

template <>
class ManagerBehaviourBase<void> : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
protected:
    ManagerBehaviourBase() = default;
    ManagerBehaviourBase(const ManagerBehaviourBase&) = default;
};

template <class TManager>
class ManagerBehaviourBase : public ManagerBehaviourBase<void> {
protected:
    ManagerBehaviourBase() { RequireBaseHook(Hook::Start); }
    ManagerBehaviourBase(const ManagerBehaviourBase& other) : ManagerBehaviourBase<void>(other) {
        RequireBaseHook(Hook::Start);
    }

    void Start() override {
        BaseHookRan(Hook::Start);
        PresentationContext* context = Context();
        if (context == nullptr) throw System::NullReferenceException();
        context->template Register<TManager>(this);
    }
};

template <class TManagerBehaviour>
void ManagerBase<TManagerBehaviour>::Register(ManagerBehaviourBase<>* behavior) {
    _activeBehaviour = Engine::Ref<TManagerBehaviour>(dynamic_cast<TManagerBehaviour*>(behavior));
}

template <class TManagerBehaviour>
Engine::Component* ManagerBase<TManagerBehaviour>::RegisteredBehaviour() const noexcept {
    return _activeBehaviour.Get();
}

} // namespace Game::Presentation::Managers
