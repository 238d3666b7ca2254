#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/BuildingsPopupParts.h"
#include "Content/Templates/Popups/BuildingsPopupTemplates.h"
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/UI/Image.h"
#include "Engine/UITemplates.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDraggable.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDropArea.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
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
namespace Kit = Quarrowe::Common::UxLibrary;
using Game::Presentation::UI::Popup::PopupIds;
using Quarrowe::Common::UxLibrary::UXLibButton;

const std::string FactorySlotPath = std::string(BuildingItemsFolder) + "/factory_slot";
const std::string ConsumableCardPath = std::string(BuildingItemsFolder) + "/consumable_item";

// The factory's palette: four recipe tiles.
constexpr int ResourceTiles = 4;
constexpr int NewProductRows = 2;

// ---- the list items

// What a slot's button says in each state but the extra slot's, which shows its gem price.
struct SlotLabel {
    const char* State;
    std::string_view Key;
};
constexpr SlotLabel SlotLabels[] = {
    {"Empty", "factory_slot_empty"}, {"Processing", "factory_slot_producing"}, {"Complete", "factory_slot_collect"}};

// One production slot: its gems button, production indicator, product picture and states.
void BuildFactorySlot(Engine::SceneObject& root) {
    root.SetName("FactorySlot");
    auto* slot = root.AddComponent<UI::FactorySlotBehaviour>();
    // The indicator along the slot's top, the product in its middle, the gems button at its foot.
    RectOf(root).SetSizeDelta({240.0F, 230.0F});
    // The gems button carries every tap on the slot; each state shows on it what a tap there does
    // or what the slot holds, the extra slot its price in gems (the gems icon and the amount).
    Engine::SceneObject& holder = *Rect(root, "Gems")->SceneObject();
    auto* gems = holder.AddComponent<Game::Presentation::SharedWidgets::GemsBuyButtonBehaviour>();
    UXLibButton* button = PricedButton(holder, "GemsButton", "GemsPrice");
    Stretch(button);
    gems->_button = button;
    gems->_useReferenceButtonSubComponents = true;
    gems->_indexReferenceButtonSubComponent = 0;
    const Kit::UXLibSubComponent& price = button->SubComponents.front();
    PriceFace(price);
    ShowSprite(*price.Image, Icons::Gems);
    std::vector<ShownByState> looks{{"ExtraSlot", {price.MainHolder.Get()}}};
    for (const auto& [state, key] : SlotLabels) {
        Engine::TextComponent* label = OwnText(*button->SceneObject(), std::string(state) + "Label", key);
        Stretch(label);
        Centre(*label);
        FitToRect(*label);
        looks.push_back({state, {&RectOf(label)}});
    }
    slot->_gemsBuyButton = gems;
    At(gems, Spot::Bottom, {0.0F, 8.0F}, {210.0F, 70.0F});
    // The indicator only shows the production: a tap anywhere on the slot is the button's.
    slot->_productionIndicator = KitDisplay<Game::Presentation::SharedWidgets::ProductionIndicatorBehaviour>(root, "Indicator", 1);
    At(slot->_productionIndicator, Spot::Top, {0.0F, -8.0F}, {210.0F, 60.0F});
    slot->_productImage = Image(root, "SlotProduct");
    At(slot->_productImage, Spot::Centre, {0.0F, 10.0F}, {100.0F, 80.0F});
    // The product's picture while the slot makes or holds one.
    for (ShownByState& look : looks)
        if (look.State == "Processing" || look.State == "Complete") look.Shown.push_back(&RectOf(slot->_productImage.Get()));
    slot->_stateManager = ShowingStates(root, "States", looks);
}

// One consumable card: what the player holds, its use and video buttons, its states and colours.
void BuildConsumableItem(Engine::SceneObject& root) {
    root.SetName("ConsumableItem");
    auto* card = root.AddComponent<UI::ConsumableItemBehaviour>();
    // The amount held at the top, the consumable's tile under it, the use or the video button at
    // the foot.
    RectOf(root).SetSizeDelta({300.0F, 400.0F});
    card->_inventoryAmountText = Text(root, "Amount");
    At(card->_inventoryAmountText, Spot::Top, {0.0F, -20.0F}, {280.0F, 50.0F});
    card->_materialItemComponent =
        LiveOps::Card<Game::Presentation::SharedWidgets::MaterialItemComponentBehaviour>(root, LiveOps::MaterialTileKey, "MaterialItem");
    At(card->_materialItemComponent, Spot::Top, {0.0F, -80.0F}, {180.0F, 180.0F});
    // The two take the same place: only one shows at a time.
    card->_useButton = KitComponent<UXLibButton>(root, "Use");
    At(card->_useButton, Spot::Bottom, {0.0F, 20.0F}, {240.0F, 100.0F});
    Localized(card->_useButton->Text.Get(), "consumable_use");
    card->_videoAdButton = KitComponent<UXLibButton>(root, "Video");
    At(card->_videoAdButton, Spot::Bottom, {0.0F, 20.0F}, {240.0F, 100.0F});
    Localized(card->_videoAdButton->Text.Get(), "consumable_video");
    for (UXLibButton* button : {card->_useButton.Get(), card->_videoAdButton.Get()}) {
        Stretch(button->Text.Get(), {.Left = 6.0F, .Right = 6.0F});
        FitToRect(*button->Text);
    }
    // A card of a consumable the player holds offers to use it; one of a consumable he has none of
    // offers the video instead.
    card->_stateManager = ShowingStates(root, "States",
                                        {{"Use", {&RectOf(card->_useButton.Get())}}, {"VideoAd", {&RectOf(card->_videoAdButton.Get())}}});
    card->_colorStateManager = States(root, "Colors", {"Default", "Red", "Green", "Orange", "Purple"});
}

// ---- the popups

UI::FactoryInfoBehaviour* FactoryInfo(Engine::SceneObject& root) {
    Engine::SceneObject& info = *Rect(root, "Info")->SceneObject();
    At(RectOf(info), Spot::TopLeft, {SideInset, -30.0F}, {740.0F, 300.0F});
    auto* panel = info.AddComponent<UI::FactoryInfoBehaviour>();
    auto* bar = CountedBar(info, "Workers");
    bar->Button = bar->SceneObject()->AddComponent<Engine::Button>();
    panel->_workersBar = bar;
    panel->_nameText = Text(info, "Title");
    panel->_levelText = Text(info, "Level");
    panel->_nextWorkerTimerText = Text(info, "NextWorker");
    Column({panel->_nameText.Get(), panel->_levelText.Get(), bar, panel->_nextWorkerTimerText.Get()}, Spot::TopLeft,
           {0.0F, 0.0F}, {440.0F, 60.0F}, 72.0F);
    // The code writes the level's number alone.
    CaptionBefore(*panel->_levelText, LevelCaptionKey, 160.0F);
    BarFace(*bar);
    panel->_upgradeButton = UpgradeButton(info);
    At(panel->_upgradeButton, Spot::TopRight, {0.0F, -144.0F}, {260.0F, 100.0F});
    // The upgrade mark in the button's top-right corner while this factory can be upgraded (the
    // panel scopes it to its factory).
    panel->_upgradeNotification = AttentionBadge(
        *panel->_upgradeButton->SceneObject(), {{Game::Presentation::Managers::GameNotificationTypeEnum::FACTORY_UPGRADE,
                                                 Game::Presentation::Managers::GameNotificationMarkTypeEnum::UPGRADE_MARK}});
    At(panel->_upgradeNotification, Spot::TopRight, {0.0F, 0.0F}, {36.0F, 36.0F});
    // The mark itself: a green square over the holder, which takes no touch from the button.
    Engine::UIRect& mark = Stretch(RectOf(*panel->_upgradeNotification->Holder.Get()));
    auto* markImage = mark.SceneObject()->AddComponent<Engine::Image>();
    markImage->SetColor(Engine::Color{0.2F, 0.75F, 0.3F, 1.0F});
    markImage->SetRaycastTarget(false);
    return panel;
}

UI::FactoryProductInfoBehaviour* ProductInfo(Engine::SceneObject& root) {
    Engine::SceneObject& details = *Rect(root, "Details")->SceneObject();
    At(RectOf(details), Spot::TopRight, {-SideInset - 140.0F, -30.0F}, {760.0F, 300.0F});
    auto* product = details.AddComponent<UI::FactoryProductInfoBehaviour>();
    product->_nameText = Text(details, "RecipeName");
    product->_durationText = Text(details, "Duration");
    product->_warehouseAmountText = Text(details, "Held");
    product->_productImage = Image(details, "ProductImage");
    At(product->_productImage, Spot::TopLeft, {0.0F, 0.0F}, {200.0F, 200.0F});
    product->_productImage->SceneObject()->SetActive(false);
    // The rows stand hidden until a chosen recipe's price shows them.
    for (int i = 0; i < 2; ++i) {
        product->_requirements.emplace_back(Requirement(details, i));
        product->_requirements.back()->SceneObject()->SetActive(false);
    }
    Column({product->_nameText.Get(), product->_durationText.Get(), product->_warehouseAmountText.Get(),
            product->_requirements[0].Get(), product->_requirements[1].Get()},
           Spot::TopRight, {0.0F, 0.0F}, {540.0F, 52.0F}, 60.0F);
    return product;
}

UI::FactoryResourceBehaviour* ResourceTile(Engine::SceneObject& root, int index) {
    const std::string suffix = std::to_string(index);
    Engine::SceneObject& tileObject = *Rect(root, "Tile" + suffix)->SceneObject();
    auto* tile = tileObject.AddComponent<UI::FactoryResourceBehaviour>();
    // The tiles in a row along the bottom; a tile's button lies under its picture and amount.
    At(RectOf(tileObject), Spot::Bottom, {(static_cast<float>(index) - 1.5F) * 300.0F, BodyBottom + 20.0F}, {260.0F, 260.0F});
    // The button shows the tile: the product's picture and amount on it, or that the tile is empty.
    tile->_button = KitComponent<UXLibButton>(tileObject, "TileButton");
    Stretch(tile->_button);
    Engine::SceneObject& face = *tile->_button->SceneObject();
    tile->_image = Image(face, "TileImage" + suffix);
    At(tile->_image, Spot::Centre, {0.0F, 20.0F}, {180.0F, 180.0F});
    tile->_amountText = Text(face, "TileAmount");
    Band(tile->_amountText, {.Inset = 8.0F, .Height = 44.0F, .AtBottom = true, .SideInset = 8.0F});
    Centre(*tile->_amountText);
    // An empty tile has no picture: its face covers the blank one and says so.
    Engine::UIRect& emptyFace = Stretch(*Rect(face, "EmptyFace"));
    Engine::Image* emptyBack = emptyFace.SceneObject()->AddComponent<Engine::Image>();
    emptyBack->SetColor(ButtonFaceColour);
    emptyBack->SetRaycastTarget(false);
    Engine::TextComponent* empty = OwnText(*emptyFace.SceneObject(), "EmptyLabel", "factory_tile_empty");
    Stretch(empty);
    Centre(*empty);
    FitToRect(*empty);
    tile->_draggable = tileObject.AddComponent<Quarrowe::Common::UxLibrary::UXLibDraggable>();
    tile->_stateManager = ShowingStates(tileObject, "States", {{"Default", {}}, {"Lock", {}}, {"Empty", {&emptyFace}}});
    tile->_background = Rect(tileObject, "Background");
    tile->_selectedBackground = Rect(tileObject, "Selected");
    return tile;
}

void BuildFactoryPopup(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FactoryPopupBehaviour>(root, std::string(PopupIds::FactoryPopup));
    // The factory at the top left, the chosen product at the top right, the production slots in a
    // strip across the middle (a tile dropped there starts it) and the recipe tiles along the
    // bottom between the page buttons.
    At(CloseButton(root, popup), Spot::TopRight, {-SideInset, -30.0F}, {110.0F, 100.0F});
    popup._factoryInfo = FactoryInfo(root);
    popup._productInfo = ProductInfo(root);
    popup._nextButton = KitComponent<UXLibButton>(root, "Next");
    At(popup._nextButton, Spot::BottomRight, {-SideInset, BodyBottom + 90.0F}, {120.0F, 120.0F});
    popup._previousButton = KitComponent<UXLibButton>(root, "Previous");
    At(popup._previousButton, Spot::BottomLeft, {SideInset, BodyBottom + 90.0F}, {120.0F, 120.0F});
    popup._tutorialArrowHolder = Rect(root, "Arrow");
    popup._slotTemplate = ShippedTemplate<UI::FactorySlotBehaviour>(FactorySlotPath);
    popup._slotParent = Rect(root, "Slots");
    At(RectOf(*popup._slotParent->SceneObject()), Spot::Centre, {0.0F, 20.0F}, {1600.0F, 240.0F});
    Line(*popup._slotParent->SceneObject(), false, 20.0F);
    popup._productionStrip = Rect(root, "Strip");
    At(RectOf(*popup._productionStrip->SceneObject()), Spot::Centre, {0.0F, 20.0F}, {1760.0F, 260.0F});
    for (int i = 0; i < ResourceTiles; ++i) popup._resources.emplace_back(ResourceTile(root, i));
    popup._middleDropArea = Rect(root, "Middle")->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibDropArea>();
    At(popup._middleDropArea, Spot::Centre, {0.0F, 20.0F}, {1760.0F, 260.0F});
    popup._bottomDropArea = Rect(root, "Bottom")->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibDropArea>();
    At(popup._bottomDropArea, Spot::Bottom, {0.0F, BodyBottom}, {1300.0F, 300.0F});
    popup._stateManager = States(root, "States", {"Default", "EventFactory"});
}

void BuildFactoryUpgrade(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FactoryUpgradePopupBehaviour>(root, std::string(PopupIds::FactoryUpgrade));
    // The popup writes the factory's name as its title, beside the close button.
    popup._buildingName = TitleBar(root, &popup).Title;
    UpgradeBody(popup, root);
    // The workers' row shows only with its holder, when the next level changes the workers.
    popup._workersCapacityHolder = Rect(root, "WorkersHolder");
    At(*popup._workersCapacityHolder, Spot::TopRight, {-SideInset - 100.0F, -BodyTop - 100.0F}, FromToSize);
    popup._workersCapacityFromTo = KitComponent(*popup._workersCapacityHolder->SceneObject(), "Workers", 2);
    FromTo(*popup._workersCapacityFromTo);
    Stretch(popup._workersCapacityFromTo);
    Localized(popup._workersCapacityFromTo->Text.Get(), "upgrade_workers");
    popup._newProductHolder = Rect(root, "NewProducts");
    At(*popup._newProductHolder, Spot::TopRight, {-SideInset - 100.0F, -BodyTop - 100.0F - FromToStep}, {FromToSize.x, 2.0F * FromToStep});
    popup._batchChangeInfo = Rect(root, "Batch");
    At(*popup._batchChangeInfo, Spot::TopRight, {-SideInset - 100.0F, -BodyTop - 100.0F - 3.0F * FromToStep}, FromToSize);
    for (int i = 0; i < NewProductRows; ++i)
        popup._newProducts.emplace_back(
            KitComponent(*popup._newProductHolder->SceneObject(), "Product" + std::to_string(i)));
    Column({popup._newProducts[0].Get(), popup._newProducts[1].Get()}, Spot::Top, {0.0F, 0.0F}, FromToSize, FromToStep);
}

// The new products and the batch changes a factory level may bring, as many as the popup shows.
constexpr int CompleteNewProducts = 3;
constexpr int CompleteBatchItems = 2;
constexpr Engine::Vector2 CompleteProductSize{220.0F, FromToSize.y};
constexpr float CompleteSectionSpacing = 15.0F;

// A row of a section: its kit layout on the object, the children centred side by side.
Kit::UXLibHorizontalLayout* SectionRow(Engine::SceneObject& object, float spacing) {
    auto* layout = object.AddComponent<Kit::UXLibHorizontalLayout>();
    layout->SetChildAlignment(Kit::TextAnchor::MiddleCenter).SetSpacing(spacing);
    return layout;
}

void BuildFactoryUpgradeComplete(Engine::SceneObject& root) {
    auto& popup =
        PopupRoot<UI::FactoryUpgradeCompletePopupBehaviour>(root, std::string(PopupIds::FactoryUpgradeComplete));
    popup._headerText = &TopTitle(root);
    UpgradeCompleteBody(popup, root);
    // Below the level row, what the level changes in sections one under the other: workers, new
    // products, batch changes. A section the level leaves alone is hidden and the ones below close
    // up, as the body's column aligns only what is shown.
    Engine::UIRect* content = Rect(root, "Content");
    At(*content, Spot::Top, {0.0F, -BodyTop - FromToSize.y - CompleteSectionSpacing},
       {FromToSize.x, 3.0F * FromToSize.y + 2.0F * CompleteSectionSpacing});
    auto* column = content->SceneObject()->AddComponent<Kit::UXLibVerticalLayout>();
    column->SetChildAlignment(Kit::TextAnchor::UpperCenter).SetSpacing(CompleteSectionSpacing);
    popup._contentHolderLayout = column;
    // The engine's line of the body keeps the sections at the top too when it lays them out again.
    Line(*content->SceneObject(), true, CompleteSectionSpacing);

    popup._workersCapacityHolder = Rect(*content->SceneObject(), "Workers");
    At(*popup._workersCapacityHolder, Spot::Top, {0.0F, 0.0F}, FromToSize);
    popup._workersCapacityFromTo = KitComponent(*popup._workersCapacityHolder->SceneObject(), "WorkersRow", 2);
    Stretch(popup._workersCapacityFromTo);
    FromTo(*popup._workersCapacityFromTo);

    popup._newProductHolder = Rect(*content->SceneObject(), "Products");
    At(*popup._newProductHolder, Spot::Top, {0.0F, 0.0F}, FromToSize);
    popup._newProductsLayout = SectionRow(*popup._newProductHolder->SceneObject(), 20.0F);
    for (int i = 0; i < CompleteNewProducts; ++i) {
        // A product: its picture at the left, its name beside it.
        auto* product = KitComponent(*popup._newProductHolder->SceneObject(), "Product" + std::to_string(i));
        RectOf(product).SetSizeDelta(CompleteProductSize);
        product->Image = Image(*product->SceneObject(), "ProductImage");
        At(product->Image.Get(), Spot::Left, {0.0F, 0.0F}, {CompleteProductSize.y, CompleteProductSize.y});
        Engine::UIRect& name = RectOf(product->Text.Get());
        name.SetAnchorMin({0.0F, 0.0F});
        name.SetAnchorMax({1.0F, 1.0F});
        name.SetOffsetMin({CompleteProductSize.y + 8.0F, 0.0F});
        name.SetOffsetMax({0.0F, 0.0F});
        popup._newProducts.emplace_back(product);
    }

    popup._batchChangeHolder = Rect(*content->SceneObject(), "Batch");
    At(*popup._batchChangeHolder, Spot::Top, {0.0F, 0.0F}, FromToSize);
    popup._batchChangeLayout = SectionRow(*popup._batchChangeHolder->SceneObject(), 20.0F);
    const Engine::Vector2 itemSize{(FromToSize.x - 20.0F) / static_cast<float>(CompleteBatchItems), FromToSize.y};
    for (int i = 0; i < CompleteBatchItems; ++i) {
        // A batch change: the material's icon at the left, its amounts before and after beside it.
        const std::string suffix = std::to_string(i);
        Engine::UIRect* tileRect = Rect(*popup._batchChangeHolder->SceneObject(), "Item" + suffix);
        tileRect->SetSizeDelta(itemSize);
        Engine::SceneObject& tile = *tileRect->SceneObject();
        auto* item = tile.AddComponent<UI::FactoryUpgradeItemBehaviour>();
        item->_itemImage = Image(tile, "ItemImage" + suffix);
        At(item->_itemImage.Get(), Spot::Left, {0.0F, 0.0F}, {itemSize.y, itemSize.y});
        item->_fromToProgress = KitComponent(tile, "FromTo" + suffix, 2);
        Engine::UIRect& fromTo = RectOf(item->_fromToProgress.Get());
        fromTo.SetAnchorMin({0.0F, 0.0F});
        fromTo.SetAnchorMax({1.0F, 1.0F});
        fromTo.SetOffsetMin({itemSize.y + 8.0F, 0.0F});
        fromTo.SetOffsetMax({0.0F, 0.0F});
        FromTo(*item->_fromToProgress);
        popup._upgradeItems.emplace_back(item);
    }
}

void BuildFactoryConsumables(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FactoryConsumablesPopupBehaviour>(root, std::string(PopupIds::FactoryConsumables));
    // The factory's name, level, next worker and bar above the cards, which stand in a row.
    At(CloseButton(root, popup), Spot::TopRight, {-SideInset, -30.0F}, {110.0F, 100.0F});
    popup._factoryNameText = &TopTitle(root);
    popup._factoryLevelText = Text(root, "FactoryLevel");
    At(popup._factoryLevelText, Spot::TopLeft, {SideInset, -BodyTop}, {420.0F, 60.0F});
    popup._timeText = Text(root, "Time");
    At(popup._timeText, Spot::TopLeft, {SideInset, -BodyTop - 70.0F}, {700.0F, 60.0F});
    // The code writes the level's number and the time to the next worker alone.
    CaptionBefore(*popup._factoryLevelText, LevelCaptionKey, 160.0F);
    CaptionBefore(*popup._timeText, "GUI112", 300.0F);
    popup._progressBar = CountedBar(root, "WorkersBar");
    At(popup._progressBar, Spot::Top, {0.0F, -BodyTop - 190.0F}, {700.0F, 50.0F});
    BarFace(*popup._progressBar);
    const Insets cards{.Left = SideInset, .Right = SideInset, .Top = 440.0F, .Bottom = 180.0F};
    popup._content = Rect(root, "Content");
    popup._contentNoScroll = Rect(root, "NoScroll");
    popup._popupMiddleContentHolder = Rect(root, "Middle");
    for (Engine::Transform* holder : {popup._content.Get(), popup._contentNoScroll.Get(),
                                      static_cast<Engine::Transform*>(popup._popupMiddleContentHolder.Get())}) {
        Stretch(RectOf(*holder->SceneObject()), cards);
        Line(*holder->SceneObject(), false, 24.0F);
    }
    popup._consumableItemTemplate = ShippedTemplate<UI::ConsumableItemBehaviour>(ConsumableCardPath);
}

} // namespace

void RegisterBuildingsFactoryPopupTemplates(const std::string& folder) {
    Engine::UITemplates::RegisterAsset(FactorySlotPath, Laid(&BuildFactorySlot));
    Engine::UITemplates::RegisterAsset(ConsumableCardPath, Laid(&BuildConsumableItem));
    RegisterPopups(folder, {
        {PopupIds::FactoryPopup, Laid(&BuildFactoryPopup)},
        {PopupIds::FactoryUpgrade, Laid(&BuildFactoryUpgrade)},
        {PopupIds::FactoryUpgradeComplete, Laid(&BuildFactoryUpgradeComplete)},
        {PopupIds::FactoryConsumables, Laid(&BuildFactoryConsumables)},
    });
}

} // namespace Content::Templates::Popups
