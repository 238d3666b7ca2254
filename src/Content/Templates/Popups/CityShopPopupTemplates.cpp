/*
 * Builds the object trees of a city-building card, two shop popups and an inventory popup, and
 * hands the builders over for registration. The three popups share one skeleton: an animated root,
 * a title bar, a population button with its tooltip point, and a row of cards with a label for the
 * empty case; the inventory adds two tabs. The helpers write what they create into the popup's own
 * fields, through references or directly. The popups do not build the card themselves but refer to
 * it by CityBuildingCardPath, the same path it is registered under.
 */
#include "Content/Templates/Popups/CityShopPopupTemplates.h"

#include <string_view>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Quarrowe.Common.Localization/LocalizationBehaviour.h"

#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PopulationInfoTooltipManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingsInventory/BuildingsInventoryPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/ShopResidentialBuildingsPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/ShopServiceBuildingsPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardBehaviours.h"

namespace Content::Templates::Popups {

namespace {

namespace UX = Quarrowe::Common::UxLibrary;
namespace UP = Game::Presentation::UI::Popups;
namespace UC = Game::Presentation::UI::Cards;
namespace SW = Game::Presentation::SharedWidgets;
using Game::Presentation::UI::Popup::PopupIds;

// One city building: its visual (picture, name, service area, size, stats and kind), the price
// buttons, the purchases or buildings left, the era badge, the place and sold-out plates, and the
// card's four states.
void BuildCityBuildingCard(Engine::SceneObject& root) {
    constexpr float Margin = 8.0F;
    root.SetName("CityBuildingCard");
    // This call has to come first: the size, badge and visual read below belong to the card it
    // builds.
    UC::CityBuildingCardBehaviour* card = LiveOps::CityBuildingCard(root, "CardVisual", "BuildingTypeStateManager");
    // The name beside the era badge in the card's top row, and the service area and the buildings
    // left one under the other above the price, each clear of the other.
    const Engine::Vector2 size = RectOf(root).SizeDelta();
    // The badge's width is read from the built badge, so the name's width follows if the badge
    // changes. Three margins come off as well: a card 340 wide with a badge of 72 leaves the name
    // 340 - 72 - 24 = 244.
    const float badgeWidth = RectOf(card->_eraBadge.Get()).SizeDelta().x;
    UC::CityBuildingCardVisualBehaviour& visual = *card->_cardVisual.Get();
    At(visual._buildingName, Spot::TopRight, {-Margin, -10.0F}, {size.x - badgeWidth - 3.0F * Margin, 44.0F});
    // Offsets count upwards from the named edge, so places below the top are negative and the
    // counter's place above the bottom is positive.
    At(visual._buildingServiceArea, Spot::Top, {0.0F, -292.0F}, {size.x - 2.0F * Margin, 40.0F});
    At(card->_availableCounter, Spot::Bottom, {0.0F, 112.0F}, {size.x - 2.0F * Margin, 34.0F});
}

// The population button, its figure after the population's icon in its row (the figure alone
// would not say what it counts), and the tooltip's anchor beside it.
void Population(Engine::SceneObject& root, Engine::Ref<UX::UXLibButton>& button,
                Engine::Ref<SW::PopulationInfoTooltipManager>& tooltip) {
    constexpr float IconSize = 60.0F;
    UX::UXLibButton* population = KitButton(root, "PopulationButton");
    Engine::Image* icon = Icon(*population->SceneObject(), "PopulationIcon", Icons::Population);
    RectOf(icon).SetSizeDelta({IconSize, IconSize});
    // The icon is created after the button's own parts and would come last in the row; moving it
    // to first puts it before the figure.
    icon->Transform()->SetAsFirstSibling();
    auto* row = population->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    row->SetSpacing(10.0F);
    population->Layout = row;
    At(population, Spot::TopLeft, {SideInset, -BodyTop}, {300.0F, 80.0F});
    button = population;
    Engine::UIRect* anchor = Rect(root, "PopulationTooltipPoint");
    // The button is 300 wide and this point starts 320 in from the same inset, which leaves a gap
    // of 20.
    At(*anchor, Spot::TopLeft, {SideInset + 320.0F, -BodyTop}, {10.0F, 80.0F});
    auto* manager = anchor->SceneObject()->AddComponent<SW::PopulationInfoTooltipManager>();
    // The manager sits on the anchor's own object and points back at it, so moving the anchor
    // moves the tooltip's point too.
    manager->_tooltipPointRT = anchor;
    tooltip = manager;
}

// The cards' row and the label shown when it is empty.
template <class TPopup>
void CardsRow(Engine::SceneObject& root, TPopup& popup, Engine::Ref<Engine::SceneObject>& emptyLabel,
              const std::string& labelName, std::string_view emptyKey) {
    UX::UXLibHorizontalLayout* row = LiveOps::HorizontalLayout(root, "Cards", 1200.0F);
    At(row, Spot::Centre, {0.0F, -60.0F}, {1600.0F, 620.0F});
    // Parent and layout are the same object, so cards put under the parent are arranged by the
    // row.
    popup._cardsParent = row->Transform();
    popup._cardsLayout = row;
    popup._cardTemplate = ShippedTemplate<UC::CityBuildingCardBehaviour>(CityBuildingCardPath);
    Engine::TextComponent* label = Text(root, labelName);
    // Same centre as the cards' row, so the label stands where the cards would be.
    At(label, Spot::Centre, {0.0F, -60.0F}, {1000.0F, 80.0F});
    label->SceneObject()->AddComponent<Quarrowe::Common::Localization::AutoLocalizatorBehaviour>()->TranslationId = emptyKey;
    // The popup receives the label's whole object, not its text component.
    emptyLabel = label->SceneObject();
}

// TPopup needs no common base for these fields, but it must have each one named here and in
// CardsRow, such as _noOffersLabel and _cardTemplate; a popup without one fails to compile.
template <class TPopup>
void BuildShop(Engine::SceneObject& root, std::string_view id, std::string_view titleKey) {
    auto& popup = LiveOps::AnimatedPopupRoot<TPopup>(root, id);
    TitleBar(root, &popup, titleKey);
    Population(root, popup._populationButton, popup._populationInfoTooltipManager);
    CardsRow(root, popup, popup._noOffersLabel, "NoOffersLabel", "city_shop_empty");
}

// Registration takes a builder whose sole parameter is the root, so this wrapper and the next fix
// the popup type, id and title key.
void BuildShopServiceBuildings(Engine::SceneObject& root) {
    BuildShop<UP::ShopServiceBuildingsPopupBehaviour>(root, PopupIds::ShopServiceBuildings, "city_shop_service_title");
}

void BuildShopResidentialBuildings(Engine::SceneObject& root) {
    BuildShop<UP::ShopResidentialBuildingsPopupBehaviour>(root, PopupIds::ShopResidentialBuildings,
                                                          "city_shop_residential_title");
}

// A tab at its place along the top, its label the key's translation.
UX::UXLibTabButton* Tab(Engine::SceneObject& root, const std::string& name, std::string_view key, float x) {
    Engine::SceneObject& object = *Rect(root, name)->SceneObject();
    At(RectOf(object), Spot::Top, {x, -BodyTop}, {360.0F, 90.0F});
    auto* engine = object.AddComponent<Engine::Button>();
    auto* tab = object.AddComponent<UX::UXLibTabButton>();
    tab->Button = engine;
    // Child names are derived from the tab's name, for example "ServiceBuildingsTabText".
    tab->Text = Text(object, name + "Text");
    tab->Text->SceneObject()->AddComponent<Quarrowe::Common::Localization::AutoLocalizatorBehaviour>()->TranslationId = key;
    tab->Image = Image(object, name + "Icon");
    At(tab->Image.Get(), Spot::Left, {10.0F, 0.0F}, {70.0F, 70.0F});
    // Runs last, when the tab already holds its button, text and picture.
    SwitchLooks(*tab);
    return tab;
}

void BuildBuildingsInventory(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::BuildingsInventoryPopupBehaviour>(root, PopupIds::BuildingsInventory);
    TitleBar(root, &popup, "buildings_inventory_title");
    Population(root, popup._populationButton, popup._populationInfoTooltipManager);
    // The tabs are 360 wide and centred 200 to either side of the middle, so they span -380 to -20
    // and 20 to 380, with 40 between them. They share the population button's row, whose tooltip
    // point ends at SideInset + 330 from the left.
    popup._residentialBuildingsTabButton = Tab(root, "ResidentialBuildingsTab", "buildings_inventory_residential", -200.0F);
    popup._serviceBuildingsTabButton = Tab(root, "ServiceBuildingsTab", "buildings_inventory_service", 200.0F);
    CardsRow(root, popup, popup._noBuildingsInInventoryLabel, "NoBuildingsInInventoryLabel", "buildings_inventory_empty");
    // Copies the reference held at this moment, so it must stay after whatever sets PopupGraph.
    popup._functionalityAnimations = popup.PopupGraph;
}

} // namespace

void RegisterCityShopPopupTemplates(const std::string& folder) {
    LiveOps::RegisterCardTemplates();
    // The card goes by its full path, so the folder passed in affects the three popups below but
    // not the card.
    RegisterLaidOut(CityBuildingCardPath, &BuildCityBuildingCard);
    RegisterPopups(folder, {
        {PopupIds::ShopServiceBuildings, Laid(&BuildShopServiceBuildings)},
        {PopupIds::ShopResidentialBuildings, Laid(&BuildShopResidentialBuildings)},
        {PopupIds::BuildingsInventory, Laid(&BuildBuildingsInventory)},
    });
}

} // namespace Content::Templates::Popups
