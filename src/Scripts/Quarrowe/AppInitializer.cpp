#include "Scripts/Quarrowe/AppInitializer.h"

#include "Engine/Application.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Quarrowe.Common.EngineTools/RuntimeData.h"

namespace Quarrowe {

namespace {

// A build without the runtime-data asset is not a development build.
bool IsDevelopment() {
    try {
        return Quarrowe::Common::EngineTools::RuntimeData::IsDevelopment();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void AppInitializer::RemapReferences(const Engine::ReferenceMap& map) {
    map(GraphicsRoot);
    map(_inGameConsole);
}

// A missing template fails in Instantiate (logged by the engine); nothing is made from it then.
void AppInitializer::Awake() {
    if (InGameConsoleTemplate) {
        _inGameConsole = Engine::Ref<Engine::SceneObject>(Engine::Instantiate(InGameConsoleTemplate));
        if (Engine::SceneObject* console = _inGameConsole.Get()) {
            console->SetActive(false);
            if (IsDevelopment() && !Engine::Application::IsEditor()) console->SetActive(true);
        }
    }
    Engine::Instantiate(ApplicationContextTemplate);
    Engine::Object::Destroy(GraphicsRoot, GraphicsRootLifetime);
}

} // namespace Quarrowe
