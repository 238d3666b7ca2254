#include "Content/Templates/Popups/MaterialPopupTemplates.h"

#include <string>

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/UI/Popups/Material/MaterialPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Quarrowe::Common::UxLibrary::UXLibHorizontalLayout;

UI::MaterialStorageWarehousePanelBehaviour* StoragePanel(Engine::SceneObject& root) {
    Engine::SceneObject& object = *Rect(root, "StoragePanel")->SceneObject();
    auto* panel = object.AddComponent<UI::MaterialStorageWarehousePanelBehaviour>();
    panel->_materialComponent = IconAmount(object, "Material");
    Engine::SceneObject& buttons = *Rect(object, "DeleteButtons")->SceneObject();
    panel->_deleteButtonsLayout = buttons.AddComponent<UXLibHorizontalLayout>();
    panel->_deleteMinorAmountButton = PressableButton(buttons, "DeleteMinor", {-150.0F, 0.0F});
    panel->_deleteMajorAmountButton = PressableButton(buttons, "DeleteMajor", {0.0F, 0.0F});
    panel->_deleteAllButton = PressableButton(buttons, "DeleteAll", {150.0F, 0.0F});
    Engine::SceneObject& tester = *Rect(object, "TesterButtons")->SceneObject();
    panel->_DEBUG_addAmount1Button = PressableButton(tester, "Add1", {-150.0F, -60.0F});
    panel->_DEBUG_addAmount100Button = PressableButton(tester, "Add100", {0.0F, -60.0F});
    panel->_DEBUG_addAmount1000Button = PressableButton(tester, "Add1000", {150.0F, -60.0F});
    return panel;
}

UI::MaterialSupplyPanelBehaviour* SupplyPanel(Engine::SceneObject& root) {
    Engine::SceneObject& object = *Rect(root, "SupplyPanel")->SceneObject();
    auto* panel = object.AddComponent<UI::MaterialSupplyPanelBehaviour>();
    Engine::SceneObject& holders = *Rect(object, "Holders")->SceneObject();
    panel->_destinationFactoryHolder = holders.AddComponent<UXLibHorizontalLayout>();
    Engine::SceneObject& destination = *Rect(holders, "DestinationHolder")->SceneObject();
    panel->_destinationButtonHolder = &destination;
    panel->_destinationButton = PressableButton(destination, "DestinationButton", {-150.0F, 0.0F});
    Engine::SceneObject& factory = *Rect(holders, "FactoryHolder")->SceneObject();
    panel->_factoryButtonHolder = &factory;
    panel->_factoryButton = PressableButton(factory, "FactoryButton", {150.0F, 0.0F});
    return panel;
}

UI::MaterialAutomatizationPanelBehaviour* RegularSupplyPanel(Engine::SceneObject& root) {
    Engine::SceneObject& object = *Rect(root, "RegularSupplyPanel")->SceneObject();
    auto* panel = object.AddComponent<UI::MaterialAutomatizationPanelBehaviour>();
    panel->_availableMaterial = IconAmount(object, "Available");
    panel->_timer = Text(object, "Timer");
    panel->_lineRefreshInfo = Text(object, "LineInfo");
    panel->_slider = WholeSlider(object, "Slider");
    auto* speedUp = KitComponent<UXLibButton>(object, "SpeedUpButton", 1);
    speedUp->EnableDisableConfig = Quarrowe::Common::UxLibrary::EnableDisableConfig::ButtonInteractable;
    speedUp->SceneObject()->AddComponent<Engine::Image>();
    panel->_speedUpButton = speedUp;
    auto* collect = PressableButton(object, "CollectButton", {200.0F, -200.0F});
    collect->Image = Image(*collect->SceneObject(), "CollectIcon");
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

// The material: the warehouse's fill, the stock with its buttons, and the two supply panels.
void BuildMaterial(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::MaterialPopupBehaviour>(root, "material");
    TitleBar(root, &popup);
    popup._capacityProgressBar = CountedBar(root, "CapacityBar");
    popup._materialStorageWarehousePanel = StoragePanel(root);
    popup._materialSupplyPanel = SupplyPanel(root);
    popup._materialAutomatizationPanel = RegularSupplyPanel(root);
    popup._panelsStateManager = States(root, "PanelStates",
                                       {popup._emptyState, popup._supplyState, popup._regularSupplyState,
                                        popup._supplyPanelsState});
}

} // namespace

void RegisterMaterialPopupTemplates(const std::string& folder) {
    RegisterLaidOut(folder + "/material", &BuildMaterial);
}

} // namespace Content::Templates::Popups
