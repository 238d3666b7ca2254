#pragma once
// The boot component of the boot scene. When the engine creates it: it instantiates the in-game
// debug console (active only in development builds outside the editor), then the application
// host, whose creation builds the application, and destroys the boot graphics one second later.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"

namespace Quarrowe {

class AppInitializer : public Engine::Cloneable<AppInitializer> {
public:
    // How long the boot graphics stay after the host exists, in seconds.
    static constexpr float GraphicsRootLifetime = 1.0F;

    // Set by the scene.
    Engine::Ref<Quarrowe::Common::ApplicationContextComponent> ApplicationContextTemplate;
    Engine::Ref<Engine::SceneObject> GraphicsRoot;
    Engine::Ref<Engine::SceneObject> InGameConsoleTemplate;

    // The console made from the template; empty before creation or without a template.
    const Engine::Ref<Engine::SceneObject>& InGameConsole() const noexcept { return _inGameConsole; }

    std::string TypeName() const override { return "AppInitializer"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> _inGameConsole;
};

} // namespace Quarrowe
