#include "Content/Templates/Popups/CityShopPopupTemplates.h"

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
    root.SetName("CityBuildingCard");
    LiveOps::CityBuildingCard(root, "CardVisual", "BuildingTypeStateManager");
}

// The population button with its text and layout, and the tooltip's anchor beside it.
void Population(Engine::SceneObject& root, Engine::Ref<UX::UXLibButton>& button,
                Engine::Ref<SW::PopulationInfoTooltipManager>& tooltip) {
    UX::UXLibButton* population = KitButton(root, "PopulationButton");
    population->Layout = population->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    button = population;
    Engine::UIRect* anchor = Rect(root, "PopulationTooltipPoint");
    auto* manager = anchor->SceneObject()->AddComponent<SW::PopulationInfoTooltipManager>();
    manager->_tooltipPointRT = anchor;
    tooltip = manager;
}

// The cards' row and the label shown when it is empty.
template <class TPopup>
void CardsRow(Engine::SceneObject& root, TPopup& popup, Engine::Ref<Engine::SceneObject>& emptyLabel,
              const std::string& labelName) {
    UX::UXLibHorizontalLayout* row = LiveOps::HorizontalLayout(root, "Cards", 1200.0F);
    popup._cardsParent = row->Transform();
    popup._cardsLayout = row;
    popup._cardTemplate = ShippedTemplate<UC::CityBuildingCardBehaviour>(CityBuildingCardPath);
    emptyLabel = Rect(root, labelName)->SceneObject();
}

template <class TPopup>
void BuildShop(Engine::SceneObject& root, std::string_view id) {
    auto& popup = LiveOps::AnimatedPopupRoot<TPopup>(root, id);
    TitleBar(root, &popup);
    Population(root, popup._populationButton, popup._populationInfoTooltipManager);
    CardsRow(root, popup, popup._noOffersLabel, "NoOffersLabel");
}

void BuildShopServiceBuildings(Engine::SceneObject& root) {
    BuildShop<UP::ShopServiceBuildingsPopupBehaviour>(root, PopupIds::ShopServiceBuildings);
}

void BuildShopResidentialBuildings(Engine::SceneObject& root) {
    BuildShop<UP::ShopResidentialBuildingsPopupBehaviour>(root, PopupIds::ShopResidentialBuildings);
}

UX::UXLibTabButton* Tab(Engine::SceneObject& root, const std::string& name) {
    Engine::SceneObject& object = *Rect(root, name)->SceneObject();
    auto* engine = object.AddComponent<Engine::Button>();
    auto* tab = object.AddComponent<UX::UXLibTabButton>();
    tab->Button = engine;
    tab->Text = Text(object, name + "Text");
    tab->Image = Image(object, name + "Icon");
    return tab;
}

void BuildBuildingsInventory(Engine::SceneObject& root) {
    auto& popup = LiveOps::AnimatedPopupRoot<UP::BuildingsInventoryPopupBehaviour>(root, PopupIds::BuildingsInventory);
    TitleBar(root, &popup);
    Population(root, popup._populationButton, popup._populationInfoTooltipManager);
    popup._residentialBuildingsTabButton = Tab(root, "ResidentialBuildingsTab");
    popup._serviceBuildingsTabButton = Tab(root, "ServiceBuildingsTab");
    CardsRow(root, popup, popup._noBuildingsInInventoryLabel, "NoBuildingsInInventoryLabel");
    popup._functionalityAnimations = popup.PopupGraph;
}

} // namespace

void RegisterCityShopPopupTemplates(const std::string& folder) {
    LiveOps::RegisterCardTemplates();
    RegisterLaidOut(CityBuildingCardPath, &BuildCityBuildingCard);
    RegisterPopups(folder, {
        {PopupIds::ShopServiceBuildings, &BuildShopServiceBuildings},
        {PopupIds::ShopResidentialBuildings, &BuildShopResidentialBuildings},
        {PopupIds::BuildingsInventory, &BuildBuildingsInventory},
    });
}

} // namespace Content::Templates::Popups
