#include "Content/Templates/Popups/CityPopupTemplates.h"

#include <string_view>
#include <vector>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/BuildingsPopupParts.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Quarrowe.Common.Localization/LocalizationBehaviour.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SwitchButtonsBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SwitchStateButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PremiumUpgradeTooltipBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingPopup/BuildCityBuildingItem.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingPopup/CityBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingUpgradePopup/CityBuildingUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityExpandPopup/CityExpandPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/CityInfoPopup/CityInfoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EditCityBuildingPopup/EditCityBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EditCityRoadPopup/EditCityRoadPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PlaceBuildingConfirmationPopup/PlaceBuildingConfirmationPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UX = Quarrowe::Common::UxLibrary;

// The requirement rows of the expand and upgrade popups, as the building upgrades show theirs: one
// below the other, each as wide as a line from → to, over their holder, whose layout the popup
// aligns. Returns the rows in order.
std::vector<Game::Presentation::SharedWidgets::RequirementItemBehaviour*> RequirementColumn(
    Engine::SceneObject& root, const std::string& holderName, int count, float top, UX::UXLibHorizontalLayout*& holder) {
    holder = Rect(root, holderName)->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    At(holder, Spot::Top, {0.0F, top}, {FromToSize.x, static_cast<float>(count) * FromToStep});
    std::vector<Game::Presentation::SharedWidgets::RequirementItemBehaviour*> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(Requirement(root, i));
        At(rows.back(), Spot::Top, {0.0F, top - static_cast<float>(i) * FromToStep}, FromToSize);
    }
    return rows;
}
// The premium offer beside the expand button: its words and its gems button.
constexpr Engine::Vector2 PremiumOfferSize{560.0F, 130.0F};
namespace UP = Game::Presentation::UI::Popups;
using Game::Presentation::UI::Popup::PopupIds;

// A value under its caption, in a column of such pairs down the left half of the body.
Engine::TextComponent* CaptionedValue(Engine::SceneObject& root, const std::string& name, std::string_view key, int row) {
    const float top = -BodyTop - 40.0F - static_cast<float>(row) * 150.0F;
    At(OwnText(root, name + "Caption", key), Spot::TopLeft, {SideInset, top}, {700.0F, 60.0F});
    Engine::TextComponent* value = Text(root, name);
    At(value, Spot::TopLeft, {SideInset, top - 60.0F}, {700.0F, 70.0F});
    return value;
}

// The city's figures down the left, the station's passengers (its bar and the time until it is
// full) on the right.
void BuildCityInfo(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::CityInfoPopupBehaviour>(root, PopupIds::CityInfo);
    TitleBar(root, &popup, "city_info_title");
    popup._populationValueText = CaptionedValue(root, "PopulationValueText", "city_info_population", 0);
    popup._passengersValueText = CaptionedValue(root, "PassengersValueText", "city_info_passengers", 1);
    popup._regularLineValueText = CaptionedValue(root, "RegularLineValueText", "city_info_regular_line", 2);
    popup._stationPassengersValueText = CaptionedValue(root, "StationPassengersValueText", "city_info_station", 3);
    At(OwnText(root, "ProgressBarCaption", "city_info_waiting"), Spot::TopRight, {-SideInset, -BodyTop - 40.0F},
       {700.0F, 60.0F});
    popup._progressBar = Bar(root, "ProgressBar", BarParts{.ValueText = true});
    At(popup._progressBar, Spot::TopRight, {-SideInset, -BodyTop - 110.0F}, {700.0F, 60.0F});
    BarFace(*popup._progressBar);
    popup._timerText = Text(root, "TimerText");
    At(popup._timerText, Spot::TopRight, {-SideInset, -BodyTop - 190.0F}, {700.0F, 60.0F});
}

// Four requirement rows: the price items, then the era year, one below the other; the parcel's
// name above them, the expand button and the gem purchase along the bottom.
void BuildCityExpand(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::CityExpandPopup>(root, PopupIds::CityExpand);
    TitleBar(root, &popup, "city_expand_title");
    popup._parcelIdText = Text(root, "ParcelIdText");
    At(popup._parcelIdText, Spot::Top, {0.0F, -BodyTop}, {1000.0F, 80.0F});
    UX::UXLibHorizontalLayout* holder = nullptr;
    for (auto* row : RequirementColumn(root, "RequirementsParent", 4, -BodyTop - 120.0F, holder))
        popup._requirements.emplace_back(row);
    popup._requirementsParent = holder;
    popup._expandButton = KitButton(root, "ExpandButton");
    Localized(popup._expandButton->Text.Get(), "city_expand_button");
    At(popup._expandButton, Spot::Bottom, {-260.0F, BodyBottom + 20.0F}, ActionButtonSize);
    popup._premiumUpgradeTooltip = PremiumTooltip(root);
    At(popup._premiumUpgradeTooltip, Spot::Bottom, {0.5F * PremiumOfferSize.x - 20.0F, BodyBottom + 10.0F}, PremiumOfferSize);
}

void BuildCityBuilding(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::CityBuildingPopupBehaviour>(root, PopupIds::CityBuilding);
    TitleBar(root, &popup, "city_building_title");
    // The building's name and level across the top, its aura in the middle, the upgrade below.
    UX::UXLibHorizontalLayout* header = LiveOps::HorizontalLayout(root, "HeaderLayout");
    At(header, Spot::Top, {0.0F, -BodyTop}, {1000.0F, 80.0F});
    popup._headerLayout = header;
    // A word's width apart: the name, the level's caption and its figure.
    header->SetSpacing(24.0F);
    popup._buildingName = Text(*header->SceneObject(), "BuildingName");
    At(popup._buildingName, Spot::Left, {0.0F, 0.0F}, {700.0F, 80.0F});
    // The level's figure follows its caption.
    At(OwnText(*header->SceneObject(), "LevelCaption", LevelCaptionKey), Spot::Right, {0.0F, 0.0F}, {150.0F, 80.0F});
    popup._levelInfo = Text(*header->SceneObject(), "LevelInfo");
    At(popup._levelInfo, Spot::Right, {0.0F, 0.0F}, {100.0F, 80.0F});
    // The aura's caption heads its own row, beside its value and its most.
    popup._auraFromTo = KitComponent(root, "AuraFromTo", 2);
    At(popup._auraFromTo, Spot::Centre, {0.0F, 50.0F}, FromToSize);
    FromTo(*popup._auraFromTo);
    Localized(popup._auraFromTo->Text.Get(), "city_building_aura");
    popup._upgradeButton = UpgradeButton(root);
    At(popup._upgradeButton, Spot::Bottom, {0.0F, BodyBottom + 20.0F}, ActionButtonSize);
    popup._stateManager = States(root, "StateManager", {popup._defaultState, popup._maxUpgradeState});
}

// Three requirement rows. The city upgrade has no gem panel and no speed-up: its speed-up button
// is there to be hidden.
void BuildCityBuildingUpgrade(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::CityBuildingUpgradePopupBehaviour>(root, PopupIds::CityBuildingUpgrade);
    TitleBar(root, &popup, "city_building_upgrade_title");
    // The name, then its level and aura from → to, the price's rows under them, the upgrade
    // button at the bottom.
    popup._closeAllButton = KitButton(root, "CloseAllButton");
    Localized(popup._closeAllButton->Text.Get(), CloseAllKey);
    At(popup._closeAllButton, Spot::TopRight, {-SideInset - 130.0F, -10.0F}, {110.0F, 100.0F});
    popup._buildingName = Text(root, "BuildingName");
    At(popup._buildingName, Spot::Top, {0.0F, -BodyTop}, {1000.0F, 80.0F});
    popup._levelFromTo = KitComponent(root, "LevelFromTo", 2);
    At(popup._levelFromTo, Spot::Top, {0.0F, -BodyTop - FromToStep}, FromToSize);
    FromTo(*popup._levelFromTo);
    Localized(popup._levelFromTo->Text.Get(), LevelCaptionKey);
    popup._auraFromTo = KitComponent(root, "AuraFromTo", 2);
    At(popup._auraFromTo, Spot::Top, {0.0F, -BodyTop - 2.0F * FromToStep}, FromToSize);
    FromTo(*popup._auraFromTo);
    Localized(popup._auraFromTo->Text.Get(), "city_building_aura");
    UX::UXLibHorizontalLayout* holder = nullptr;
    for (auto* row : RequirementColumn(root, "RequirementsHolder", UpgradeRequirementRows, -BodyTop - 3.0F * FromToStep, holder))
        popup._upgradeRequirements.emplace_back(row);
    popup._requirementsHolder = holder;
    popup._upgradeButton = KitButton(root, "UpgradeButton");
    Localized(popup._upgradeButton->Text.Get(), "city_building_upgrade_button");
    At(popup._upgradeButton, Spot::Bottom, {0.0F, BodyBottom + 20.0F}, ActionButtonSize);
    popup._speedUpButton = LiveOps::GemsButton(root, "SpeedUpButton");
    At(popup._speedUpButton, Spot::BottomRight, {-SideInset, BodyBottom + 20.0F}, ActionButtonSize);
}

// The tool bar along the bottom edge of the city editors, clear of the city in the middle: the
// toggles from the left, the running cost in the middle.
constexpr Engine::Vector2 ToolSize{300.0F, 100.0F};
constexpr float ToolStep = ToolSize.x + 20.0F;
constexpr Engine::Vector2 CostSize{360.0F, 90.0F};

// The tool at the bottom left, `index` tools from the edge.
void Tool(const Engine::Component* tool, int index) {
    At(tool, Spot::BottomLeft, {SideInset + static_cast<float>(index) * ToolStep, BodyBottom + 20.0F}, ToolSize);
}

// The running cost: its amount and icon side by side, in the middle of the tool bar.
UX::UXLibBasicComponent* CostComponent(Engine::SceneObject& root) {
    auto* cost = KitComponent(root, "CostComponent");
    Engine::SceneObject& object = *cost->SceneObject();
    At(cost, Spot::Bottom, {0.0F, BodyBottom + 25.0F}, CostSize);
    cost->Image = Image(object, "CostIcon");
    RectOf(cost->Image.Get()).SetSizeDelta({70.0F, 70.0F});
    RectOf(cost->Text.Get()).SetSizeDelta({CostSize.x - 90.0F, CostSize.y});
    FitToRect(*cost->Text);
    auto* layout = object.AddComponent<UX::UXLibHorizontalLayout>();
    layout->SetSpacing(10.0F);
    cost->Layout = layout;
    return cost;
}

// The edit's title across the top middle, clear of the toggles at the left and the close button.
void EditTitle(Engine::SceneObject& root, std::string_view key) { TopTitle(root, key); }

// The buildings toggle; its label names what the next tap does, and it has no look of its own
// (its holders take no room in its row).
UX::UXLibToggleButton* BuildingsToggle(Engine::SceneObject& root) {
    auto* toggle = KitSwitch<Game::Presentation::SharedWidgets::SwitchStateButtonBehaviour>(root, "VisibilityBuildingsSwitchButton");
    toggle->Layout = toggle->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    Tool(toggle, 0);
    RectOf(toggle->Text.Get()).SetSizeDelta({ToolSize.x - 20.0F, ToolSize.y - 20.0F});
    for (const auto& look : toggle->SubComponents) At(*look.MainHolder.Get(), Spot::Centre, {0.0F, 0.0F}, {0.0F, 0.0F});
    return toggle;
}

void BuildEditCityRoad(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::EditCityRoadPopupBehaviour>(root, PopupIds::EditCityRoad);
    // The tool bar: the buildings toggle, then the mode switch, the running cost in the middle;
    // the title across the top middle, the close button in the top right corner.
    EditTitle(root, "edit_city_road_title");
    popup._costComponent = CostComponent(root);
    // Roads cost money: the running cost shows its icon beside the figure.
    ShowSprite(*popup._costComponent->Image, Icons::Money);
    popup._visibilityBuildingsSwitchButton = BuildingsToggle(root);
    auto* mode = KitSwitch<Game::Presentation::SharedWidgets::SwitchButtonsBehaviour>(root, "ModeSwitchButtons");
    popup._modeSwitchButtons = mode;
    // No graph animates its two looks: it changes between them at once.
    mode->Animations.Enabled = false;
    Tool(mode, 1);
    // Each look names what a tap on it does next, in the template's own words: off (building)
    // offers the demolishing, on offers the building again.
    for (const auto& [look, key] : {std::pair{0, "edit_city_road_build"}, std::pair{1, "edit_city_road_remove"}}) {
        Engine::UIRect& holder = *mode->SubComponents[static_cast<std::size_t>(look)].MainHolder.Get();
        Stretch(holder);
        Engine::TextComponent* label = Text(*holder.SceneObject(), holder.SceneObject()->Name() + "Label");
        Localized(label, key);
        Stretch(label);
    }
    CloseButton(root, popup);
}

// The place-in-inventory button's content is its first child: a new building hides it.
void BuildEditCityBuilding(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::EditCityBuildingPopupBehaviour>(root, PopupIds::EditCityBuilding);
    // The title along the top, the tool bar along the bottom: the buildings toggle at the left,
    // the price in the middle, the inventory button at the right; the building and its marker
    // stay free in the middle of the screen.
    EditTitle(root, "edit_city_building_title");
    popup._costComponent = CostComponent(root);
    popup._visibilityBuildingsSwitchButton = BuildingsToggle(root);
    Engine::SceneObject* button = Rect(root, "PlaceInInventoryButton")->SceneObject();
    At(RectOf(*button), Spot::BottomRight, {-SideInset, BodyBottom + 20.0F}, ActionButtonSize);
    auto* engine = button->AddComponent<Engine::Button>();
    Engine::SceneObject* content = Rect(*button, "Content")->SceneObject();
    auto* kit = button->AddComponent<UX::UXLibButton>();
    kit->Button = engine;
    kit->Text = Text(*content, "PlaceInInventoryLabel");
    Stretch(RectOf(*content));
    Localized(kit->Text.Get(), "edit_city_building_to_inventory");
    popup._placeInInventoryButton = kit;
}

void BuildPlaceBuildingConfirmation(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::PlaceBuildingConfirmationPopupBehaviour>(
        root, PopupIds::PlaceBuildingConfirmation);
    auto* dialog = Panel(root, 1, 1);
    if (auto* text = dialog->Texts.front().Get()) Localized(text, "place_building_confirmation_text");
    if (auto* title = dialog->TitleText.Get()) Localized(title, "place_building_confirmation_title");
    if (auto* confirm = dialog->Buttons.front().Get()) Localized(confirm->Text.Get(), "place_building_confirmation_button");
    popup._modularComponent = dialog;
    CloseButton(root, popup);
}

// A list entry of one city building: its button with the building's template name on it.
void BuildBuildCityBuildingItem(Engine::SceneObject& root) {
    Engine::SceneObject& entry = *Rect(root, "BuildCityBuildingItem", Engine::Vector2(320.0F, 80.0F))->SceneObject();
    auto* item = entry.AddComponent<UP::BuildCityBuildingItem>();
    item->Button = PlainButton(entry, "Button");
    item->NameText = Text(*item->Button->SceneObject(), "NameText");
}

} // namespace

void RegisterCityPopupTemplates(const std::string& folder) {
    LiveOps::RegisterCardTemplates();
    Engine::Templates::Register(BuildCityBuildingItemKey, &BuildBuildCityBuildingItem);
    RegisterPopups(folder, {
        {PopupIds::CityInfo, Laid(&BuildCityInfo)},
        {PopupIds::CityExpand, Laid(&BuildCityExpand)},
        {PopupIds::CityBuilding, Laid(&BuildCityBuilding)},
        {PopupIds::CityBuildingUpgrade, Laid(&BuildCityBuildingUpgrade)},
        {PopupIds::EditCityRoad, Laid(&BuildEditCityRoad)},
        {PopupIds::EditCityBuilding, Laid(&BuildEditCityBuilding)},
        {PopupIds::PlaceBuildingConfirmation, Laid(&BuildPlaceBuildingConfirmation)},
    });
}

} // namespace Content::Templates::Popups
