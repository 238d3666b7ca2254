#include <string>
#include <utility>

#include "Content/Templates/Popups/BuildingsPopupParts.h"
#include "Content/Templates/Popups/BuildingsPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDraggable.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDropArea.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ProductionIndicatorBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/ConsumableItem/ConsumableItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryInfoBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryProductInfoBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryResourceBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactorySlotBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FactoryConsumables/FactoryConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FactoryUpgrade/FactoryUpgradeItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FactoryUpgrade/FactoryUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/FactoryUpgradeCompletePopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
using Game::Presentation::UI::Popup::PopupIds;
using Quarrowe::Common::UxLibrary::UXLibButton;

const std::string FactorySlotPath = std::string(BuildingItemsFolder) + "/factory_slot";
const std::string ConsumableCardPath = std::string(BuildingItemsFolder) + "/consumable_item";

// The factory's palette: four recipe tiles.
constexpr int ResourceTiles = 4;
constexpr int NewProductRows = 2;

// ---- the list items

// One production slot: its gems button, production indicator, product picture and states.
void BuildFactorySlot(Engine::SceneObject& root) {
    root.SetName("FactorySlot");
    auto* slot = root.AddComponent<UI::FactorySlotBehaviour>();
    slot->_gemsBuyButton = GemsButton(root, "Gems");
    slot->_productionIndicator =
        KitComponent<Game::Presentation::SharedWidgets::ProductionIndicatorBehaviour>(root, "Indicator", 1);
    slot->_productImage = Image(root, "SlotProduct");
    slot->_stateManager = States(root, "States", {"Empty", "Processing", "Complete", "ExtraSlot"});
}

// One consumable card: what the player holds, its use and video buttons, its states and colours.
void BuildConsumableItem(Engine::SceneObject& root) {
    root.SetName("ConsumableItem");
    auto* card = root.AddComponent<UI::ConsumableItemBehaviour>();
    card->_inventoryAmountText = Text(root, "Amount");
    card->_useButton = KitComponent<UXLibButton>(root, "Use");
    card->_videoAdButton = KitComponent<UXLibButton>(root, "Video");
    card->_stateManager = States(root, "States", {"Use", "VideoAd"});
    card->_colorStateManager = States(root, "Colors", {"Default", "Red", "Green", "Orange", "Purple"});
}

// ---- the popups

UI::FactoryInfoBehaviour* FactoryInfo(Engine::SceneObject& root) {
    Engine::SceneObject& info = *Rect(root, "Info")->SceneObject();
    auto* panel = info.AddComponent<UI::FactoryInfoBehaviour>();
    auto* bar = CountedBar(info, "Workers");
    bar->Button = bar->SceneObject()->AddComponent<Engine::Button>();
    panel->_workersBar = bar;
    panel->_nameText = Text(info, "Title");
    panel->_levelText = Text(info, "Level");
    panel->_nextWorkerTimerText = Text(info, "NextWorker");
    panel->_upgradeButton = UpgradeButton(info);
    return panel;
}

UI::FactoryProductInfoBehaviour* ProductInfo(Engine::SceneObject& root) {
    Engine::SceneObject& details = *Rect(root, "Details")->SceneObject();
    auto* product = details.AddComponent<UI::FactoryProductInfoBehaviour>();
    product->_nameText = Text(details, "RecipeName");
    product->_durationText = Text(details, "Duration");
    product->_warehouseAmountText = Text(details, "Held");
    product->_productImage = Image(details, "ProductImage");
    for (int i = 0; i < 2; ++i) product->_requirements.emplace_back(Requirement(details, i));
    return product;
}

UI::FactoryResourceBehaviour* ResourceTile(Engine::SceneObject& root, int index) {
    const std::string suffix = std::to_string(index);
    Engine::SceneObject& tileObject = *Rect(root, "Tile" + suffix)->SceneObject();
    auto* tile = tileObject.AddComponent<UI::FactoryResourceBehaviour>();
    tile->_image = Image(tileObject, "TileImage" + suffix);
    tile->_amountText = Text(tileObject, "TileAmount");
    tile->_button = KitComponent<UXLibButton>(tileObject, "TileButton");
    tile->_draggable = tileObject.AddComponent<Quarrowe::Common::UxLibrary::UXLibDraggable>();
    tile->_stateManager = States(tileObject, "States", {"Default", "Lock", "Empty"});
    tile->_background = Rect(tileObject, "Background");
    tile->_selectedBackground = Rect(tileObject, "Selected");
    return tile;
}

void BuildFactoryPopup(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FactoryPopupBehaviour>(root, std::string(PopupIds::FactoryPopup));
    CloseButton(root, popup);
    popup._factoryInfo = FactoryInfo(root);
    popup._productInfo = ProductInfo(root);
    popup._nextButton = KitComponent<UXLibButton>(root, "Next");
    popup._previousButton = KitComponent<UXLibButton>(root, "Previous");
    popup._tutorialArrowHolder = Rect(root, "Arrow");
    popup._slotTemplate = ShippedTemplate<UI::FactorySlotBehaviour>(FactorySlotPath);
    popup._slotParent = Rect(root, "Slots");
    popup._productionStrip = Rect(root, "Strip");
    for (int i = 0; i < ResourceTiles; ++i) popup._resources.emplace_back(ResourceTile(root, i));
    popup._middleDropArea = Rect(root, "Middle")->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibDropArea>();
    popup._bottomDropArea = Rect(root, "Bottom")->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibDropArea>();
    popup._stateManager = States(root, "States", {"Default", "EventFactory"});
}

void BuildFactoryUpgrade(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FactoryUpgradePopupBehaviour>(root, std::string(PopupIds::FactoryUpgrade));
    UpgradeBody(popup, root);
    // The popup writes the factory's name as its title.
    popup._buildingName = Text(root, "Title");
    popup._workersCapacityHolder = Rect(root, "WorkersHolder");
    popup._workersCapacityFromTo = KitComponent(root, "Workers", 2);
    popup._newProductHolder = Rect(root, "NewProducts");
    popup._batchChangeInfo = Rect(root, "Batch");
    for (int i = 0; i < NewProductRows; ++i)
        popup._newProducts.emplace_back(
            KitComponent(*popup._newProductHolder->SceneObject(), "Product" + std::to_string(i)));
}

void BuildFactoryUpgradeComplete(Engine::SceneObject& root) {
    auto& popup =
        PopupRoot<UI::FactoryUpgradeCompletePopupBehaviour>(root, std::string(PopupIds::FactoryUpgradeComplete));
    popup._headerText = Text(root, "Title");
    UpgradeCompleteBody(popup, root);
    popup._workersCapacityHolder = Rect(root, "Workers");
    popup._workersCapacityFromTo = KitComponent(*popup._workersCapacityHolder->SceneObject(), "WorkersRow", 2);
    popup._newProductHolder = Rect(root, "Products");
    popup._newProducts.emplace_back(KitComponent(*popup._newProductHolder->SceneObject(), "Product0"));
    popup._batchChangeHolder = Rect(root, "Batch");
    for (int i = 0; i < 2; ++i) {
        const std::string suffix = std::to_string(i);
        Engine::SceneObject& tile = *Rect(*popup._batchChangeHolder->SceneObject(), "Item" + suffix)->SceneObject();
        auto* item = tile.AddComponent<UI::FactoryUpgradeItemBehaviour>();
        item->_fromToProgress = KitComponent(tile, "FromTo" + suffix, 2);
        popup._upgradeItems.emplace_back(item);
    }
}

void BuildFactoryConsumables(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FactoryConsumablesPopupBehaviour>(root, std::string(PopupIds::FactoryConsumables));
    CloseButton(root, popup);
    popup._factoryNameText = Text(root, "Title");
    popup._factoryLevelText = Text(root, "FactoryLevel");
    popup._timeText = Text(root, "Time");
    popup._progressBar = CountedBar(root, "WorkersBar");
    popup._content = Rect(root, "Content");
    popup._contentNoScroll = Rect(root, "NoScroll");
    popup._popupMiddleContentHolder = Rect(root, "Middle");
    popup._consumableItemTemplate = ShippedTemplate<UI::ConsumableItemBehaviour>(ConsumableCardPath);
}

} // namespace

void RegisterBuildingsFactoryPopupTemplates(const std::string& folder) {
    Engine::Resources::RegisterTemplate(FactorySlotPath, &BuildFactorySlot);
    Engine::Resources::RegisterTemplate(ConsumableCardPath, &BuildConsumableItem);
    RegisterPopups(folder, {
        {PopupIds::FactoryPopup, &BuildFactoryPopup},
        {PopupIds::FactoryUpgrade, &BuildFactoryUpgrade},
        {PopupIds::FactoryUpgradeComplete, &BuildFactoryUpgradeComplete},
        {PopupIds::FactoryConsumables, &BuildFactoryConsumables},
    });
}

} // namespace Content::Templates::Popups
