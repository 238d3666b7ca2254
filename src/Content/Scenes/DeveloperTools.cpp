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
#include "Scripts/Game/Debug/DebugOptions.h"
#include "Scripts/Game/Debug/DebugScenes.h"
#include "Scripts/Game/Debug/DeveloperPopup.h"
#include "Scripts/Game/Debug/SmallDebugBehaviours.h"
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

// The options panel's buttons run the operation they are named after.
void WireDebugOptionsButtons(Engine::SceneObject& menu) {
    using Game::Debug::DebugOptions;
    auto* options = menu.GetComponentInChildren<DebugOptions>(true);
    if (options == nullptr) return;
    const auto run = [options](void (*operation)(DebugOptions&)) {
        return System::Delegate<void()>::FromCallable(options, [target = Engine::Ref<DebugOptions>(options), operation] {
            if (auto* found = target.Get()) operation(*found);
        });
    };
    for (auto* button : menu.GetComponentsInChildren<Engine::Button>(true)) {
        const std::string& name = button->SceneObject()->Name();
        void (*operation)(DebugOptions&) = nullptr;
        if (name == "ConnectTo") operation = [](DebugOptions& o) { o.ConnectTo(); };
        else if (name == "WriteConnectToProdConfig") operation = [](DebugOptions& o) { o.WriteConnectToProdConfig(); };
        else if (name == "SetCdn") operation = [](DebugOptions& o) { o.SetCdn(); };
        else if (name == "RemoveConfig") operation = [](DebugOptions& o) { o.RemoveConfig(); };
        else if (name == "ToggleTrees") operation = [](DebugOptions& o) { o.ToggleTrees(); };
        else if (name == "ToggleShowIds") operation = [](DebugOptions& o) { o.ToggleShowIds(); };
        else if (name == "ClearPreferences") operation = [](DebugOptions& o) { o.ClearPreferences(); };
        if (operation != nullptr) button->OnClick().AddPersistentListener(run(operation));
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
    WireDebugOptionsButtons(*menuObject);
    Place(Templates::PerformancePopupKey, canvas);
    Place(Templates::PerformanceOverlayKey, canvas);
    Place(Templates::DebugSwitcherKey, canvas);
    menu->EventSystemDebug = Engine::Ref<Engine::SceneObject>(Place(Templates::EventSystemDebugKey, canvas));
    // The developers' helpers that act on their own keys and controls.
    Engine::SceneObject* helpers = Engine::SceneObject::Create("DeveloperHelpers");
    helpers->Transform()->SetParent(Engine::Ref<Engine::Transform>(canvas), false);
    helpers->AddComponent<Game::Debug::TutorialTestBehaviour>();
    helpers->AddComponent<Game::Debug::DebugDataHacker>();
    helpers->AddComponent<Game::Debug::UITestAgentLoader>();
    // Last: the controller finds both menus when it is created.
    Place(Templates::DeveloperControllerKey, canvas);
}

} // namespace Content::Scenes
