#include "Content/Templates/Popups/AutomationPopupTemplates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/UITemplates.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibContainer.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/BasicUIStateManager.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationTypeEnum.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationLocationSelectionBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationTrainSelectionBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationCargoLocationPopup/AutomatizationCargoLocationCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationCargoLocationPopup/AutomatizationCargoLocationPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationPassengersLocationPopup/AutomatizationPassengersLocationPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
namespace UX = Quarrowe::Common::UxLibrary;
using Game::Presentation::UI::Popup::PopupIds;
using Badge = Game::Presentation::SharedWidgets::GameNotificationBehaviour;
using BadgeCode = Game::Presentation::Managers::GameNotificationTypeEnum;
using BadgeMark = Game::Presentation::Managers::GameNotificationMarkTypeEnum;

std::string ItemPath(const char* name) { return std::string(AutomationItemsFolder) + "/" + name; }
const std::string LocomotiveCardPath = ItemPath("automatization_locomotive_card");
const std::string MaintenanceCardPath = ItemPath("automatization_locomotive_maintenance_card");
const std::string RequirementsCardPath = ItemPath("automatization_requirements_card");
const std::string CargoLocationCardPath = ItemPath("automatization_cargo_location_card");
const std::string PassengersLocationCardPath = ItemPath("automatization_passengers_location_card");

// A kit button whose sub-component 0 "<name>Amount" holds an icon and an amount.
UX::UXLibButton* AmountButton(Engine::SceneObject& parent, const std::string& name) {
    return PricedButton(parent, name, name + "Amount");
}

// A container "<name>" of images and texts in a row.
UX::UXLibContainer* Container(Engine::SceneObject& parent, const std::string& name, int images, int texts) {
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* container = object.AddComponent<UX::UXLibContainer>();
    for (int i = 0; i < images; ++i) container->Images.emplace_back(Image(object, name + "Image" + std::to_string(i)));
    for (int i = 0; i < texts; ++i) container->Texts.emplace_back(Text(object, name + "Text" + std::to_string(i)));
    container->Layout = object.AddComponent<UX::UXLibHorizontalLayout>();
    return container;
}

// The attention badge "Badge" of a card, for one kind of notification.
Badge* CardBadge(Engine::SceneObject& parent, BadgeCode code) {
    return AttentionBadge(parent, {Badge::GameNotificationData(code, BadgeMark::NEW_MARK)});
}

// A set of `count` location previews (inactive, instantiated by the card): each a kit component
// with the line's name, image and engine button, its percent and arrow in sub-component 0.
UI::AutomatizationCargoLocationPreviewsBehaviour* Previews(Engine::SceneObject& parent, const std::string& name,
                                                           int count) {
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    object.AddComponent<UX::UXLibHorizontalLayout>();
    auto* previews = object.AddComponent<UI::AutomatizationCargoLocationPreviewsBehaviour>();
    for (int i = 0; i < count; ++i) {
        auto* preview = KitComponent(object, "Preview" + std::to_string(i));
        preview->Image = Image(*preview->SceneObject(), "LocationImage");
        Engine::UIRect* arrow = Rect(*preview->SceneObject(), "ArrowHolder");
        UX::UXLibSubComponent part;
        part.Name = "Progress";
        part.MainHolder = arrow;
        part.Text = Text(*preview->SceneObject(), "ProgressPercent");
        preview->SubComponents.push_back(part);
        previews->_previews.emplace_back(preview);
    }
    object.SetActive(false);
    return previews;
}

// ---- the cards

void BuildLocomotiveCard(Engine::SceneObject& root) {
    root.SetName("AutomatizationLocomotiveCard");
    auto* card = root.AddComponent<UI::AutomatizationLocomotiveCardBehaviour>();
    card->_button = PlainButton(root, "CardButton");
    card->_locomotiveImage = Image(root, "LocomotiveImage");
    card->_trainName = Text(root, "TrainName");
    card->_mainStat = IconAmount(root, "MainStat");
    card->_price = IconAmount(root, "Price");
    Engine::SceneObject& core = *Rect(root, "CoreInfoImages")->SceneObject();
    card->_cardCoreInfoImagesLayout = core.AddComponent<UX::UXLibHorizontalLayout>();
    card->_automationImage = Image(core, "AutomationImage");
    card->_upgradeAvailableImage = Image(core, "UpgradeAvailableImage");
    card->_stateManager = States(root, "States", {card->_selectState, card->_deleteState});
    // The whole card is its button: it lies over the card's pictures and texts, which take no press.
    Stretch(card->_button);
    card->_button->Transform()->SetAsLastSibling();
}

void BuildMaintenanceCard(Engine::SceneObject& root) {
    root.SetName("AutomatizationLocomotiveMaintenanceCard");
    auto* card = root.AddComponent<UI::AutomatizationLocomotiveMaintenanceCardBehaviour>();
    card->_trainImage = Image(root, "TrainImage");
    card->_trainName = Text(root, "TrainName");
    card->_durability = IconAmount(root, "Durability");
    card->_timeLeftText = Text(root, "TimeLeft");
    card->_fixButton = KitButton(root, "FixButton");
}

// A slot of a line's detail: each state shows its own holder and the button that acts in it, so
// that the buttons, which share the card's face, never cover each other: the buy button in the
// buying states and in the locked one (where it refuses the purchase, over the locked face), the
// select button in the empty-slot states.
void BuildRequirementsCard(Engine::SceneObject& root) {
    root.SetName("AutomatizationRequirementsCard");
    auto* card = root.AddComponent<UI::AutomatizationRequirementsCardBehaviour>();
    card->_requirementsContainer = Container(root, "Requirements", 3, 3);
    card->_lockedEraBadge = EraBadge(root, "LockedEraBadge");
    card->_lockedButton = KitButton(root, "LockedButton");
    card->_buyButton = KitButton(root, "BuyButton");
    card->_buyButton->Image = Image(*card->_buyButton->SceneObject(), "BuyButtonIcon");
    card->_selectButton = KitButton(root, "SelectButton");
    UX::BasicUIStateManager* states = HolderStates(root, "States",
                                                   {card->_buySlotOneRequirementState, card->_buySlotTwoRequirementsState,
                                                    card->_emptySlotState, card->_emptySlotOneRequirementState,
                                                    card->_emptySlotTwoRequirementsState, card->_lockedState});
    const auto rect = [](const auto& component) { return Engine::Ref<Engine::UIRect>(&RectOf(*component->SceneObject())); };
    const Engine::Ref<Engine::UIRect> buy = rect(card->_buyButton);
    const Engine::Ref<Engine::UIRect> select = rect(card->_selectButton);
    const Engine::Ref<Engine::UIRect> locked = rect(card->_lockedButton);
    for (auto& state : states->States) {
        const std::string name = state->Name();
        Engine::Ref<Engine::UIRect> holder(&RectOf(*root.Transform()->Find("States")->Find(name)->SceneObject()));
        const bool buying = name == card->_buySlotOneRequirementState || name == card->_buySlotTwoRequirementsState;
        std::vector<Engine::Ref<Engine::UIRect>> shown =
            name == card->_lockedState ? std::vector<Engine::Ref<Engine::UIRect>>{holder, locked, buy}
                                       : std::vector<Engine::Ref<Engine::UIRect>>{holder, buying ? buy : select};
        state = std::make_shared<UX::BasicUIState>(name, std::move(shown));
    }
    for (const auto& button : {buy, select, locked}) button->SceneObject()->SetActive(false);
    card->_stateManager = states;
}

// The lines of one cargo income material: previews for one, two or three lines, the income per
// cycle, the stock, the cycle's timer and the claim, speed-up and video-ad buttons.
void BuildCargoLocationCard(Engine::SceneObject& root) {
    root.SetName("AutomatizationCargoLocationCard");
    auto* card = root.AddComponent<UI::AutomatizationCargoLocationCardBehaviour>();
    card->_material = IconAmount(root, "Material");
    card->_warehouseStatus = Text(root, "WarehouseStatus");
    card->_timer = KitComponent(root, "Timer");
    card->_claimButton = AmountButton(root, "ClaimButton");
    card->_speedUpButton = AmountButton(root, "SpeedUpButton");
    card->_videoAdButton = AmountButton(root, "VideoAdButton");
    card->_notification = CardBadge(root, BadgeCode::SUPPLY_DEPOT_LINE_UNSEEN);
    Engine::SceneObject& previews = *Rect(root, "LocationPreviews")->SceneObject();
    card->_locationPreviewsParent = previews.Transform();
    card->_locationPreviewsOneLargeTemplate = Previews(root, "OneLargePreview", 1);
    card->_locationPreviewsTwoMediumTemplate = Previews(root, "TwoMediumPreviews", 2);
    card->_locationPreviewsThreeSmallTemplate = Previews(root, "ThreeSmallPreviews", 3);
    // The line previews take the card above its bottom row, which holds the claim, speed-up and
    // video-ad buttons side by side.
    for (Engine::SceneObject* holder : {&previews, card->_locationPreviewsOneLargeTemplate->SceneObject(),
                                        card->_locationPreviewsTwoMediumTemplate->SceneObject(),
                                        card->_locationPreviewsThreeSmallTemplate->SceneObject()}) {
        Stretch(RectOf(*holder), {.Bottom = 110.0F});
    }
    At(card->_claimButton, Spot::BottomLeft, {0.0F, 0.0F}, {260.0F, 100.0F});
    At(card->_speedUpButton, Spot::Bottom, {0.0F, 0.0F}, {260.0F, 100.0F});
    At(card->_videoAdButton, Spot::BottomRight, {0.0F, 0.0F}, {260.0F, 100.0F});
}

void BuildPassengersLocationCard(Engine::SceneObject& root) {
    root.SetName("AutomatizationPassengersLocationCard");
    auto* card = root.AddComponent<UI::AutomatizationPassengersLocationCardBehaviour>();
    card->_warningHolder = Rect(root, "WarningHolder")->SceneObject()->Transform();
    card->_incomeMoneyPerTime = Container(root, "IncomeMoneyPerTime", 1, 2);
    card->_editButton = KitButton(root, "EditButton");
    card->_notification = CardBadge(root, BadgeCode::PASSENGER_STATION_LINE_UNSEEN);
    card->_locationPreviewsParent = Rect(root, "LocationPreviews")->SceneObject()->Transform();
    card->_locationPreviewsOneLargeTemplate = Previews(root, "OneLargePreview", 1);
}

// ---- the views

UI::AutomatizationLocationSelectionBehaviour* LocationSelection(Engine::SceneObject& root) {
    Engine::SceneObject& view = *Rect(root, "LocationSelection")->SceneObject();
    auto* selection = view.AddComponent<UI::AutomatizationLocationSelectionBehaviour>();
    const ScrollParts scroll = Scroll(view, "Scroll", true, {1600.0F, 700.0F});
    selection->_locationCardsParent = scroll.Content->SceneObject()->Transform();
    selection->_locationCardsLayout = scroll.Content->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    selection->_cargoLocationCardTemplate = ShippedTemplate<UI::AutomatizationCargoLocationCardBehaviour>(CargoLocationCardPath);
    selection->_passengerLocationCardTemplate =
        ShippedTemplate<UI::AutomatizationPassengersLocationCardBehaviour>(PassengersLocationCardPath);
    selection->_nextIncomeText = Text(view, "NextIncome");
    selection->_claimAllButton = AmountButton(view, "ClaimAllButton");
    // The attention mark over the claim-all button is not driven by the selection: none here.
    return selection;
}

UI::AutomatizationTrainSelectionBehaviour* TrainSelection(Engine::SceneObject& root) {
    Engine::SceneObject& view = *Rect(root, "TrainSelection")->SceneObject();
    auto* selection = view.AddComponent<UI::AutomatizationTrainSelectionBehaviour>();
    selection->_locationNameHeaderText = Text(view, "LocationName");
    selection->_backButton = KitButton(view, "BackButton");
    const ScrollParts suitable = Scroll(view, "SuitableTrains", false, {1400.0F, 600.0F});
    selection->_suitableTrainsHolder = suitable.Scroll->SceneObject()->Transform();
    selection->_cardsParent = suitable.Content->SceneObject()->Transform();
    selection->_suitableTrainsLayout = suitable.Content->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    selection->_locomotiveCardTemplate = ShippedTemplate<UI::AutomatizationLocomotiveCardBehaviour>(LocomotiveCardPath);
    const ScrollParts maintenance = Scroll(view, "MaintenanceTrains", false, {1400.0F, 300.0F});
    selection->_maintenanceTrainsHolder = maintenance.Scroll->SceneObject()->Transform();
    selection->_maintenanceCardsParent = maintenance.Content->SceneObject()->Transform();
    selection->_maintenanceTrainsLayout = maintenance.Content->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    selection->_locomotiveMaintenanceCardTemplate =
        ShippedTemplate<UI::AutomatizationLocomotiveMaintenanceCardBehaviour>(MaintenanceCardPath);
    return selection;
}

// The shared fields of a line's detail page.
void LocationDetail(Engine::SceneObject& view, UI::BaseAutomatizationLocationDetailBehaviour& detail) {
    detail._locationImage = Image(view, "LocationImage");
    detail._locationNameHeaderText = Text(view, "LocationNameHeader");
    detail._locationNameText = Text(view, "LocationName");
    detail._locationPercentValueText = Text(view, "LocationPercent");
    detail._nextIncomeText = Text(view, "NextIncome");
    detail._incomeResourcePerTimeContainer = Container(view, "IncomePerTime", 1, 2);
    detail._currentMilestoneContainer = Container(view, "CurrentMilestone", 2, 3);
    detail._nextMilestoneContainer = Container(view, "NextMilestone", 2, 4);
    detail._assingLocomotivesInfoComponent = KitComponent(view, "AssignLocomotivesInfo");
    detail._locationProgressBar = Bar(view, "LocationProgress");
    detail._backButton = KitButton(view, "BackButton");
    detail._confirmButton = KitButton(view, "ConfirmButton");
    detail._startLineButton = KitButton(view, "StartLineButton");
    Engine::SceneObject& slots = *Rect(view, "Slots")->SceneObject();
    slots.AddComponent<UX::UXLibHorizontalLayout>();
    for (int i = 1; i <= 6; ++i) detail._cardSlots.emplace_back(Rect(slots, "Slot" + std::to_string(i))->SceneObject()->Transform());
    detail._requirementsCardTemplate = ShippedTemplate<UI::AutomatizationRequirementsCardBehaviour>(RequirementsCardPath);
    detail._locomotiveCardTemplate = ShippedTemplate<UI::AutomatizationLocomotiveCardBehaviour>(LocomotiveCardPath);
}

// ---- the popups

void BuildCargoLocation(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::AutomatizationCargoLocationPopupBehaviour>(root, std::string(PopupIds::AutomatizationCargoLocation));
    Text(root, "Title");
    popup._locationSelection = LocationSelection(root);
    Engine::SceneObject& detailView = *Rect(root, "LocationDetail")->SceneObject();
    auto* detail = detailView.AddComponent<UI::AutomatizationCargoLocationDetailBehaviour>();
    LocationDetail(detailView, *detail);
    popup._locationDetail = detail;
    popup._trainSelection = TrainSelection(root);
    // Closing asks first while the new setup has changes: not one of the popup's close buttons,
    // but what the back button presses.
    popup._closeButton = PlainButton(root, "CloseButton");
    popup.CustomBackButtons.emplace_back(popup._closeButton);
}

void BuildPassengerLocation(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::AutomatizationPassengersLocationPopupBehaviour>(
        root, std::string(PopupIds::AutomatizationPassengerLocation));
    Text(root, "Title");
    popup._locationSelection = LocationSelection(root);
    Engine::SceneObject& detailView = *Rect(root, "LocationDetail")->SceneObject();
    auto* detail = detailView.AddComponent<UI::AutomatizationPassengersLocationDetailBehaviour>();
    LocationDetail(detailView, *detail);
    detail->_warningHolder = Rect(detailView, "WarningHolder")->SceneObject()->Transform();
    detail->_passengerRegenContainer = Container(detailView, "PassengerRegen", 0, 2);
    detail->_nextPassengerRegenContainer = Container(detailView, "NextPassengerRegen", 0, 2);
    popup._locationDetail = detail;
    popup._trainSelection = TrainSelection(root);
    // Closing asks first while the new setup has changes: not one of the popup's close buttons,
    // but what the back button presses.
    popup._closeButton = PlainButton(root, "CloseButton");
    popup.CustomBackButtons.emplace_back(popup._closeButton);
}

} // namespace

void RegisterAutomationPopupTemplates(const std::string& folder) {
    Engine::UITemplates::RegisterAsset(LocomotiveCardPath, Laid(&BuildLocomotiveCard));
    Engine::UITemplates::RegisterAsset(MaintenanceCardPath, Laid(&BuildMaintenanceCard));
    Engine::UITemplates::RegisterAsset(RequirementsCardPath, Laid(&BuildRequirementsCard));
    Engine::UITemplates::RegisterAsset(CargoLocationCardPath, Laid(&BuildCargoLocationCard));
    Engine::UITemplates::RegisterAsset(PassengersLocationCardPath, Laid(&BuildPassengersLocationCard));
    RegisterPopups(folder, {
        {PopupIds::AutomatizationCargoLocation, Laid(&BuildCargoLocation)},
        {PopupIds::AutomatizationPassengerLocation, Laid(&BuildPassengerLocation)},
    });
}

} // namespace Content::Templates::Popups
