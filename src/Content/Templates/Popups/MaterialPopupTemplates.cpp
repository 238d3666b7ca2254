#include "Content/Templates/Popups/MaterialPopupTemplates.h"

#include <string>
#include <utility>

#include "Content/Templates/Popups/BuildingsPopupParts.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/UI/Popups/Material/MaterialPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Quarrowe::Common::UxLibrary::UXLibHorizontalLayout;

constexpr float BarHeight = 50.0F;
constexpr Engine::Vector2 DeleteButtonSize{240.0F, 70.0F};
constexpr float RowHeight = 110.0F;
// Under the capacity bar, the panels share the body: the stock at the left, the supply at the right.
constexpr float PanelsTop = BodyTop + BarHeight + 2.0F * EdgeMargin;

// The panel over the left or the right half of the body, below what stands at its top; the
// supply's row of buttons stands at the top of the right half, the regular supply below it (the
// popup may show both).
Engine::UIRect& HalfOfBody(Engine::UIRect& panel, bool left, float below = 0.0F) {
    panel.SetAnchorMin({left ? 0.0F : 0.5F, 0.0F});
    panel.SetAnchorMax({left ? 0.5F : 1.0F, 1.0F});
    panel.SetPivot(Spot::Centre);
    panel.SetOffsetMin({left ? SideInset : EdgeMargin, BodyBottom});
    panel.SetOffsetMax({left ? -EdgeMargin : -SideInset, -PanelsTop - below});
    return panel;
}

// A row of buttons across the panel, inset from its top.
void ButtonRow(Engine::SceneObject& row, float inset) {
    Band(RectOf(row), {.Inset = inset, .Height = RowHeight});
    Line(row, false, EdgeMargin);
}

UI::MaterialStorageWarehousePanelBehaviour* StoragePanel(Engine::SceneObject& root) {
    Engine::SceneObject& object = *Rect(root, "StoragePanel")->SceneObject();
    HalfOfBody(RectOf(object), true);
    auto* panel = object.AddComponent<UI::MaterialStorageWarehousePanelBehaviour>();
    // The material's icon, then its stock: a line that only shows.
    panel->_materialComponent = TileComponent(object, "Material");
    Band(panel->_materialComponent.Get(), {.Height = RowHeight});
    RectOf(panel->_materialComponent->Image.Get()).SetSizeDelta({RowHeight - EdgeMargin, RowHeight - EdgeMargin});
    RectOf(panel->_materialComponent->Text.Get()).SetSizeDelta({0.0F, RowHeight});
    Engine::SceneObject& buttons = *Rect(object, "DeleteButtons")->SceneObject();
    ButtonRow(buttons, RowHeight + EdgeMargin);
    panel->_deleteButtonsLayout = buttons.AddComponent<UXLibHorizontalLayout>();
    panel->_deleteMinorAmountButton = PressableButton(buttons, "DeleteMinor", {-150.0F, 0.0F});
    panel->_deleteMajorAmountButton = PressableButton(buttons, "DeleteMajor", {0.0F, 0.0F});
    // Each says what it does beside the amount it takes away.
    for (UXLibButton* button : {panel->_deleteMinorAmountButton.Get(), panel->_deleteMajorAmountButton.Get()}) {
        RectOf(button).SetSizeDelta(DeleteButtonSize);
        CaptionedFigure(*button, "material_discard", 0.55F * DeleteButtonSize.x);
    }
    panel->_deleteAllButton = PressableButton(buttons, "DeleteAll", {150.0F, 0.0F});
    Engine::SceneObject& tester = *Rect(object, "TesterButtons")->SceneObject();
    ButtonRow(tester, 2.0F * (RowHeight + EdgeMargin));
    panel->_DEBUG_addAmount1Button = PressableButton(tester, "Add1", {-150.0F, -60.0F});
    panel->_DEBUG_addAmount100Button = PressableButton(tester, "Add100", {0.0F, -60.0F});
    panel->_DEBUG_addAmount1000Button = PressableButton(tester, "Add1000", {150.0F, -60.0F});
    return panel;
}

constexpr Engine::Vector2 SupplyButtonSize{320.0F, RowHeight};

UI::MaterialSupplyPanelBehaviour* SupplyPanel(Engine::SceneObject& root) {
    Engine::SceneObject& object = *Rect(root, "SupplyPanel")->SceneObject();
    HalfOfBody(RectOf(object), false);
    auto* panel = object.AddComponent<UI::MaterialSupplyPanelBehaviour>();
    Engine::SceneObject& holders = *Rect(object, "Holders")->SceneObject();
    ButtonRow(holders, 0.0F);
    panel->_destinationFactoryHolder = holders.AddComponent<UXLibHorizontalLayout>();
    Engine::SceneObject& destination = *Rect(holders, "DestinationHolder")->SceneObject();
    panel->_destinationButtonHolder = &destination;
    panel->_destinationButton = PressableButton(destination, "DestinationButton", {-150.0F, 0.0F});
    Engine::SceneObject& factory = *Rect(holders, "FactoryHolder")->SceneObject();
    panel->_factoryButtonHolder = &factory;
    panel->_factoryButton = PressableButton(factory, "FactoryButton", {150.0F, 0.0F});
    // Each over its holder, its place's name over its face.
    for (Engine::SceneObject* holder : {&destination, &factory}) RectOf(*holder).SetSizeDelta(SupplyButtonSize);
    for (UXLibButton* button : {panel->_destinationButton.Get(), panel->_factoryButton.Get()}) {
        At(button, Spot::Centre, {0.0F, 0.0F}, SupplyButtonSize);
        Stretch(button->Text.Get(), {.Left = EdgeMargin, .Right = EdgeMargin});
        FitToRect(Centre(*button->Text));
    }
    return panel;
}

UI::MaterialAutomatizationPanelBehaviour* RegularSupplyPanel(Engine::SceneObject& root) {
    Engine::SceneObject& object = *Rect(root, "RegularSupplyPanel")->SceneObject();
    HalfOfBody(RectOf(object), false, RowHeight + EdgeMargin);
    auto* panel = object.AddComponent<UI::MaterialAutomatizationPanelBehaviour>();
    // What the line brings one under the other, its buttons along the bottom.
    panel->_availableMaterial = IconAmount(object, "Available");
    panel->_timer = Text(object, "Timer");
    panel->_lineRefreshInfo = Text(object, "LineInfo");
    panel->_slider = WholeSlider(object, "Slider");
    for (const auto& [part, inset] : {std::pair<const Engine::Component*, float>{panel->_availableMaterial.Get(), 0.0F},
                                      {panel->_timer.Get(), RowHeight},
                                      {panel->_lineRefreshInfo.Get(), 2.0F * RowHeight},
                                      {panel->_slider.Get(), 3.0F * RowHeight}})
        Band(part, {.Inset = inset, .Height = RowHeight - EdgeMargin});
    auto* speedUp = KitComponent<UXLibButton>(object, "SpeedUpButton", 1);
    speedUp->EnableDisableConfig = Quarrowe::Common::UxLibrary::EnableDisableConfig::ButtonInteractable;
    speedUp->SceneObject()->AddComponent<Engine::Image>();
    panel->_speedUpButton = speedUp;
    At(speedUp, Spot::BottomLeft, {0.0F, 0.0F}, ActionButtonSize);
    auto* collect = PressableButton(object, "CollectButton", {200.0F, -200.0F});
    At(collect, Spot::BottomRight, {0.0F, 0.0F}, ActionButtonSize);
    collect->Image = Image(*collect->SceneObject(), "CollectIcon");
    // The material's icon at the left, the amount the slider chose beside it.
    IconFigure(collect->Image.Get(), collect->Text.Get(), 70.0F);
    panel->_collectButton = collect;
    Engine::UIRect* ad = Rect(object, "VideoAdPanel");
    panel->_videoAdPanel = ad->SceneObject();
    panel->_videoAdPanelRt = ad;
    // Folded away below the panel until the panel is built and slides it in.
    ad->SetAnchoredPosition(panel->_outAnimationFinalPosition);
    panel->_videoAdButton = PressableButton(*ad->SceneObject(), "VideoAdButton", {0.0F, 0.0F});
    panel->_videoAdMaterialReward = IconAmount(*ad->SceneObject(), "VideoAdReward");
    return panel;
}

// The material: the warehouse's fill, the stock with its buttons, and the supply panels the
// material has.
void BuildMaterial(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::MaterialPopupBehaviour>(root, "material");
    TitleBar(root, &popup, "material_title");
    popup._capacityProgressBar = CountedBar(root, "CapacityBar");
    At(popup._capacityProgressBar, Spot::TopLeft, {SideInset, -BodyTop}, {700.0F, BarHeight});
    BarFace(*popup._capacityProgressBar);
    popup._materialStorageWarehousePanel = StoragePanel(root);
    popup._materialSupplyPanel = SupplyPanel(root);
    popup._materialAutomatizationPanel = RegularSupplyPanel(root);
    // Each supply panel shows only in the states of the supply the material has.
    Engine::UIRect* supply = &RectOf(popup._materialSupplyPanel.Get());
    Engine::UIRect* regular = &RectOf(popup._materialAutomatizationPanel.Get());
    popup._panelsStateManager = ShowingStates(root, "PanelStates",
                                              {{popup._emptyState, {}},
                                               {popup._supplyState, {supply}},
                                               {popup._regularSupplyState, {regular}},
                                               {popup._supplyPanelsState, {supply, regular}}});
}

} // namespace

void RegisterMaterialPopupTemplates(const std::string& folder) {
    RegisterLaidOut(folder + "/material", &BuildMaterial);
}

} // namespace Content::Templates::Popups
