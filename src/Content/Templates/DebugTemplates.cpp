/*
 * Builds the object trees of the developer tools and registers a builder for each under its key.
 * Apart from the small jump button, a builder names its root, adds a behaviour to it, hangs
 * controls below it and stores references to them in the behaviour's fields; what the controls do
 * lies with those behaviours. Placement is by fixed coordinates, so nothing but the numbers keeps
 * controls from overlapping. The developer menu borrows its jump button from another template,
 * whose key must be registered before the menu is built.
 */
#include "Content/Templates/DebugTemplates.h"

#include <string>

#include "Content/Templates/DebugPanels.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Platform/PerformanceOverlay.h"
#include "Scripts/Game/Debug/DebugOptions.h"
#include "Scripts/Game/Debug/DebugScenes.h"
#include "Scripts/Game/Debug/DebugSwitcher.h"
#include "Scripts/Game/Debug/DeveloperControllerBehaviour.h"
#include "Scripts/Game/Debug/DeveloperPopup.h"
#include "Scripts/Game/Debug/EventSystemDebugBehaviour.h"
#include "Scripts/Game/Debug/PerformancePopup.h"

namespace Content::Templates {

namespace {

using Engine::Vector2;
using Quarrowe::Common::UxLibrary::UXLibButton;
namespace Debug = Game::Debug;

// A template's root sits at the middle of the developer canvas, so its children (CornerRect) are
// placed from the screen's middle.
constexpr float ButtonWidth = 240.0F;
constexpr float ButtonHeight = 60.0F;

// The text covers its owner by copying the owner's SizeDelta at this moment, so the owner must
// have its size before the call, and a later resize does not change the size set here.
Engine::TextComponent* Label(Engine::UIRect* owner, const std::string& text) {
    Engine::UIRect* rect = CornerRect(*owner->SceneObject(), "Label", 0.0F, 0.0F, owner->SizeDelta().x, owner->SizeDelta().y);
    auto* label = rect->SceneObject()->AddComponent<Engine::TextComponent>();
    label->SetText(text);
    return label;
}

// A button labelled with its own name.
Engine::Ref<Engine::Button> Button(Engine::SceneObject& parent, const std::string& name, float x, float y,
                                   float w = ButtonWidth, float h = ButtonHeight) {
    Engine::UIRect* rect = CornerRect(parent, name, x, y, w, h);
    // The image shares the button's object, so the whole w by h area takes the pointer and not
    // just the label's text.
    rect->SceneObject()->AddComponent<Engine::Image>();
    auto* button = rect->SceneObject()->AddComponent<Engine::Button>();
    Label(rect, name);
    return Engine::Ref<Engine::Button>(button);
}

// The buttons of a menu in rows from the bottom left, in the order given.
class Grid {
public:
    // The defaults fit the panel: five columns of 240 with gaps of 10, starting at 20, end at 1260
    // of its 1360 units. top is the lower edge of the first row, and further rows stack upward
    // from it. columns must be above zero, since Next divides by it.
    explicit Grid(Engine::SceneObject& panel, float top = 100.0F, int columns = 5, float width = ButtonWidth,
                  float height = ButtonHeight)
        : _panel(panel), _top(top), _columns(columns), _width(width), _height(height) {}
    Engine::Ref<Engine::Button> Next(const std::string& name) {
        // The remainder of the count picks the column and the quotient the row. With the defaults
        // the eighth button has _count 7: column 2 and row 1, giving x = 20 + 2 * 250 = 520 and y
        // = 100 + 1 * 70 = 170.
        const float x = 20.0F + static_cast<float>(_count % _columns) * (_width + 10.0F);
        const float y = _top + static_cast<float>(_count / _columns) * (_height + 10.0F);
        ++_count;
        return Button(_panel, name, x, y, _width, _height);
    }

private:
    Engine::SceneObject& _panel;
    float _top;
    int _columns;
    float _width;
    float _height;
    // The number of buttons placed so far, which is also the zero-based index of the next one.
    int _count = 0;
};

// A menu's backdrop, which also takes the pointer off the game below it.
Engine::SceneObject& Panel(Engine::SceneObject& root) {
    // Half of 1360 by 880 is 680 by 440, so the panel is centred on the root. What hangs on the
    // panel is then measured from the panel's own lower left corner.
    Engine::UIRect* panel = CornerRect(root, "Panel", -680.0F, -440.0F, 1360.0F, 880.0F);
    panel->SceneObject()->AddComponent<Engine::Image>();
    return *panel->SceneObject();
}

// A row that lays its jump buttons out from the left.
Engine::UIRect* JumpRow(Engine::SceneObject& panel, const std::string& name, float y) {
    // Jump buttons are 120 wide, so ten of them with gaps of 10 take 1290 of the row's 1320 units.
    Engine::UIRect* row = CornerRect(panel, name, 20.0F, y, 1320.0F, ButtonHeight);
    auto* layout = row->SceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(10.0F);
    return row;
}

} // namespace

void BuildDeveloperJumpButton(Engine::SceneObject& root) {
    root.SetName("DeveloperJumpButton");
    auto* button = Popups::KitComponent<UXLibButton>(root, "JumpButton");
    // The image takes the pointer.
    button->SceneObject()->AddComponent<Engine::Image>();
    button->MainRT()->SetSizeDelta(Vector2(ButtonWidth / 2.0F, ButtonHeight));
}

void BuildDeveloperPopup(Engine::SceneObject& root) {
    root.SetName("DeveloperPopup");
    Engine::SceneObject& panel = Panel(root);
    auto* popup = root.AddComponent<Debug::DeveloperPopup>();
    popup->ServerTime = Engine::Ref<Engine::TextComponent>(Label(CornerRect(panel, "ServerTime", 20.0F, 20.0F, 500.0F, 60.0F), ""));
    Grid grid(panel);
    // The order of these calls decides the positions, so inserting one shifts the buttons after
    // it. With the four scene buttons below there are 29, which fill six rows and end at y = 510;
    // a 31st would start a row at 520 and run into the options grid at 560.
    popup->CloseButton = grid.Next("CloseButton");
    popup->GrayscaleOn = grid.Next("GrayscaleOn");
    popup->GrayscaleOff = grid.Next("GrayscaleOff");
    popup->NotificationsButton = grid.Next("NotificationsButton");
    popup->TestVideoRewardButton = grid.Next("TestVideoRewardButton");
    popup->LaunchAdDebuggerButton = grid.Next("LaunchAdDebuggerButton");
    popup->DebugSwitcherButton = grid.Next("DebugSwitcherButton");
    popup->SoftResetButton = grid.Next("SoftResetButton");
    popup->ToggleUIButton = grid.Next("ToggleUIButton");
    popup->ShowFirstLayer = grid.Next("ShowFirstLayer");
    popup->ShowSecondLayer = grid.Next("ShowSecondLayer");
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
    popup->TrainCinematicCameraButton = grid.Next("TrainCinematicCameraButton");
    popup->ShowRaycastTargetButton = grid.Next("ShowRaycastTargetButton");
    popup->_impersonateButton = grid.Next("ImpersonateButton");
    popup->DialogSelector = grid.Next("DialogSelector");
    // The test scenes' loader with its button; the scene wires the button to the scene it loads.
    panel.AddComponent<Debug::DebugScenes>();
    // The references to these four buttons are dropped, so the shared name constants are what ties
    // them to the code that wires them.
    grid.Next(TestTrackButtonName);
    grid.Next(TestDepotButtonName);
    grid.Next(TestRegionButtonName);
    grid.Next(CargoWagonTesterButtonName);
    // The options panel's operations, one button each, named after the operation; the scene wires
    // each to the panel's component.
    auto* options = panel.AddComponent<Debug::DebugOptions>();
    // Ten columns of 120 with gaps of 10 run from 20 to 1310. The 20 names fill two rows, at 560
    // and 620, that end at 670, just under the region row at 690; a 21st name would open a row at
    // 680 and overlap it.
    Grid optionsGrid(panel, 560.0F, 10, 120.0F, 50.0F);
    for (const char* operation : DebugOptionsButtonNames) optionsGrid.Next(operation);
    // Where the image download and the particle tests put what they make.
    Engine::UIRect* target = CornerRect(panel, "DebugTargetImage", 1260.0F, 20.0F, ButtonHeight, ButtonHeight);
    options->TargetImage = Engine::Ref<Engine::Image>(target->SceneObject()->AddComponent<Engine::Image>());
    // The jump buttons of the regions and of the era maps, one row each above the buttons.
    auto* jumpButton = Engine::Templates::Get(DeveloperJumpButtonKey)->GetComponentInChildren<UXLibButton>(true);
    popup->_regionButtonTemplate = Engine::Ref<UXLibButton>(jumpButton);
    popup->_regionPanelContent = Engine::Ref<Engine::Transform>(JumpRow(panel, "RegionPanel", 690.0F));
    popup->GlobalMapButtonTemplate = Engine::Ref<UXLibButton>(jumpButton);
    popup->GlobalMapPanelContent = Engine::Ref<Engine::Transform>(JumpRow(panel, "GlobalMapPanel", 760.0F));
    // The dialogue selector, hidden until its button fills it.
    Engine::UIRect* window = CornerRect(panel, "DialogSelectorWindow", 300.0F, 200.0F, 500.0F, 300.0F);
    window->SceneObject()->AddComponent<Engine::Image>();
    // Coordinates are now the window's own: the dropdown covers y from 220 to 280 of its 300, and
    // the two buttons below it meet at x = 260, the second ending at the window's right edge, 500.
    Engine::UIRect* dropdown = CornerRect(*window->SceneObject(), "DialogDropdown", 20.0F, 220.0F, 460.0F, ButtonHeight);
    dropdown->SceneObject()->AddComponent<Engine::Image>();
    popup->DialogDropdown = Engine::Ref<Engine::Dropdown>(dropdown->SceneObject()->AddComponent<Engine::Dropdown>());
    popup->StartDialogButton = Button(*window->SceneObject(), "StartDialogButton", 20.0F, 20.0F);
    popup->DialogCloseButton = Button(*window->SceneObject(), "DialogCloseButton", 260.0F, 20.0F);
    popup->DialogSelectorWindow = Engine::Ref<Engine::UIRect>(window);
    // The dropdown and both buttons are children of the window, so this hides them with it.
    window->SceneObject()->SetActive(false);
    Engine::UIRect* field = CornerRect(panel, "ImpersonatePid", 560.0F, 20.0F, ButtonWidth, ButtonHeight);
    field->SceneObject()->AddComponent<Engine::Image>();
    popup->_impersonatePidInputField =
        Engine::Ref<Engine::InputField>(field->SceneObject()->AddComponent<Engine::InputField>());
}

void BuildPerformancePopup(Engine::SceneObject& root) {
    root.SetName("PerformancePopup");
    Engine::SceneObject& panel = Panel(root);
    auto* popup = root.AddComponent<Debug::PerformancePopup>();
    // The 18 buttons fill four rows from y = 100 to 370, which leaves the strip below them to the
    // slider and its text.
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
    Engine::UIRect* sliderRect = CornerRect(panel, "FpsSlider", 20.0F, 20.0F, 500.0F, 40.0F);
    auto* slider = sliderRect->SceneObject()->AddComponent<Engine::Slider>();
    // Whole numbers from 0 to 6 give the slider seven stops, so code that turns its value into a
    // setting has seven cases to cover.
    slider->SetMinValue(0.0F);
    slider->SetMaxValue(6.0F);
    slider->SetWholeNumbers(true);
    Engine::UIRect* fill = CornerRect(*sliderRect->SceneObject(), "Fill", 0.0F, 0.0F, 500.0F, 40.0F);
    Engine::UIRect* handle = CornerRect(*sliderRect->SceneObject(), "Handle", 0.0F, 0.0F, 40.0F, 40.0F);
    popup->FpsSliderFill = Engine::Ref<Engine::Image>(fill->SceneObject()->AddComponent<Engine::Image>());
    popup->FpsSliderHandle = Engine::Ref<Engine::Image>(handle->SceneObject()->AddComponent<Engine::Image>());
    popup->FpsSlider = Engine::Ref<Engine::Slider>(slider);
    popup->FpsSliderText = Engine::Ref<Engine::TextComponent>(
        Label(CornerRect(panel, "FpsSliderText", 540.0F, 20.0F, 240.0F, 40.0F), ""));
}

void BuildPerformanceOverlay(Engine::SceneObject& root) {
    root.SetName("PerformanceOverlay");
    // Measured from the root's middle, the text spans x from -950 to -650 and y from 460 to 530,
    // at the upper left. It hangs below the root, so switching the root on or off takes it along.
    Engine::UIRect* rect = CornerRect(root, "Text", -950.0F, 460.0F, 300.0F, 70.0F);
    auto* overlay = root.AddComponent<Platform::PerformanceOverlay>();
    overlay->Text = Engine::Ref<Engine::TextComponent>(rect->SceneObject()->AddComponent<Engine::TextComponent>());
    // Hidden until the performance menu shows it.
    root.SetActive(false);
}

void BuildDebugSwitcher(Engine::SceneObject& root) {
    root.SetName("DebugSwitcher");
    Engine::UIRect* rect = CornerRect(root, "Panel", 370.0F, 400.0F, 580.0F, 140.0F);
    Engine::SceneObject& panel = *rect->SceneObject();
    auto* switcher = root.AddComponent<Debug::DebugSwitcher>();
    // The game's screen containers: one shown at a time.
    switcher->Items = {"UIScreens", "WorldScreens", "VfxOverlayCanvas"};
    // The two rows are 70 apart, a button's 60 plus a gap of 10, so the upper one ends at 130 of
    // the panel's 140 units.
    switcher->PreviousButton = Button(panel, "PreviousButton", 0.0F, 0.0F);
    switcher->NextButton = Button(panel, "NextButton", 260.0F, 0.0F);
    switcher->CloseButton = Button(panel, "CloseButton", 0.0F, 70.0F);
    switcher->Text = Engine::Ref<Engine::TextComponent>(Label(CornerRect(panel, "Text", 260.0F, 70.0F, 300.0F, 60.0F), ""));
}

void BuildEventSystemDebug(Engine::SceneObject& root) {
    root.SetName("EventSystemDebug");
    // The top edge is at -400 + 780 = 380, 20 units below the debug switcher's panel at 400, so
    // the two can be shown together.
    Engine::UIRect* listing = CornerRect(root, "Listing", 370.0F, -400.0F, 580.0F, 780.0F);
    auto* debug = root.AddComponent<Debug::EventSystemDebugBehaviour>();
    debug->SelectedObjectText = Engine::Ref<Engine::TextComponent>(Label(listing, ""));
    // Shown by the developer menu's raycast button.
    root.SetActive(false);
}

void BuildDeveloperController(Engine::SceneObject& root) {
    root.SetName("DeveloperController");
    auto* controller = root.AddComponent<Debug::DeveloperControllerBehaviour>();
    controller->_toggleDeveloperPopupButton = Button(root, "DeveloperButton", -950.0F, -530.0F);
    // The first button ends at -950 + ButtonWidth and this one starts at -940 + ButtonWidth, which
    // keeps a gap of 10 whatever the width is.
    controller->_togglePerformancePopupButton = Button(root, "PerformanceButton", -940.0F + ButtonWidth, -530.0F);
}

void RegisterDebugTemplates() {
    Engine::Templates::Register(DeveloperJumpButtonKey, &BuildDeveloperJumpButton);
    Engine::Templates::Register(DeveloperPopupKey, &BuildDeveloperPopup);
    Engine::Templates::Register(PerformancePopupKey, &BuildPerformancePopup);
    Engine::Templates::Register(PerformanceOverlayKey, &BuildPerformanceOverlay);
    Engine::Templates::Register(DebugSwitcherKey, &BuildDebugSwitcher);
    Engine::Templates::Register(EventSystemDebugKey, &BuildEventSystemDebug);
    Engine::Templates::Register(DeveloperControllerKey, &BuildDeveloperController);
    // The effect template the developer tools' particle tests ask the effect manager for.
    Engine::Resources::RegisterTemplate("Vfx/Factory_Glow_Particle", [](Engine::SceneObject& root) {
        root.SetName("Factory_Glow_Particle");
        root.AddComponent<Engine::ParticleSystem>();
    });
}

} // namespace Content::Templates
