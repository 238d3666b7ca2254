#include "Content/Templates/ApplicationContext.h"

#include "Scripts/Quarrowe/ApplicationContextComponent.h"

namespace Content::Templates {

void BuildApplicationContext(Engine::SceneObject& root) {
    root.AddComponent<Quarrowe::Common::ApplicationContextComponent>();
}

// The console is a platform component: headless, only its object exists.
void BuildInGameConsole(Engine::SceneObject& root) { root.SetName("InGameConsole"); }

} // namespace Content::Templates
