#include "Content/Scenes/GameScenes.h"
#include "Content/Templates/HudTemplates.h"
#include "Content/Scenes/TrainyardBuildings.h"
#include "Content/Scenes/TrainyardStationObject.h"
#include "Content/Scenes/SceneAtmosphere.h"
#include "Content/Scenes/StatusTexts.h"
#include "Content/Scenes/WorldScreenScenes.h"

#include <string>
#include <unordered_set>

#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UI/UIRect.h"
#include "Engine/VirtualCamera.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.Popups/PopupsSettings.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Camera/WorldConfiguration.h"
#include "Scripts/Game/Presentation/WorldCamera/MouseDragDetector.h"
#include "Scripts/Game/Presentation/Managers/Vfx/VfxCanvasBehaviour.h"
#include "Scripts/Game/Presentation/Screens/DepotScreenBehaviour.h"
#include "Scripts/Game/Presentation/Screens/RegionScreenBehaviour.h"
#include "Scripts/Game/Presentation/Screens/HQScreenBehaviour.h"
#include "Scripts/Game/Presentation/Screens/MapScreenBehaviour.h"
#include "Scripts/Game/Presentation/Screens/ScreensBaseBehaviour.h"
#include "Scripts/Game/Presentation/Screens/WorldScreenBehaviour.h"
#include "Scripts/Game/Presentation/Screens/UIScreenBehaviour.h"
#include "Scripts/Game/Presentation/UI/Common/CinematicsStripesBehaviour.h"

namespace Content::Scenes {

using Game::Presentation::Managers::ScreenEnum;
namespace Screens = Game::Presentation::Screens;

namespace {

template <class TScreen>
TScreen* AddUIScreen(Engine::UIRect* container, ScreenEnum type) {
    const std::string name = System::Enum::ToString(type) + "UIScreen";
    Engine::UIRect* screenRect = Engine::UIRect::Create(name, container);
    // Over the whole canvas: what a screen holds (its panels, the off-screen indicators) places
    // itself against the screen's edges.
    screenRect->SetAnchorMin(Engine::Vector2(0.0F, 0.0F));
    screenRect->SetAnchorMax(Engine::Vector2(1.0F, 1.0F));
    screenRect->SetOffsetMin(Engine::Vector2(0.0F, 0.0F));
    screenRect->SetOffsetMax(Engine::Vector2(0.0F, 0.0F));
    auto* screen = screenRect->SceneObject()->AddComponent<TScreen>();
    screen->ScreenType = type;
    Engine::UIRect* panel = Engine::UIRect::Create(name + "Panel", screenRect);
    panel->SceneObject()->SetActive(false);
    screen->ScreenPanels.emplace_back(panel->SceneObject());
    return screen;
}

template <class TScreen>
TScreen* AddWorldScreen(Engine::SceneObject* container, ScreenEnum type) {
    Engine::SceneObject* object =
        Engine::SceneObject::Create(System::Enum::ToString(type) + "WorldScreen", container->Transform());
    auto* screen = object->AddComponent<TScreen>();
    screen->ScreenType = type;
    return screen;
}

constexpr int VfxOverlaySortingOrder = 100;
// Over the screens, under the popups and the HUD (which a cinematic hides).
constexpr int CinematicStripesSortingOrder = 40;
constexpr float CinematicStripeHeight = 130.0F;
// Popups draw above the screens, below the overlay effects.
constexpr int PopupsSortingOrder = 50;
constexpr const char* PopupsSettingsPath = "Configs/PopupsSettings";

// The popup library's settings: ten popups at most; the faders preloaded from their folder, each
// popup's template loaded on its first opening (a popup's id names its template in the folder), so
// the boot builds none of the popups.
Quarrowe::Common::Popups::PopupsSettings* PopupsSettings() {
    using Quarrowe::Common::Popups::PopupsSettings;
    if (auto* settings = Engine::Resources::Load<PopupsSettings>(PopupsSettingsPath)) return settings;
    auto* settings = Engine::Resources::Create<PopupsSettings>(PopupsSettingsPath);
    settings->PopupsFolder = PopupsFolder;
    settings->FadersFolder = PopupFadersFolder;
    settings->StackCapacity = 10;
    // Every template at the folder or below it, by its last name; of two with one name the first
    // registered, as preloading kept.
    const std::string prefix = std::string(PopupsFolder) + "/";
    std::unordered_set<std::string> ids;
    for (const std::string& key : Engine::Templates::Keys()) {
        if (key.rfind(prefix, 0) != 0) continue;
        std::string id = key.substr(key.rfind('/') + 1);
        if (ids.insert(id).second) settings->PathReferences.push_back({std::move(id), key});
    }
    settings->IndexPathReferences();
    return settings;
}

// The letterbox of a cinematic: a black stripe along the top and one along the bottom, hidden until
// a cinematic shows them. They only cover: they take no touch.
void AddCinematicStripes() {
    Engine::UIRect* rect = Engine::UIRect::Create("CinematicStripes");
    Engine::SceneObject* object = rect->SceneObject();
    object->AddComponent<Engine::Canvas>()->SetSortingOrder(CinematicStripesSortingOrder);
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0F);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    for (const float edge : {1.0F, 0.0F}) {
        Engine::UIRect* stripe = Engine::UIRect::Create(edge > 0.5F ? "TopStripe" : "BottomStripe", rect);
        stripe->SetAnchorMin(Engine::Vector2(0.0F, edge));
        stripe->SetAnchorMax(Engine::Vector2(1.0F, edge));
        stripe->SetPivot(Engine::Vector2(0.5F, edge));
        stripe->SetSizeDelta(Engine::Vector2(0.0F, CinematicStripeHeight));
        auto* image = stripe->SceneObject()->AddComponent<Engine::Image>();
        image->SetColor(Engine::Color(0.0F, 0.0F, 0.0F, 1.0F));
        image->SetRaycastTarget(false);
    }
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    const auto show = [](bool visible) {
        return [visible](Engine::UIGraph::Execution& execution) {
            execution.Controller().SceneObject()->GetComponent<Engine::CanvasGroup>()->SetAlpha(visible ? 1.0F : 0.0F);
            execution.End();
        };
    };
    using Stripes = Game::Presentation::CinematicsStripesBehaviour;
    graph->On(Stripes::ShowStripesAnimation, show(true));
    graph->On(Stripes::HideStripesAnimation, show(false));
    auto* controller = object->AddComponent<Engine::UIGraph::GraphController>();
    controller->SetGraph(std::move(graph));
    object->AddComponent<Stripes>()->SetGraphController(Engine::Ref<Engine::UIGraph::GraphController>(controller));
}

} // namespace

void AddPopupsParent() {
    // Its creation starts the popup manager over a new stack.
    Engine::UIRect* popups = Engine::UIRect::Create("Popups");
    popups->SceneObject()->SetActive(false);
    popups->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(PopupsSortingOrder);
    popups->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    popups->SceneObject()->AddComponent<Quarrowe::Common::Popups::PopupsParent>()->SetSettings(
        Engine::Ref<Quarrowe::Common::Popups::PopupsSettings>(PopupsSettings()));
    popups->SceneObject()->SetActive(true);
}

void BuildUIScene(Engine::Scene) {
    Engine::UIRect* canvas = Engine::UIRect::Create("UIScreens");
    canvas->SceneObject()->AddComponent<Engine::Canvas>();
    // Each canvas takes the pointer through its own raycaster.
    canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    canvas->SceneObject()->AddComponent<Screens::UiScreensBehaviour>();
    AddUIScreen<Screens::StationUIScreenBehaviour>(canvas, ScreenEnum::Station);
    AddUIScreen<Screens::HQUIScreenBehaviour>(canvas, ScreenEnum::Map);
    AddUIScreen<Screens::DepotUIScreenBehaviour>(canvas, ScreenEnum::Depot);
    AddUIScreen<Screens::HQUIScreenBehaviour>(canvas, ScreenEnum::HQ);
    AddUIScreen<Screens::RegionUIScreenBehaviour>(canvas, ScreenEnum::Region);
    Templates::BuildHud(*Engine::UIRect::Create("HUD"));
    AddCinematicStripes();
    AddPopupsParent();
    AddStatusTexts();
    // Overlay effects draw above every screen.
    Engine::UIRect* overlay = Engine::UIRect::Create("VfxOverlayCanvas");
    overlay->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(VfxOverlaySortingOrder);
    overlay->SceneObject()->AddComponent<Game::Presentation::Managers::VfxCanvasBehaviour>();
}

void BuildWorldScene(Engine::Scene) {
    // The main camera first: the world camera takes it when it wakes, and so do the trainyard's
    // billboards and colour grading.
    AddWorldMainCamera();
    Engine::SceneObject* configuration = Engine::SceneObject::Create("WorldConfiguration");
    Engine::SceneObject* camera = Engine::SceneObject::Create("WorldCamera", configuration->Transform());
    PlaceAtWorldStartView(*camera->Transform());
    // The world camera's own virtual camera, the only one of the world: while it is live the
    // world camera runs its controllers, and the main camera's brain places the view where it stands.
    auto* view = camera->AddComponent<Engine::VirtualCamera>();
    // Inactive while its scene values are set, so that it wakes with them.
    camera->SetActive(false);
    auto* world = camera->AddComponent<Game::Presentation::Camera::WorldCamera>();
    world->_virtualCamera = Engine::Ref<Engine::VirtualCamera>(view);
    // The pan area holds the trainyard and the city beyond it (up the z axis).
    world->_panParameters.PanAreaRectangleLB = Engine::Vector3(-150.0F, 0.0F, -80.0F);
    world->_panParameters.PanAreaRectangleRT = Engine::Vector3(150.0F, 0.0F, 330.0F);
    // Zoomed out as far as the start view, which is where the other views are told from.
    world->_twoFingersParameters.MaxZoom = 85.0F;
    configuration->AddComponent<Game::Presentation::Camera::WorldConfiguration>()->SetWorldCamera(
        Engine::Ref<Game::Presentation::Camera::WorldCamera>(world));
    // Tells the city builder's taps from the camera's drags.
    camera->AddComponent<Game::Presentation::Camera::MouseDragDetector>();
    camera->SetActive(true);

    Engine::SceneObject* container = Engine::SceneObject::Create("WorldScreens");
    container->AddComponent<Screens::WorldScreensBehaviour>();
    auto* station = AddWorldScreen<Screens::WorldScreenBehaviour>(container, ScreenEnum::Station);
    AddWorldScreen<Screens::MapScreenBehaviour>(container, ScreenEnum::Map);
    AddWorldScreen<Screens::DepotScreenBehaviour>(container, ScreenEnum::Depot);
    AddWorldScreen<Screens::HQScreenBehaviour>(container, ScreenEnum::HQ);
    AddWorldScreen<Screens::RegionScreenBehaviour>(container, ScreenEnum::Region);
    // The region screen loads a region's scene by the region's id, of the definitions the game
    // plays with.
    if (auto* context = Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context();
        context != nullptr && context->Services().Definitions != nullptr)
        RegisterRegionScenes(*context->Services().Definitions);
    // The trainyard is the station's world: the container shows it only while the station is the
    // screen shown, so that a region, the headquarters or the depot shows its own world alone.
    Engine::Transform& trainyard = *station->Transform();
    AddTrainyardStation(trainyard);
    AddTrainyardBuildings(trainyard);
    AddWorldAtmosphere(trainyard);
}

} // namespace Content::Scenes
