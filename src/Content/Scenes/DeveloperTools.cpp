#include "Content/Scenes/DeveloperTools.h"

#include <string>

#include "Content/Templates/DebugTemplates.h"
#include "Engine/Application.h"
#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"
#include "Content/Scenes/TrainTrackTestScene.h"
#include "Engine/UI/Button.h"
#include "Scripts/Game/Debug/DebugScenes.h"
#include "Scripts/Game/Debug/DeveloperPopup.h"
#include "System/Delegate.h"

namespace Content::Scenes {

namespace {

// Above the popups (50) and the overlay effects (100).
constexpr int DeveloperSortingOrder = 200;

// The template's copy under the canvas, under the template's own name.
Engine::SceneObject* Place(const char* key, Engine::UIRect* canvas) {
    Engine::SceneObject* prototype = Engine::Templates::Get(key);
    Engine::SceneObject* copy = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(canvas));
    copy->SetName(prototype->Name());
    return copy;
}

// The test track's button loads its scene through the menu's scene loader.
void WireTestTrackButton(Engine::SceneObject& menu) {
    auto* scenes = menu.GetComponentInChildren<Game::Debug::DebugScenes>(true);
    for (auto* button : menu.GetComponentsInChildren<Engine::Button>(true)) {
        if (scenes == nullptr || button->SceneObject()->Name() != Templates::TestTrackButtonName) continue;
        button->OnClick().AddPersistentListener(System::Delegate<void()>::FromCallable(
            scenes, [loader = Engine::Ref<Game::Debug::DebugScenes>(scenes)] {
                if (auto* found = loader.Get()) found->LoadScene(TrainTrackTestSceneName);
            }));
    }
}

} // namespace

void AddDeveloperTools() {
    if (!Engine::Application::IsDevelopmentBuild()) return;
    Engine::UIRect* canvas = Engine::UIRect::Create("DeveloperTools");
    canvas->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(DeveloperSortingOrder);
    canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    Engine::SceneObject* menuObject = Place(Templates::DeveloperPopupKey, canvas);
    auto* menu = menuObject->GetComponent<Game::Debug::DeveloperPopup>();
    WireTestTrackButton(*menuObject);
    Place(Templates::PerformancePopupKey, canvas);
    Place(Templates::PerformanceOverlayKey, canvas);
    Place(Templates::DebugSwitcherKey, canvas);
    menu->EventSystemDebug = Engine::Ref<Engine::SceneObject>(Place(Templates::EventSystemDebugKey, canvas));
    // Last: the controller finds both menus when it is created.
    Place(Templates::DeveloperControllerKey, canvas);
}

} // namespace Content::Scenes
