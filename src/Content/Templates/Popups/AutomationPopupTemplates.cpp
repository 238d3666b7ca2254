#include "Content/Templates/Popups/AutomationPopupTemplates.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/UI/Button.h"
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
// Its icons are IconSide square, its texts textWidth wide, all one line tall.
constexpr float IconSide = 56.0F;
constexpr float LineHeight = 60.0F;
UX::UXLibContainer* Container(Engine::SceneObject& parent, const std::string& name, int images, int texts,
                              float textWidth = 140.0F) {
    constexpr float Gap = 8.0F;
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* container = object.AddComponent<UX::UXLibContainer>();
    // From the left in a row, as its layout aligns them.
    float x = 0.0F;
    for (int i = 0; i < images; ++i) {
        container->Images.emplace_back(Image(object, name + "Image" + std::to_string(i)));
        At(container->Images.back().Get(), Spot::Left, {x, 0.0F}, {IconSide, IconSide});
        x += IconSide + Gap;
    }
    for (int i = 0; i < texts; ++i) {
        container->Texts.emplace_back(Text(object, name + "Text" + std::to_string(i)));
        At(container->Texts.back().Get(), Spot::Left, {x, 0.0F}, {textWidth, LineHeight});
        FitToRect(*container->Texts.back());
        x += textWidth + Gap;
    }
    // Its figures take their words' width once aligned: kept apart by more than a character.
    container->Layout = object.AddComponent<UX::UXLibHorizontalLayout>();
    container->Layout->SetSpacing(30.0F);
    return container;
}

// A figure with its icon in a row: the icon IconSide square, the figure textWidth wide. Without a
// button of its own unless asked: a tap on it reaches what holds it.
enum class OwnButton : bool { No, Yes };
UX::UXLibBasicComponent* IconFigure(Engine::SceneObject& parent, const std::string& name, float textWidth,
                                    OwnButton button = OwnButton::Yes) {
    UX::UXLibBasicComponent* figure = button == OwnButton::Yes ? IconAmount(parent, name) : TileComponent(parent, name);
    At(figure->Image.Get(), Spot::Left, {0.0F, 0.0F}, {IconSide, IconSide});
    At(figure->Text.Get(), Spot::Left, {IconSide + IconTextGap, 0.0F}, {textWidth, LineHeight});
    FitToRect(*figure->Text);
    return figure;
}

// A button's label over its whole face, shrunk to fit it.
Engine::TextComponent* FaceLabel(Engine::TextComponent* label) {
    Stretch(label, {.Left = 8.0F, .Right = 8.0F});
    FitToRect(*label);
    return label;
}

// The attention badge "Badge" of a card, for one kind of notification.
Badge* CardBadge(Engine::SceneObject& parent, BadgeCode code) {
    return AttentionBadge(parent, {Badge::GameNotificationData(code, BadgeMark::NEW_MARK)});
}

// A set of `count` location previews (inactive, instantiated by the card): each a kit component
// with the line's name, image and engine button, its percent and arrow in sub-component 0.
// Each preview is the line's picture with its name along its foot and its progress in its top
// right corner; the set shares the width of the card's preview area, which is `area` large.
UI::AutomatizationCargoLocationPreviewsBehaviour* Previews(Engine::SceneObject& parent, const std::string& name,
                                                           int count, Engine::Vector2 area) {
    constexpr float Gap = 20.0F;
    constexpr float NameHeight = 60.0F;
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* previews = object.AddComponent<UI::AutomatizationCargoLocationPreviewsBehaviour>();
    const float width = (area.x - Gap * static_cast<float>(count - 1)) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        auto* preview = KitComponent(object, "Preview" + std::to_string(i));
        At(preview, Spot::Left, {static_cast<float>(i) * (width + Gap), 0.0F}, {width, area.y});
        preview->Image = Image(*preview->SceneObject(), "LocationImage");
        Stretch(preview->Image.Get(), {.Bottom = NameHeight});
        Band(preview->Text.Get(), {.Height = NameHeight, .AtBottom = true});
        FitToRect(*preview->Text);
        Engine::UIRect* arrow = Rect(*preview->SceneObject(), "ArrowHolder");
        At(*arrow, Spot::TopRight, {-8.0F, -8.0F}, {110.0F, 50.0F});
        UX::UXLibSubComponent part;
        part.Name = "Progress";
        part.MainHolder = arrow;
        part.Text = Text(*arrow->SceneObject(), "ProgressPercent");
        Stretch(part.Text.Get());
        FitToRect(*part.Text);
        preview->SubComponents.push_back(part);
        previews->_previews.emplace_back(preview);
    }
    object.SetActive(false);
    return previews;
}

// ---- the cards

// A slot's card, in the detail's row of slots and in the train selection's list.
constexpr Engine::Vector2 SlotCardSize{260.0F, 200.0F};

// The train's picture at the left, its name and its main stat beside it, its marks (automated, an
// upgrade waiting) in the top right corner.
void BuildLocomotiveCard(Engine::SceneObject& root) {
    root.SetName("AutomatizationLocomotiveCard");
    RectOf(root).SetSizeDelta(SlotCardSize);
    auto* card = root.AddComponent<UI::AutomatizationLocomotiveCardBehaviour>();
    // The whole card is its button, which holds what the card shows (none of it takes a press).
    card->_button = PlainButton(root, "CardButton");
    Stretch(card->_button);
    Engine::SceneObject& face = *card->_button->SceneObject();
    card->_locomotiveImage = Image(face, "LocomotiveImage");
    At(card->_locomotiveImage, Spot::Top, {0.0F, -8.0F}, {SlotCardSize.x - 16.0F, 80.0F});
    card->_trainName = Text(face, "TrainName");
    At(card->_trainName, Spot::Top, {0.0F, -92.0F}, {SlotCardSize.x - 16.0F, 44.0F});
    FitToRect(*card->_trainName);
    card->_mainStat = IconFigure(face, "MainStat", 120.0F, OwnButton::No);
    At(card->_mainStat, Spot::Bottom, {0.0F, 8.0F}, {IconSide + IconTextGap + 120.0F, LineHeight});
    card->_price = IconFigure(face, "Price", 120.0F, OwnButton::No);
    At(card->_price, Spot::Bottom, {0.0F, 8.0F}, {IconSide + IconTextGap + 120.0F, LineHeight});
    Engine::SceneObject& core = *Rect(face, "CoreInfoImages")->SceneObject();
    At(RectOf(core), Spot::TopRight, {-4.0F, -4.0F}, {88.0F, 40.0F});
    card->_cardCoreInfoImagesLayout = core.AddComponent<UX::UXLibHorizontalLayout>();
    card->_automationImage = Icon(core, "AutomationImage", Icons::AutomationLine);
    card->_upgradeAvailableImage = Icon(core, "UpgradeAvailableImage", Icons::Arrow);
    At(card->_automationImage, Spot::Left, {0.0F, 0.0F}, {40.0F, 40.0F});
    At(card->_upgradeAvailableImage, Spot::Left, {48.0F, 0.0F}, {40.0F, 40.0F});
    card->_stateManager = States(root, "States", {card->_selectState, card->_deleteState});
}

// A train in maintenance as a row: its picture, its name, its durability, the time left and its
// repair button.
constexpr Engine::Vector2 MaintenanceCardSize{1400.0F, 100.0F};
void BuildMaintenanceCard(Engine::SceneObject& root) {
    root.SetName("AutomatizationLocomotiveMaintenanceCard");
    RectOf(root).SetSizeDelta(MaintenanceCardSize);
    auto* card = root.AddComponent<UI::AutomatizationLocomotiveMaintenanceCardBehaviour>();
    card->_trainImage = Image(root, "TrainImage");
    At(card->_trainImage, Spot::Left, {0.0F, 0.0F}, {160.0F, 90.0F});
    card->_trainName = Text(root, "TrainName");
    At(card->_trainName, Spot::Left, {180.0F, 0.0F}, {440.0F, LineHeight});
    FitToRect(*card->_trainName);
    card->_durability = IconFigure(root, "Durability", 140.0F);
    At(card->_durability, Spot::Left, {640.0F, 0.0F}, {IconSide + IconTextGap + 140.0F, LineHeight});
    card->_timeLeftText = Text(root, "TimeLeft");
    At(card->_timeLeftText, Spot::Left, {880.0F, 0.0F}, {260.0F, LineHeight});
    FitToRect(*card->_timeLeftText);
    card->_fixButton = KitButton(root, "FixButton");
    At(card->_fixButton, Spot::Right, {0.0F, 0.0F}, {220.0F, 90.0F});
    FaceLabel(Localized(card->_fixButton->Text.Get(), "locomotive_detail_repair"));
}

// A slot of a line's detail: each state shows its own holder and the button that acts in it, so
// that the buttons, which share the card's face, never cover each other: the buy button in the
// buying states and in the locked one (where it refuses the purchase, over the locked face), the
// select button in the empty-slot states.
void BuildRequirementsCard(Engine::SceneObject& root) {
    root.SetName("AutomatizationRequirementsCard");
    RectOf(root).SetSizeDelta(SlotCardSize);
    auto* card = root.AddComponent<UI::AutomatizationRequirementsCardBehaviour>();
    // What the slot asks of a train along the top, the era that opens it in the middle, the button
    // of the card's state along the foot.
    card->_requirementsContainer = Container(root, "Requirements", 3, 3, 40.0F);
    At(card->_requirementsContainer, Spot::Top, {0.0F, -8.0F}, {SlotCardSize.x - 16.0F, LineHeight});
    for (auto& image : card->_requirementsContainer->Images) RectOf(image.Get()).SetSizeDelta({36.0F, 36.0F});
    card->_lockedEraBadge = EraBadge(root, "LockedEraBadge");
    At(card->_lockedEraBadge, Spot::Centre, {0.0F, 10.0F}, {120.0F, 56.0F});
    card->_lockedButton = KitButton(root, "LockedButton");
    card->_buyButton = KitButton(root, "BuyButton");
    card->_buyButton->Image = Image(*card->_buyButton->SceneObject(), "BuyButtonIcon");
    card->_selectButton = KitButton(root, "SelectButton");
    for (auto* button : {card->_lockedButton.Get(), card->_buyButton.Get(), card->_selectButton.Get()})
        At(button, Spot::Bottom, {0.0F, 8.0F}, {SlotCardSize.x - 40.0F, 80.0F});
    At(card->_buyButton->Image.Get(), Spot::Left, {8.0F, 0.0F}, {48.0F, 48.0F});
    FaceLabel(Localized(card->_lockedButton->Text.Get(), "GUI147"));
    FaceLabel(Localized(card->_buyButton->Text.Get(), "GUI147"));
    FaceLabel(Localized(card->_selectButton->Text.Get(), "restore_select"));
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
// The cards side by side in the location selection.
constexpr Engine::Vector2 CargoCardSize{1040.0F, 720.0F};
constexpr Engine::Vector2 PassengerCardSize{560.0F, 720.0F};
constexpr float CardMargin = 20.0F;
constexpr Engine::Vector2 CardButtonSize{300.0F, 100.0F};

// Its income per cycle and the material in stock along the top, the next income's countdown under
// them, the previews of its one, two or three lines over the middle (each opens its line), and the
// claim, speed-up and video-ad buttons along the foot.
void BuildCargoLocationCard(Engine::SceneObject& root) {
    root.SetName("AutomatizationCargoLocationCard");
    RectOf(root).SetSizeDelta(CargoCardSize);
    auto* card = root.AddComponent<UI::AutomatizationCargoLocationCardBehaviour>();
    card->_material = IconFigure(root, "Material", 260.0F);
    At(card->_material, Spot::TopLeft, {CardMargin, -CardMargin}, {IconSide + IconTextGap + 260.0F, LineHeight});
    card->_warehouseStatus = Text(root, "WarehouseStatus");
    At(card->_warehouseStatus, Spot::TopRight, {-CardMargin - 60.0F, -CardMargin}, {420.0F, LineHeight});
    CaptionBefore(*card->_warehouseStatus, "BLD004", 240.0F);
    card->_timer = KitComponent(root, "Timer");
    At(card->_timer, Spot::TopLeft, {CardMargin, -CardMargin - LineHeight - 10.0F}, {560.0F, LineHeight});
    At(card->_timer->Text.Get(), Spot::Left, {0.0F, 0.0F}, {560.0F, LineHeight});
    CaptionBefore(*card->_timer->Text, "GUI021", 300.0F);
    card->_claimButton = AmountButton(root, "ClaimButton");
    card->_speedUpButton = AmountButton(root, "SpeedUpButton");
    card->_videoAdButton = AmountButton(root, "VideoAdButton");
    card->_notification = CardBadge(root, BadgeCode::SUPPLY_DEPOT_LINE_UNSEEN);
    At(card->_notification, Spot::TopRight, {-8.0F, -8.0F}, {48.0F, 48.0F});
    constexpr float previewsTop = CardMargin + 2.0F * LineHeight + 30.0F;
    constexpr float previewsBottom = CardMargin + CardButtonSize.y + 20.0F;
    const Engine::Vector2 area{CargoCardSize.x - 2.0F * CardMargin, CargoCardSize.y - previewsTop - previewsBottom};
    Engine::SceneObject& previews = *Rect(root, "LocationPreviews")->SceneObject();
    Stretch(RectOf(previews), {.Left = CardMargin, .Right = CardMargin, .Top = previewsTop, .Bottom = previewsBottom});
    card->_locationPreviewsParent = previews.Transform();
    card->_locationPreviewsOneLargeTemplate = Previews(root, "OneLargePreview", 1, area);
    card->_locationPreviewsTwoMediumTemplate = Previews(root, "TwoMediumPreviews", 2, area);
    card->_locationPreviewsThreeSmallTemplate = Previews(root, "ThreeSmallPreviews", 3, area);
    // A copy stands over the whole preview area it is put into.
    for (auto* set : {card->_locationPreviewsOneLargeTemplate.Get(), card->_locationPreviewsTwoMediumTemplate.Get(),
                      card->_locationPreviewsThreeSmallTemplate.Get()})
        Stretch(RectOf(set));
    At(card->_claimButton, Spot::BottomLeft, {CardMargin, CardMargin}, CardButtonSize);
    At(card->_speedUpButton, Spot::Bottom, {0.0F, CardMargin}, CardButtonSize);
    At(card->_videoAdButton, Spot::BottomRight, {-CardMargin, CardMargin}, CardButtonSize);
    for (auto* button : {card->_claimButton.Get(), card->_speedUpButton.Get(), card->_videoAdButton.Get()})
        PriceFace(button->SubComponents.front());
}

// The line's preview (its picture and name, which open it) over the top, the warning while the line
// waits for passengers over the preview's foot, its income per cycle under it and the edit button
// along the foot.
void BuildPassengersLocationCard(Engine::SceneObject& root) {
    root.SetName("AutomatizationPassengersLocationCard");
    RectOf(root).SetSizeDelta(PassengerCardSize);
    auto* card = root.AddComponent<UI::AutomatizationPassengersLocationCardBehaviour>();
    constexpr float previewsBottom = CardMargin + CardButtonSize.y + 20.0F + LineHeight + 20.0F;
    const Engine::Vector2 area{PassengerCardSize.x - 2.0F * CardMargin, PassengerCardSize.y - CardMargin - previewsBottom};
    Engine::UIRect* previews = Rect(root, "LocationPreviews");
    Stretch(*previews, {.Left = CardMargin, .Right = CardMargin, .Top = CardMargin, .Bottom = previewsBottom});
    card->_locationPreviewsParent = previews->SceneObject()->Transform();
    card->_locationPreviewsOneLargeTemplate = Previews(root, "OneLargePreview", 1, area);
    Stretch(RectOf(card->_locationPreviewsOneLargeTemplate.Get()));
    card->_warningHolder = Rect(root, "WarningHolder")->SceneObject()->Transform();
    At(RectOf(*card->_warningHolder->SceneObject()), Spot::Top, {0.0F, -CardMargin - area.y + 130.0F}, {area.x, 60.0F});
    card->_incomeMoneyPerTime = Container(root, "IncomeMoneyPerTime", 1, 2, 160.0F);
    At(card->_incomeMoneyPerTime, Spot::Bottom, {0.0F, CardMargin + CardButtonSize.y + 20.0F}, {area.x, LineHeight});
    card->_editButton = KitButton(root, "EditButton");
    At(card->_editButton, Spot::Bottom, {0.0F, CardMargin}, CardButtonSize);
    FaceLabel(Localized(card->_editButton->Text.Get(), "GUI252"));
    card->_notification = CardBadge(root, BadgeCode::PASSENGER_STATION_LINE_UNSEEN);
    At(card->_notification, Spot::TopRight, {-8.0F, -8.0F}, {48.0F, 48.0F});
}

// ---- the views

// Each view over the popup's body, under its title and close button; one shows at a time.
Engine::SceneObject& View(Engine::SceneObject& root, const std::string& name) {
    Engine::UIRect* view = Rect(root, name);
    Stretch(*view, {.Left = SideInset, .Right = SideInset, .Top = BodyTop, .Bottom = BodyBottom});
    return *view->SceneObject();
}

// The cards in a row over the view, the income's countdown and the claim of all lines' income
// along its foot (the passenger lines' only).
UI::AutomatizationLocationSelectionBehaviour* LocationSelection(Engine::SceneObject& root) {
    Engine::SceneObject& view = View(root, "LocationSelection");
    auto* selection = view.AddComponent<UI::AutomatizationLocationSelectionBehaviour>();
    const ScrollParts scroll = Scroll(view, "Scroll", true, {1600.0F, 700.0F});
    ScrollBody(scroll, {.Bottom = ActionButtonSize.y + 20.0F});
    selection->_locationCardsParent = scroll.Content->SceneObject()->Transform();
    selection->_locationCardsLayout = scroll.Content->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    selection->_locationCardsLayout->SetSpacing(40.0F);
    selection->_cargoLocationCardTemplate = ShippedTemplate<UI::AutomatizationCargoLocationCardBehaviour>(CargoLocationCardPath);
    selection->_passengerLocationCardTemplate =
        ShippedTemplate<UI::AutomatizationPassengersLocationCardBehaviour>(PassengersLocationCardPath);
    selection->_nextIncomeText = Text(view, "NextIncome");
    At(selection->_nextIncomeText, Spot::BottomLeft, {0.0F, 0.0F}, {700.0F, ActionButtonSize.y});
    FitToRect(*selection->_nextIncomeText);
    selection->_claimAllButton = AmountButton(view, "ClaimAllButton");
    At(selection->_claimAllButton, Spot::BottomRight, {0.0F, 0.0F}, {2.0F * ActionButtonSize.x, ActionButtonSize.y});
    // Its word at the left, the income waiting at the right.
    Stretch(selection->_claimAllButton->Text.Get(), {.Right = ActionButtonSize.x});
    FitToRect(*selection->_claimAllButton->Text);
    PriceFace(selection->_claimAllButton->SubComponents.front());
    Stretch(*selection->_claimAllButton->SubComponents.front().MainHolder, {.Left = ActionButtonSize.x});
    // The code writes the income in the light text colour (the warning colour while reduced).
    DarkPlate(*selection->_claimAllButton->SubComponents.front().MainHolder->SceneObject());
    // The attention mark over the claim-all button is not driven by the selection: none here.
    return selection;
}

// The line's name over the free trains that may fill the slot, those in maintenance under them,
// and the way back to the line's detail in the top left corner.
UI::AutomatizationTrainSelectionBehaviour* TrainSelection(Engine::SceneObject& root) {
    Engine::SceneObject& view = View(root, "TrainSelection");
    auto* selection = view.AddComponent<UI::AutomatizationTrainSelectionBehaviour>();
    selection->_locationNameHeaderText = Text(view, "LocationName");
    Band(selection->_locationNameHeaderText.Get(), {.Height = LineHeight, .SideInset = 200.0F});
    Centre(*selection->_locationNameHeaderText);
    selection->_backButton = KitButton(view, "BackButton");
    At(selection->_backButton, Spot::TopLeft, {0.0F, 0.0F}, {160.0F, 80.0F});
    FaceLabel(Localized(selection->_backButton->Text.Get(), "button_back"));
    const ScrollParts suitable = Scroll(view, "SuitableTrains", false, {1400.0F, 480.0F});
    At(RectOf(suitable.Scroll), Spot::Top, {0.0F, -100.0F}, {1400.0F, 480.0F});
    ScrollBody(suitable, {});
    selection->_suitableTrainsHolder = suitable.Scroll->SceneObject()->Transform();
    selection->_cardsParent = suitable.Content->SceneObject()->Transform();
    selection->_suitableTrainsLayout = suitable.Content->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    selection->_locomotiveCardTemplate = ShippedTemplate<UI::AutomatizationLocomotiveCardBehaviour>(LocomotiveCardPath);
    const ScrollParts maintenance = Scroll(view, "MaintenanceTrains", false, {1400.0F, 260.0F});
    At(RectOf(maintenance.Scroll), Spot::Bottom, {0.0F, 0.0F}, {1400.0F, 260.0F});
    ScrollBody(maintenance, {});
    selection->_maintenanceTrainsHolder = maintenance.Scroll->SceneObject()->Transform();
    selection->_maintenanceCardsParent = maintenance.Content->SceneObject()->Transform();
    selection->_maintenanceTrainsLayout = maintenance.Content->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    selection->_locomotiveMaintenanceCardTemplate =
        ShippedTemplate<UI::AutomatizationLocomotiveMaintenanceCardBehaviour>(MaintenanceCardPath);
    return selection;
}

// The shared fields of a line's detail page: the line's picture at the left with its name and
// milestone progress under it, the milestones at the right (the current one, the next one, the
// income per cycle, the next income's countdown and the hint while none is reached), the six slots
// in a row across the foot's top, and back, confirm or start along the foot.
constexpr Engine::Vector2 DetailImageSize{560.0F, 320.0F};
constexpr float DetailColumn = DetailImageSize.x + 60.0F;
constexpr Engine::Vector2 SlotSize{260.0F, 200.0F};
void LocationDetail(Engine::SceneObject& view, UI::BaseAutomatizationLocationDetailBehaviour& detail) {
    detail._locationNameHeaderText = Text(view, "LocationNameHeader");
    Band(detail._locationNameHeaderText.Get(), {.Height = LineHeight, .SideInset = 200.0F});
    Centre(*detail._locationNameHeaderText);
    detail._locationImage = Image(view, "LocationImage");
    At(detail._locationImage, Spot::TopLeft, {0.0F, -80.0F}, DetailImageSize);
    detail._locationNameText = Text(view, "LocationName");
    At(detail._locationNameText, Spot::TopLeft, {0.0F, -90.0F - DetailImageSize.y}, {DetailImageSize.x - 140.0F, LineHeight});
    FitToRect(*detail._locationNameText);
    detail._locationPercentValueText = Text(view, "LocationPercent");
    At(detail._locationPercentValueText, Spot::TopLeft, {DetailImageSize.x - 120.0F, -90.0F - DetailImageSize.y}, {120.0F, LineHeight});
    FitToRect(*detail._locationPercentValueText);
    detail._locationProgressBar = Bar(view, "LocationProgress");
    At(detail._locationProgressBar, Spot::TopLeft, {0.0F, -160.0F - DetailImageSize.y}, {DetailImageSize.x, 30.0F});
    BarFace(*detail._locationProgressBar);
    // The milestones' column.
    detail._currentMilestoneContainer = Container(view, "CurrentMilestone", 2, 3);
    detail._nextMilestoneContainer = Container(view, "NextMilestone", 2, 4);
    detail._incomeResourcePerTimeContainer = Container(view, "IncomePerTime", 1, 2);
    detail._nextIncomeText = Text(view, "NextIncome");
    FitToRect(*detail._nextIncomeText);
    detail._assingLocomotivesInfoComponent = KitComponent(view, "AssignLocomotivesInfo");
    Stretch(detail._assingLocomotivesInfoComponent->Text.Get());
    Column({detail._currentMilestoneContainer.Get(), detail._nextMilestoneContainer.Get(),
            detail._incomeResourcePerTimeContainer.Get(), detail._nextIncomeText.Get(),
            detail._assingLocomotivesInfoComponent.Get()},
           Spot::TopLeft, {DetailColumn, -80.0F}, {1760.0F - DetailColumn, LineHeight}, LineHeight + 14.0F);
    Engine::SceneObject& slots = *Rect(view, "Slots")->SceneObject();
    At(RectOf(slots), Spot::Bottom, {0.0F, ActionButtonSize.y + 20.0F}, {6.0F * SlotSize.x + 5.0F * 16.0F, SlotSize.y});
    slots.AddComponent<UX::UXLibHorizontalLayout>()->SetSpacing(16.0F);
    for (int i = 1; i <= 6; ++i)
        detail._cardSlots.emplace_back(Rect(slots, "Slot" + std::to_string(i), SlotSize)->SceneObject()->Transform());
    detail._requirementsCardTemplate = ShippedTemplate<UI::AutomatizationRequirementsCardBehaviour>(RequirementsCardPath);
    detail._locomotiveCardTemplate = ShippedTemplate<UI::AutomatizationLocomotiveCardBehaviour>(LocomotiveCardPath);
    detail._backButton = KitButton(view, "BackButton");
    At(detail._backButton, Spot::TopLeft, {0.0F, 0.0F}, {160.0F, 80.0F});
    FaceLabel(Localized(detail._backButton->Text.Get(), "button_back"));
    detail._confirmButton = KitButton(view, "ConfirmButton");
    At(detail._confirmButton, Spot::Bottom, {0.0F, 0.0F}, ActionButtonSize);
    FaceLabel(Localized(detail._confirmButton->Text.Get(), "GUI019"));
    detail._startLineButton = KitButton(view, "StartLineButton");
    At(detail._startLineButton, Spot::Bottom, {0.0F, 0.0F}, ActionButtonSize);
    FaceLabel(Localized(detail._startLineButton->Text.Get(), "GUI019"));
}

// ---- the popups

// The title along the top, the close button in the top right corner.
void TitleAndClose(Engine::SceneObject& root, std::string_view titleKey, Engine::Ref<Engine::Button>& close) {
    TopTitle(root, titleKey);
    close = PlainButton(root, "CloseButton");
    At(close, Spot::TopRight, {-SideInset, -30.0F}, {160.0F, 100.0F});
    FaceLabel(OwnText(*close->SceneObject(), "Label", "button_close"));
}

void BuildCargoLocation(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::AutomatizationCargoLocationPopupBehaviour>(root, std::string(PopupIds::AutomatizationCargoLocation));
    popup._locationSelection = LocationSelection(root);
    Engine::SceneObject& detailView = View(root, "LocationDetail");
    auto* detail = detailView.AddComponent<UI::AutomatizationCargoLocationDetailBehaviour>();
    LocationDetail(detailView, *detail);
    popup._locationDetail = detail;
    popup._trainSelection = TrainSelection(root);
    // Closing asks first while the new setup has changes: not one of the popup's close buttons,
    // but what the back button presses.
    TitleAndClose(root, "GUI017", popup._closeButton);
    popup.CustomBackButtons.emplace_back(popup._closeButton);
}

void BuildPassengerLocation(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::AutomatizationPassengersLocationPopupBehaviour>(
        root, std::string(PopupIds::AutomatizationPassengerLocation));
    popup._locationSelection = LocationSelection(root);
    Engine::SceneObject& detailView = View(root, "LocationDetail");
    auto* detail = detailView.AddComponent<UI::AutomatizationPassengersLocationDetailBehaviour>();
    LocationDetail(detailView, *detail);
    // The passengers a cycle uses, now and at the next milestone, under the income.
    detail->_passengerRegenContainer = Container(detailView, "PassengerRegen", 0, 2);
    detail->_nextPassengerRegenContainer = Container(detailView, "NextPassengerRegen", 0, 2);
    Column({detail->_passengerRegenContainer.Get(), detail->_nextPassengerRegenContainer.Get()}, Spot::TopLeft,
           {DetailColumn, -80.0F - 5.0F * (LineHeight + 14.0F)}, {1760.0F - DetailColumn, LineHeight}, LineHeight + 14.0F);
    detail->_warningHolder = Rect(detailView, "WarningHolder")->SceneObject()->Transform();
    At(RectOf(*detail->_warningHolder->SceneObject()), Spot::TopLeft, {0.0F, -80.0F}, {DetailImageSize.x, 60.0F});
    popup._locationDetail = detail;
    popup._trainSelection = TrainSelection(root);
    // Closing asks first while the new setup has changes: not one of the popup's close buttons,
    // but what the back button presses.
    TitleAndClose(root, "GUI137", popup._closeButton);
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
