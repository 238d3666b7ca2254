#pragma once
// The application host: the scene component everything starts from. When the engine creates it,
// it keeps its scene object across scene loads, constructs the application and injects itself as
// its root; each frame it ticks the application; when destroyed it disposes it.
//
// When the application's constructor throws, the host holds no application: each later frame and
// the destruction fail with NullReferenceException (logged by the engine).
#include <concepts>
#include <memory>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Quarrowe.Common.Application/CommonApplication.h"
#include "System/Exception.h"

namespace Plugins::Quarrowe::Common {

template <class T>
requires std::derived_from<T, ::Quarrowe::Common::CommonApplication> && std::default_initializable<T>
class ApplicationComponent : public Engine::Behaviour {
public:
    // The hosted application; null before creation or when its constructor failed.
    T* Application() const noexcept { return _commonApplication.get(); }

protected:
    ApplicationComponent() { RequireBaseHooks(); }
    // A copy (of a template) hosts nothing until the engine creates it.
    ApplicationComponent(const ApplicationComponent& other) : Engine::Behaviour(other) { RequireBaseHooks(); }

    // An override must call these, or the application is never built or ticked.
    void Awake() override {
        BaseHookRan(Hook::Awake);
        Engine::Object::DontDestroyOnLoad(SceneObject());
        _commonApplication = std::make_unique<T>();
        _commonApplication->Inject(this);
    }

    void Update() override {
        BaseHookRan(Hook::Update);
        Checked().TickUpdate();
    }

private:
    void RequireBaseHooks() noexcept {
        RequireBaseHook(Hook::Awake);
        RequireBaseHook(Hook::Update);
    }

    void OnDestroy() final { Checked().Dispose(); }

    T& Checked() const {
        if (!_commonApplication) throw System::NullReferenceException();
        return *_commonApplication;
    }

    std::unique_ptr<T> _commonApplication;
};

} // namespace Plugins::Quarrowe::Common
