#include "Content/Scenes/DeveloperTools.h"

#include <string>

#include "Engine/Application.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Platform/PerformanceOverlay.h"
#include "Scripts/Game/Debug/DebugSwitcher.h"
#include "Scripts/Game/Debug/DeveloperControllerBehaviour.h"
#include "Scripts/Game/Debug/DeveloperPopup.h"
#include "Scripts/Game/Debug/EventSystemDebugBehaviour.h"
#include "Scripts/Game/Debug/PerformancePopup.h"

namespace Content::Scenes {

namespace {

using Engine::Vector2;
namespace Debug = Game::Debug;

// Above the popups (50) and the overlay effects (100).
constexpr int DeveloperSortingOrder = 200;
constexpr float ButtonWidth = 240.0F;
constexpr float ButtonHeight = 60.0F;

// A rect of the parent anchored at its bottom-left corner, covering [x, x + w) x [y, y + h).
Engine::UIRect* Rect(const std::string& name, Engine::UIRect* parent, float x, float y, float w, float h) {
    Engine::UIRect* rect = Engine::UIRect::Create(name, parent);
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::zero);
    rect->SetPivot(Vector2::zero);
    rect->SetSizeDelta(Vector2(w, h));
    rect->SetAnchoredPosition(Vector2(x, y));
    return rect;
}

Engine::TextComponent* Label(Engine::UIRect* owner, const std::string& text) {
    Engine::UIRect* rect = Rect("Label", owner, 0.0F, 0.0F, owner->SizeDelta().x, owner->SizeDelta().y);
    auto* label = rect->SceneObject()->AddComponent<Engine::TextComponent>();
    label->SetText(text);
    return label;
}

Engine::Ref<Engine::Button> Button(const std::string& name, Engine::UIRect* parent, float x, float y) {
    Engine::UIRect* rect = Rect(name, parent, x, y, ButtonWidth, ButtonHeight);
    rect->SceneObject()->AddComponent<Engine::Image>();
    auto* button = rect->SceneObject()->AddComponent<Engine::Button>();
    Label(rect, name);
    return Engine::Ref<Engine::Button>(button);
}

// The buttons of a menu in rows of four from the bottom left, in the order given.
class Grid {
public:
    explicit Grid(Engine::UIRect* panel) : _panel(panel) {}
    Engine::Ref<Engine::Button> Next(const std::string& name) {
        const float x = 20.0F + static_cast<float>(_count % 4) * (ButtonWidth + 20.0F);
        const float y = 100.0F + static_cast<float>(_count / 4) * (ButtonHeight + 20.0F);
        ++_count;
        return Button(name, _panel, x, y);
    }

private:
    Engine::UIRect* _panel;
    int _count = 0;
};

Engine::UIRect* Panel(const std::string& name, Engine::UIRect* canvas) {
    Engine::UIRect* panel = Rect(name, canvas, 200.0F, 100.0F, 1100.0F, 800.0F);
    panel->SceneObject()->AddComponent<Engine::Image>();
    return panel;
}

void AddDeveloperPopup(Engine::UIRect* canvas) {
    Engine::UIRect* panel = Panel("DeveloperPopup", canvas);
    auto* popup = panel->SceneObject()->AddComponent<Debug::DeveloperPopup>();
    popup->ServerTime = Engine::Ref<Engine::TextComponent>(Label(Rect("ServerTime", panel, 20.0F, 20.0F, 500.0F, 60.0F), ""));
    Grid grid(panel);
    popup->CloseButton = grid.Next("CloseButton");
    popup->GrayscaleOn = grid.Next("GrayscaleOn");
    popup->GrayscaleOff = grid.Next("GrayscaleOff");
    popup->NotificationsButton = grid.Next("NotificationsButton");
    popup->DebugSwitcherButton = grid.Next("DebugSwitcherButton");
    popup->SoftResetButton = grid.Next("SoftResetButton");
    popup->ToggleUIButton = grid.Next("ToggleUIButton");
    popup->NuvoIdButton = grid.Next("NuvoIdButton");
    popup->News = grid.Next("News");
    popup->ShowLocaCodesButton = grid.Next("ShowLocaCodesButton");
    popup->ToggleDebugTextsButton = grid.Next("ToggleDebugTextsButton");
    popup->WeeklyTasksPopupButton = grid.Next("WeeklyTasksPopupButton");
    popup->ThrowErrorButton = grid.Next("ThrowErrorButton");
    popup->DisableTutorialButton = grid.Next("DisableTutorialButton");
    popup->DevCDNButton = grid.Next("DevCDNButton");
    popup->ProdCDNButton = grid.Next("ProdCDNButton");
    popup->HideDebugButton = grid.Next("HideDebugButton");
    popup->ShowRaycastTargetButton = grid.Next("ShowRaycastTargetButton");
    popup->_impersonateButton = grid.Next("ImpersonateButton");
    Engine::UIRect* field = Rect("ImpersonatePid", panel, 560.0F, 20.0F, ButtonWidth, ButtonHeight);
    field->SceneObject()->AddComponent<Engine::Image>();
    popup->_impersonatePidInputField =
        Engine::Ref<Engine::InputField>(field->SceneObject()->AddComponent<Engine::InputField>());

    Engine::UIRect* listing = Rect("EventSystemDebug", canvas, 1320.0F, 100.0F, 580.0F, 800.0F);
    auto* debug = listing->SceneObject()->AddComponent<Debug::EventSystemDebugBehaviour>();
    debug->SelectedObjectText = Engine::Ref<Engine::TextComponent>(Label(listing, ""));
    listing->SceneObject()->SetActive(false);
    popup->EventSystemDebug = Engine::Ref<Engine::SceneObject>(listing->SceneObject());
}

void AddPerformancePopup(Engine::UIRect* canvas) {
    Engine::UIRect* panel = Panel("PerformancePopup", canvas);
    auto* popup = panel->SceneObject()->AddComponent<Debug::PerformancePopup>();
    Grid grid(panel);
    popup->CloseButton = grid.Next("CloseButton");
    popup->OnOffPerformanceOverlay = grid.Next("OnOffPerformanceOverlay");
    popup->QualityLow = grid.Next("QualityLow");
    popup->QualityMedium = grid.Next("QualityMedium");
    popup->QualityHigh = grid.Next("QualityHigh");
    popup->TerrainSingleMesh = grid.Next("TerrainSingleMesh");
    popup->TerrainSingleMesh0 = grid.Next("TerrainSingleMesh0");
    popup->TerrainSingleMesh1 = grid.Next("TerrainSingleMesh1");
    popup->TerrainSingleMesh2 = grid.Next("TerrainSingleMesh2");
    popup->TerrainSplitMesh = grid.Next("TerrainSplitMesh");
    popup->TerrainSplitMeshLod0 = grid.Next("TerrainSplitMeshLod0");
    popup->TerrainFogOn = grid.Next("TerrainFogOn");
    popup->TerrainFogOff = grid.Next("TerrainFogOff");
    popup->TerrainComplexMaterial1 = grid.Next("TerrainComplexMaterial1");
    popup->TerrainComplexMaterial2 = grid.Next("TerrainComplexMaterial2");
    popup->TerrainSimplestMaterial = grid.Next("TerrainSimplestMaterial");
    popup->FactoryComplexMaterial = grid.Next("FactoryComplexMaterial");
    popup->FactorySimplestMaterial = grid.Next("FactorySimplestMaterial");
    Engine::UIRect* sliderRect = Rect("FpsSlider", panel, 20.0F, 20.0F, 500.0F, 40.0F);
    auto* slider = sliderRect->SceneObject()->AddComponent<Engine::Slider>();
    slider->SetMinValue(0.0F);
    slider->SetMaxValue(6.0F);
    slider->SetWholeNumbers(true);
    Engine::UIRect* fill = Rect("Fill", sliderRect, 0.0F, 0.0F, 500.0F, 40.0F);
    Engine::UIRect* handle = Rect("Handle", sliderRect, 0.0F, 0.0F, 40.0F, 40.0F);
    popup->FpsSliderFill = Engine::Ref<Engine::Image>(fill->SceneObject()->AddComponent<Engine::Image>());
    popup->FpsSliderHandle = Engine::Ref<Engine::Image>(handle->SceneObject()->AddComponent<Engine::Image>());
    popup->FpsSlider = Engine::Ref<Engine::Slider>(slider);
    popup->FpsSliderText = Engine::Ref<Engine::TextComponent>(Label(Rect("FpsSliderText", panel, 540.0F, 20.0F, 240.0F, 40.0F), ""));
}

void AddPerformanceOverlay(Engine::UIRect* canvas) {
    Engine::UIRect* rect = Rect("PerformanceOverlay", canvas, 10.0F, 1000.0F, 300.0F, 70.0F);
    auto* overlay = rect->SceneObject()->AddComponent<Platform::PerformanceOverlay>();
    overlay->Text = Engine::Ref<Engine::TextComponent>(rect->SceneObject()->AddComponent<Engine::TextComponent>());
    rect->SceneObject()->SetActive(false);
}

void AddDebugSwitcher(Engine::UIRect* canvas) {
    Engine::UIRect* rect = Rect("DebugSwitcher", canvas, 1320.0F, 920.0F, 580.0F, 140.0F);
    auto* switcher = rect->SceneObject()->AddComponent<Debug::DebugSwitcher>();
    // The game's screen containers: one shown at a time.
    switcher->Items = {"UIScreens", "WorldScreens", "VfxOverlayCanvas"};
    switcher->PreviousButton = Button("PreviousButton", rect, 0.0F, 0.0F);
    switcher->NextButton = Button("NextButton", rect, 260.0F, 0.0F);
    switcher->CloseButton = Button("CloseButton", rect, 0.0F, 70.0F);
    switcher->Text = Engine::Ref<Engine::TextComponent>(Label(Rect("Text", rect, 260.0F, 70.0F, 300.0F, 60.0F), ""));
    rect->SceneObject()->SetActive(true);
}

} // namespace

void AddDeveloperTools() {
    if (!Engine::Application::IsDevelopmentBuild()) return;
    Engine::UIRect* canvas = Engine::UIRect::Create("DeveloperTools");
    canvas->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(DeveloperSortingOrder);
    canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
    AddDeveloperPopup(canvas);
    AddPerformancePopup(canvas);
    AddPerformanceOverlay(canvas);
    AddDebugSwitcher(canvas);
    // Last: the controller finds both menus when it is created.
    Engine::SceneObject* controller =
        Engine::SceneObject::Create("DeveloperController", Engine::Ref<Engine::Transform>(canvas));
    controller->SetActive(false);
    auto* behaviour = controller->AddComponent<Debug::DeveloperControllerBehaviour>();
    behaviour->_toggleDeveloperPopupButton = Button("DeveloperButton", canvas, 10.0F, 10.0F);
    behaviour->_togglePerformancePopupButton = Button("PerformanceButton", canvas, 10.0F + ButtonWidth + 10.0F, 10.0F);
    controller->SetActive(true);
}

} // namespace Content::Scenes
