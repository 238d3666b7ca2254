/*
 * Builds two objects, one for the boot graphics and one for the boot component, and hands that
 * component the graphics root and two templates. The templates are looked up by key while the
 * scene is built, so they must be registered before it loads.
 */
#include "Content/Scenes/AppScene.h"

#include "Content/Templates/ApplicationContext.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Scripts/Quarrowe/AppInitializer.h"

namespace Content::Scenes {

void BuildAppScene(Engine::Scene scene) {
    // The boot graphics first, so that the boot component finds them when it is created.
    Engine::SceneObject* graphics = Engine::SceneObject::Create("BootGraphics", scene);
    Engine::SceneObject* boot = Engine::SceneObject::Create("AppInitializer", scene);
    auto* initializer = boot->AddComponent<Quarrowe::AppInitializer>();
    initializer->ApplicationContextTemplate =
        Engine::Templates::Get<Quarrowe::Common::ApplicationContextComponent>(Templates::ApplicationContextKey);
    initializer->GraphicsRoot = Engine::Ref<Engine::SceneObject>(graphics);
    initializer->InGameConsoleTemplate =
        Engine::Ref<Engine::SceneObject>(Engine::Templates::Get(Templates::InGameConsoleKey));
}

} // namespace Content::Scenes
