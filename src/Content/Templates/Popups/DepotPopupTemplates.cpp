#include "Content/Templates/Popups/DepotPopupTemplates.h"

#include <string>
#include <utility>

#include "Content/Templates/Popups/BuildingsPopupParts.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/UITemplates.h"
#include "Engine/UI/CanvasGroup.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/ColorsUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepot/LocomotiveDepotCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepot/LocomotiveDepotPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/BasicWagonDepotCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/WagonDepotCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/WagonDepotPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
namespace Widgets = Game::Presentation::SharedWidgets;
using Game::Presentation::UI::Popup::PopupIds;
using Quarrowe::Common::UxLibrary::UXLibHorizontalLayout;

const std::string LocomotiveCardPath = std::string(DepotItemsFolder) + "/locomotive_depot_card";
const std::string AllVehiclesTabPath = std::string(DepotItemsFolder) + "/locomotive_depot_tab";
const std::string EraTabPath = std::string(DepotItemsFolder) + "/locomotive_depot_era_tab";
const std::string WagonCardPath = std::string(DepotItemsFolder) + "/wagon_depot_card";
const std::string WagonTabPath = std::string(DepotItemsFolder) + "/wagon_depot_tab";
const std::string MaterialButtonPath = std::string(DepotItemsFolder) + "/wagon_depot_material_button";

// The era badge "<name>": its text and its tinted background.
Widgets::EraBadgeBehaviour* EraBadge(Engine::SceneObject& parent, const std::string& name) {
    Engine::UIRect* rect = Rect(parent, name);
    Engine::SceneObject& object = *rect->SceneObject();
    auto* badge = object.AddComponent<Widgets::EraBadgeBehaviour>();
    badge->MainRT = rect;
    badge->Text = Text(object, name + "Text");
    badge->Image = Image(object, name + "Image");
    Stretch(badge->Text.Get());
    Stretch(badge->Image.Get());
    badge->Image->SceneObject()->Transform()->SetAsFirstSibling();
    return badge;
}

// A vehicle card in the depot's grid: what it shows from its top (name, picture) to its bottom
// (stats, price); the card's button lies under all of it.
constexpr Engine::Vector2 CardSize{340.0F, 300.0F};
constexpr Engine::Vector2 CardSpacing{24.0F, 24.0F};
constexpr Engine::Vector2 TabSize{240.0F, 90.0F};
void CardStat(const auto& stat, bool right) {
    At(stat, right ? Spot::BottomRight : Spot::BottomLeft, {right ? -10.0F : 10.0F, 64.0F}, {150.0F, 40.0F});
}
void CardPrice(const auto& price) { At(price, Spot::Bottom, {0.0F, 10.0F}, {300.0F, 48.0F}); }
void CardBadge(const auto& badge) { At(badge, Spot::TopLeft, {6.0F, -6.0F}, {72.0F, 40.0F}); }
// The vehicle card's own rows, from its top: the era badge and the status marks, the name, the
// picture, the main stat and the price, each clear of the next.
namespace VehicleCard {
constexpr float Margin = 6.0F;
constexpr float MarksHeight = 40.0F;
constexpr float NameHeight = 36.0F;
constexpr float PictureHeight = 108.0F;
constexpr float StatHeight = 40.0F;
constexpr float PriceHeight = 44.0F;
constexpr float NameTop = Margin + MarksHeight + 4.0F;
constexpr float PictureTop = NameTop + NameHeight + 4.0F;
constexpr float StatTop = PictureTop + PictureHeight + 4.0F;
} // namespace VehicleCard
// A price: its icon at the left of its amount.
void PriceLine(Quarrowe::Common::UxLibrary::UXLibBasicComponent& price) {
    At(price.Image.Get(), Spot::Left, {60.0F, 0.0F}, {44.0F, 44.0F});
    Stretch(price.Text.Get(), {.Left = 110.0F});
}
// A tab of a depot's tab column: its label over it, its icon at its left.
void TabFace(Engine::SceneObject& root, Engine::Component* label, Engine::Component* icon) {
    RectOf(root).SetSizeDelta(TabSize);
    if (icon != nullptr) At(icon, Spot::Left, {10.0F, 0.0F}, {70.0F, 70.0F});
    Stretch(label, {.Left = icon != nullptr ? 90.0F : 10.0F, .Right = 10.0F});
}
// The depot's body: the column of tabs at the left, the list's title and its scrolling list of
// cards beside them, the upgrade at the bottom right.
void DepotBody(Engine::UIRect& tabs, float tabsTop, const Engine::Component* listTitle, const ScrollParts& scroll,
               const Engine::Component* upgrade) {
    At(tabs, Spot::TopLeft, {SideInset, -tabsTop}, {TabSize.x, 760.0F});
    Line(*tabs.SceneObject(), true, 16.0F);
    const float listLeft = SideInset + TabSize.x + 40.0F;
    At(listTitle, Spot::TopLeft, {listLeft, -BodyTop}, {900.0F, 60.0F});
    ScrollBody(scroll, {.Left = listLeft, .Right = SideInset, .Top = BodyTop + 70.0F, .Bottom = BodyBottom + 130.0F});
    Line(*scroll.Content->SceneObject(), true, 20.0F, true);
    At(upgrade, Spot::BottomRight, {-SideInset, BodyBottom}, {300.0F, 100.0F});
}
// The list's width: the screen but its sides and the tab column.
constexpr float ListWidth = 1920.0F - 2.0F * SideInset - TabSize.x - 40.0F;
// A part of the depot's list: a title line, or a grid of cards that grows with them.
Engine::UIRect* ListTitleLine(Engine::UIRect* line) {
    line->SetSizeDelta({ListWidth, 60.0F});
    return line;
}
Engine::UIRect* CardGrid(Engine::UIRect* holder) {
    holder->SetSizeDelta({ListWidth, CardSize.y});
    Grid(*holder->SceneObject(), CardSize, CardSpacing);
    return holder;
}

// ---- the cards and tabs

// One vehicle: picture, name, main stat, price, era badge, status marks and the two state groups.
void BuildLocomotiveCard(Engine::SceneObject& root) {
    root.SetName("LocomotiveDepotCard");
    root.AddComponent<Game::Presentation::Tutorial::TutorialElement>();
    auto* card = root.AddComponent<UI::LocomotiveDepotCardBehaviour>();
    card->_canvasGroup = root.AddComponent<Engine::CanvasGroup>();
    RectOf(root).SetSizeDelta(CardSize);
    using namespace VehicleCard;
    // The card's button is its face: the vehicle's name and picture stand on it.
    card->_button = KitButton(root, "CardButton");
    Stretch(card->_button.Get());
    Engine::SceneObject& face = *card->_button->SceneObject();
    card->_trainName = Text(face, "TrainName");
    Band(card->_trainName.Get(), {.Inset = NameTop, .Height = NameHeight, .SideInset = 2.0F * Margin});
    Centre(*card->_trainName);
    FitToRect(*card->_trainName);
    card->_locomotiveImage = Image(face, "LocomotiveImage");
    At(card->_locomotiveImage.Get(), Spot::Top, {0.0F, -PictureTop}, {CardSize.x - 8.0F * Margin, PictureHeight});
    // The stat and the price only show: the card's button beneath takes the tap.
    card->_mainStat = KitDisplay(root, "MainStat");
    card->_mainStat->Image = Image(*card->_mainStat->SceneObject(), "MainStatIcon");
    At(card->_mainStat, Spot::TopLeft, {2.0F * Margin, -StatTop}, {0.5F * CardSize.x, StatHeight});
    IconFigure(card->_mainStat->Image.Get(), card->_mainStat->Text.Get(), StatHeight);
    card->_price = KitDisplay(root, "Price");
    card->_price->Image = Image(*card->_price->SceneObject(), "PriceIcon");
    card->_price->Layout = card->_price->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    At(card->_price, Spot::Bottom, {0.0F, Margin}, {CardSize.x - 8.0F * Margin, PriceHeight});
    PriceLine(*card->_price);
    card->_eraBadge = EraBadge(root, "EraBadge");
    At(card->_eraBadge, Spot::TopLeft, {Margin, -Margin}, {72.0F, MarksHeight});
    Engine::UIRect* marksRect = Rect(root, "CoreInfoImages");
    At(*marksRect, Spot::TopRight, {-Margin, -Margin}, {200.0F, MarksHeight});
    Engine::SceneObject& marks = *marksRect->SceneObject();
    card->_cardCoreInfoImagesLayout = marks.AddComponent<UXLibHorizontalLayout>();
    card->_eventImage = Image(marks, "EventImage");
    card->_upgradeAvailableImage = Image(marks, "UpgradeAvailableImage");
    card->_durabilityImage = Image(marks, "DurabilityImage");
    card->_automationImage = Image(marks, "AutomationImage");
    // Shown only once the card has decided, each a square of the marks' row; the event's badge is
    // its picture, the others are told apart by colour (an upgrade green, as on the other
    // buildings' upgrade marks).
    for (Engine::Image* mark : {card->_eventImage.Get(), card->_upgradeAvailableImage.Get(), card->_durabilityImage.Get(),
                                card->_automationImage.Get()}) {
        RectOf(mark).SetSizeDelta({MarksHeight, MarksHeight});
        mark->SceneObject()->SetActive(false);
    }
    card->_upgradeAvailableImage->SetColor(Engine::Color{0.2F, 0.75F, 0.3F, 1.0F});
    card->_durabilityImage->SetColor(Engine::Color{0.95F, 0.55F, 0.15F, 1.0F});
    card->_automationImage->SetColor(Engine::Color{0.25F, 0.5F, 0.9F, 1.0F});
    // An owned vehicle shows neither price nor era; one for sale its price, a locked one its price
    // and the era from which it is sold.
    Engine::UIRect* price = &RectOf(card->_price.Get());
    card->_stateManager = ShowingStates(root, "States",
                                        {{UI::LocomotiveDepotCardBehaviour::DefaultState, {}},
                                         {UI::LocomotiveDepotCardBehaviour::BuyAbleState, {price}},
                                         {UI::LocomotiveDepotCardBehaviour::LockedState, {price, &RectOf(card->_eraBadge.Get())}}});
    card->_typeStateManager = States(root, "TypeStates", {UI::LocomotiveDepotCardBehaviour::CargoTypeState,
                                                          UI::LocomotiveDepotCardBehaviour::PassengerTypeState});
}

void BuildAllVehiclesTab(Engine::SceneObject& root) {
    root.SetName("AllVehiclesTab");
    auto* engine = root.AddComponent<Engine::Button>();
    auto* tab = root.AddComponent<Quarrowe::Common::UxLibrary::UXLibTabButton>();
    tab->Button = engine;
    tab->Text = Text(root, "AllVehiclesTabText");
    tab->Image = Image(root, "AllVehiclesTabIcon");
    TabFace(root, tab->Text.Get(), tab->Image.Get());
    SwitchLooks(*tab);
}

void BuildEraTab(Engine::SceneObject& root) {
    root.SetName("EraTab");
    auto* engine = root.AddComponent<Engine::Button>();
    auto* tab = root.AddComponent<Widgets::UXEraBadgeTabButton>();
    tab->Button = engine;
    tab->EraBadge = EraBadge(root, "EraBadge");
    tab->Text = tab->EraBadge->Text;
    RectOf(root).SetSizeDelta(TabSize);
    Stretch(tab->EraBadge);
}

// A text with its own layout (a name or a count that realigns).
Quarrowe::Common::UxLibrary::UXLibBasicComponent* LaidOutText(Engine::SceneObject& parent, const std::string& name) {
    auto* component = KitComponent(parent, name);
    component->Layout = component->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    return component;
}

// The shade of a locked wagon's picture.
constexpr Engine::Color WagonLockShade{0.1F, 0.1F, 0.12F, 0.6F};

// One wagon on `root`: picture, name, capacity, count or price or "unlimited", era badge, and its
// two looks.
UI::WagonDepotCardBehaviour* WagonCard(Engine::SceneObject& root) {
    auto* card = root.AddComponent<UI::WagonDepotCardBehaviour>();
    RectOf(root).SetSizeDelta(CardSize);
    using namespace VehicleCard;
    // The card's button is its face: the wagon's name and picture stand on it, under the era
    // badge's row; its capacity only shows, beside the cargo icon.
    card->_cardButton = KitButton(root, "CardButton");
    Stretch(card->_cardButton.Get());
    Engine::SceneObject& face = *card->_cardButton->SceneObject();
    card->_wagonImage = Image(face, "WagonImage");
    // Clear of the count's row below it.
    At(card->_wagonImage.Get(), Spot::Top, {0.0F, -PictureTop}, {CardSize.x - 8.0F * Margin, PictureHeight - 10.0F});
    card->_wagonLockImage = Image(face, "WagonLockImage");
    At(card->_wagonLockImage.Get(), Spot::Top, {0.0F, -PictureTop - 20.0F}, {70.0F, 70.0F});
    card->_name = KitDisplay(face, "Name");
    card->_name->Layout = card->_name->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    At(card->_name, Spot::Top, {0.0F, -NameTop}, {CardSize.x - 4.0F * Margin, NameHeight});
    card->_capacity = KitDisplay(root, "Capacity");
    card->_capacity->Image = Icon(*card->_capacity->SceneObject(), "CapacityIcon", "attribute_wagon_cargo");
    At(card->_capacity, Spot::TopLeft, {2.0F * Margin, -StatTop}, {0.5F * CardSize.x, StatHeight});
    IconFigure(card->_capacity->Image.Get(), card->_capacity->Text.Get(), StatHeight);
    card->_amount = LaidOutText(root, "Amount");
    CardStat(card->_amount, true);
    card->_price = KitComponent(root, "Price");
    card->_price->Image = Image(*card->_price->SceneObject(), "PriceIcon");
    card->_price->Layout = card->_price->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    CardPrice(card->_price);
    PriceLine(*card->_price);
    card->_unlimitedText = Text(root, "UnlimitedText");
    card->_unlimitedText->SetText("unlimited");
    CardPrice(card->_unlimitedText.Get());
    card->_eraBadge = EraBadge(root, "EraBadge");
    CardBadge(card->_eraBadge);
    Engine::UIRect* eraEvent = Rect(root, "EraEvent");
    At(*eraEvent, Spot::TopRight, {-6.0F, -6.0F}, {44.0F, 44.0F});
    card->_eraEvent = eraEvent->SceneObject();
    namespace UX = Quarrowe::Common::UxLibrary;
    auto* states = Rect(root, "State")->SceneObject()->AddComponent<UX::ColorsUIStateManager>();
    // The lock's shade over the picture and the era badge show only while the wagon is locked.
    card->_wagonLockImage->SetColor(WagonLockShade);
    const std::vector<Engine::Ref<Engine::UIRect>> locked{Engine::Ref<Engine::UIRect>(&RectOf(card->_wagonLockImage.Get())),
                                                          Engine::Ref<Engine::UIRect>(&RectOf(card->_eraBadge.Get()))};
    states->States.push_back(std::make_shared<UX::ColorsUIState>(card->_unlockState, std::vector<Engine::Ref<Engine::UIRect>>{},
                                                                 std::vector<UX::ColorSetter>{}));
    states->States.push_back(std::make_shared<UX::ColorsUIState>(card->_lockedState, locked, std::vector<UX::ColorSetter>{}));
    for (const auto& rect : locked) rect->SceneObject()->SetActive(false);
    card->_state = states;
    return card;
}

void BuildWagonCard(Engine::SceneObject& root) {
    root.SetName("WagonDepotCard");
    WagonCard(root);
}

void BuildWagonTab(Engine::SceneObject& root) {
    root.SetName("WagonDepotTab");
    auto* engine = root.AddComponent<Engine::Button>();
    auto* tab = root.AddComponent<Quarrowe::Common::UxLibrary::UXLibTabButton>();
    tab->Button = engine;
    tab->Text = Text(root, "WagonDepotTabText");
    tab->Image = Image(root, "WagonDepotTabIcon");
    TabFace(root, tab->Text.Get(), tab->Image.Get());
}

void BuildMaterialButton(Engine::SceneObject& root) {
    root.SetName("MaterialButton");
    auto* button = root.AddComponent<UI::MaterialButtonBehaviour>();
    RectOf(root).SetSizeDelta({110.0F, 110.0F});
    button->_button = KitButton(root, "Button");
    Stretch(button->_button.Get());
    button->_image = Image(root, "MaterialIcon");
    Stretch(button->_image.Get(), {.Left = 15.0F, .Right = 15.0F, .Top = 15.0F, .Bottom = 15.0F});
}

// ---- the popups

constexpr Engine::Vector2 LevelSize{260.0F, 70.0F};

void BuildLocomotiveDepot(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::LocomotiveDepotPopupBehaviour>(root, std::string(PopupIds::LocomotiveDepot));
    // The depot's name across the top; the list below it has its own title (the era's year or all
    // trains). The header the popup lines up holds the depot's level at the left end of the title's
    // band, clear of the name in its middle and of the close button.
    TitleBar(root, &popup, "BLD006");
    Engine::UIRect* headerRect = Rect(root, "Header");
    At(*headerRect, Spot::TopLeft, {SideInset, 0.0F}, {LevelSize.x, TitleBarHeight});
    Engine::SceneObject& header = *headerRect->SceneObject();
    popup._popupHeader = header.AddComponent<UXLibHorizontalLayout>();
    popup._buildingLevel = KitComponent(header, "Level");
    RectOf(popup._buildingLevel.Get()).SetSizeDelta(LevelSize);
    CaptionedFigure(*popup._buildingLevel, LevelCaptionKey, 130.0F);
    popup._upgradeButton = UpgradeButton(root);
    popup._tabButtonParent = Rect(root, "Tabs");
    popup._tabButtonTemplate = ShippedTemplate<Quarrowe::Common::UxLibrary::UXLibTabButton>(AllVehiclesTabPath);
    popup._tabEraBadgeButtonTemplate = ShippedTemplate<Widgets::UXEraBadgeTabButton>(EraTabPath);
    popup._locomotivesTitleText = Text(root, "ListTitle");
    const ScrollParts scroll = Scroll(root, "Scroll");
    DepotBody(RectOf(*popup._tabButtonParent->SceneObject()), BodyTop, popup._locomotivesTitleText.Get(), scroll, popup._upgradeButton.Get());
    popup._locomotivesScrollRect = scroll.Scroll;
    Engine::SceneObject& content = *scroll.Content->SceneObject();
    popup._ownedlocomotivesHolder = CardGrid(Rect(content, "OwnedLocomotives"));
    Engine::UIRect* buyableHeader = ListTitleLine(Rect(content, "BuyableHeader"));
    Stretch(Text(*buyableHeader->SceneObject(), "BuyableHeaderText"));
    popup._buyableLocomotivesHolderHeader = buyableHeader->SceneObject();
    popup._buyableLocomotivesHolder = CardGrid(Rect(content, "BuyableLocomotives"));
    popup._locomotiveCardTemplate = ShippedTemplate<UI::LocomotiveDepotCardBehaviour>(LocomotiveCardPath);
}

void BuildWagonDepot(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WagonDepotPopupBehaviour>(root, std::string(PopupIds::WagonDepot));
    // The depot's name; the list below it has its own title (the category's).
    TitleBar(root, &popup, "BLD007");
    popup._storageCapacityProgressBar = Bar(root, "StorageCapacity", BarParts{.ValueText = true});
    At(popup._storageCapacityProgressBar, Spot::TopLeft, {SideInset, -BodyTop}, {TabSize.x, 50.0F});
    Stretch(popup._storageCapacityProgressBar->Image.Get());
    Stretch(popup._storageCapacityProgressBar->Text.Get());
    popup._upgradeButton = UpgradeButton(root);
    popup._tabButtonParent = Rect(root, "Tabs");
    popup._tabButtonTemplate = ShippedTemplate<Quarrowe::Common::UxLibrary::UXLibTabButton>(WagonTabPath);
    popup._categoryTitleText = KitComponent(root, "CategoryTitle");
    const ScrollParts scroll = Scroll(root, "Scroll");
    DepotBody(RectOf(*popup._tabButtonParent->SceneObject()), BodyTop + 70.0F, popup._categoryTitleText.Get(), scroll, popup._upgradeButton.Get());
    popup._scrollRect = scroll.Scroll;
    Engine::SceneObject& content = *scroll.Content->SceneObject();
    // The basic wagon: its card and, beside it, the materials it is built from.
    Engine::UIRect* basicRect = Rect(content, "BasicWagonCard");
    basicRect->SetSizeDelta({ListWidth, CardSize.y});
    Engine::SceneObject& basicObject = *basicRect->SceneObject();
    auto* basic = basicObject.AddComponent<UI::BasicWagonDepotCardBehaviour>();
    Engine::UIRect* basicCard = Rect(basicObject, "WagonCard");
    basic->_wagonCard = WagonCard(*basicCard->SceneObject());
    At(*basicCard, Spot::Left, {0.0F, 0.0F}, CardSize);
    basic->_materialsParent = Rect(basicObject, "Materials");
    At(RectOf(*basic->_materialsParent->SceneObject()), Spot::Left, {CardSize.x + 30.0F, 0.0F}, {ListWidth - CardSize.x - 30.0F, 120.0F});
    Line(*basic->_materialsParent->SceneObject(), false, 16.0F)->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    basic->_materialButtonTemplate = ShippedTemplate<UI::MaterialButtonBehaviour>(MaterialButtonPath);
    basic->_test = Rect(basicObject, "Test")->SceneObject();
    popup._basicWagonDepotCard = basic;
    popup._advancedCategoryTitleText = KitComponent(content, "AdvancedCategoryTitle");
    ListTitleLine(&RectOf(popup._advancedCategoryTitleText.Get()));
    popup._depotWagonsContent = CardGrid(Rect(content, "Wagons"));
    popup._wagonDepotCardTemplate = ShippedTemplate<UI::WagonDepotCardBehaviour>(WagonCardPath);
}

} // namespace

void RegisterDepotPopupTemplates(const std::string& folder) {
    Engine::UITemplates::RegisterAsset(LocomotiveCardPath, Laid(&BuildLocomotiveCard));
    Engine::UITemplates::RegisterAsset(AllVehiclesTabPath, Laid(&BuildAllVehiclesTab));
    Engine::UITemplates::RegisterAsset(EraTabPath, Laid(&BuildEraTab));
    Engine::UITemplates::RegisterAsset(WagonCardPath, Laid(&BuildWagonCard));
    Engine::UITemplates::RegisterAsset(WagonTabPath, Laid(&BuildWagonTab));
    Engine::UITemplates::RegisterAsset(MaterialButtonPath, Laid(&BuildMaterialButton));
    RegisterPopups(folder, {
        {PopupIds::LocomotiveDepot, Laid(&BuildLocomotiveDepot)},
        {PopupIds::WagonDepot, Laid(&BuildWagonDepot)},
    });
}

} // namespace Content::Templates::Popups
