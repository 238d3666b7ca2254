#include "Scripts/Game/Debug/EventSystemDebugBehaviour.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/EventSystem.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/CV3StandaloneInputModule.h"
#include "System/FormatValue.h"

namespace Game::Debug {

std::string EventSystemDebugBehaviour::GetSceneObjectPath(const Engine::SceneObject* object) {
    if (object == nullptr) return {};
    std::string path = object->Name();
    for (Engine::Transform* parent = object->Transform()->Parent(); parent != nullptr; parent = parent->Parent())
        path = parent->SceneObject()->Name() + "/" + path;
    return path;
}

void EventSystemDebugBehaviour::Update() {
    auto* system = Engine::EventSystem::Current();
    auto* module = system != nullptr ? dynamic_cast<Presentation::Managers::CV3StandaloneInputModule*>(
                                           system->CurrentInputModule())
                                     : nullptr;
    if (module == nullptr) return;
    const auto results = module->CurrentRaycasts();
    std::string text = "Raycast targets: ";
    for (std::size_t i = results.size(); i-- > 0;)
        text += System::String::Format("\n {0}.{1}", static_cast<int>(i + 1), GetSceneObjectPath(results[i].gameObject.Get()));
    if (auto* target = SelectedObjectText.Get()) target->SetText(text);
}

} // namespace Game::Debug
