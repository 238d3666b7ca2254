/*
 * Builds the developers' canvas from registered templates and connects the buttons of the
 * developer menu to the code they trigger. AddDeveloperTools drives it: the menu is copied first,
 * since both wiring passes search that copy and its popup later receives the event system listing.
 * Buttons are matched by object name, so the names in the templates and the names here have to
 * agree. The click listeners share one pattern: they keep an Engine::Ref to their target and
 * resolve it at the moment of the click.
 */
#include "Content/Scenes/DeveloperTools.h"

#include <string>

#include "Content/Templates/DebugTemplates.h"
#include "Content/Templates/LayoutAnimatorTemplates.h"
#include "Engine/Application.h"
#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Animators/LayoutAnimatorElements.h"
#include "Content/Scenes/CargoWagonTesterScene.h"
#include "Content/Scenes/TestDepotScene.h"
#include "Content/Scenes/TestRegionScene.h"
#include "Content/Scenes/TrainTrackTestScene.h"
#include "Engine/UI/Button.h"
#include "Scripts/Game/Debug/DebugOptions.h"
#include "Scripts/Game/Debug/DebugScenes.h"
#include "Scripts/Game/Debug/DeveloperPopup.h"
#include "Scripts/Game/Debug/LABTest.h"
#include "Scripts/Game/Debug/SmallDebugBehaviours.h"
#include "System/Delegate.h"

namespace Content::Scenes {

namespace {

// Above the popups (50) and the overlay effects (100).
constexpr int DeveloperSortingOrder = 200;

// The template's copy under the canvas, under the template's own name.
Engine::SceneObject* Place(const char* key, Engine::UIRect* canvas) {
    // The result is used unchecked, so the key has to be registered before the tools are built.
    Engine::SceneObject* prototype = Engine::Templates::Get(key);
    Engine::SceneObject* copy = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(canvas));
    copy->SetName(prototype->Name());
    return copy;
}

// The test scenes' buttons load their scene through the menu's scene loader.
void WireTestSceneButtons(Engine::SceneObject& menu) {
    auto* scenes = menu.GetComponentInChildren<Game::Debug::DebugScenes>(true);
    // A menu without this component simply keeps its scene buttons unwired.
    if (scenes == nullptr) return;
    for (auto* button : menu.GetComponentsInChildren<Engine::Button>(true)) {
        const std::string& name = button->SceneObject()->Name();
        // The object name picks the scene. A button with none of these four names yields nullptr
        // and is skipped, which leaves the option buttons in the same menu to
        // WireDebugOptionsButtons.
        const char* scene = name == Templates::TestTrackButtonName   ? TrainTrackTestSceneName
                            : name == Templates::TestDepotButtonName ? TestDepotSceneName
                            : name == Templates::TestRegionButtonName ? TestRegionSceneName
                            : name == Templates::CargoWagonTesterButtonName ? CargoWagonTesterSceneName
                                                                     : nullptr;
        if (scene == nullptr) continue;
        // The lambda copies the pointer in scene, not the text behind it, so the scene name
        // constants have to outlive the button.
        button->OnClick().AddPersistentListener(System::Delegate<void()>::FromCallable(
            scenes, [loader = Engine::Ref<Game::Debug::DebugScenes>(scenes), scene] {
                // If the reference no longer resolves, the click does nothing.
                if (auto* found = loader.Get()) found->LoadScene(scene);
            }));
    }
}

// The options panel's buttons run the operation they are named after.
void WireDebugOptionsButtons(Engine::SceneObject& menu) {
    using Game::Debug::DebugOptions;
    auto* options = menu.GetComponentInChildren<DebugOptions>(true);
    if (options == nullptr) return;
    // Turns one row's function into a click listener. The raw options pointer is used only while
    // the wiring runs; the delegate itself carries the Ref and the function pointer.
    const auto run = [options](void (*operation)(DebugOptions&)) {
        return System::Delegate<void()>::FromCallable(options, [target = Engine::Ref<DebugOptions>(options), operation] {
            if (auto* found = target.Get()) operation(*found);
        });
    };
    // The lambdas in the table capture nothing, so they convert to plain function pointers and the
    // whole table can be a compile-time constant.
    struct Operation {
        const char* Name;
        void (*Run)(DebugOptions&);
    };
    // Name has to equal the button's object name exactly, including case. A new operation
    // therefore needs a row here and a button of that name in the menu template.
    static constexpr Operation Operations[] = {
        {"ConnectTo", [](DebugOptions& o) { o.ConnectTo(); }},
        {"WriteConnectToProdConfig", [](DebugOptions& o) { o.WriteConnectToProdConfig(); }},
        {"SetCdn", [](DebugOptions& o) { o.SetCdn(); }},
        {"RemoveConfig", [](DebugOptions& o) { o.RemoveConfig(); }},
        {"ToggleTrees", [](DebugOptions& o) { o.ToggleTrees(); }},
        {"ToggleShowIds", [](DebugOptions& o) { o.ToggleShowIds(); }},
        {"ClearPreferences", [](DebugOptions& o) { o.ClearPreferences(); }},
        {"ToggleShadows", [](DebugOptions& o) { o.ToggleShadows(); }},
        {"ClearEngineCache", [](DebugOptions& o) { o.ClearEngineCache(); }},
        {"DebugCrash", [](DebugOptions& o) { o.DebugCrash(); }},
        {"ConnectSilent", [](DebugOptions& o) { o.ConnectSilent(); }},
        {"Connect", [](DebugOptions& o) { o.Connect(); }},
        {"TestImageDownload", [](DebugOptions& o) { o.TestImageDownload(); }},
        {"CreateParticleSystemToLocalTransform", [](DebugOptions& o) { o.CreateParticleSystemToLocalTransform(); }},
        {"CreateParticleSystemToVfxCanvas", [](DebugOptions& o) { o.CreateParticleSystemToVfxCanvas(); }},
        {"RequestAuthorization", [](DebugOptions& o) { o.RequestAuthorization(); }},
        {"OpenRateBox", [](DebugOptions& o) { o.OpenRateBox(); }},
        {"ScheduleNotifications", [](DebugOptions& o) { o.ScheduleNotifications(); }},
        {"CheckForUpdate", [](DebugOptions& o) { o.CheckForUpdate(); }},
        {"TestMaterialAnimations", [](DebugOptions& o) { o.TestMaterialAnimations(); }},
    };
    // The comparison covers the whole name, so "Connect", "ConnectTo" and "ConnectSilent" stay
    // apart. The names in the table are distinct, so a button gets at most one listener here,
    // while two buttons of the same name would both run the operation.
    for (auto* button : menu.GetComponentsInChildren<Engine::Button>(true)) {
        const std::string& name = button->SceneObject()->Name();
        for (const Operation& operation : Operations)
            if (name == operation.Name) button->OnClick().AddPersistentListener(run(operation.Run));
    }
}

// The layout animator's test harness: a list in a viewport, its row template kept inactive beside it.
void AddLayoutAnimatorTest(Engine::SceneObject* helpers) {
    Engine::UIRect* viewport = Engine::UIRect::Create("LayoutAnimatorTest", Engine::Ref<Engine::Transform>(helpers->Transform()));
    viewport->SetSizeDelta({400.0F, 600.0F});
    // The list area is as large as the viewport, so ten rows of 60 units fill its height of 600
    // when there is no spacing.
    Engine::UIRect* content = Engine::UIRect::Create("Content", Engine::Ref<Engine::Transform>(viewport));
    content->SetSizeDelta({400.0F, 600.0F});
    content->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    // The row hangs under the viewport and not under the content, which keeps the template itself
    // out of the vertical layout.
    Engine::UIRect* row = Engine::UIRect::Create("LabElement", Engine::Ref<Engine::Transform>(viewport));
    row->SetSizeDelta({400.0F, 60.0F});
    // Switched off before its components are added, so the text, graph and animator are put
    // together on an inactive object.
    row->SceneObject()->SetActive(false);
    auto* element = row->SceneObject()->AddComponent<Game::Debug::LabElementTest>();
    element->MainText = Engine::Ref<Engine::TextComponent>(row->SceneObject()->AddComponent<Engine::TextComponent>());
    // Each row fades in and out through its graph.
    auto* graph = row->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    // The controller has its graph before the animator below is pointed at it.
    graph->SetGraph(Templates::MakeLayoutElementGraph());
    row->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::GraphLayoutAnimator>()->_graph =
        Engine::Ref<Engine::UIGraph::GraphController>(graph);
    auto* harness = viewport->SceneObject()->AddComponent<Game::Debug::LABTest>();
    // The harness gets the parent for its rows and the row to copy; both live under the viewport
    // that carries it, so the three go away together.
    harness->ContentParent = Engine::Ref<Engine::Transform>(content);
    harness->ElementTemplate = Engine::Ref<Game::Debug::LabElementTest>(element);
}

} // namespace

void AddDeveloperTools() {
    // Leaves before the canvas is made, so other builds get none of the objects below.
    if (!Engine::Application::IsDevelopmentBuild()) return;
    Engine::UIRect* canvas = Engine::UIRect::Create("DeveloperTools");
    canvas->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(DeveloperSortingOrder);
    // The raycaster is what lets the buttons on this canvas receive touches.
    canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    Engine::SceneObject* menuObject = Place(Templates::DeveloperPopupKey, canvas);
    // The search covers the copy's own object and not its children, so DeveloperPopup has to sit
    // on the root of the template.
    auto* menu = menuObject->GetComponent<Game::Debug::DeveloperPopup>();
    // The listeners go on this copy and not on the registered template. Each pass runs once per
    // copy, because a second run would add a second listener and one click would then act twice.
    WireTestSceneButtons(*menuObject);
    WireDebugOptionsButtons(*menuObject);
    Place(Templates::PerformancePopupKey, canvas);
    Place(Templates::PerformanceOverlayKey, canvas);
    Place(Templates::DebugSwitcherKey, canvas);
    // The listing is a separate object on the canvas, so the menu needs this reference to reach
    // it.
    menu->EventSystemDebug = Engine::Ref<Engine::SceneObject>(Place(Templates::EventSystemDebugKey, canvas));
    // The developers' helpers that act on their own keys and controls.
    Engine::SceneObject* helpers = Engine::SceneObject::Create("DeveloperHelpers");
    helpers->Transform()->SetParent(Engine::Ref<Engine::Transform>(canvas), false);
    helpers->AddComponent<Game::Debug::TutorialTestBehaviour>();
    helpers->AddComponent<Game::Debug::DebugDataHacker>();
    helpers->AddComponent<Game::Debug::UITestAgentLoader>();
    AddLayoutAnimatorTest(helpers);
    // Last: the controller finds both menus when it is created.
    Place(Templates::DeveloperControllerKey, canvas);
}

} // namespace Content::Scenes
