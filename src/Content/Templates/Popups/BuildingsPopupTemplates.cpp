/*
 * Builds in code the scene templates of the building popups and of the list items they use, and
 * registers them by path or popup id. RegisterBuildingsPopupTemplates is the entry point: it hands
 * over one builder function per template, wrapped in Laid. A popup builder first gets its
 * behaviour from PopupRoot, then creates the parts under the same root, stores them in the
 * behaviour's fields and places them. The upgrade and upgrade-complete builders leave their common
 * parts to UpgradeBody and UpgradeCompleteBody and add only their own value rows. The item paths
 * are shared between the registration and the popups that refer to the items, so both sides name
 * the same asset.
 */
#include "Content/Templates/Popups/BuildingsPopupTemplates.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "Content/Templates/Popups/BuildingsPopupParts.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/UITemplates.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildBuilding/BuildBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildComplete/BuildCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CargoCrane/CargoCranePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CargoCrane/CargoCraneUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FuelStationPopup/FuelStationPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FuelStationUpgrade/FuelStationUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepotUpgrade/LocomotiveDepotUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationUpgradePopup/PassengerStationUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/CargoCraneUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/FuelStationUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/LocomotiveDepotUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/PassengerStationUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStation/PassengersStationInfoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/WagonDepotUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/WarehouseUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepotUpgrade/WagonDepotUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Warehouse/WarehouseItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Warehouse/WarehousePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WarehouseUpgrade/WarehouseUpgradePopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
using Game::Presentation::UI::Popup::PopupIds;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Quarrowe::Common::UxLibrary::UXLibHorizontalLayout;

// Each of the three paths is used twice, once to register the item's builder and once in
// ShippedTemplate, where a popup asks for the item. Keeping them as constants stops the two from
// drifting apart.
const std::string WarehouseItemPath = std::string(BuildingItemsFolder) + "/warehouse_item";
const std::string WarehouseTabPath = std::string(BuildingItemsFolder) + "/warehouse_tab";
const std::string BuildUnlockItemPath = std::string(BuildingItemsFolder) + "/build_unlock_item";

// ---- the list items

constexpr Engine::Vector2 WarehouseItemSize{200.0F, 200.0F};
constexpr Engine::Color CapacityFillColour{0.18F, 0.42F, 0.30F, 1.0F};

// One material tile of the warehouse: its button under all of it, and inside it from the top the
// material's icon, its amount and its name; what the tile adds for a consumable (the size of one)
// and where the material comes from stand in its top corners.
void BuildWarehouseItem(Engine::SceneObject& root) {
    constexpr float Margin = 8.0F;
    constexpr float IconSize = 90.0F;
    constexpr float LineHeight = 40.0F;
    root.SetName("WarehouseItem");
    // The grid in BuildWarehouse uses the same size for its cells, so a tile laid out for 200 by
    // 200 fills its cell exactly.
    RectOf(root).SetSizeDelta(WarehouseItemSize);
    auto* item = MaterialTile(root);
    auto* tile = root.AddComponent<UI::WarehouseItemBehaviour>();
    // The button goes on the root itself, so the tile as a whole takes the press and not just its
    // icon.
    tile->_itemButton = root.AddComponent<Engine::Button>();
    tile->_materialItemComponent = item;
    UXLibBasicComponent* material = item->_itemComponent.Get();
    Stretch(material);
    // The tile's parts stand where they are placed here, not in the kit's row.
    material->Layout = nullptr;
    // The icon hangs 8 below the top edge and ends at 98, which is why the rows under it start
    // from Margin + IconSize plus a small gap.
    At(material->Image.Get(), Spot::Top, {0.0F, -Margin}, {IconSize, IconSize});
    Engine::UIRect* name = material->SubComponents[1].MainHolder.Get();
    // The amount takes 102 to 142 and the name 146 to 186, so both fit in the 200-high tile with
    // 14 to spare. A taller icon or line has to be paid for out of that rest.
    RowsDown({{material->Text.Get(), LineHeight}, {name, LineHeight}}, Margin + IconSize + 4.0F, Margin, 4.0F);
    // RowsDown placed only the holder of the name; its text still has to be spread over that
    // holder, or it would keep the rect the kit gave it.
    Stretch(material->SubComponents[1].Text.Get());
    Centre(*material->SubComponents[1].Text);
    FitToRect(*material->SubComponents[1].Text);
    FitToRect(*material->Text);
    // The icon is centred and covers 55 to 145 of the 200 width, leaving 55 at each side. Taking
    // off the margin gives a corner 47 wide; set 4 in from the edge it ends at 51, just clear of
    // the icon.
    constexpr Engine::Vector2 CornerSize{0.5F * (WarehouseItemSize.x - IconSize) - Margin, LineHeight};
    // Sub-component 0 goes to the top left corner and sub-component 1 is the name placed above;
    // the indexes follow the order in which MaterialTile makes them.
    At(*material->SubComponents[0].MainHolder, Spot::TopLeft, {Margin / 2.0F, -Margin}, CornerSize);
    Stretch(material->SubComponents[0].Text.Get());
    FitToRect(*material->SubComponents[0].Text);
    UXLibBasicComponent* consumable = item->_consumableDescriptorComponent.Get();
    At(consumable, Spot::TopRight, {-Margin / 2.0F, -Margin}, CornerSize);
    // Dropped for the same reason as the material's own layout: the icon and figure are placed by
    // hand on the next line, and a row layout would arrange them a second time.
    consumable->Layout = nullptr;
    // With an icon of 28 and the gap of 6 in IconFigure, 13 of the corner's 47 units remain for
    // the figure, which therefore depends on shrinking to fit.
    IconFigure(consumable->Image.Get(), consumable->Text.Get(), 28.0F);
}

void BuildWarehouseTab(Engine::SceneObject& root) {
    root.SetName("WarehouseTab");
    auto* engine = root.AddComponent<Engine::Button>();
    auto* tab = root.AddComponent<Quarrowe::Common::UxLibrary::UXLibTabButton>();
    // The tab needs the engine button and the text in its fields before SwitchLooks is called on
    // it at the end, so keep that call last.
    tab->Button = engine;
    tab->Text = Text(root, "WarehouseTabText");
    RectOf(root).SetSizeDelta({240.0F, 90.0F});
    Stretch(tab->Text.Get());
    SwitchLooks(*tab);
}

// One unlocked item of the build-complete popup: its picture and name.
void BuildUnlockItem(Engine::SceneObject& root) {
    root.SetName("UnlockItem");
    auto* engine = root.AddComponent<Engine::Button>();
    auto* item = root.AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    item->Button = engine;
    item->Text = Text(root, "UnlockItemText");
    // The picture is drawn by the root, so it fills the full 200 by 200 and also lies behind the
    // press area of the button on the same object.
    item->Image = root.AddComponent<Engine::Image>();
    RectOf(root).SetSizeDelta({200.0F, 200.0F});
    // The caption hangs below the tile: 44 high and starting 50 under the bottom edge, it ends 6
    // short of the picture. At 240 wide it overhangs the 200-wide picture by 20 at each side.
    At(item->Text.Get(), Spot::Bottom, {0.0F, -50.0F}, {240.0F, 44.0F});
}

// ---- the buildings' own popups

// A building's values in a column "Info" in the middle of the screen, `rows` rows of FromToSize.
Engine::SceneObject& ValueColumn(Engine::SceneObject& root, int rows) {
    Engine::UIRect* info = Rect(root, "Info");
    // Four rows give a height of 380 and three give 285. The rows themselves need one gap less
    // than that, for example 4 * 80 + 3 * 15 = 365, so the column always has room for them.
    At(*info, Spot::Centre, {0.0F, 40.0F}, {FromToSize.x, static_cast<float>(rows) * FromToStep});
    // FromToStep counts from the top of one row to the top of the next, while the layout wants the
    // gap between them: 95 - 80 = 15.
    Line(*info->SceneObject(), true, FromToStep - FromToSize.y);
    return *info->SceneObject();
}

// A row "<name>" of the column: its caption, the key's translation, over the left half; the
// value the popup writes goes over the right half.
Engine::SceneObject& CaptionedRow(Engine::SceneObject& column, const std::string& name, std::string_view captionKey) {
    // The row gets its full size here because the column stacks its children; the caption's right
    // inset of 360 is half of that same width. The returned object is the parent for the value.
    Engine::UIRect* line = Rect(column, name, FromToSize);
    Engine::TextComponent* caption = Localized(Text(*line->SceneObject(), name + "Caption"), captionKey);
    Stretch(caption, {.Right = 0.5F * FromToSize.x});
    caption->SetAlignment(Engine::TextAnchor::MiddleLeft);
    FitToRect(*caption);
    return *line->SceneObject();
}

// The value text "<name>" over the right half of its row, fitted to it.
Engine::TextComponent* RowValue(Engine::SceneObject& row, const std::string& name) {
    Engine::TextComponent* value = Text(row, name);
    // Starts at 360, exactly where CaptionedRow's caption ends, so caption and value never
    // overlap. This holds only for a row that is FromToSize wide.
    Stretch(value, {.Left = 0.5F * FromToSize.x});
    value->SetAlignment(Engine::TextAnchor::MiddleLeft);
    FitToRect(*value);
    return value;
}

// Four bands share the height: bar and holders at BodyTop, the tabs 70 below, the scroll view 170
// below, and the upgrade button at the bottom. Moving one of them means checking the insets of its
// neighbours.
void BuildWarehouse(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WarehousePopupBehaviour>(root, std::string(PopupIds::Warehouse));
    TitleBar(root, &popup, "BLD004");
    // The capacity bar and what the upgrade shows below the title, the material tabs in a row, the
    // grid of materials below them and the upgrade at the bottom right.
    popup._progressBar = CountedBar(root, "Capacity");
    At(popup._progressBar, Spot::TopLeft, {SideInset, -BodyTop}, {700.0F, 50.0F});
    // BarFace comes before the fill colour is set, so that the colour chosen here is the one that
    // remains.
    BarFace(*popup._progressBar);
    // A fill the bar's light figure reads on.
    popup._progressBar->Image->SetColor(CapacityFillColour);
    // This holder and the one for consumables are bare rects: the builder gives them a place and a
    // size but puts nothing into them.
    popup._uprgadeProgressHolder = Rect(root, "UpgradeHolder");
    At(*popup._uprgadeProgressHolder, Spot::TopRight, {-SideInset, -BodyTop}, {500.0F, 60.0F});
    popup._consumablesInfoHolder = Rect(root, "ConsumablesHolder");
    At(*popup._consumablesInfoHolder, Spot::Top, {200.0F, -BodyTop}, {300.0F, 60.0F});
    popup._upgradeButton = UpgradeButton(root);
    At(popup._upgradeButton, Spot::BottomRight, {-SideInset, BodyBottom}, {300.0F, 100.0F});
    const ScrollParts scroll = Scroll(root, "Scroll");
    // The tabs end at BodyTop + 160, so the list starts 10 below them. At the bottom, 130 leaves
    // room for the 100-high upgrade button and a gap of 30.
    ScrollBody(scroll, {.Left = SideInset, .Right = SideInset, .Top = BodyTop + 170.0F, .Bottom = BodyBottom + 130.0F});
    // The tiles stand in rows of a grid, not in the column a scroll view's content starts with.
    Engine::SceneObject& tiles = *scroll.Content->SceneObject();
    // The old layout group is destroyed at once rather than at the end of the frame, so that it is
    // gone before Grid puts its own arrangement on the same object. A content without such a group
    // is left as it is.
    if (auto* column = tiles.GetComponent<Engine::HorizontalOrVerticalLayoutGroup>()) Engine::Object::DestroyImmediate(column);
    Grid(tiles, WarehouseItemSize, {20.0F, 20.0F});
    // The list takes a finger anywhere over it, between and below the tiles too: a drag there
    // scrolls it rather than reaching the world behind the popup.
    scroll.Scroll->SceneObject()->AddComponent<Engine::Image>()->SetColor({0.0F, 0.0F, 0.0F, 0.0F});
    popup._warehouseScrollRect = scroll.Scroll;
    popup._warehouseItemTemplate = ShippedTemplate<UI::WarehouseItemBehaviour>(WarehouseItemPath);
    popup._tabParent = Rect(root, "Tabs");
    // The tab row is 90 high, the same height BuildWarehouseTab gives a tab, and starts 20 below
    // the 50-high capacity bar.
    Band(RectOf(*popup._tabParent->SceneObject()), {.Inset = BodyTop + 70.0F, .Height = 90.0F, .SideInset = SideInset});
    // The false asks for a row, where ValueColumn passes true for a column; tabs are then set from
    // the left with 16 between them.
    Line(*popup._tabParent->SceneObject(), false, 16.0F)->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    popup._tabButtonTemplate = ShippedTemplate<Quarrowe::Common::UxLibrary::UXLibTabButton>(WarehouseTabPath);
}

void BuildFuelStation(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FuelStationPopupBehaviour>(root, std::string(PopupIds::FuelStation));
    TitleBar(root, &popup, "BLD003");
    // The station's values in a column, each beside its caption: the level in the header layout
    // the popup aligns once it has written it, the delivery, the time to the next one and the
    // storage limit.
    Engine::SceneObject& info = ValueColumn(root, 4);
    // The level row is nested one deeper than the other three: the row takes its place in the
    // column, and the header inside it carries the horizontal layout that the popup holds on to.
    Engine::UIRect* headerRect = Rect(*Rect(info, "LevelRow", FromToSize)->SceneObject(), "Header");
    Stretch(*headerRect);
    Engine::SceneObject& header = *headerRect->SceneObject();
    popup._headerLayout = header.AddComponent<UXLibHorizontalLayout>();
    popup._currentLevel = KitComponent(header, "Level");
    Stretch(popup._currentLevel);
    // Half of 720 less 24 is 336. CaptionedFigure adds its margin of 12 before and after the
    // caption, so the figure starts at 360, in line with the values RowValue places in the rows
    // below.
    CaptionedFigure(*popup._currentLevel, LevelCaptionKey, 0.5F * FromToSize.x - 24.0F);
    popup._fuelDeliveryItem = KitComponent(CaptionedRow(info, "DeliveryRow", "fuel_station_delivery"), "Delivery");
    // The delivery is a kit component and not a plain text, so RowValue cannot make it; the same
    // left inset of 360 is repeated here, and its text is then spread over it.
    Stretch(popup._fuelDeliveryItem.Get(), {.Left = 0.5F * FromToSize.x});
    Stretch(popup._fuelDeliveryItem->Text.Get());
    FitToRect(*popup._fuelDeliveryItem->Text);
    popup._deliveryTimeText = RowValue(CaptionedRow(info, "TimeRow", "fuel_station_next_delivery"), "DeliveryTime");
    popup._capacityText = RowValue(CaptionedRow(info, "StorageRow", "fuel_station_storage"), "Storage");
    popup._upgradeButton = UpgradeButton(root);
    At(popup._upgradeButton, Spot::BottomRight, {-SideInset, BodyBottom}, {300.0F, 100.0F});
}

// TitleBar is not used here, because the title is a field the popup writes; header, title text and
// close button are therefore made one by one.
void BuildCargoCrane(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::CargoCranePopupBehaviour>(root, std::string(PopupIds::CargoCrane));
    // The popup writes its own header: the crane's name.
    Engine::UIRect* headerRect = Rect(root, "Header");
    Band(*headerRect, {.Inset = 0.0F, .Height = 130.0F});
    Engine::SceneObject& header = *headerRect->SceneObject();
    popup._headerLayout = header.AddComponent<UXLibHorizontalLayout>();
    popup._headerText = Text(header, "Title");
    At(popup._headerText.Get(), Spot::Centre, {0.0F, 0.0F}, {1000.0F, 80.0F});
    // The close button stands in the corner, out of the header's row, which centres the title.
    At(CloseButton(root, popup), Spot::TopRight, {-SideInset, -10.0F}, {110.0F, 100.0F});
    // The crane's values in a column, each beside its caption.
    Engine::SceneObject& info = ValueColumn(root, 3);
    // Unlike the fuel station's, this level component stands directly in its row, since the header
    // layout of this popup belongs to the title at the top.
    popup._currentLevel = KitComponent(*Rect(info, "LevelRow", FromToSize)->SceneObject(), "Level");
    Stretch(popup._currentLevel.Get());
    CaptionedFigure(*popup._currentLevel, LevelCaptionKey, 0.5F * FromToSize.x - 24.0F);
    popup._unloadSpeedText = RowValue(CaptionedRow(info, "SpeedRow", "cargo_crane_unload_speed"), "Speed");
    popup._unloadRailsCountText = RowValue(CaptionedRow(info, "RailsRow", "cargo_crane_unload_rails"), "Rails");
    popup._upgradeButton = UpgradeButton(root);
    At(popup._upgradeButton, Spot::BottomRight, {-SideInset, BodyBottom}, {300.0F, 100.0F});
}

// ---- the build offer and the build-complete popup

void BuildBuildBuilding(Engine::SceneObject& root) {
    // Both faces of the popup are built at once, the offer with its build button and the running
    // construction with its speed-up; the state manager at the end switches between the two
    // buttons.
    auto& popup = PopupRoot<UI::BuildBuildingPopupBehaviour>(root, std::string(PopupIds::BuildBuilding));
    At(CloseButton(root, popup), Spot::TopRight, {-SideInset, -30.0F}, {110.0F, 100.0F});
    popup._buildingNameText = &TopTitle(root);
    popup._buildingInfoText = Text(root, "Info");
    At(popup._buildingInfoText.Get(), Spot::Top, {0.0F, -BodyTop}, {1200.0F, 100.0F});
    popup._requirementsHolder = Rect(root, "Requirements")->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    At(popup._requirementsHolder.Get(), Spot::TopLeft, {SideInset, -BodyTop - 120.0F}, {FromToSize.x, 3.0F * FromToStep});
    // Column below names the rows 0, 1 and 2 outright, so this loop has to have made at least
    // three before it runs.
    for (int i = 0; i < UpgradeRequirementRows; ++i) popup._upgradeRequirements.emplace_back(Requirement(root, i));
    Column({popup._upgradeRequirements[0].Get(), popup._upgradeRequirements[1].Get(), popup._upgradeRequirements[2].Get()},
           Spot::TopLeft, {SideInset + 100.0F, -BodyTop - 120.0F}, FromToSize, FromToStep);
    // What the building unlocks: its picture with its name as a caption under it, not over it.
    const auto captionBelow = [](UXLibBasicComponent* item) {
        // The caption is 46 high and starts 50 below the picture's bottom edge, which leaves 4
        // between them. It applies to the single item and to each of the row's items alike.
        At(item->Text.Get(), Spot::Bottom, {0.0F, -50.0F}, {240.0F, 46.0F});
        FitToRect(Centre(*item->Text));
    };
    popup._unlockSingleItem = PicturedComponent(root, "Single");
    // The single item stands at the same height as the "Unlocks" row and inside its 720 width, so
    // the two occupy the same area of the popup.
    At(popup._unlockSingleItem, Spot::TopRight, {-SideInset - 200.0F, -BodyTop - 120.0F}, {200.0F, 200.0F});
    captionBelow(popup._unlockSingleItem.Get());
    // The state's words ("Construction time", "Under construction") and the time on one line above
    // the buttons, the words ending where the time begins.
    popup._buildingStateText = Text(root, "State");
    // Centred 260 left of the middle and 500 wide, the words end 10 short of the middle; the timer
    // mirrors this and starts 10 past it. With the opposite alignments the two read as one line
    // with a gap of 20.
    At(popup._buildingStateText.Get(), Spot::Bottom, {-260.0F, BodyBottom + 170.0F}, {500.0F, 50.0F});
    popup._buildingStateText->SetAlignment(Engine::TextAnchor::MiddleRight);
    popup._buildingTimerText = Text(root, "Timer");
    At(popup._buildingTimerText.Get(), Spot::Bottom, {260.0F, BodyBottom + 170.0F}, {500.0F, 50.0F});
    popup._buildingTimerText->SetAlignment(Engine::TextAnchor::MiddleLeft);
    // The build button and the speed-up take turns at the middle of the bottom edge.
    popup._buildButton = KitComponent<UXLibButton>(root, "Build");
    At(popup._buildButton, Spot::Bottom, {0.0F, BodyBottom + 20.0F}, ActionButtonSize);
    Localized(popup._buildButton->Text.Get(), BuildKey);
    popup._speedUpButton = SpeedUpButton(root);
    At(popup._speedUpButton, Spot::Bottom, {0.0F, BodyBottom + 20.0F}, ActionButtonSize);
    Engine::UIRect* unlocks = Rect(root, "Unlocks");
    At(*unlocks, Spot::TopRight, {-SideInset, -BodyTop - 120.0F}, {720.0F, 220.0F});
    popup._unlockMultipleItemsHolder = unlocks->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    // The count is the one used for the requirement rows, so changing that constant changes the
    // number of unlock pictures too.
    for (int i = 0; i < UpgradeRequirementRows; ++i) {
        popup._unlockItems.emplace_back(PicturedComponent(*unlocks->SceneObject(), "Unlock" + std::to_string(i)));
        // The pictures start at 0, 240 and 480, and the last ends at 680 within the 720-wide
        // holder. The step of 240 equals the caption width, so neighbouring captions touch but do
        // not overlap.
        At(popup._unlockItems.back().Get(), Spot::Left, {static_cast<float>(i) * 240.0F, 0.0F}, {200.0F, 200.0F});
        captionBelow(popup._unlockItems.back().Get());
    }
    popup._premiumUpgradeTooltip = PremiumTooltip(root);
    At(popup._premiumUpgradeTooltip, Spot::BottomRight, {-SideInset, BodyBottom + 20.0F}, {420.0F, 130.0F});
    // The offer shows the build button, the countdown the speed-up with its gem price; the
    // template stands in the offer.
    popup._stateManager = ShowingStates(root, "States",
                                        {{"BuildBuilding", {&RectOf(popup._buildButton.Get())}},
                                         {"SpeedUpBuilding", {&RectOf(popup._speedUpButton.Get())}}});
    // Switching off the outer object is enough: the button with its label and price is a child of
    // it and disappears along with it.
    popup._speedUpButton->SceneObject()->SetActive(false);
}

// Neither TitleBar nor CloseButton is called here; the building's own text serves as the title and
// the claim button is placed at the bottom.
void BuildBuildUpgradeComplete(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::BuildCompletePopupBehaviour>(root, std::string(PopupIds::BuildUpgradeComplete));
    Engine::UIRect* unlocks = Rect(root, "Unlocks");
    At(*unlocks, Spot::Centre, {0.0F, -120.0F}, {1400.0F, 220.0F});
    popup._unlocksHolder = unlocks->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    // The row of unlocks starts empty. It gets a holder and the template of one item, in contrast
    // to the build offer, where the three items are made in advance.
    popup._unlockItemTemplate = ShippedTemplate<Quarrowe::Common::UxLibrary::UXLibBasicComponent>(BuildUnlockItemPath);
    // The building's picture and, above it, its name as the popup's title: it only shows.
    popup._buildingItem = KitDisplay(root, "Building");
    popup._buildingItem->Image = popup._buildingItem->SceneObject()->AddComponent<Engine::Image>();
    popup._buildingItem->Text->SceneObject()->SetName("BuildingTitle");
    Centre(*popup._buildingItem->Text);
    At(popup._buildingItem, Spot::Top, {0.0F, -BodyTop}, {400.0F, 260.0F});
    // The title is placed relative to the building's picture, its parent, and reaches 60 above it.
    // Moving the picture moves the title as well, and at 1000 wide it may run far past the
    // picture's 400.
    At(popup._buildingItem->Text.Get(), Spot::Top, {0.0F, 60.0F}, {1000.0F, 70.0F});
    popup._actionButton = KitComponent<UXLibButton>(root, "Claim");
    At(popup._actionButton, Spot::Bottom, {0.0F, BodyBottom + 20.0F}, ActionButtonSize);
    Localized(popup._actionButton->Text.Get(), ClaimKey);
    // The two names given to States must be the same strings as those stored in the fields below,
    // since a state is chosen by its name. Unlike ShowingStates, this call gets no objects to show
    // for each state.
    popup._stateManager = States(root, "States", {"Default", "Factory"});
    popup._defaultState = "Default";
    popup._factoryState = "Factory";
}

// ---- the upgrade popups

void BuildWarehouseUpgrade(Engine::SceneObject& root) {
    // The pattern of all the upgrade popups: title, common body, then the popup's own from/to
    // rows. UpgradeRows gets false here, which puts the rows in the right column beside the
    // requirements.
    auto& popup = PopupRoot<UI::WarehouseUpgradePopupBehaviour>(root, std::string(PopupIds::WarehouseUpgrade));
    TitleBar(root, &popup, "BLD004");
    UpgradeBody(popup, root);
    // With two sub-components the old and new values have places of their own, so UpgradeRows can
    // write the caption into the component's main text.
    popup._capacityFromTo = KitComponent(root, "Capacity", 2);
    UpgradeRows({{popup._capacityFromTo.Get(), "upgrade_capacity"}}, false);
}

void BuildWagonDepotUpgrade(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WagonDepotUpgradePopupBehaviour>(root, std::string(PopupIds::WagonDepotUpgrade));
    TitleBar(root, &popup, "BLD007");
    UpgradeBody(popup, root);
    popup._wagonCargoFromTo = KitComponent(root, "Cargo", 2);
    popup._wagonAmountFromTo = KitComponent(root, "Amount", 2);
    // The order in the list is the order on screen: the cargo row comes first and the amount row
    // 95 below it.
    UpgradeRows({{popup._wagonCargoFromTo.Get(), "upgrade_cargo_wagons"}, {popup._wagonAmountFromTo.Get(), "upgrade_depot_capacity"}}, false);
}

void BuildLocomotiveDepotUpgrade(Engine::SceneObject& root) {
    auto& popup =
        PopupRoot<UI::LocomotiveDepotUpgradePopupBehaviour>(root, std::string(PopupIds::LocomotiveDepotUpgrade));
    TitleBar(root, &popup, "BLD006");
    UpgradeBody(popup, root);
    // Only one sub-component is asked for, which sends this row through the other branch of
    // UpgradeRows: the main text holds the old value, so the caption becomes a separate text.
    // Asking for 2 here would change which text the caption overwrites.
    popup._trainDurabilityFromTo = KitComponent(root, "Durability", 1);
    UpgradeRows({{popup._trainDurabilityFromTo.Get(), "GUI103"}}, false);
}

void BuildFuelStationUpgrade(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FuelStationUpgradePopupBehaviour>(root, std::string(PopupIds::FuelStationUpgrade));
    TitleBar(root, &popup, "BLD003");
    UpgradeBody(popup, root);
    popup._fuelDeliveryFromTo = KitComponent(root, "Delivery", 2);
    popup._fuelCapacityFromTo = KitComponent(root, "Capacity", 2);
    // The delivery caption is the same key the station's own popup uses for its delivery row, so
    // the player meets one wording in both places.
    UpgradeRows({{popup._fuelDeliveryFromTo.Get(), "fuel_station_delivery"}, {popup._fuelCapacityFromTo.Get(), "upgrade_capacity"}}, false);
}

void BuildPassengersStationUpgrade(Engine::SceneObject& root) {
    auto& popup =
        PopupRoot<UI::PassengerStationUpgradePopupBehaviour>(root, std::string(PopupIds::PassengersStationUpgrade));
    TitleBar(root, &popup, "BLD005");
    UpgradeBody(popup, root);
    popup._railsFromTo = KitComponent(root, "Rails", 2);
    popup._passengersFromTo = KitComponent(root, "Passengers", 2);
    // Both rows have two sub-components, so each caption goes into the row's main text and the
    // values stay in the sub-texts.
    UpgradeRows({{popup._railsFromTo.Get(), "upgrade_rails"}, {popup._passengersFromTo.Get(), "upgrade_passenger_capacity"}}, false);
}

void BuildCargoCraneUpgrade(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::CargoCraneUpgradePopupBehaviour>(root, std::string(PopupIds::CargoCraneUpgrade));
    TitleBar(root, &popup, "BLD001");
    UpgradeBody(popup, root);
    popup._railCountFromTo = KitComponent(root, "RailsFromTo", 2);
    popup._wagonsUnloadSpeedFromTo = KitComponent(root, "SpeedFromTo", 2);
    // Rails come before speed here and in the upgrade-complete popup, while the crane's own popup
    // lists the speed first.
    UpgradeRows({{popup._railCountFromTo.Get(), "cargo_crane_unload_rails"}, {popup._wagonsUnloadSpeedFromTo.Get(), "cargo_crane_unload_speed"}}, false);
}

// ---- the upgrade-complete popups

void BuildWarehouseUpgradeComplete(Engine::SceneObject& root) {
    // The pattern of the upgrade-complete popups: UpgradeCompleteBody brings the level row and the
    // claim button, and true puts the further rows in the middle. The first starts 110 below
    // BodyTop, so it clears the 80-high level row by 30.
    auto& popup = PopupRoot<UI::WarehouseUpgradeCompletePopupBehaviour>(root,
                                                                        std::string(PopupIds::WarehouseUpgradeComplete));
    TitleBar(root, &popup, "BLD004");
    UpgradeCompleteBody(popup, root);
    popup._capacityFromTo = KitComponent(root, "Capacity", 2);
    UpgradeRows({{popup._capacityFromTo.Get(), "upgrade_capacity"}}, true);
}

void BuildWagonDepotUpgradeComplete(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WagonDepotUpgradeCompletePopupBehaviour>(
        root, std::string(PopupIds::WagonDepotUpgradeComplete));
    TitleBar(root, &popup, "BLD007");
    UpgradeCompleteBody(popup, root);
    popup._wagonCargoFromTo = KitComponent(root, "Cargo", 2);
    popup._wagonAmountFromTo = KitComponent(root, "Amount", 2);
    // The same rows and captions as in the wagon depot's upgrade popup, so a change to one list
    // usually belongs in the other too.
    UpgradeRows({{popup._wagonCargoFromTo.Get(), "upgrade_cargo_wagons"}, {popup._wagonAmountFromTo.Get(), "upgrade_depot_capacity"}}, true);
}

void BuildFuelStationUpgradeComplete(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::FuelStationUpgradeCompletePopupBehaviour>(
        root, std::string(PopupIds::FuelStationUpgradeComplete));
    TitleBar(root, &popup, "BLD003");
    UpgradeCompleteBody(popup, root);
    popup._fuelDeliveryFromTo = KitComponent(root, "Delivery", 2);
    popup._fuelCapacityFromTo = KitComponent(root, "Capacity", 2);
    UpgradeRows({{popup._fuelDeliveryFromTo.Get(), "fuel_station_delivery"}, {popup._fuelCapacityFromTo.Get(), "upgrade_capacity"}}, true);
}

void BuildLocomotiveDepotUpgradeComplete(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::LocomotiveDepotUpgradeCompletePopupBehaviour>(
        root, std::string(PopupIds::LocomotiveDepotUpgradeComplete));
    TitleBar(root, &popup, "BLD006");
    UpgradeCompleteBody(popup, root);
    // One sub-component as in the upgrade popup; the row needs the same separate caption so that
    // the old value has the main text to itself.
    popup._trainDurabilityFromTo = KitComponent(root, "Durability", 1);
    UpgradeRows({{popup._trainDurabilityFromTo.Get(), "GUI103"}}, true);
}

void BuildCargoUpgradeComplete(Engine::SceneObject& root) {
    auto& popup =
        PopupRoot<UI::CargoCraneUpgradeCompletePopupBehaviour>(root, std::string(PopupIds::CargoUpgradeComplete));
    TitleBar(root, &popup, "BLD001");
    UpgradeCompleteBody(popup, root);
    popup._railCountFromTo = KitComponent(root, "Rails", 2);
    popup._unloadSpeedFromTo = KitComponent(root, "Unload", 2);
    // The captions match those of the crane's upgrade popup although the objects have other names,
    // "Rails" and "Unload" in place of "RailsFromTo" and "SpeedFromTo".
    UpgradeRows({{popup._railCountFromTo.Get(), "cargo_crane_unload_rails"}, {popup._unloadSpeedFromTo.Get(), "cargo_crane_unload_speed"}}, true);
}

void BuildPassengerStationUpgradeComplete(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PassengerStationUpgradeCompletePopupBehaviour>(
        root, std::string(PopupIds::PassengerStationUpgradeComplete));
    TitleBar(root, &popup, "BLD005");
    UpgradeCompleteBody(popup, root);
    popup._railsFromTo = KitComponent(root, "Rails", 2);
    popup._passengersFromTo = KitComponent(root, "Passengers", 2);
    UpgradeRows({{popup._railsFromTo.Get(), "upgrade_rails"}, {popup._passengersFromTo.Get(), "upgrade_passenger_capacity"}}, true);
}

// What the station is for, in the template's own words. The popup's code fills none of its
// storage bar, time to full, population, next upgrade and passengers an hour: they stay hidden
// rather than show an empty bar and blank lines.
void BuildPassengersStationInfo(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PassengersStationInfoPopupBehaviour>(root, std::string(PopupIds::PassengersStationInfo));
    TitleBar(root, &popup, "passenger_station_info_title");
    Engine::TextComponent* message = OwnText(root, "InfoText", "passenger_station_info_text");
    // Only the message is passed; the other parts are null, as this popup has just a text under
    // its title bar.
    MessageFace(nullptr, message, nullptr, {});
    popup._progressBar = Bar(root, "ProgressBar");
    popup._timeToFullText = Text(root, "TimeToFullText");
    popup._cityPopulationText = Text(root, "CityPopulationText");
    popup._nextCityUpgradeText = Text(root, "NextCityUpgradeText");
    popup._passengersPerHourText = Text(root, "PassengersPerHourText");
    // The five parts are placed in a column even though they are hidden further down, so that each
    // has a position of its own if it is ever switched on.
    Column({popup._progressBar.Get(), popup._timeToFullText.Get(), popup._cityPopulationText.Get(),
            popup._nextCityUpgradeText.Get(), popup._passengersPerHourText.Get()},
           Spot::Top, {0.0F, -BodyTop - 40.0F}, FromToSize, FromToStep);
    BarFace(*popup._progressBar);
    // Hiding comes last, after the parts are stored and laid out. The fields stay set, so code
    // that reaches for them still finds an object, just an inactive one.
    for (Engine::Component* unfilled : std::initializer_list<Engine::Component*>{
             popup._progressBar.Get(), popup._timeToFullText.Get(), popup._cityPopulationText.Get(),
             popup._nextCityUpgradeText.Get(), popup._passengersPerHourText.Get()})
        unfilled->SceneObject()->SetActive(false);
}

} // namespace

void RegisterBuildingsPopupTemplates(const std::string& folder) {
    // List items are registered under their full paths, popups under their ids together with the
    // folder. The item builders are used by BuildWarehouse and BuildBuildUpgradeComplete through
    // ShippedTemplate.
    Engine::UITemplates::RegisterAsset(WarehouseItemPath, Laid(&BuildWarehouseItem));
    Engine::UITemplates::RegisterAsset(WarehouseTabPath, Laid(&BuildWarehouseTab));
    Engine::UITemplates::RegisterAsset(BuildUnlockItemPath, Laid(&BuildUnlockItem));
    // Each id here has to be the one the builder itself passes to PopupRoot. A new popup therefore
    // needs its id in both places, and a builder left out of this list is never registered.
    RegisterPopups(folder, {
        {PopupIds::Warehouse, Laid(&BuildWarehouse)},
        {PopupIds::FuelStation, Laid(&BuildFuelStation)},
        {PopupIds::CargoCrane, Laid(&BuildCargoCrane)},
        {PopupIds::BuildBuilding, Laid(&BuildBuildBuilding)},
        {PopupIds::BuildUpgradeComplete, Laid(&BuildBuildUpgradeComplete)},
        {PopupIds::WarehouseUpgrade, Laid(&BuildWarehouseUpgrade)},
        {PopupIds::WagonDepotUpgrade, Laid(&BuildWagonDepotUpgrade)},
        {PopupIds::LocomotiveDepotUpgrade, Laid(&BuildLocomotiveDepotUpgrade)},
        {PopupIds::FuelStationUpgrade, Laid(&BuildFuelStationUpgrade)},
        {PopupIds::PassengersStationUpgrade, Laid(&BuildPassengersStationUpgrade)},
        {PopupIds::CargoCraneUpgrade, Laid(&BuildCargoCraneUpgrade)},
        {PopupIds::WarehouseUpgradeComplete, Laid(&BuildWarehouseUpgradeComplete)},
        {PopupIds::WagonDepotUpgradeComplete, Laid(&BuildWagonDepotUpgradeComplete)},
        {PopupIds::FuelStationUpgradeComplete, Laid(&BuildFuelStationUpgradeComplete)},
        {PopupIds::LocomotiveDepotUpgradeComplete, Laid(&BuildLocomotiveDepotUpgradeComplete)},
        {PopupIds::CargoUpgradeComplete, Laid(&BuildCargoUpgradeComplete)},
        {PopupIds::PassengerStationUpgradeComplete, Laid(&BuildPassengerStationUpgradeComplete)},
        {PopupIds::PassengersStationInfo, Laid(&BuildPassengersStationInfo)},
    });
    // The factory and locomotive detail popups are registered by functions of their own, called
    // from here with the same folder so that one call covers all the building popups.
    RegisterBuildingsFactoryPopupTemplates(folder);
    RegisterBuildingsLocomotiveDetailPopupTemplate(folder);
}

} // namespace Content::Templates::Popups
