#include "Content/Templates/Popups/DepotPopupTemplates.h"

#include <string>
#include <utility>

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Resources.h"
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
    return badge;
}

// ---- the cards and tabs

// One vehicle: picture, name, main stat, price, era badge, status marks and the two state groups.
void BuildLocomotiveCard(Engine::SceneObject& root) {
    root.SetName("LocomotiveDepotCard");
    root.AddComponent<Game::Presentation::Tutorial::TutorialElement>();
    auto* card = root.AddComponent<UI::LocomotiveDepotCardBehaviour>();
    card->_canvasGroup = root.AddComponent<Engine::CanvasGroup>();
    card->_button = KitButton(root, "CardButton");
    card->_locomotiveImage = Image(root, "LocomotiveImage");
    card->_trainName = Text(root, "TrainName");
    card->_mainStat = KitComponent(root, "MainStat");
    card->_mainStat->Image = Image(*card->_mainStat->SceneObject(), "MainStatIcon");
    card->_price = KitComponent(root, "Price");
    card->_price->Image = Image(*card->_price->SceneObject(), "PriceIcon");
    card->_price->Layout = card->_price->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    card->_eraBadge = EraBadge(root, "EraBadge");
    Engine::SceneObject& marks = *Rect(root, "CoreInfoImages")->SceneObject();
    card->_cardCoreInfoImagesLayout = marks.AddComponent<UXLibHorizontalLayout>();
    card->_eventImage = Image(marks, "EventImage");
    card->_upgradeAvailableImage = Image(marks, "UpgradeAvailableImage");
    card->_durabilityImage = Image(marks, "DurabilityImage");
    card->_automationImage = Image(marks, "AutomationImage");
    // Shown only once the card has decided.
    for (Engine::Image* mark : {card->_eventImage.Get(), card->_upgradeAvailableImage.Get(), card->_durabilityImage.Get(),
                                card->_automationImage.Get()})
        mark->SceneObject()->SetActive(false);
    card->_stateManager = States(root, "States", {UI::LocomotiveDepotCardBehaviour::DefaultState,
                                                  UI::LocomotiveDepotCardBehaviour::BuyAbleState,
                                                  UI::LocomotiveDepotCardBehaviour::LockedState});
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
}

void BuildEraTab(Engine::SceneObject& root) {
    root.SetName("EraTab");
    auto* engine = root.AddComponent<Engine::Button>();
    auto* tab = root.AddComponent<Widgets::UXEraBadgeTabButton>();
    tab->Button = engine;
    tab->EraBadge = EraBadge(root, "EraBadge");
    tab->Text = tab->EraBadge->Text;
}

// A text with its own layout (a name or a count that realigns).
Quarrowe::Common::UxLibrary::UXLibBasicComponent* LaidOutText(Engine::SceneObject& parent, const std::string& name) {
    auto* component = KitComponent(parent, name);
    component->Layout = component->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    return component;
}

// One wagon on `root`: picture, name, capacity, count or price or "unlimited", era badge, and its
// two looks.
UI::WagonDepotCardBehaviour* WagonCard(Engine::SceneObject& root) {
    auto* card = root.AddComponent<UI::WagonDepotCardBehaviour>();
    card->_cardButton = KitButton(root, "CardButton");
    card->_wagonImage = Image(root, "WagonImage");
    card->_wagonLockImage = Image(root, "WagonLockImage");
    card->_name = LaidOutText(root, "Name");
    card->_capacity = KitComponent(root, "Capacity");
    card->_amount = LaidOutText(root, "Amount");
    card->_price = KitComponent(root, "Price");
    card->_price->Image = Image(*card->_price->SceneObject(), "PriceIcon");
    card->_price->Layout = card->_price->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    card->_unlimitedText = Text(root, "UnlimitedText");
    card->_unlimitedText->SetText("unlimited");
    card->_eraBadge = EraBadge(root, "EraBadge");
    card->_eraEvent = Rect(root, "EraEvent")->SceneObject();
    namespace UX = Quarrowe::Common::UxLibrary;
    auto* states = Rect(root, "State")->SceneObject()->AddComponent<UX::ColorsUIStateManager>();
    for (const std::string& state : {card->_unlockState, card->_lockedState})
        states->States.push_back(std::make_shared<UX::ColorsUIState>(state, std::vector<Engine::Ref<Engine::UIRect>>{},
                                                                     std::vector<UX::ColorSetter>{}));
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
}

void BuildMaterialButton(Engine::SceneObject& root) {
    root.SetName("MaterialButton");
    auto* button = root.AddComponent<UI::MaterialButtonBehaviour>();
    button->_button = KitButton(root, "Button");
    button->_image = Image(root, "MaterialIcon");
}

// ---- the popups

void BuildLocomotiveDepot(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::LocomotiveDepotPopupBehaviour>(root, std::string(PopupIds::LocomotiveDepot));
    Engine::SceneObject& header = *Rect(root, "Header")->SceneObject();
    popup._popupHeader = header.AddComponent<UXLibHorizontalLayout>();
    TitleBar(header, &popup);
    popup._buildingLevel = KitComponent(header, "Level");
    popup._upgradeButton = UpgradeButton(root);
    popup._tabButtonParent = Rect(root, "Tabs");
    popup._tabButtonTemplate = ShippedTemplate<Quarrowe::Common::UxLibrary::UXLibTabButton>(AllVehiclesTabPath);
    popup._tabEraBadgeButtonTemplate = ShippedTemplate<Widgets::UXEraBadgeTabButton>(EraTabPath);
    popup._locomotivesTitleText = Text(root, "ListTitle");
    const ScrollParts scroll = Scroll(root, "Scroll");
    popup._locomotivesScrollRect = scroll.Scroll;
    Engine::SceneObject& content = *scroll.Content->SceneObject();
    popup._ownedlocomotivesHolder = Rect(content, "OwnedLocomotives");
    Engine::UIRect* buyableHeader = Rect(content, "BuyableHeader");
    Text(*buyableHeader->SceneObject(), "BuyableHeaderText");
    popup._buyableLocomotivesHolderHeader = buyableHeader->SceneObject();
    popup._buyableLocomotivesHolder = Rect(content, "BuyableLocomotives");
    popup._locomotiveCardTemplate = ShippedTemplate<UI::LocomotiveDepotCardBehaviour>(LocomotiveCardPath);
}

void BuildWagonDepot(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::WagonDepotPopupBehaviour>(root, std::string(PopupIds::WagonDepot));
    TitleBar(root, &popup);
    popup._storageCapacityProgressBar = Bar(root, "StorageCapacity", BarParts{.ValueText = true});
    popup._upgradeButton = UpgradeButton(root);
    popup._tabButtonParent = Rect(root, "Tabs");
    popup._tabButtonTemplate = ShippedTemplate<Quarrowe::Common::UxLibrary::UXLibTabButton>(WagonTabPath);
    popup._categoryTitleText = KitComponent(root, "CategoryTitle");
    const ScrollParts scroll = Scroll(root, "Scroll");
    popup._scrollRect = scroll.Scroll;
    Engine::SceneObject& content = *scroll.Content->SceneObject();
    Engine::SceneObject& basicObject = *Rect(content, "BasicWagonCard")->SceneObject();
    auto* basic = basicObject.AddComponent<UI::BasicWagonDepotCardBehaviour>();
    basic->_wagonCard = WagonCard(*Rect(basicObject, "WagonCard")->SceneObject());
    basic->_materialsParent = Rect(basicObject, "Materials");
    basic->_materialButtonTemplate = ShippedTemplate<UI::MaterialButtonBehaviour>(MaterialButtonPath);
    basic->_test = Rect(basicObject, "Test")->SceneObject();
    popup._basicWagonDepotCard = basic;
    popup._advancedCategoryTitleText = KitComponent(content, "AdvancedCategoryTitle");
    popup._depotWagonsContent = Rect(content, "Wagons");
    popup._wagonDepotCardTemplate = ShippedTemplate<UI::WagonDepotCardBehaviour>(WagonCardPath);
}

} // namespace

void RegisterDepotPopupTemplates(const std::string& folder) {
    Engine::Resources::RegisterTemplate(LocomotiveCardPath, &BuildLocomotiveCard);
    Engine::Resources::RegisterTemplate(AllVehiclesTabPath, &BuildAllVehiclesTab);
    Engine::Resources::RegisterTemplate(EraTabPath, &BuildEraTab);
    Engine::Resources::RegisterTemplate(WagonCardPath, &BuildWagonCard);
    Engine::Resources::RegisterTemplate(WagonTabPath, &BuildWagonTab);
    Engine::Resources::RegisterTemplate(MaterialButtonPath, &BuildMaterialButton);
    RegisterPopups(folder, {
        {PopupIds::LocomotiveDepot, &BuildLocomotiveDepot},
        {PopupIds::WagonDepot, &BuildWagonDepot},
    });
}

} // namespace Content::Templates::Popups
