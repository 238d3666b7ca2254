#include "Content/Scenes/TestDepotScene.h"
#include "Content/Scenes/WorldScreenScenes.h"

#include <string>

#include "Content/Templates/DebugPanels.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Application.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Debug/DebugDepotControllers.h"
#include "Scripts/Game/Presentation/Screens/ScreensBaseBehaviour.h"
#include "Scripts/Game/Presentation/Screens/UIScreenBehaviour.h"

namespace Content::Scenes {

namespace {

using Templates::AtCorner;
using Templates::CornerRect;
using Templates::FullRect;
using Templates::Popups::RectOf;
using Quarrowe::Common::UxLibrary::UXLibButton;
namespace Debug = Game::Presentation::Debug;
namespace Screens = Game::Presentation::Screens;

constexpr int TestDepotSortingOrder = 20;

// The kit button with an image, which takes the pointer.
UXLibButton* ListButton(Engine::SceneObject& parent, const std::string& name) {
    auto* button = Templates::Popups::KitComponent<UXLibButton>(parent, name);
    button->SceneObject()->AddComponent<Engine::Image>();
    return button;
}

// The list panel of the DebugDepot screen, bound to its HUD controller.
void AddTrainList(Engine::UIRect* panel) {
    auto* hud = panel->SceneObject()->AddComponent<Debug::DebugDepotHUDController>();
    Engine::UIRect* list = CornerRect(panel, "TestTrains", 20.0F, 100.0F, 400.0F, 900.0F);
    auto* layout = list->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(4.0F);
    hud->_testTrainsContent = Engine::Ref<Engine::Transform>(list->SceneObject()->Transform());
    UXLibButton* show = ListButton(*panel->SceneObject(), "TrainListShowButton");
    // Bottom right: the developer tools keep their own buttons at the bottom left.
    AtCorner(RectOf(show), 1480.0F, 20.0F, 400.0F, 60.0F);
    hud->_trainListShowButton = Engine::Ref<UXLibButton>(show);
    // The row every list entry copies; kept outside the list, which its start empties.
    Engine::UIRect* row = CornerRect(panel, "TestTrainItem", 0.0F, 0.0F, 400.0F, 50.0F);
    row->SceneObject()->SetActive(false);
    auto* item = row->SceneObject()->AddComponent<Debug::DebugTrainItemBehaviour>();
    UXLibButton* rowButton = ListButton(*row->SceneObject(), "Button");
    AtCorner(RectOf(rowButton), 0.0F, 0.0F, 400.0F, 50.0F);
    item->_button = Engine::Ref<UXLibButton>(rowButton);
    hud->_testTrainItemTemplate = Engine::Ref<Debug::DebugTrainItemBehaviour>(item);
}

} // namespace

void BuildTestDepotScene(Engine::Scene) {
    if (!Engine::Application::IsDevelopmentBuild()) return;
    Engine::UIRect* canvas = Engine::UIRect::Create("TestDepotUI");
    canvas->SceneObject()->SetActive(false);
    canvas->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(TestDepotSortingOrder);
    canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    canvas->SceneObject()->AddComponent<Screens::UiScreensBehaviour>();
    // The container starts on the station screen: an empty one, so that its start finds it.
    Engine::UIRect::Create("StationUIScreen", canvas)->SceneObject()->AddComponent<Screens::StationUIScreenBehaviour>();
    Engine::UIRect* screenRect = FullRect(canvas, "DebugDepotUIScreen");
    auto* screen = screenRect->SceneObject()->AddComponent<Screens::TestDepotUIScreenBehaviour>();
    screen->ScreenType = Game::Presentation::Managers::ScreenEnum::DebugDepot;
    Engine::UIRect* panel = FullRect(screenRect, "DebugDepotUIScreenPanel");
    panel->SceneObject()->SetActive(false);
    screen->ScreenPanels.emplace_back(panel->SceneObject());
    AddTrainList(panel);
    // The show-room the list's trains go to.
    AddDepotShowRoom();
    Engine::SceneObject::Create("TestDepot")->AddComponent<Debug::DebugDepotController>();
    canvas->SceneObject()->SetActive(true);
}

} // namespace Content::Scenes
