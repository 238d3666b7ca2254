#include "Content/Templates/ApplicationContext.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Plugins/GameCenter/GameCenter.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"

namespace Content::Templates {

void BuildApplicationContext(Engine::SceneObject& root) {
    root.AddComponent<Quarrowe::Common::ApplicationContextComponent>();
    // The platform sign-in's bridge lives as long as the application: the account restore's login
    // reaches it from any scene.
    Engine::SceneObject::Create("GameCenter", Engine::Ref<Engine::Transform>(root.Transform()))
        ->AddComponent<GameCenterPlugin::GameCenterBehaviour>();
}

// The console is a platform component: headless, only its object exists.
void BuildInGameConsole(Engine::SceneObject& root) { root.SetName("InGameConsole"); }

} // namespace Content::Templates
