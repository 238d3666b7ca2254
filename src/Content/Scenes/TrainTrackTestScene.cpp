#include "Content/Scenes/TrainTrackTestScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Content/Templates/DebugPanels.h"
#include "Content/Templates/TrainyardTrains.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/Light.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardDescription.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardPathfindingManager.h"
#include "Scripts/Game/Presentation/City/GridInput/CameraControl.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackHUDController.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackStation.h"
#include "Scripts/Game/Presentation/OrbitalCamera/OrbitalCameraBehaviour.h"
#include "Scripts/Game/Presentation/Screens/ScreensBaseBehaviour.h"
#include "Scripts/Game/Presentation/Screens/UIScreenBehaviour.h"
#include "Scripts/Game/Presentation/Utils/FPSControlledQuality.h"

namespace Content::Scenes {

namespace {

using Engine::Vector2;
namespace Trainyard = Game::Model::Trainyard;
namespace Debug = Game::Presentation::Debug;

constexpr int TrainTrackSortingOrder = 20;

// One cargo rail from "test_start" to "test_loop" (LoopToStart), without semaphores.
Trainyard::TrainyardDescription TestLine(float trackLength) {
    Trainyard::TrainyardDescription line;
    Trainyard::RailroadScenePath path;
    // Points 2 m apart, wider on a long line: the path finder gives up after its step limit, one
    // step a point, so a line keeps fewer points than that.
    const int steps = std::max(1, static_cast<int>(std::ceil(trackLength / 2.0F)));
    const int points = std::min(steps, Trainyard::TrainyardPathfindingManager::MaxPathfindingSteps * 4 / 5);
    for (int i = 0; i <= points; ++i)
        path.RailroadPath.emplace_back(trackLength * static_cast<float>(i) / static_cast<float>(points), 0.0F, 0.0F);
    line.RailroadScenePaths = {path};
    const auto point = [](std::string id, Trainyard::RailPointTypeEnum type, float x) {
        Trainyard::RailPointDescription description;
        description.Id = std::move(id);
        description.RailPointType = type;
        description.RailPointCategory = Trainyard::RailPointCategoryEnum::Cargo;
        description.RailId = "test";
        description.Position = Engine::Vector3(x, 0.0F, 0.0F);
        return description;
    };
    line.RailPoints = {point("test_start", Trainyard::RailPointTypeEnum::Start, 0.0F),
                       point("test_loop", Trainyard::RailPointTypeEnum::LoopToStart, trackLength)};
    line.StartPoints = {"test_start"};
    line.EndPoints = {"test_loop"};
    return line;
}

// The test track's columns.
constexpr float TrackColumnWidth = 300.0F;

// The test panel along the bottom of the screen, bound to the controller's fields.
void AddTrainTrackUI(Debug::DebugTrainTrackController& controller) {
    Engine::UIRect* canvas = Engine::UIRect::Create("TrainTrackTestUI");
    canvas->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(TrainTrackSortingOrder);
    canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    canvas->SceneObject()->AddComponent<Debug::DebugTrainTrackHUDController>();
    // The test screen, the one its container starts on; the panel below stays shown.
    canvas->SceneObject()->AddComponent<Game::Presentation::Screens::UiScreensBehaviour>();
    Engine::UIRect::Create("TrainTrackUIScreen", canvas)
        ->SceneObject()
        ->AddComponent<Game::Presentation::Screens::TestTrainTrackUIScreenBehaviour>();
    Engine::UIRect* panel = Templates::CornerRect(canvas, "TrainTrackPanel", 20.0F, 20.0F, 1880.0F, 160.0F);
    Templates::TrainTrackControls(panel, controller, TrackColumnWidth);
    controller.LoopTrains = true;
}

// The scene's own camera over the start of the line, looking down at 45 degrees. Drags on a
// transparent canvas of its own behind the panel pan it (the panel's controls keep their presses),
// keys move and turn it. Its orbit camera waits switched off for the station's tap on a train.
void AddTestTrackCamera(Debug::DebugTrainTrackStation& station) {
    Engine::SceneObject* object = Engine::SceneObject::Create(TestTrackCameraName);
    object->SetTag(Engine::Camera::MainCameraTag);
    object->Transform()->SetPosition(Engine::Vector3(40.0F, 60.0F, -60.0F));
    object->Transform()->SetEulerAngles(Engine::Vector3(45.0F, 0.0F, 0.0F));
    auto* camera = object->AddComponent<Engine::Camera>();
    Engine::UIRect* canvas = Engine::UIRect::Create(TestTrackPanCanvasName);
    auto* panCanvas = canvas->SceneObject()->AddComponent<Engine::Canvas>();
    panCanvas->SetSortingOrder(TrainTrackSortingOrder - 1);
    canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    Engine::UIRect* area = Engine::UIRect::Create("PanArea", Engine::Ref<Engine::Transform>(canvas));
    area->SetAnchorMin(Vector2::zero);
    area->SetAnchorMax(Vector2::one);
    area->SetSizeDelta(Vector2::zero);
    area->SceneObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.0F, 0.0F, 0.0F, 0.0F));
    auto* control = object->AddComponent<Game::Presentation::City::GridInput::CameraControl>();
    control->_camera = Engine::Ref<Engine::Camera>(camera);
    control->MainCanvas = Engine::Ref<Engine::Canvas>(panCanvas);
    // After the camera control, so that while it orbits its placing wins each frame.
    auto* orbit = object->AddComponent<Game::Presentation::OrbitalCamera::OrbitalCameraBehaviour>();
    orbit->_minZoom = 10.0F;
    orbit->_maxZoom = 80.0F;
    orbit->currentZoom = 30.0F;
    orbit->SetEnabled(false);
    station.OrbitalCamera = Engine::Ref<Game::Presentation::OrbitalCamera::OrbitalCameraBehaviour>(orbit);
}

} // namespace

void BuildTrainTrackTestScene(Engine::Scene) {
    if (!Engine::Application::IsDevelopmentBuild()) return;
    AddTestTrackCamera(*BuildTrainTrack(TrainTrackTestLength));
    // The track's main light, whose brightness follows the quality level the frame rate holds.
    Engine::SceneObject* light = Engine::SceneObject::Create("Light_Main");
    light->AddComponent<Engine::Light>();
    light->AddComponent<Game::Presentation::FPSControlledQuality>();
}

Debug::DebugTrainTrackStation* BuildTrainTrack(float trackLength) {
    // Inactive while it is set up, so that its parts wake with their fields set.
    Engine::SceneObject* root = Engine::SceneObject::Create("TrainTrackTest");
    root->SetActive(false);
    Engine::SceneObject* rails = Engine::SceneObject::Create("Rails", Engine::Ref<Engine::Transform>(root->Transform()));
    // The rail points and the path finder are scene objects under "Rails"; the scene owns them.
    const std::unique_ptr<Trainyard::TrainyardLayout> layout =
        Trainyard::TrainyardLayout::BuildInScene(TestLine(trackLength), *rails->Transform());
    Engine::SceneObject* trains = Engine::SceneObject::Create("Trains", Engine::Ref<Engine::Transform>(root->Transform()));
    Engine::SceneObject* track = Engine::SceneObject::Create("TestTrack", Engine::Ref<Engine::Transform>(root->Transform()));
    auto* controller = track->AddComponent<Debug::DebugTrainTrackController>();
    auto* station = track->AddComponent<Debug::DebugTrainTrackStation>();
    controller->TestTrackStation = Engine::Ref<Debug::DebugTrainTrackStation>(station);
    station->TestTrackController = Engine::Ref<Debug::DebugTrainTrackController>(controller);
    station->TrainsHolder = Engine::Ref<Engine::SceneObject>(trains);
    station->PathfindingManager = &layout->PathfindingManager();
    station->TrainyardTrainTemplate = Engine::Ref<Engine::SceneObject>(Engine::Templates::Get(Templates::TrainyardTrainKey));
    for (auto* point : layout->StartPoints) station->StartPoints.emplace_back(point);
    for (auto* point : layout->EndPoints) station->EndPoints.emplace_back(point);
    station->TrainPath = {Engine::Ref<Trainyard::RailPoint>(layout->GetRailPoint("test_start")),
                          Engine::Ref<Trainyard::RailPoint>(layout->GetRailPoint("test_loop"))};
    AddTrainTrackUI(*controller);
    root->SetActive(true);
    return station;
}

} // namespace Content::Scenes
