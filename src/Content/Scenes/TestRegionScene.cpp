#include "Content/Scenes/TestRegionScene.h"

#include <string>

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

using Engine::Vector2;
using Game::Presentation::Managers::ScreenEnum;
namespace Debug = Game::Presentation::Debug;
namespace Screens = Game::Presentation::Screens;

constexpr int TestRegionSortingOrder = 20;
constexpr int DebugHudSortingOrder = 30;

// A child anchored at the parent's bottom left, covering [x, x + w) x [y, y + h).
Engine::UIRect* Rect(Engine::UIRect* parent, const std::string& name, float x, float y, float w, float h) {
    Engine::UIRect* rect = Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent));
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::zero);
    rect->SetPivot(Vector2::zero);
    rect->SetSizeDelta(Vector2(w, h));
    rect->SetAnchoredPosition(Vector2(x, y));
    return rect;
}

Engine::UIRect* Full(Engine::UIRect* parent, const std::string& name) {
    Engine::UIRect* rect = Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent));
    rect->SetAnchorMin(Vector2(0.0F, 0.0F));
    rect->SetAnchorMax(Vector2(1.0F, 1.0F));
    rect->SetOffsetMin(Vector2(0.0F, 0.0F));
    rect->SetOffsetMax(Vector2(0.0F, 0.0F));
    return rect;
}

// A control with an image, which takes the pointer.
template <class T>
Engine::Ref<T> Control(Engine::UIRect* panel, const std::string& name, float x, float y, float w = 200.0F) {
    Engine::UIRect* rect = Rect(panel, name, x, y, w, 60.0F);
    rect->SceneObject()->AddComponent<Engine::Image>();
    return Engine::Ref<T>(rect->SceneObject()->AddComponent<T>());
}

Engine::Ref<Engine::TextComponent> Text(Engine::UIRect* panel, const std::string& name, float x, float y,
                                        float w = 300.0F) {
    Engine::UIRect* rect = Rect(panel, name, x, y, w, 60.0F);
    return Engine::Ref<Engine::TextComponent>(rect->SceneObject()->AddComponent<Engine::TextComponent>());
}

// The station and the developer region screens of both kinds; the game's own go with its scenes.
void AddScreens() {
    Engine::UIRect* canvas = Engine::UIRect::Create("TestRegionUI");
    canvas->SceneObject()->SetActive(false);
    canvas->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(TestRegionSortingOrder);
    canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    canvas->SceneObject()->AddComponent<Screens::UiScreensBehaviour>();
    Full(canvas, "StationUIScreen")->SceneObject()->AddComponent<Screens::StationUIScreenBehaviour>();
    Engine::UIRect* regionRect = Full(canvas, "RegionUIScreen");
    auto* regionUi = regionRect->SceneObject()->AddComponent<Screens::RegionUIScreenBehaviour>();
    regionUi->ScreenType = ScreenEnum::Region;
    Engine::UIRect* panel = Full(regionRect, "RegionUIScreenPanel");
    panel->SceneObject()->SetActive(false);
    regionUi->ScreenPanels.emplace_back(panel->SceneObject());
    canvas->SceneObject()->SetActive(true);

    Engine::SceneObject* world = Engine::SceneObject::Create("TestRegionWorld");
    world->SetActive(false);
    world->AddComponent<Screens::WorldScreensBehaviour>();
    Engine::SceneObject* station = Engine::SceneObject::Create("StationWorldScreen", world->Transform());
    station->AddComponent<Screens::WorldScreenBehaviour>()->ScreenType = ScreenEnum::Station;
    Engine::SceneObject* region = Engine::SceneObject::Create("RegionWorldScreen", world->Transform());
    auto* regionScreen = region->AddComponent<Screens::RegionScreenBehaviour>();
    regionScreen->ScreenType = ScreenEnum::Region;
    regionScreen->IsDebugRegionScreen = true;
    world->SetActive(true);
}

// The train HUD: the region test track's panel.
void AddTrainHud(Engine::UIRect* panel, Debug::DebugRegionTrackManager& track) {
    Engine::UIRect* controls = Rect(panel, "TrainTrackPanel", 500.0F, 20.0F, 1400.0F, 160.0F);
    track._isLoadFromDefinitionsToggle = Control<Engine::Toggle>(controls, "LoadFromDefinitionsToggle", 0.0F, 90.0F);
    track._isLoadFromDefinitionsToggle->SetIsOnWithoutNotify(true);
    track._loopTrainsToggle = Control<Engine::Toggle>(controls, "LoopTrainsToggle", 220.0F, 90.0F);
    track._loopTrainsToggle->SetIsOnWithoutNotify(true);
    track._locoDropdown = Control<Engine::Dropdown>(controls, "LocoDropdown", 0.0F, 10.0F, 260.0F);
    track._wagonDropdown = Control<Engine::Dropdown>(controls, "WagonDropdown", 280.0F, 10.0F, 260.0F);
    track._wagonCountSlider = Control<Engine::Slider>(controls, "WagonCountSlider", 560.0F, 10.0F, 260.0F);
    track._wagonCountSlider->SetMaxValue(10.0F);
    track._wagonCountSlider->SetWholeNumbers(true);
    track._wagonCountText = Text(controls, "WagonCountText", 560.0F, 90.0F);
    track._trainSpeedSlider = Control<Engine::Slider>(controls, "TrainSpeedSlider", 840.0F, 10.0F, 260.0F);
    track._trainSpeedSliderText = Text(controls, "TrainSpeedSliderText", 840.0F, 90.0F);
    track._spawnButton = Control<Engine::Button>(controls, "SpawnButton", 1120.0F, 10.0F);
}

// The location HUD: the step-all buttons, the animation switch and a row per location.
void AddRegionHud(Engine::UIRect* panel, Debug::DebugRegionLocationsManager& locations) {
    locations.IncreaseAllVisualIndexButton = Control<Engine::Button>(panel, "IncreaseAllButton", 500.0F, 20.0F);
    locations.ResetAllVisualIndexButton = Control<Engine::Button>(panel, "ResetAllButton", 720.0F, 20.0F);
    locations.DoBuildAnimationsToggle = Control<Engine::Toggle>(panel, "DoBuildAnimationsToggle", 940.0F, 20.0F);
    locations.DoBuildAnimationsToggle->SetIsOnWithoutNotify(false);
    Engine::UIRect* holder = Rect(panel, "Locations", 500.0F, 100.0F, 900.0F, 700.0F);
    holder->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>()->SetSpacing(4.0F);
    locations.LocationsHolder = Engine::Ref<Engine::SceneObject>(holder->SceneObject());
    // The row every location copies; kept outside the holder.
    Engine::UIRect* row = Rect(panel, "DebugRegionHUDLocation", 0.0F, 0.0F, 900.0F, 60.0F);
    row->SceneObject()->SetActive(false);
    auto* item = row->SceneObject()->AddComponent<Debug::DebugRegionHUDLocation>();
    item->SendTrainToLocationButton = Control<Engine::Button>(row, "SendTrainButton", 0.0F, 0.0F, 160.0F);
    item->LocationNameText = Text(row, "LocationNameText", 170.0F, 0.0F, 260.0F);
    item->LocationVisualIndexDecrease = Control<Engine::Button>(row, "DecreaseButton", 440.0F, 0.0F, 120.0F);
    item->LocationVisualIndexText = Text(row, "VisualIndexText", 570.0F, 0.0F, 120.0F);
    item->LocationVisualIndexIncrease = Control<Engine::Button>(row, "IncreaseButton", 700.0F, 0.0F, 120.0F);
    locations.DebugRegionHUDLocationTemplate = Engine::Ref<Debug::DebugRegionHUDLocation>(item);
}

} // namespace

void BuildTestRegionScene(Engine::Scene) {
    if (!Engine::Application::IsDevelopmentBuild()) return;
    AddScreens();
    // Inactive while it is set up, so that its parts wake with their fields set.
    Engine::UIRect* root = Engine::UIRect::Create("DebugRegions");
    root->SceneObject()->SetActive(false);
    root->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(DebugHudSortingOrder);
    root->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    auto* hud = root->SceneObject()->AddComponent<Debug::DebugRegionHUDController>();
    auto* track = root->SceneObject()->AddComponent<Debug::DebugRegionTrackManager>();
    auto* locations = root->SceneObject()->AddComponent<Debug::DebugRegionLocationsManager>();

    Engine::UIRect* trainHud = Full(root, "TrainDebugHUD");
    AddTrainHud(trainHud, *track);
    hud->TrainDebugHUD = Engine::Ref<Engine::SceneObject>(trainHud->SceneObject());
    Engine::UIRect* regionHud = Full(root, "RegionDebugHUD");
    AddRegionHud(regionHud, *locations);
    hud->RegionDebugHUD = Engine::Ref<Engine::SceneObject>(regionHud->SceneObject());
    hud->TrainSwitchButton = Control<Engine::Button>(root, "TrainSwitchButton", 1680.0F, 900.0F);
    hud->RegionSwitchButton = Control<Engine::Button>(root, "RegionSwitchButton", 1680.0F, 900.0F);

    // The region buttons, one row along the top.
    Engine::UIRect* regionPanel = Rect(root, "RegionPanel", 500.0F, 980.0F, 1100.0F, 60.0F);
    regionPanel->SceneObject()->AddComponent<Engine::HorizontalLayoutGroup>()->SetSpacing(10.0F);
    auto* manager = root->SceneObject()->AddComponent<Debug::DebugRegionsManager>();
    manager->DebugRegionHUDController = Engine::Ref<Debug::DebugRegionHUDController>(hud);
    manager->DebugRegionTrackManager = Engine::Ref<Debug::DebugRegionTrackManager>(track);
    manager->DebugRegionLocationsManager = Engine::Ref<Debug::DebugRegionLocationsManager>(locations);
    manager->RegionPanel = Engine::Ref<Engine::SceneObject>(regionPanel->SceneObject());
    manager->RegionPanelContent = Engine::Ref<Engine::Transform>(regionPanel);
    if (Engine::SceneObject* jump = Engine::Templates::Get(Templates::DeveloperJumpButtonKey)) {
        manager->RegionButtonTemplate = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(
            jump->GetComponentInChildren<Quarrowe::Common::UxLibrary::UXLibButton>(true));
    }
    root->SceneObject()->SetActive(true);
}

} // namespace Content::Scenes
