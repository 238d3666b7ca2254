/*
 * Assembles a test bench for wagon and cargo visuals: a tester component on an inactive root,
 * wagon models made from a template, and a canvas of buttons, dropdowns and sliders wired into the
 * tester's fields. The wagon helper calls the cargo helper, so each cargo ends up as a child of
 * its wagon. The root is switched on only at the end, when the fields filled here have their
 * values.
 */
#include "Content/Scenes/CargoWagonTesterScene.h"

#include <string>

#include "Content/Templates/DebugPanels.h"
#include "Content/Templates/TrainyardTrains.h"
#include "Engine/Application.h"
#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/Debug/CargoWagonTester.h"
#include "Scripts/Game/Presentation/Train/Cargo/OnOffCargo.h"
#include "Scripts/Game/Presentation/Train/Cargo/ScaleCargo.h"

namespace Content::Scenes {

namespace {

using Engine::Vector2;
using Templates::PanelControl;
using Engine::Vector3;
namespace Cargo = Game::Presentation::Train::Cargo;

constexpr int TesterSortingOrder = 20;

// A cargo visual of the material under the wagon's body: a heap that grows with the load, or a
// load that shows from half full.
template <class TCargo>
TCargo* CargoVisual(Engine::SceneObject& wagon, const std::string& materialId) {
    // The child is named by its material id, and its position is local, so the load sits 2 units
    // above the wagon's own origin wherever the wagon stands.
    Engine::SceneObject* object = Engine::SceneObject::Create(materialId, Engine::Ref<Engine::Transform>(wagon.Transform()));
    object->Transform()->SetLocalPosition(Vector3(0.0F, 2.0F, 0.0F));
    return object->AddComponent<TCargo>();
}

// One wagon model under the container, named after its wagon, with the cargos it can carry.
Engine::SceneObject& WagonModel(Engine::Transform& container, const std::string& wagonId, bool coal, bool diesel) {
    // A new instance for each wagon, so the cargos added below belong to this wagon alone; the
    // template must be registered under its key by now.
    Engine::SceneObject* wagon =
        Engine::Instantiate(Engine::Templates::Get(Templates::CargoWagonVehicleKey), Engine::Ref<Engine::Transform>(&container));
    wagon->SetName(wagonId);
    if (coal) {
        auto* heap = CargoVisual<Cargo::ScaleCargo>(*wagon, "coal");
        heap->UseValues = true;
        // Both ends keep x and z at 1 and differ in y alone, so the heap is flat when empty and
        // has the same footprint when full.
        heap->EmptyScale = Vector3(1.0F, 0.0F, 1.0F);
        heap->FullScale = Vector3(1.0F, 1.0F, 1.0F);
    }
    if (diesel) CargoVisual<Cargo::OnOffCargo>(*wagon, "diesel");
    return *wagon;
}

} // namespace

void BuildCargoWagonTesterScene(Engine::Scene) {
    // The check comes before the first object is made, so a release build gets no tester at all
    // rather than a hidden one.
    if (!Engine::Application::IsDevelopmentBuild()) return;
    Engine::SceneObject* root = Engine::SceneObject::Create("CargoWagonTester");
    // Set up before the tester wakes, so that its start finds its wagons and controls.
    root->SetActive(false);
    auto* tester = root->AddComponent<Game::Presentation::Debug::CargoWagonTester>();
    Engine::SceneObject* container = Engine::SceneObject::Create("Container", Engine::Ref<Engine::Transform>(root->Transform()));
    tester->Container = Engine::Ref<Engine::Transform>(container->Transform());
    // The two flags are coal and diesel: the hopper gets the coal heap alone, the boxcar gets
    // both, as two children at the same local position.
    WagonModel(*container->Transform(), "hopper_basic_1", true, false);
    WagonModel(*container->Transform(), "boxcar_basic_1", true, true);
    Engine::SceneObject* pivot = Engine::SceneObject::Create("CameraPivot", Engine::Ref<Engine::Transform>(root->Transform()));
    tester->CameraPivot = Engine::Ref<Engine::Transform>(pivot->Transform());

    // A root of its own, not a child of the tester's object, so switching that object off or on
    // does not reach the canvas.
    Engine::UIRect* canvas = Engine::UIRect::Create("CargoWagonTesterUI");
    canvas->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(TesterSortingOrder);
    canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    Engine::UIRect* panel = Engine::UIRect::Create("TesterPanel", Engine::Ref<Engine::Transform>(canvas));
    // Along the top: the developer tools keep their own buttons at the bottom left.
    panel->SetAnchorMin(Vector2(0.0F, 1.0F));
    panel->SetAnchorMax(Vector2(1.0F, 1.0F));
    panel->SetPivot(Vector2(0.0F, 1.0F));
    // With the anchors at both sides, the width is the canvas width minus 40, and the left pivot
    // placed 20 in leaves a margin of 20 on each side. A canvas 1920 wide gives a panel 1880 wide,
    // from 20 to 1900.
    panel->SetSizeDelta(Vector2(-40.0F, 160.0F));
    panel->SetAnchoredPosition(Vector2(20.0F, -20.0F));
    // The wagon models on the upper row, the cargos beside them; the load and the row below.
    tester->PreviousButtonWagon = PanelControl<Engine::Button>(panel, "PreviousButtonWagon", 0.0F, 90.0F, 100.0F);
    tester->DropdownWagon = PanelControl<Engine::Dropdown>(panel, "DropdownWagon", 120.0F, 90.0F, 300.0F);
    tester->NextButtonWagon = PanelControl<Engine::Button>(panel, "NextButtonWagon", 440.0F, 90.0F, 100.0F);
    tester->PreviousButtonCargo = PanelControl<Engine::Button>(panel, "PreviousButtonCargo", 600.0F, 90.0F, 100.0F);
    tester->DropdownCargo = PanelControl<Engine::Dropdown>(panel, "DropdownCargo", 720.0F, 90.0F, 300.0F);
    tester->NextButtonCargo = PanelControl<Engine::Button>(panel, "NextButtonCargo", 1040.0F, 90.0F, 100.0F);
    tester->AnimationSlider = PanelControl<Engine::Slider>(panel, "AnimationSlider", 0.0F, 10.0F, 540.0F);
    tester->Play5 = PanelControl<Engine::Button>(panel, "Play5", 600.0F, 10.0F, 140.0F);
    tester->Play3 = PanelControl<Engine::Button>(panel, "Play3", 760.0F, 10.0F, 140.0F);
    tester->Play1 = PanelControl<Engine::Button>(panel, "Play1", 920.0F, 10.0F, 140.0F);
    tester->WagonCountSlider = PanelControl<Engine::Slider>(panel, "WagonCountSlider", 1200.0F, 10.0F, 400.0F);
    // The limits go in while the root is still inactive, so the tester starts with a slider that
    // already runs from 1 to 8.
    tester->WagonCountSlider->SetMinValue(1.0F);
    tester->WagonCountSlider->SetMaxValue(8.0F);
    root->SetActive(true);
}

} // namespace Content::Scenes
