#include "Content/Scenes/AppScene.h"

#include "Content/Templates/ApplicationContext.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Scripts/Quarrowe/AppInitializer.h"

namespace Content::Scenes {

void BuildAppScene(Engine::Scene scene) {
    Engine::SceneObject* boot = Engine::SceneObject::Create("AppInitializer", scene);
    auto* initializer = boot->AddComponent<Quarrowe::AppInitializer>();
    initializer->ApplicationContextTemplate =
        Engine::Templates::Get<Quarrowe::Common::ApplicationContextComponent>(Templates::ApplicationContextKey);
}

} // namespace Content::Scenes
