/*
 * Builds a developer scene for trying out regions, in development builds only.
 * BuildTestRegionScene first makes the UI and world screens through AddScreens, then one root that
 * carries the debug HUD controller and the track, locations and regions managers. AddTrainHud and
 * AddRegionHud create the controls and store them in the manager they are given, and the regions
 * manager finally receives references to the other three. The three top-level objects are each
 * switched off, filled and switched on again, so the order of these steps matters.
 */
#include "Content/Scenes/TestRegionScene.h"

#include <string>

#include "Content/Templates/DebugPanels.h"
#include "Content/Templates/DebugTemplates.h"
#include "Engine/Application.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Debug/DebugRegionHUD.h"
#include "Scripts/Game/Presentation/Screens/RegionScreenBehaviour.h"
#include "Scripts/Game/Presentation/Screens/ScreensBaseBehaviour.h"
#include "Scripts/Game/Presentation/Screens/WorldScreenBehaviour.h"
#include "Scripts/Game/Presentation/Screens/UIScreenBehaviour.h"

namespace Content::Scenes {

namespace {

using Templates::CornerRect;
using Templates::FullRect;
using Templates::PanelControl;
using Templates::PanelText;
using Game::Presentation::Managers::ScreenEnum;
namespace Debug = Game::Presentation::Debug;
namespace Screens = Game::Presentation::Screens;

constexpr int TestRegionSortingOrder = 20;
// Higher than the screens' canvas at 20, so the debug controls draw over the region screen.
constexpr int DebugHudSortingOrder = 30;

// A control's width, unless its row gives it another.
constexpr float ControlWidth = 200.0F;
// The test track's columns.
constexpr float TrackColumnWidth = 260.0F;

// The station and the developer region screens of both kinds; the game's own go with its scenes.
void AddScreens() {
    Engine::UIRect* canvas = Engine::UIRect::Create("TestRegionUI");
    // Off until the screens below it exist and have their types, so that the container does not
    // wake to a half-built set.
    canvas->SceneObject()->SetActive(false);
    canvas->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(TestRegionSortingOrder);
    canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    canvas->SceneObject()->AddComponent<Screens::UiScreensBehaviour>();
    FullRect(canvas, "StationUIScreen")->SceneObject()->AddComponent<Screens::StationUIScreenBehaviour>();
    Engine::UIRect* regionRect = FullRect(canvas, "RegionUIScreen");
    auto* regionUi = regionRect->SceneObject()->AddComponent<Screens::RegionUIScreenBehaviour>();
    regionUi->ScreenType = ScreenEnum::Region;
    Engine::UIRect* panel = FullRect(regionRect, "RegionUIScreenPanel");
    // The panel has its own active flag, so it stays hidden when the canvas is switched on below.
    // The screen reaches it through ScreenPanels.
    panel->SceneObject()->SetActive(false);
    regionUi->ScreenPanels.emplace_back(panel->SceneObject());
    canvas->SceneObject()->SetActive(true);

    // The world half of the same screens: plain scene objects without a canvas. The region screen
    // carries ScreenEnum::Region here as it does in the UI half, and the two must stay equal to
    // name the same screen.
    Engine::SceneObject* world = Engine::SceneObject::Create("TestRegionWorld");
    world->SetActive(false);
    world->AddComponent<Screens::WorldScreensBehaviour>();
    Engine::SceneObject* station = Engine::SceneObject::Create("StationWorldScreen", world->Transform());
    station->AddComponent<Screens::WorldScreenBehaviour>()->ScreenType = ScreenEnum::Station;
    Engine::SceneObject* region = Engine::SceneObject::Create("RegionWorldScreen", world->Transform());
    auto* regionScreen = region->AddComponent<Screens::RegionScreenBehaviour>();
    regionScreen->ScreenType = ScreenEnum::Region;
    // Must be set before the world object is switched on, so that the screen already has it when
    // it wakes.
    regionScreen->IsDebugRegionScreen = true;
    world->SetActive(true);
}

// The train HUD: the region test track's panel.
void AddTrainHud(Engine::UIRect* panel, Debug::DebugRegionTrackManager& track) {
    // This panel covers 500 to 1900 across and 20 to 180 up, which overlaps the controls of the
    // location HUD. The layout therefore relies on one HUD being shown at a time.
    Templates::TrainTrackControls(CornerRect(panel, "TrainTrackPanel", 500.0F, 20.0F, 1400.0F, 160.0F), track,
                                  TrackColumnWidth);
}

// The location HUD: the step-all buttons, the animation switch and a row per location.
void AddRegionHud(Engine::UIRect* panel, Debug::DebugRegionLocationsManager& locations) {
    // The three controls in this row start 220 apart: a width of 200 and a gap of 20.
    locations.IncreaseAllVisualIndexButton =
        PanelControl<Engine::Button>(panel, "IncreaseAllButton", 500.0F, 20.0F, ControlWidth);
    locations.ResetAllVisualIndexButton =
        PanelControl<Engine::Button>(panel, "ResetAllButton", 720.0F, 20.0F, ControlWidth);
    locations.DoBuildAnimationsToggle =
        PanelControl<Engine::Toggle>(panel, "DoBuildAnimationsToggle", 940.0F, 20.0F, ControlWidth);
    // Sets the starting state without raising the toggle's change event, as this is setup and not
    // a choice by the user.
    locations.DoBuildAnimationsToggle->SetIsOnWithoutNotify(false);
    Engine::UIRect* holder = CornerRect(panel, "Locations", 500.0F, 100.0F, 900.0F, 700.0F);
    // The layout group stacks whatever is put into the holder, so the rows need no positions of
    // their own.
    holder->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>()->SetSpacing(4.0F);
    locations.LocationsHolder = Engine::Ref<Engine::SceneObject>(holder->SceneObject());
    // The row every location copies; kept outside the holder.
    Engine::UIRect* row = CornerRect(panel, "DebugRegionHUDLocation", 0.0F, 0.0F, 900.0F, 60.0F);
    // Inactive, so that the template itself does not show up as a row.
    row->SceneObject()->SetActive(false);
    auto* item = row->SceneObject()->AddComponent<Debug::DebugRegionHUDLocation>();
    // Each control starts 10 units after the one before ends: 0 + 160 + 10 = 170, 170 + 260 + 10 =
    // 440, then 570 and 700. The last ends at 820, inside the row's 900, so widening one means
    // moving those after it.
    item->SendTrainToLocationButton = PanelControl<Engine::Button>(row, "SendTrainButton", 0.0F, 0.0F, 160.0F);
    item->LocationNameText = PanelText(row, "LocationNameText", 170.0F, 0.0F, 260.0F);
    item->LocationVisualIndexDecrease = PanelControl<Engine::Button>(row, "DecreaseButton", 440.0F, 0.0F, 120.0F);
    item->LocationVisualIndexText = PanelText(row, "VisualIndexText", 570.0F, 0.0F, 120.0F);
    item->LocationVisualIndexIncrease = PanelControl<Engine::Button>(row, "IncreaseButton", 700.0F, 0.0F, 120.0F);
    // The template is held through its item component, whose fields already point at the controls
    // inside the row.
    locations.DebugRegionHUDLocationTemplate = Engine::Ref<Debug::DebugRegionHUDLocation>(item);
}

} // namespace

// The scene argument is not used; the top-level objects are created without a parent. The screens
// are complete and active before the debug root wakes at the end.
void BuildTestRegionScene(Engine::Scene) {
    if (!Engine::Application::IsDevelopmentBuild()) return;
    AddScreens();
    // Inactive while it is set up, so that its parts wake with their fields set.
    Engine::UIRect* root = Engine::UIRect::Create("DebugRegions");
    root->SceneObject()->SetActive(false);
    root->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(DebugHudSortingOrder);
    root->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    // These exist before the panels because the two HUD helpers write their controls straight into
    // the managers.
    auto* hud = root->SceneObject()->AddComponent<Debug::DebugRegionHUDController>();
    auto* track = root->SceneObject()->AddComponent<Debug::DebugRegionTrackManager>();
    auto* locations = root->SceneObject()->AddComponent<Debug::DebugRegionLocationsManager>();

    // Each HUD gets a full-size holder, so positions inside it count from the same corner as those
    // on the root, and one object switches the whole HUD.
    Engine::UIRect* trainHud = FullRect(root, "TrainDebugHUD");
    AddTrainHud(trainHud, *track);
    hud->TrainDebugHUD = Engine::Ref<Engine::SceneObject>(trainHud->SceneObject());
    Engine::UIRect* regionHud = FullRect(root, "RegionDebugHUD");
    AddRegionHud(regionHud, *locations);
    hud->RegionDebugHUD = Engine::Ref<Engine::SceneObject>(regionHud->SceneObject());
    // Both switch buttons take the same rectangle, so only one of them should be visible at a
    // time.
    hud->TrainSwitchButton = PanelControl<Engine::Button>(root, "TrainSwitchButton", 1680.0F, 900.0F, ControlWidth);
    hud->RegionSwitchButton = PanelControl<Engine::Button>(root, "RegionSwitchButton", 1680.0F, 900.0F, ControlWidth);

    // The region buttons, one row along the top.
    Engine::UIRect* regionPanel = CornerRect(root, "RegionPanel", 500.0F, 980.0F, 1100.0F, 60.0F);
    regionPanel->SceneObject()->AddComponent<Engine::HorizontalLayoutGroup>()->SetSpacing(10.0F);
    auto* manager = root->SceneObject()->AddComponent<Debug::DebugRegionsManager>();
    manager->DebugRegionHUDController = Engine::Ref<Debug::DebugRegionHUDController>(hud);
    manager->DebugRegionTrackManager = Engine::Ref<Debug::DebugRegionTrackManager>(track);
    manager->DebugRegionLocationsManager = Engine::Ref<Debug::DebugRegionLocationsManager>(locations);
    // The panel and its content are the same object: the first reference is for the object, the
    // second is the parent for the region buttons, which the layout group lines up.
    manager->RegionPanel = Engine::Ref<Engine::SceneObject>(regionPanel->SceneObject());
    manager->RegionPanelContent = Engine::Ref<Engine::Transform>(regionPanel);
    // Without a registered jump button the template field stays unset, and the rest of the scene
    // is still built.
    if (Engine::SceneObject* jump = Engine::Templates::Get(Templates::DeveloperJumpButtonKey)) {
        manager->RegionButtonTemplate = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(
            jump->GetComponentInChildren<Quarrowe::Common::UxLibrary::UXLibButton>(true));
    }
    // Anything added to the root has to be wired above this line, or its parts wake without it.
    root->SceneObject()->SetActive(true);
}

} // namespace Content::Scenes
