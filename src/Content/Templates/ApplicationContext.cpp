#include "Content/Templates/ApplicationContext.h"

#include "Scripts/Quarrowe/ApplicationContextComponent.h"

namespace Content::Templates {

void BuildApplicationContext(Engine::SceneObject& root) {
    root.AddComponent<Quarrowe::Common::ApplicationContextComponent>();
}

} // namespace Content::Templates
