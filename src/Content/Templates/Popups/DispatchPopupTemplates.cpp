#include "Content/Templates/Popups/DispatchPopupTemplates.h"

#include <string>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/BuildingsPopupParts.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UITemplates.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibLateAlignComponent.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobDetailBehaviours.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/InfoMegaJobCardBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobTrainSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/TrainInfoBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/TrainRequirementBadgeBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/WagonSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengerJobSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengerTrainSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengersStationPopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/InfoButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CategorySeparatorBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/PreloaderSliderLocalization.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CollectRewardsBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/JobTrainCards.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/MegaJobCardBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelAutomationCards.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelJobCards.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ListCategoryBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimMaterialSliderPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupBehaviour.h"
#include "Scripts/Definitions/UISpriteIds.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
namespace Dispatch = Game::Presentation::Popups;
namespace Passengers = Game::Presentation::Popups;
namespace SW = Game::Presentation::SharedWidgets;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Quarrowe::Common::UxLibrary::UXLibHorizontalLayout;

const std::string CargoJobCardPath = std::string(DispatchItemsFolder) + "/cargo_job_card";
const std::string MaterialJobCardPath = std::string(DispatchItemsFolder) + "/material_job_card";
const std::string MapJobsReminderCardPath = std::string(DispatchItemsFolder) + "/map_jobs_reminder_card";
const std::string JobRewardItemPath = std::string(DispatchItemsFolder) + "/job_reward_item";
const std::string CardGroupPath = std::string(DispatchItemsFolder) + "/card_group";
const std::string AvailableTrainCardPath = std::string(DispatchItemsFolder) + "/available_train_card";
const std::string MaintenanceTrainCardPath = std::string(DispatchItemsFolder) + "/maintenance_train_card";
const std::string InUseTrainCardPath = std::string(DispatchItemsFolder) + "/in_use_train_card";
const std::string RequirementBadgePath = std::string(DispatchItemsFolder) + "/train_requirement_badge";
const std::string EventShopCardPath = std::string(DispatchItemsFolder) + "/event_shop_card";
const std::string ShowMoreButtonPath = std::string(DispatchItemsFolder) + "/show_more_button";
const std::string PassengersJobCardPath = std::string(DispatchItemsFolder) + "/passengers_job_card";
const std::string MegaJobCardPath = std::string(DispatchItemsFolder) + "/mega_job_card";
const std::string MaterialAutomatizationCardPath = std::string(DispatchItemsFolder) + "/material_automatization_card";
const std::string PassengersAutomatizationCardPath =
    std::string(DispatchItemsFolder) + "/passengers_automatization_card";
const std::string TrainInfoPath = std::string(DispatchItemsFolder) + "/train_info";
const std::string MegaJobInfoCardPath = std::string(DispatchItemsFolder) + "/mega_job_info_card";
const std::string MegaJobInfoTrainCardPath = std::string(DispatchItemsFolder) + "/mega_job_info_train_card";

// The label of the buttons that send a train on a job.
constexpr std::string_view SendTrainKey = "GUI093";

// Cards are laid out side by side in a row; what a finger taps on a card sits apart from the
// card's middle, so that a tap on the card's body reaches the card and not one of its buttons.
constexpr Engine::Vector2 JobCardSize{280.0F, 420.0F};
constexpr Engine::Vector2 TrainCardSize{300.0F, 420.0F};

// The job's panel of the train step at the left, below the title, and its lines one below the other.
constexpr Engine::Vector2 DetailSize{420.0F, 640.0F};
// The panel's rows from its top, across it but its margins.
constexpr float DetailTop = 20.0F;
constexpr float DetailMargin = 20.0F;
constexpr float DetailGap = 12.0F;
constexpr float DetailRowHeight = 60.0F;
constexpr float DetailBarHeight = 36.0F;
void DetailPanel(Engine::UIRect& panel) { At(panel, Spot::TopLeft, {SideInset, -BodyTop - 100.0F}, DetailSize); }

// A step's way back, in the top left corner with its background.
template <class T>
T* BackButton(T* button) {
    return Pressable(button, {-700.0F, 300.0F});
}

// The UI rect at the root of a card or list item.
Engine::UIRect& RootRect(Engine::SceneObject& root) {
    auto* rect = dynamic_cast<Engine::UIRect*>(root.Transform());
    if (rect == nullptr) throw System::InvalidOperationException("'" + root.Name() + "' is not a UI template");
    return *rect;
}

// The root of a card: its size, a background that takes the finger and the engine button.
Engine::Button* CardRoot(Engine::SceneObject& root, const std::string& name, Engine::Vector2 size) {
    root.SetName(name);
    RootRect(root).SetSizeDelta(size);
    root.AddComponent<Engine::Image>();
    return root.AddComponent<Engine::Button>();
}

// The selection looks of a job card.
Quarrowe::Common::UxLibrary::UXLibUIStateManager* SelectionStates(Engine::SceneObject& card) {
    return States(card, "SelectionStates", {"Selected", "Deselected", "SelectedImmediately", "DeselectedImmediately"});
}

// A job card is a column of rows from its top: its badges in its top corners, then its lines (where,
// which line, how far), its bar, its figures and its rewards, and its action button along its
// foot; nothing of it stands over another part or outside the card. Its middle holds no control,
// so that a tap on the card's body reaches the card.
constexpr float CardMargin = 8.0F;
constexpr float CardLineHeight = 34.0F;
constexpr float CardRowGap = 4.0F;
constexpr float CardFigureHeight = 44.0F;
constexpr Engine::Vector2 CardActionSize{JobCardSize.x - 4.0F * CardMargin, 52.0F};
// The tops of a job card's rows below its corner badges.
constexpr float CardLineTop(int row) {
    return CardMargin + 36.0F + CardRowGap + static_cast<float>(row) * (CardLineHeight + CardRowGap);
}
void CardLine(Engine::TextComponent* line, int row) {
    Band(line, {.Inset = CardLineTop(row), .Height = CardLineHeight, .SideInset = CardMargin});
    Centre(*line);
    FitToRect(*line);
}
void CardCorner(const Engine::Component* mark, bool right) {
    At(mark, right ? Spot::TopRight : Spot::TopLeft, {right ? -6.0F : 6.0F, -6.0F}, {60.0F, 36.0F});
}
void CardCorner(SW::EraBadgeBehaviour* badge, bool right) {
    CardCorner(static_cast<const Engine::Component*>(badge), right);
    BadgeFace(*badge);
}
// A row of figures or pictures at a height from the card's top (across the card, or over its left
// or right half).
enum class Across { Whole, Left, Right };
void CardFigure(const Engine::Component* figure, float top, float height = CardFigureHeight, Across across = Across::Whole) {
    if (across == Across::Whole) Band(figure, {.Inset = top, .Height = height, .SideInset = CardMargin});
    else HalfRow(figure, across == Across::Left, top, height, CardMargin);
}
// A picture of the card, centred in its row at a height from the card's top.
void CardPicture(const Engine::Component* picture, float top, float height) {
    At(picture, Spot::Top, {0.0F, -top}, {JobCardSize.x - 8.0F * CardMargin, height});
}
// A text at the card's top between its corner badges (a tester's line).
void CardTopLine(Engine::TextComponent* text) {
    At(text, Spot::Top, {0.0F, -6.0F}, {JobCardSize.x - 140.0F, 36.0F});
    FitToRect(*text);
}
// A line of the card with a figure at its right end (a line's progress beside its name).
constexpr float CardLineFigureWidth = 70.0F;
void LineWithFigure(Engine::TextComponent* line, Engine::TextComponent* figure, int row) {
    CardLine(line, row);
    RectOf(line).SetOffsetMax({-CardMargin - CardLineFigureWidth, -CardLineTop(row)});
    At(figure, Spot::TopRight, {-CardMargin, -CardLineTop(row)}, {CardLineFigureWidth, CardLineHeight});
    Centre(*figure);
    FitToRect(*figure);
}
// A bar's height on a card, and that of its label's row below it.
constexpr float CardBarHeight = 24.0F;
constexpr float CardBarLabelHeight = 28.0F;
// The bar's figure over it and its label in a row just below it, light or dark for what lies under.
void LabelBelow(Quarrowe::Common::UxLibrary::UXLibProgressBar& bar, bool onLight) {
    BarFace(bar);
    if (bar.Text) FitToRect(*bar.Text);
    if (bar.SubComponents.empty()) return;
    const auto& label = bar.SubComponents.front();
    if (Engine::UIRect* holder = label.MainHolder.Get()) {
        holder->SetAnchorMin({0.0F, 0.0F});
        holder->SetAnchorMax({1.0F, 0.0F});
        holder->SetPivot({0.5F, 1.0F});
        holder->SetSizeDelta({0.0F, CardBarLabelHeight});
        holder->SetAnchoredPosition({0.0F, -CardRowGap});
    }
    if (label.Text) {
        if (onLight) label.Text->SetColor(LabelOnLightColour);
        FitToRect(*label.Text);
    }
}
// A card's bar at a height from the card's top, its figure over it and its label (what is left,
// or that it is full) in a row of its own just below it.
void CardBar(Quarrowe::Common::UxLibrary::UXLibProgressBar& bar, float top) {
    Band(&bar, {.Inset = top, .Height = CardBarHeight, .SideInset = CardMargin});
    LabelBelow(bar, true);
}
// A kit component's text over the whole of it, shrinking to fit.
void FilledText(const UXLibBasicComponent* component) {
    if (component == nullptr || !component->Text) return;
    Stretch(component->Text.Get());
    Centre(*component->Text);
    FitToRect(*component->Text);
}
// A popup's panel at the middle of the screen keeps its size: half a pixel off the centre, it counts
// as placed, so the pass that fills a popup's body with a part left loose there does not stretch it.
void PlacedPanel(Engine::Image& panel) { RectOf(&panel).SetAnchoredPosition({0.0F, 0.5F}); }

// A bar with its picture inside its left end, square, and its fill and figures over the rest.
void BarWithIcon(Quarrowe::Common::UxLibrary::UXLibProgressBar& bar, std::string_view sprite) {
    Engine::UIRect& rect = RectOf(&bar);
    const float side = rect.SizeDelta().y;
    BarFace(bar);
    for (int i = 0; i < rect.ChildCount(); ++i)
        if (auto* child = dynamic_cast<Engine::UIRect*>(rect.GetChild(i)); child != nullptr && child->AnchorMin().x == 0.0F &&
                                                                           child->AnchorMax().x == 1.0F)
            child->SetOffsetMin({child->OffsetMin().x + side + 6.0F, child->OffsetMin().y});
    Engine::Image* icon = Icon(*bar.SceneObject(), bar.SceneObject()->Name() + "Icon", sprite);
    icon->SetPreserveAspect(true);
    At(icon, Spot::Left, {0.0F, 0.0F}, {side, side});
}

// The card's action button along its foot, its label over it.
void CardAction(UXLibButton* button) {
    At(button, Spot::Bottom, {0.0F, CardMargin}, CardActionSize);
    FilledText(button);
}
// A train card's figures: a pair side by side at a height from its top.
void TrainFigure(const Engine::Component* figure, bool left, float top) {
    HalfRow(figure, left, top, CardFigureHeight, CardMargin);
}
// The icons beside the figures of the job and train cards and of the job's panel.
constexpr float CardIconSize = 36.0F;
constexpr float DetailIconSize = 52.0F;
const std::string& DurabilitySprite() { return Definitions::UISpriteIds::AttributeDurabilityId.Id(); }
const std::string& TripTimeSprite() { return Definitions::UISpriteIds::TrainTravelTimerId.Id(); }
const std::string& PassengerSprite() { return Definitions::UISpriteIds::PassengerIconId.Id(); }

// A kit component "<name>" showing an icon "<name>Icon" at the left of its figure.
UXLibBasicComponent* IconAndFigure(Engine::SceneObject& parent, const std::string& name) {
    UXLibBasicComponent* component = KitComponent(parent, name);
    component->Image = Image(*component->SceneObject(), name + "Icon");
    IconFigure(component->Image.Get(), component->Text.Get(), CardFigureHeight);
    return component;
}
// A train card's rows: its name, its picture, its fuel and cargo side by side, then two rows the
// kind of card fills, and its buttons side by side along its foot.
constexpr float TrainNameTop = CardMargin;
constexpr float TrainPictureTop = TrainNameTop + 40.0F + CardRowGap;
constexpr float TrainCostTop = TrainPictureTop + 104.0F + CardRowGap;
constexpr float TrainRowTop(int row) {
    return TrainCostTop + static_cast<float>(row + 1) * (CardFigureHeight + 2.0F * CardRowGap);
}
constexpr float TrainButtonsTop = TrainCardSize.y - CardMargin - CardActionSize.y;
// A button of a train card's foot: alone across it, or over its left or right half.
void TrainButton(const Engine::Component* button, Across across = Across::Whole) {
    CardFigure(button, TrainButtonsTop, CardActionSize.y, across);
    if (auto* kit = dynamic_cast<const UXLibBasicComponent*>(button)) FilledText(kit);
}

// Space between two cards, and between two groups of a row.
constexpr float CardSpacing = 20.0F;
constexpr float GroupSpacing = 40.0F;

// A layout that its owner aligns late (LateAlign) through its own late-align component, after the
// given number of late updates.
template <class TLayout>
TLayout* LateLayout(Engine::SceneObject& object, float spacing, int delayedFrames) {
    auto* layout = object.AddComponent<TLayout>();
    layout->SetChildAlignment(Quarrowe::Common::UxLibrary::TextAnchor::MiddleLeft).SetSpacing(spacing);
    auto* late = object.AddComponent<Quarrowe::Common::UxLibrary::UXLibLateAlignComponent>();
    late->Layout = layout;
    late->CountDelayedFrames = delayedFrames;
    return layout;
}

// A group's separator label above its cards, as wide as its first card: its name, and its count
// beside the name.
const Engine::Vector2 SeparatorSize{JobCardSize.x, 50.0F};
constexpr Engine::Vector2 SeparatorCountSize{60.0F, 50.0F};

// One group of a card list: its separator label with the group's name and count along its top
// edge, and below it the holder of its cards (sub-component 0), cardHeight tall, whose layout
// places the cards and gives the holder and the group their width. A group's owner aligns it a
// frame before the row that holds it.
SW::ListCategoryBehaviour* CardGroup(Engine::SceneObject& object, float cardHeight = JobCardSize.y) {
    Engine::UIRect* groupRect = &RootRect(object);
    groupRect->SetSizeDelta({SeparatorSize.x, SeparatorSize.y + cardHeight});
    auto* category = object.AddComponent<UXLibBasicComponent>();
    Engine::UIRect* cards = Rect(object, "Cards");
    At(*cards, Spot::BottomLeft, {0.0F, 0.0F}, {0.0F, cardHeight});
    auto* cardsLayout = LateLayout<UXLibHorizontalLayout>(*cards->SceneObject(), CardSpacing, 1);
    cardsLayout->SetAdjustSizeUIRects({Engine::Ref<Engine::UIRect>(cards), Engine::Ref<Engine::UIRect>(groupRect)});
    category->Layout = cardsLayout;
    category->SubComponents.push_back({"Cards", Engine::Ref<Engine::UIRect>(cards), {}, {}});
    // The label starts at the group's left edge; while the row scrolls it slides along the top.
    Engine::UIRect* label = Rect(object, "Separator");
    At(*label, Spot::TopLeft, {0.0F, 0.0F}, SeparatorSize);
    label->SceneObject()->AddComponent<SW::SeparatorBehaviour>();
    auto* separator = label->SceneObject()->AddComponent<SW::CategorySeparatorBehaviour>();
    separator->_categorySeparatorName = Text(*label->SceneObject(), "Name");
    RectOf(separator->_categorySeparatorName.Get()).SetSizeDelta({SeparatorSize.x - SeparatorCountSize.x, SeparatorSize.y});
    FitToRect(*separator->_categorySeparatorName);
    separator->_categorySeparatorCount = Text(*label->SceneObject(), "Count");
    RectOf(separator->_categorySeparatorCount.Get()).SetSizeDelta(SeparatorCountSize);
    auto* labelLayout = label->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    labelLayout->SetChildAlignment(Quarrowe::Common::UxLibrary::TextAnchor::MiddleLeft).SetSpacing(10.0F);
    separator->_layout = labelLayout;
    separator->_separatorUIRect = label;
    separator->_parentUIRect = groupRect;
    auto* group = object.AddComponent<SW::ListCategoryBehaviour>();
    group->_category = category;
    group->_categorySeparator = separator;
    return group;
}

SW::ListCategoryBehaviour* CardGroup(Engine::SceneObject& parent, const std::string& name) {
    return CardGroup(*Rect(parent, name)->SceneObject());
}

// A horizontal row of card groups in a scroll view over the step but the insets: the row's layout
// on the scroll's content, aligned a frame after its groups, gives the content its width.
UXLibHorizontalLayout* CardRow(Engine::SceneObject& parent, const std::string& name, Engine::ScrollRect*& scroll,
                               Insets insets) {
    ScrollParts parts = Scroll(parent, name, true);
    ScrollBody(parts, insets);
    scroll = parts.Scroll;
    auto* layout = LateLayout<UXLibHorizontalLayout>(*parts.Content->SceneObject(), GroupSpacing, 2);
    layout->SetAdjustSizeUIRects({Engine::Ref<Engine::UIRect>(parts.Content)});
    return layout;
}
// A job step's row across the body, below the step's buttons.
constexpr Insets JobRowInsets{.Left = SideInset, .Right = SideInset, .Top = BodyTop + 130.0F, .Bottom = BodyBottom + 20.0F};
// A train step's row right of the job's panel, below the step's header.
constexpr Insets TrainRowInsets{.Left = 2.0F * SideInset + DetailSize.x, .Right = SideInset, .Top = BodyTop + 130.0F,
                                .Bottom = BodyBottom + 20.0F};

// ---- the cards and items the dispatch popup instantiates

// What the selectable job cards share: the card's button, its action button, its selection states
// and its era or event look (from the card's state names).
template <class Card>
void SelectableJobCard(Engine::SceneObject& root, Card& card, const std::string& name) {
    card._cardButton = CardRoot(root, name, JobCardSize);
    card._actionButton = PressableButton(root, "ActionButton", {0.0F, 0.0F});
    CardAction(card._actionButton.Get());
    card._selectionStateManager = SelectionStates(root);
    card._typeStateManager = States(root, "TypeStates", {card._eraState, card._eventState});
}

// A reward of a job: its amount and icon.
void BuildJobRewardItem(Engine::SceneObject& root) {
    root.SetName("JobReward");
    RootRect(root);
    auto* reward = root.AddComponent<UXLibBasicComponent>();
    reward->Text = Text(root, "Amount");
    reward->Image = Image(root, "Icon");
    // The icon at the left of its amount, both inside the item, on a chip of its own that reads on a
    // card and on a popup's dark body alike.
    RootRect(root).SetSizeDelta({120.0F, CardFigureHeight});
    Engine::Image* chip = root.AddComponent<Engine::Image>();
    chip->SetColor(ButtonFaceColour);
    chip->SetRaycastTarget(false);
    reward->Text->SetColor(LabelOnLightColour);
    IconFigure(reward->Image.Get(), reward->Text.Get(), CardFigureHeight);
}

// A job card's row of rewards: the shipped reward item to copy, and the row with its layout.
template <class TTemplate, class TContent, class TLayout>
void RewardRow(Engine::SceneObject& root, TTemplate& rewardTemplate, TContent& content, TLayout& layout, float top) {
    rewardTemplate = ShippedTemplate<UXLibBasicComponent>(JobRewardItemPath);
    Engine::SceneObject& rewards = *Rect(root, "Rewards")->SceneObject();
    CardFigure(&RectOf(rewards), top, 56.0F);
    content = rewards.Transform();
    layout = rewards.AddComponent<UXLibHorizontalLayout>();
}

// The cargo job's card: where it goes, its line, what it needs and pays, how far it has come.
void BuildCargoJobCard(Engine::SceneObject& root) {
    auto* card = root.AddComponent<SW::CargoJobCardBehaviour>();
    SelectableJobCard(root, *card, "CargoJobCard");
    card->_locationNameText = Text(root, "LocationName");
    CardLine(card->_locationNameText.Get(), 0);
    // The job's line with its progress; once nothing is left to send, the note that it is on its way.
    card->_jobLineText = Text(root, "JobLine");
    card->_jobLineProgressText = Text(root, "JobLineProgress");
    LineWithFigure(card->_jobLineText.Get(), card->_jobLineProgressText.Get(), 1);
    card->_enRouteText = Text(root, "EnRoute");
    CardLine(card->_enRouteText.Get(), 2);
    card->_eraBadge = EraBadge(root, "EraBadge");
    CardCorner(card->_eraBadge.Get(), false);
    card->_eventImage = Image(root, "EventImage");
    CardCorner(card->_eventImage.Get(), true);
    Engine::SceneObject* requirement = Rect(root, "TrainRequirement")->SceneObject();
    At(RectOf(*requirement), Spot::TopRight, {-72.0F, -6.0F}, {36.0F, 36.0F});
    card->_trainRequirementHolder = requirement;
    card->_trainRequirementImage = Image(*requirement, "TrainRequirementImage");
    Stretch(card->_trainRequirementImage.Get());
    card->_progressBar = CountedBar(root, "Progress");
    // The bar across the card's middle, where a tap goes to the card.
    card->_requiredMaterial = Requirement(root, 0);
    CardFigure(card->_requiredMaterial.Get(), CardLineTop(3) - 6.0F, 38.0F);
    CardBar(*card->_progressBar, 198.0F);
    // The warehouse's stock of the material, with the warehouse's picture.
    card->_warehouseStatus = KitComponent(root, "WarehouseStatus");
    CardFigure(card->_warehouseStatus.Get(), 254.0F, 36.0F);
    FilledText(card->_warehouseStatus.Get());
    FigureWithIcon(*card->_warehouseStatus, Icons::Warehouse, CardIconSize);
    RewardRow(root, card->_rewardTemplate, card->_rewardContent, card->_layoutRewards, 296.0F);
    card->_jobProgressionStateManager =
        States(root, "ProgressStates", {card->_defaultProgressState, card->_enRouteProgressState});
}

// The raw-material job's card: the material, where it comes from and the warehouse's room for it.
void BuildMaterialJobCard(Engine::SceneObject& root) {
    auto* card = root.AddComponent<SW::MaterialJobCardBehaviour>();
    card->_eraState = "Era";
    card->_eventState = "Event";
    SelectableJobCard(root, *card, "MaterialJobCard");
    card->_materialImage = Image(root, "MaterialImage");
    CardPicture(card->_materialImage.Get(), CardLineTop(2), 100.0F);
    card->_eraEventImage = Image(root, "EraEventImage");
    CardCorner(card->_eraEventImage.Get(), true);
    card->_eraBadge = EraBadge(root, "EraBadge");
    CardCorner(card->_eraBadge.Get(), false);
    card->_locationNameText = Text(root, "LocationName");
    CardLine(card->_locationNameText.Get(), 0);
    card->_materialNameText = Text(root, "MaterialName");
    CardLine(card->_materialNameText.Get(), 1);
    card->_warehouseStatus = KitComponent(root, "WarehouseStatus");
    CardFigure(card->_warehouseStatus.Get(), 232.0F);
    FilledText(card->_warehouseStatus.Get());
    FigureWithIcon(*card->_warehouseStatus, Icons::Warehouse, CardIconSize);
    // Its action sends a train on the job; no code writes its label.
    Localized(card->_actionButton->Text.Get(), SendTrainKey);
}

// The card that sends the player to a region with locations still to unlock.
void BuildMapJobsReminderCard(Engine::SceneObject& root) {
    auto* card = root.AddComponent<SW::MapJobsReminderCardBehaviour>();
    card->_cardButton = CardRoot(root, "MapJobsReminderCard", JobCardSize);
    card->_infoText = Text(root, "Info");
    CardFigure(card->_infoText.Get(), CardLineTop(1), 260.0F);
    Centre(*card->_infoText);
    Sentence(*card->_infoText);
    card->_locationNameText = Text(root, "LocationName");
    CardLine(card->_locationNameText.Get(), 0);
    card->_eraBadge = EraBadge(root, "EraBadge");
    CardCorner(card->_eraBadge.Get(), false);
    card->_eventImage = Image(root, "EventImage");
    CardCorner(card->_eventImage.Get(), true);
}

// The passenger job's card: where the passengers go, how many are left and what the job pays.
void BuildPassengersJobCard(Engine::SceneObject& root) {
    auto* card = root.AddComponent<SW::PassengersJobCardBehaviour>();
    SelectableJobCard(root, *card, "PassengersJobCard");
    card->_destinationImage = Image(root, "DestinationImage");
    CardPicture(card->_destinationImage.Get(), CardLineTop(2), 76.0F);
    card->_destinationName = Text(root, "DestinationName");
    card->_locationNameText = Text(root, "LocationName");
    CardLine(card->_locationNameText.Get(), 0);
    card->_eventImage = Image(root, "EventImage");
    CardCorner(card->_eventImage.Get(), true);
    card->_eraBadge = EraBadge(root, "EraBadge");
    CardCorner(card->_eraBadge.Get(), false);
    card->_progressBar = CountedBar(root, "Progress");
    CardBar(*card->_progressBar, 204.0F);
    // Where the passengers go, with the progress of the job's line beside it.
    card->_progressAmount = Text(root, "ProgressAmount");
    LineWithFigure(card->_destinationName.Get(), card->_progressAmount.Get(), 1);
    RewardRow(root, card->_rewardItem, card->_rewardHolder, card->_rewardLayout, 296.0F);
    card->DEBUG_Text = Text(root, "DebugText");
    CardTopLine(card->DEBUG_Text.Get());
    Engine::SceneObject* debug = Rect(root, "Debug")->SceneObject();
    debug->SetActive(false);
    card->DEBUG_ForceCompleteButton = KitButton(*debug, "ForceCompleteButton");
}

// A mega job's card of the jobs panel: its name, region and number of locomotives at the top, the
// power it needs, its rewards, and the button to its train in the trainyard.
void BuildMegaJobCard(Engine::SceneObject& root) {
    auto* card = root.AddComponent<SW::MegaJobCardBehaviour>();
    card->_cardButton = CardRoot(root, "MegaJobCard", JobCardSize);
    card->_trainYardButton = PressableButton(root, "TrainYardButton", {0.0F, 0.0F});
    CardAction(card->_trainYardButton.Get());
    card->_selectionStateManager = SelectionStates(root);
    card->_typeStateManager = States(root, "TypeStates", {card->_defaultMegaJobState, card->_eventMegaJobState});
    card->_megajobNameText = Text(root, "MegaJobName");
    CardLine(card->_megajobNameText.Get(), 0);
    card->_locationName = Text(root, "LocationName");
    CardLine(card->_locationName.Get(), 1);
    card->_locomotiveCountText = Text(root, "LocomotiveCount");
    CardLine(card->_locomotiveCountText.Get(), 2);
    card->_eraBadge = EraBadge(root, "EraBadge");
    CardCorner(card->_eraBadge.Get(), false);
    card->_eventImage = Image(root, "EventImage");
    CardCorner(card->_eventImage.Get(), true);
    card->_powerText = Text(root, "Power");
    CardFigure(card->_powerText.Get(), CardLineTop(3), 40.0F);
    Centre(*card->_powerText);
    FitToRect(*card->_powerText);
    Engine::Transform* rewards = nullptr;
    RewardRow(root, card->_rewardTemplate, rewards, card->_layoutRewards, 210.0F);
    card->DEBUG_Text = Text(root, "DebugText");
    CardTopLine(card->DEBUG_Text.Get());
    Engine::SceneObject* debug = Rect(root, "Debug")->SceneObject();
    debug->SetActive(false);
    card->DEBUG_ForceCompleteButton = PlainButton(*debug, "ForceCompleteButton");
}

// What both automation line cards share: the card's button, its action button, its selection
// states, its region's name and era at the top and the two hints above its action button (one
// shown at a time).
template <class Card>
void AutomatizationCard(Engine::SceneObject& root, Card& card, const std::string& name) {
    card._cardButton = CardRoot(root, name, JobCardSize);
    card._actionButton = PressableButton(root, "ActionButton", {0.0F, 0.0F});
    CardAction(card._actionButton.Get());
    card._selectionStateManager = SelectionStates(root);
    card._locationNameText = Text(root, "LocationName");
    CardLine(card._locationNameText.Get(), 0);
    card._eraBadge = EraBadge(root, "EraBadge");
    CardCorner(card._eraBadge.Get(), false);
    card._setupAutomazationInfoTextRT = Rect(root, "SetupHint");
    card._editAutomazationInfoTextRT = Rect(root, "EditHint");
    for (Engine::UIRect* hint : {card._setupAutomazationInfoTextRT.Get(), card._editAutomazationInfoTextRT.Get()}) {
        CardFigure(hint, 284.0F, 70.0F);
        Engine::TextComponent* text = Text(*hint->SceneObject(), "HintText");
        Stretch(text);
        Centre(*text);
        Sentence(*text);
    }
}

// A cargo automation line's card: the material it earns, the warehouse's stock of it and the
// income per cycle.
void BuildMaterialAutomatizationCard(Engine::SceneObject& root) {
    auto* card = root.AddComponent<SW::MaterialAutomatizationCardBehaviour>();
    card->_eraState = "Era";
    card->_eventState = "Event";
    AutomatizationCard(root, *card, "MaterialAutomatizationCard");
    card->_typeStateManager = States(root, "TypeStates", {card->_eraState, card->_eventState});
    card->_materialImage = Image(root, "MaterialImage");
    CardPicture(card->_materialImage.Get(), CardLineTop(1), 100.0F);
    card->_eventImage = Image(root, "EventImage");
    CardCorner(card->_eventImage.Get(), true);
    card->_incomeText = Text(root, "Income");
    CardFigure(card->_incomeText.Get(), 192.0F, 40.0F);
    card->_warehouseAmount = Text(root, "WarehouseAmount");
    CardFigure(card->_warehouseAmount.Get(), 238.0F, 40.0F);
    for (Engine::TextComponent* figure : {card->_incomeText.Get(), card->_warehouseAmount.Get()}) {
        Centre(*figure);
        FitToRect(*figure);
    }
}

// A passenger automation line's card: where the line goes and its income per cycle.
void BuildPassengersAutomatizationCard(Engine::SceneObject& root) {
    auto* card = root.AddComponent<SW::PassengersAutomatizationCardBehaviour>();
    AutomatizationCard(root, *card, "PassengersAutomatizationCard");
    card->_destinationImage = Image(root, "DestinationImage");
    CardPicture(card->_destinationImage.Get(), CardLineTop(2), 80.0F);
    card->_lineNameText = Text(root, "LineName");
    CardLine(card->_lineNameText.Get(), 1);
    // The income and, after it, the cycle length; a figure, not a control.
    Engine::UIRect* income = Rect(root, "Income");
    CardFigure(income, 210.0F);
    card->_incomeComponent = income->SceneObject()->AddComponent<UXLibBasicComponent>();
    card->_incomeComponent->Text = Text(*income->SceneObject(), "IncomeText");
    Engine::UIRect* cycle = Rect(*income->SceneObject(), "Cycle");
    card->_incomeComponent->SubComponents.push_back(
        {"Cycle",
         Engine::Ref<Engine::UIRect>(cycle),
         {},
         Engine::Ref<Engine::TextComponent>(Text(*cycle->SceneObject(), "CycleText"))});
    FromTo(*card->_incomeComponent);
}

void BuildCardGroup(Engine::SceneObject& root) {
    root.SetName("CardGroup");
    // The train step's groups hold train cards.
    CardGroup(root, TrainCardSize.y);
}

// What every train card shows: the train, its fuel and cargo, and the rects its step animates.
void TrainCardBase(SW::BaseJobTrainCardBehaviour& card, Engine::SceneObject& root, const std::string& name) {
    card._cardButton = CardRoot(root, name, TrainCardSize);
    // Its name and picture at the top, its fuel and cargo below them, its other figures and its
    // buttons towards its foot; its middle stays free for the tap on the card.
    card._trainName = Text(root, "TrainName");
    CardFigure(card._trainName.Get(), TrainNameTop, 40.0F);
    Centre(*card._trainName);
    FitToRect(*card._trainName);
    card._fuel = IconAndFigure(root, "Fuel");
    TrainFigure(card._fuel.Get(), true, TrainCostTop);
    // The fuel the trip costs: its picture is the template's own (the code writes the figure).
    ShowSprite(*card._fuel->Image, Icons::TrainFuel);
    card._material = IconAndFigure(root, "Material");
    TrainFigure(card._material.Get(), false, TrainCostTop);
    Engine::UIRect* trainImage = Rect(root, "TrainImage");
    CardFigure(trainImage, TrainPictureTop, 104.0F);
    card._trainImage = trainImage->SceneObject()->AddComponent<Engine::Image>();
    SW::JobTrainCardAnimBehaviour& anim = card._animationBehaviour;
    anim._mainHolder = &RootRect(root);
    anim._contentTopHolder = Rect(root, "ContentTop");
    anim._contentMiddleHolder = Rect(root, "ContentMiddle");
    anim._buttonsHolder = Rect(root, "Buttons");
    anim._infoSelectedHolder = Rect(root, "InfoSelected");
    anim._trainImageRT = trainImage;
    anim._materialAndFuelCostHolder = Rect(root, "MaterialAndFuelCost");
    anim._tooltipHolder = Rect(root, "Tooltip");
}

// A locomotive that can take the job now: its wagons, its durability, the wagon editor and the send.
constexpr float WagonCaptionShare = 0.7F;
void BuildAvailableTrainCard(Engine::SceneObject& root) {
    auto* card = root.AddComponent<SW::JobTrainAvailableCardBehaviour>();
    TrainCardBase(*card, root, "AvailableTrainCard");
    card->_wagonsDefault = KitComponent(root, "WagonsDefault");
    TrainFigure(card->_wagonsDefault.Get(), true, TrainRowTop(0));
    card->_wagonsAdvanced = KitComponent(root, "WagonsAdvanced");
    TrainFigure(card->_wagonsAdvanced.Get(), false, TrainRowTop(0));
    card->_durabilityStatus = KitComponent(root, "DurabilityStatus");
    CardFigure(card->_durabilityStatus.Get(), TrainRowTop(1));
    for (const UXLibBasicComponent* figure :
         {card->_wagonsDefault.Get(), card->_wagonsAdvanced.Get(), card->_durabilityStatus.Get()})
        FilledText(figure);
    // Each count of wagons with the word of its kind, the durability with its picture.
    FigureWithCaption(*card->_wagonsDefault, "dispatch_wagons_basic", WagonCaptionShare);
    FigureWithCaption(*card->_wagonsAdvanced, "dispatch_wagons_advanced", WagonCaptionShare);
    FigureWithIcon(*card->_durabilityStatus, DurabilitySprite(), CardIconSize);
    card->_editWagonButton = Pressable(PlainButton(root, "EditWagonsButton"), {0.0F, 0.0F});
    TrainButton(card->_editWagonButton.Get(), Across::Left);
    card->_sendButton = PressableButton(root, "SendButton", {0.0F, 0.0F});
    TrainButton(card->_sendButton.Get(), Across::Right);
    Localized(card->_sendButton->Text.Get(), SendTrainKey);
    // The tooltips stand above the card.
    Engine::SceneObject* capacity = Rect(root, "CapacityTooltip")->SceneObject();
    At(RectOf(*capacity), Spot::Top, {0.0F, 70.0F}, {TrainCardSize.x, 60.0F});
    card->_trainCapacityTooltip = capacity;
    card->_trainCapacityTooltipComponent = KitComponent(*capacity, "CapacityTooltipText");
    Stretch(card->_trainCapacityTooltipComponent.Get());
    Engine::SceneObject* material = Rect(root, "NotEnoughMaterialTooltip")->SceneObject();
    At(RectOf(*material), Spot::Top, {0.0F, 140.0F}, {TrainCardSize.x, 60.0F});
    card->_notEnoughMaterialTooltip = material;
    card->_notEnoughMaterialHeaderText = Text(*material, "NotEnoughMaterialHeader");
    Stretch(card->_notEnoughMaterialHeaderText.Get(), {.Bottom = 30.0F});
    card->_notEnoughMaterialTooltipComponent = KitComponent(*material, "NotEnoughMaterialText");
    Stretch(card->_notEnoughMaterialTooltipComponent.Get(), {.Top = 30.0F});
}

// A locomotive whose durability is below the job's cost: its durability, the time to repair, the fix.
void BuildMaintenanceTrainCard(Engine::SceneObject& root) {
    auto* card = root.AddComponent<SW::JobTrainInMaintenanceCardBehaviour>();
    TrainCardBase(*card, root, "MaintenanceTrainCard");
    card->_inMaintenanceDurabilityStatus = KitComponent(root, "DurabilityStatus");
    CardFigure(card->_inMaintenanceDurabilityStatus.Get(), TrainRowTop(0));
    card->_inMaintenanceSelectedTimer = KitComponent(root, "MaintenanceTimer");
    CardFigure(card->_inMaintenanceSelectedTimer.Get(), TrainRowTop(1));
    FilledText(card->_inMaintenanceDurabilityStatus.Get());
    FilledText(card->_inMaintenanceSelectedTimer.Get());
    card->_fixButton = PressableButton(root, "FixButton", {0.0F, 0.0F});
    TrainButton(card->_fixButton.Get());
}

// A locomotive on a trip: where it is, its timer, the speed-up and the view of the train.
void BuildInUseTrainCard(Engine::SceneObject& root) {
    auto* card = root.AddComponent<SW::JobTrainInUseCardBehaviour>();
    TrainCardBase(*card, root, "InUseTrainCard");
    card->_viewTrainButton = PressableButton(root, "ViewTrainButton", {0.0F, 0.0F});
    TrainButton(card->_viewTrainButton.Get(), Across::Left);
    // The speed-up's word at its left, its price at its right end.
    auto* speedUp = KitComponent<UXLibButton>(root, "SpeedUpButton", 1);
    TrainButton(speedUp, Across::Right);
    constexpr float PriceWidth = 70.0F;
    Stretch(speedUp->Text.Get(), {.Right = PriceWidth});
    At(*speedUp->SubComponents.front().MainHolder, Spot::Right, {0.0F, 0.0F}, {PriceWidth, CardActionSize.y});
    Stretch(speedUp->SubComponents.front().Text.Get());
    FitToRect(*speedUp->SubComponents.front().Text);
    card->_speedUpButton = speedUp;
    card->_timer = KitComponent(root, "Timer");
    CardFigure(card->_timer.Get(), TrainRowTop(0));
    FilledText(card->_timer.Get());
    card->_inUseIndicatorsHolder = Rect(root, "InUseIndicators");
    At(*card->_inUseIndicatorsHolder, Spot::TopRight, {-CardMargin, -TrainPictureTop}, {60.0F, 36.0F});
    card->_trainStateManager = States(root, "TrainStates", card->InOrder());
}

// The badge of a job only an event locomotive may serve.
void BuildRequirementBadge(Engine::SceneObject& root) {
    root.SetName("TrainRequirementBadge");
    Engine::UIRect* rect = &RootRect(root);
    auto* badge = root.AddComponent<Dispatch::TrainRequirementBadgeBehaviour>();
    badge->_mainButton = KitButton(root, "BadgeButton");
    badge->_mainButton->Image = Image(*badge->_mainButton->SceneObject(), "EventImage");
    badge->_uiRect = rect;
}

// The train of a trip and the job: its picture and name, capacity, travel time and what would
// spoil the trip.
void BuildTrainInfo(Engine::SceneObject& root) {
    CardRoot(root, "TrainInfo", TrainCardSize);
    auto* info = root.AddComponent<Dispatch::TrainInfoBehaviour>();
    info->_trainImage = Image(root, "TrainImage");
    info->_trainNameText = Text(root, "TrainName");
    info->_capacityHolder = PicturedComponent(root, "Capacity");
    info->_timeHolder = PicturedComponent(root, "Time");
    Engine::UIRect* exhausted = Rect(root, "ExhaustedInfo");
    info->_exhaustedInfoHolder = exhausted;
    info->_exhaustedInfoText = Text(*exhausted->SceneObject(), "ExhaustedInfoText");
}

// The card shown at an event location where no train qualifies: it opens the event's pass.
void BuildEventShopCard(Engine::SceneObject& root) {
    CardRoot(root, "EventShopCard", TrainCardSize);
    UXLibButton* shop = PressableButton(root, "EventShopButton", {0.0F, 0.0F});
    TrainButton(shop);
    root.AddComponent<SW::EventShopCardBehaviour>()->_eventShopButton = shop;
}

// One locomotive of an unfolded mega-job card: its picture and name at the top, the load it
// carries at its foot, its era or event badge in its top corner.
constexpr Engine::Vector2 MegaJobTrainCardSize{200.0F, 300.0F};
void BuildMegaJobInfoTrainCard(Engine::SceneObject& root) {
    root.SetName("MegaJobInfoTrainCard");
    RootRect(root).SetSizeDelta(MegaJobTrainCardSize);
    root.AddComponent<Engine::Image>()->SetRaycastTarget(false);
    auto* card = root.AddComponent<Dispatch::InfoMegaJobTrainCardBehaviour>();
    card->_trainName = Text(root, "TrainName");
    At(card->_trainName.Get(), Spot::Top, {0.0F, -10.0F}, {MegaJobTrainCardSize.x - 20.0F, 40.0F});
    card->_trainImage = Image(root, "TrainImage");
    At(card->_trainImage.Get(), Spot::Top, {0.0F, -54.0F}, {MegaJobTrainCardSize.x - 20.0F, 104.0F});
    card->_power = PicturedComponent(root, "Power");
    At(card->_power.Get(), Spot::Bottom, {0.0F, 20.0F}, {MegaJobTrainCardSize.x - 20.0F, 44.0F});
    card->_eraBadge = EraBadge(root, "EraBadge");
    CardCorner(card->_eraBadge.Get(), true);
    card->_eventImage = Image(root, "EventImage");
    CardCorner(card->_eventImage.Get(), true);
}

// A running mega job in the train row: the card itself (name, timer, train count, the phase, the
// speed-up and the collect) and, beside it, the holder that unfolds to the row of its locomotives.
// The card's row layout gives the whole card its width, which its group's layout then follows.
constexpr float MegaJobFoldInWidth = 40.0F;
void BuildMegaJobInfoCard(Engine::SceneObject& root) {
    root.SetName("MegaJobInfoCard");
    Engine::UIRect& rootRect = RootRect(root);
    rootRect.SetSizeDelta({TrainCardSize.x + MegaJobFoldInWidth, TrainCardSize.y});
    auto* card = root.AddComponent<Dispatch::InfoMegaJobCardBehaviour>();
    auto* content = root.AddComponent<UXLibHorizontalLayout>();
    content->SetChildAlignment(Quarrowe::Common::UxLibrary::TextAnchor::MiddleLeft).SetSpacing(0.0F);
    content->SetAdjustSizeUIRects({Engine::Ref<Engine::UIRect>(&rootRect)});
    card->_contentLayout = content;
    card->_cardDefaultWidth = TrainCardSize.x;
    card->_foldInWidth = MegaJobFoldInWidth;
    card->_padding = CardSpacing;

    Engine::UIRect* body = Rect(root, "Card", TrainCardSize);
    Engine::SceneObject& main = *body->SceneObject();
    main.AddComponent<Engine::Image>();
    card->_cardButton = main.AddComponent<Engine::Button>();
    card->_cardUIRect = body;
    card->_jobName = Text(main, "JobName");
    At(card->_jobName.Get(), Spot::Top, {0.0F, -10.0F}, {TrainCardSize.x - 20.0F, 40.0F});
    card->_trainsCount = KitComponent(main, "TrainsCount");
    At(card->_trainsCount.Get(), Spot::Top, {0.0F, -60.0F}, {TrainCardSize.x - 20.0F, 40.0F});
    card->_timer = KitComponent(main, "Timer");
    At(card->_timer.Get(), Spot::Bottom, {0.0F, 70.0F}, {TrainCardSize.x - 20.0F, 44.0F});
    card->_viewButton = PressableButton(main, "ViewButton", {-80.0F, -170.0F});
    auto* speedUp = KitComponent<UXLibButton>(main, "SpeedUpButton", 1);
    speedUp->SubComponents.front().Image = Image(*speedUp->SubComponents.front().MainHolder->SceneObject(), "PriceIcon");
    Placed(speedUp, {80.0F, -170.0F});
    card->_speedUpButton = speedUp;
    card->_trainStateManager = States(main, "TrainStates",
                                      {card->_departingState, card->_priorityDepartingState, card->_enRouteState,
                                       card->_priorityWaitingForRailState, card->_priorityArrivingState,
                                       card->_arrivedState});
    card->_foldStateManager = States(main, "FoldStates", {card->_foldedState, card->_unfoldedState});

    // The holder beside the card: the fold button on its sliver, the locomotives' row behind it.
    Engine::UIRect* holder = Rect(root, "TrainCardsHolder", {MegaJobFoldInWidth, TrainCardSize.y});
    card->_trainCardsHolder = holder;
    Engine::Button* fold = PlainButton(*holder->SceneObject(), "FoldButton");
    At(fold, Spot::Left, {0.0F, 0.0F}, {MegaJobFoldInWidth, TrainCardSize.y});
    fold->SceneObject()->AddComponent<Engine::Image>();
    card->_foldButton = fold;
    ScrollParts trains = Scroll(*holder->SceneObject(), "TrainsScroll", true, {0.0F, TrainCardSize.y});
    Stretch(trains.Scroll, {.Left = MegaJobFoldInWidth});
    trains.Scroll->SetEnabled(false);
    card->_trainsScrollRect = trains.Scroll;
    auto* row = trains.Content->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    row->SetChildAlignment(Quarrowe::Common::UxLibrary::TextAnchor::MiddleLeft).SetSpacing(CardSpacing);
    row->SetAdjustSizeUIRects({Engine::Ref<Engine::UIRect>(trains.Content)});
    card->_trainsParent = row;
    card->_trainCardTemplate = ShippedTemplate<Dispatch::InfoMegaJobTrainCardBehaviour>(MegaJobInfoTrainCardPath);
}

// The button at the end of the train row that shows the next page of locomotives.
void BuildShowMoreButton(Engine::SceneObject& root) {
    auto* engine = CardRoot(root, "ShowMoreButton", PlacedButtonSize);
    auto* button = root.AddComponent<UXLibButton>();
    button->Button = engine;
    button->Text = Text(root, "ShowMoreLabel");
}

// ---- the dispatch popup

// What the popup waits for after a step's show event.
constexpr const char* ShowCompleted = "OnCompleteShowAnimation";

// The show events of the three steps: each shows its step and answers that the show is over.
void AddStepShows(Engine::UIGraph::GraphController& controller) {
    Engine::UIGraph::Graph* graph = controller.GetGraph();
    const std::pair<const char*, const char*> shows[] = {
        {Dispatch::DispatchTrainPopupBehaviour::ShowJobSelection, "JobStep"},
        {Dispatch::DispatchTrainPopupBehaviour::ShowTrainSelection, "TrainStep"},
        {Dispatch::DispatchTrainPopupBehaviour::ShowWagonsSelection, "WagonStep"},
    };
    for (const auto& [eventName, step] : shows) {
        graph->On(eventName, [step = std::string(step)](Engine::UIGraph::Execution& execution) {
            Engine::Transform* root = execution.Controller().SceneObject()->Transform();
            if (Engine::Transform* panel = root->Find(step)) panel->SceneObject()->SetActive(true);
            execution.Raise(ShowCompleted, execution.Data());
            execution.End();
        });
    }
}

// A step of a dispatch popup "<name>": hidden until its show event, with its behaviour.
template <class TStep>
TStep* Step(Engine::SceneObject& root, const std::string& name) {
    Engine::UIRect* rect = Rect(root, name);
    Stretch(*rect);
    Engine::SceneObject& step = *rect->SceneObject();
    step.SetActive(false);
    return step.AddComponent<TStep>();
}

// What both train steps start with: the row of train cards in its scroll view and the shipped
// cards and group it is filled from.
template <class TStep>
TStep* TrainCardsStep(Engine::SceneObject& root) {
    auto* trains = Step<TStep>(root, "TrainStep");
    Engine::ScrollRect* scroll = nullptr;
    trains->_jobTrainContent = CardRow(*trains->SceneObject(), "TrainScroll", scroll, TrainRowInsets);
    trains->_scrollRect = scroll;
    trains->_jobTrainAvailableCardTemplate = ShippedTemplate<SW::JobTrainAvailableCardBehaviour>(AvailableTrainCardPath);
    trains->_jobTrainInMaintenanceCardTemplate =
        ShippedTemplate<SW::JobTrainInMaintenanceCardBehaviour>(MaintenanceTrainCardPath);
    trains->_jobTrainInUseCardTemplate = ShippedTemplate<SW::JobTrainInUseCardBehaviour>(InUseTrainCardPath);
    trains->_jobTrainCategoryTemplate = ShippedTemplate<SW::ListCategoryBehaviour>(CardGroupPath);
    return trains;
}

// The job step: the row of job groups (cargo, raw material, two event groups) and the filter.
Dispatch::JobSelectionBehaviour* JobStep(Engine::SceneObject& root) {
    auto* jobs = Step<Dispatch::JobSelectionBehaviour>(root, "JobStep");
    Engine::SceneObject& step = *jobs->SceneObject();
    Engine::ScrollRect* scroll = nullptr;
    jobs->_jobCardContent = CardRow(step, "JobScroll", scroll, JobRowInsets);
    jobs->_scrollRect = scroll;
    Engine::SceneObject& row = *jobs->_jobCardContent->SceneObject();
    jobs->_cargoHolder = CardGroup(row, "Cargo");
    jobs->_rawMaterialHolder = CardGroup(row, "RawMaterial");
    for (int i = 1; i <= 2; ++i) jobs->_eventJobHolder.emplace_back(CardGroup(row, "Event" + std::to_string(i)));
    jobs->_filterButton = KitButton(step, "FilterButton");
    Placed(jobs->_filterButton.Get(), {-700.0F, 300.0F});
    jobs->_cargoJobCardTemplate = ShippedTemplate<SW::CargoJobCardBehaviour>(CargoJobCardPath);
    jobs->_materialJobCardTemplate = ShippedTemplate<SW::MaterialJobCardBehaviour>(MaterialJobCardPath);
    jobs->_mapJobsReminderCardTemplate = ShippedTemplate<SW::MapJobsReminderCardBehaviour>(MapJobsReminderCardPath);
    return jobs;
}

// The cargo job's panel beside the train step.
Dispatch::JobCargoDetailBehaviour* CargoDetail(Engine::SceneObject& step) {
    Engine::SceneObject& object = *Rect(step, "CargoDetail")->SceneObject();
    DetailPanel(RectOf(object));
    auto* detail = object.AddComponent<Dispatch::JobCargoDetailBehaviour>();
    detail->_requiredMaterial = Requirement(object, 0);
    detail->_durability = KitComponent(object, "Durability");
    detail->_timer = KitComponent(object, "Timer");
    detail->_progressBar = CountedBar(object, "Progress");
    detail->_warehouseStatus = KitComponent(object, "WarehouseStatus");
    detail->_rewardTemplate = ShippedTemplate<UXLibBasicComponent>(JobRewardItemPath);
    detail->_rewardContent = Rect(object, "Rewards")->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    // One row each, the bar's label in the row kept free below the bar.
    RowsDown({{detail->_requiredMaterial.Get(), DetailRowHeight},
              {detail->_durability.Get(), DetailRowHeight},
              {detail->_timer.Get(), DetailRowHeight},
              {detail->_progressBar.Get(), DetailBarHeight},
              {nullptr, CardBarLabelHeight},
              {detail->_warehouseStatus.Get(), DetailRowHeight},
              {detail->_rewardContent.Get(), DetailRowHeight}},
             DetailTop, DetailMargin, DetailGap);
    LabelBelow(*detail->_progressBar, false);
    for (const UXLibBasicComponent* figure : {detail->_durability.Get(), detail->_timer.Get(), detail->_warehouseStatus.Get()})
        FilledText(figure);
    return detail;
}

// The raw-material job's panel beside the train step.
Dispatch::JobMaterialDetailBehaviour* MaterialDetail(Engine::SceneObject& step) {
    Engine::SceneObject& object = *Rect(step, "MaterialDetail")->SceneObject();
    DetailPanel(RectOf(object));
    auto* detail = object.AddComponent<Dispatch::JobMaterialDetailBehaviour>();
    detail->_locationNameText = Text(object, "LocationName");
    detail->_durabilityText = Text(object, "Durability");
    detail->_durationTimeText = Text(object, "Duration");
    detail->_warehouseStatus = KitComponent(object, "WarehouseStatus");
    detail->_rewardImage = Image(object, "RewardImage");
    detail->_reward = KitComponent(object, "Reward");
    const float pictureTop = RowsDown({{detail->_locationNameText.Get(), DetailRowHeight},
                                       {detail->_durabilityText.Get(), DetailRowHeight},
                                       {detail->_durationTimeText.Get(), DetailRowHeight},
                                       {detail->_warehouseStatus.Get(), DetailRowHeight}},
                                      DetailTop, DetailMargin, DetailGap) + DetailGap;
    At(detail->_rewardImage.Get(), Spot::Top, {0.0F, -pictureTop}, {120.0F, 120.0F});
    RowsDown({{detail->_reward.Get(), DetailRowHeight}}, pictureTop + 120.0F + DetailGap, DetailMargin, DetailGap);
    for (Engine::TextComponent* line : {detail->_locationNameText.Get(), detail->_durabilityText.Get(), detail->_durationTimeText.Get()}) {
        Centre(*line);
        FitToRect(*line);
    }
    FilledText(detail->_warehouseStatus.Get());
    FilledText(detail->_reward.Get());
    return detail;
}

// An info button at the top right of the job's panel, over it: a kit button whose marker "Marker"
// (its first part) is hidden when the location has no enabled info row, and whose click opens the
// location's info popup.
Engine::SceneObject* InfoButton(Engine::SceneObject& step, const std::string& name, Dispatch::InfoLocation location) {
    UXLibButton* button = KitButton(step, name);
    button->SceneObject()->AddComponent<Engine::Image>();
    At(button, Spot::TopLeft, {SideInset + DetailSize.x - 90.0F, -BodyTop - 10.0F}, {80.0F, 80.0F});
    Engine::UIRect* marker = Rect(*button->SceneObject(), "Marker");
    Stretch(*marker);
    marker->SceneObject()->AddComponent<Engine::Image>();
    button->SubComponents.push_back({"Marker", Engine::Ref<Engine::UIRect>(marker), {}, {}});
    auto* info = button->SceneObject()->AddComponent<SW::InfoButtonBehaviour>();
    info->_button = Engine::Ref<UXLibButton>(button);
    info->_infoPopupId = location;
    return button->SceneObject();
}

// The train step: the row of locomotive cards, the job's panels and the way back.
Dispatch::JobTrainSelectionBehaviour* TrainStep(Engine::SceneObject& root) {
    auto* trains = TrainCardsStep<Dispatch::JobTrainSelectionBehaviour>(root);
    Engine::SceneObject& step = *trains->SceneObject();
    trains->_trainRequirementBadgeTemplate = ShippedTemplate<Dispatch::TrainRequirementBadgeBehaviour>(RequirementBadgePath);
    trains->_eventShopCardTemplate = ShippedTemplate<SW::EventShopCardBehaviour>(EventShopCardPath);
    trains->_showMoreButtonTemplate = ShippedTemplate<UXLibButton>(ShowMoreButtonPath);
    trains->_megaJobCardTemplate = ShippedTemplate<Dispatch::InfoMegaJobCardBehaviour>(MegaJobInfoCardPath);
    trains->_jobCargoDetail = CargoDetail(step);
    trains->_cargoInfoButton = InfoButton(step, "CargoInfoButton", Dispatch::InfoLocation::CargoJobs);
    trains->_jobMaterialDetail = MaterialDetail(step);
    trains->_materialInfoButton = InfoButton(step, "MaterialInfoButton", Dispatch::InfoLocation::RawMaterials);
    trains->_backButton = BackButton(KitButton(step, "BackButton"));
    trains->_eventImage = Image(step, "EventImage");
    At(trains->_eventImage, Spot::TopLeft, {SideInset + 10.0F, -BodyTop - 10.0F}, {80.0F, 80.0F});
    trains->_eraState = "Era";
    trains->_eventState = "Event";
    return trains;
}

// The wagon step: the slider of advanced wagons, the load it gives, confirm and back.
Dispatch::WagonSelectionBehaviour* WagonStep(Engine::SceneObject& root) {
    auto* wagons = Step<Dispatch::WagonSelectionBehaviour>(root, "WagonStep");
    Engine::SceneObject& step = *wagons->SceneObject();
    wagons->_locationNameText = Text(step, "LocationName");
    wagons->_advancedWagonAmountText = Text(step, "AdvancedWagonAmount");
    wagons->_slider = WholeSlider(step, "WagonSlider");
    Placed(wagons->_slider.Get(), {0.0F, -100.0F}, {600.0F, 40.0F});
    wagons->_confirmButton = Pressable(KitButton(step, "ConfirmButton"), {200.0F, -250.0F});
    wagons->_backButton = BackButton(KitButton(step, "BackButton"));
    wagons->_countWagonsButton = KitButton(step, "CountWagonsButton");
    Placed(wagons->_countWagonsButton.Get(), {-200.0F, -250.0F});
    wagons->_progressBar = Bar(step, "LoadBar", BarParts{.ValueText = true});
    Engine::SceneObject& info = *Rect(step, "TrainInfo")->SceneObject();
    auto* trainInfo = info.AddComponent<Dispatch::WagonSelectionTrainInfoBehaviour>();
    trainInfo->_jobProgress = Bar(info, "JobProgress");
    trainInfo->_material = PicturedComponent(info, "Material");
    trainInfo->_jobLocation = Text(info, "JobLocation");
    trainInfo->_confirmButton = wagons->_confirmButton->Button;
    trainInfo->_cargoSlider = wagons->_slider;
    wagons->_wagonSelectionTrainInfo = trainInfo;
    return wagons;
}

// The cargo dispatch: its title bar, the three steps (one shown at a time) and their show events.
void BuildDispatchTrain(Engine::SceneObject& root) {
    auto& popup = PopupRoot<Dispatch::DispatchTrainPopupBehaviour>(root, "dispatch_train");
    TitleBar(root, &popup);
    popup._jobSelection = JobStep(root);
    popup._jobTrainsSelection = TrainStep(root);
    popup._wagonSelection = WagonStep(root);
    popup._animations.GraphController = popup.PopupGraph;
    AddStepShows(*popup.PopupGraph);
}

// ---- the passenger dispatch

// The automation entry's badge: lines not yet looked at, income waiting to be claimed and that
// claim not yet looked at (the display priority picks among them).
Game::Presentation::SharedWidgets::GameNotificationBehaviour* AutomationBadge(Engine::SceneObject& entry) {
    using Badge = Game::Presentation::SharedWidgets::GameNotificationBehaviour;
    using Code = Game::Presentation::Managers::GameNotificationTypeEnum;
    using Mark = Game::Presentation::Managers::GameNotificationMarkTypeEnum;
    Engine::UIRect* rect = Rect(entry, "AutomationBadge");
    At(*rect, Spot::TopRight, {-10.0F, -10.0F}, {48.0F, 48.0F});
    auto* badge = rect->SceneObject()->AddComponent<Badge>();
    badge->Holder = Engine::Ref<Engine::SceneObject>(Image(*rect->SceneObject(), "Holder")->SceneObject());
    badge->GameNotificationTypes = {Badge::GameNotificationData(Code::PASSENGER_STATION_LINE_UNSEEN, Mark::NEW_MARK),
                                    Badge::GameNotificationData(Code::PASSENGER_STATION_INCOME_CLAIM, Mark::DONE_MARK),
                                    Badge::GameNotificationData(Code::PASSENGER_STATION_INCOME_CLAIM_UNSEEN, Mark::NEW_MARK)};
    return badge;
}

// The passenger job step: the automation entry with its badge and two buttons above the story and
// event groups of job cards.
Passengers::PassengerJobSelectionBehaviour* PassengerJobStep(Engine::SceneObject& root) {
    auto* jobs = Step<Passengers::PassengerJobSelectionBehaviour>(root, "JobStep");
    Engine::SceneObject& step = *jobs->SceneObject();
    Engine::ScrollRect* scroll = nullptr;
    UXLibHorizontalLayout* row = CardRow(step, "JobScroll", scroll, JobRowInsets);
    jobs->_jobCardParent = row;
    jobs->_scrollRect = scroll;
    Engine::SceneObject& content = *row->SceneObject();
    jobs->_automationHolder = CardGroup(content, "Automation");
    // The automation entry stands as a card of its own in its group: its status over its upper
    // part, its badge in its corner, its two buttons one above the other along its foot.
    Engine::UIRect* entry = Rect(*jobs->_automationHolder->CardsParent()->SceneObject(), "AutomationEntry", JobCardSize);
    entry->SceneObject()->AddComponent<Engine::Image>()->SetRaycastTarget(false);
    Engine::SceneObject& automation = *entry->SceneObject();
    jobs->_automatizationCardHolder = KitComponent(automation, "AutomationStatus");
    CardFigure(jobs->_automatizationCardHolder.Get(), CardLineTop(0), 3.0F * CardLineHeight);
    FilledText(jobs->_automatizationCardHolder.Get());
    Sentence(*jobs->_automatizationCardHolder->Text);
    jobs->_automatizationNotificationBehaviour = AutomationBadge(automation);
    jobs->_regularTransportButton = PressableButton(automation, "RegularTransportButton", {0.0F, 0.0F});
    jobs->_statsButton = PressableButton(automation, "StatsButton", {0.0F, 0.0F});
    CardAction(jobs->_statsButton.Get());
    At(jobs->_regularTransportButton.Get(), Spot::Bottom, {0.0F, 2.0F * CardMargin + CardActionSize.y}, CardActionSize);
    FilledText(jobs->_regularTransportButton.Get());
    // It opens the passenger automation.
    Localized(jobs->_regularTransportButton->Text.Get(), "GUI022");
    for (int i = 1; i <= 2; ++i) jobs->_eventJobHolder.emplace_back(CardGroup(content, "Event" + std::to_string(i)));
    jobs->_storyHolder = CardGroup(content, "Story");
    jobs->_passengersJobCardTemplate = ShippedTemplate<SW::PassengersJobCardBehaviour>(PassengersJobCardPath);
    return jobs;
}

// The passenger job's detail beside the train step.
Passengers::JobPassengersDetailBehaviour* PassengerDetail(Engine::SceneObject& step) {
    Engine::SceneObject& object = *Rect(step, "PassengersDetail")->SceneObject();
    DetailPanel(RectOf(object));
    auto* detail = object.AddComponent<Passengers::JobPassengersDetailBehaviour>();
    detail->_progressBar = CountedBar(object, "Progress");
    detail->_durability = KitComponent(object, "Durability");
    auto* timer = KitComponent(object, "Timer");
    timer->Layout = timer->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    detail->_timer = timer;
    detail->_rewardLayoutHolder = Rect(object, "Rewards")->SceneObject()->AddComponent<UXLibHorizontalLayout>();
    detail->_rewardItem = ShippedTemplate<UXLibBasicComponent>(JobRewardItemPath);
    RowsDown({{detail->_progressBar.Get(), DetailBarHeight},
              {nullptr, CardBarLabelHeight},
              {detail->_durability.Get(), DetailRowHeight},
              {detail->_timer.Get(), DetailRowHeight},
              {detail->_rewardLayoutHolder.Get(), DetailRowHeight}},
             DetailTop, DetailMargin, DetailGap);
    LabelBelow(*detail->_progressBar, false);
    FilledText(detail->_durability.Get());
    FilledText(timer);
    // The durability the trip costs and its time, each with its picture (the timer's row keeps
    // them side by side).
    FigureWithIcon(*detail->_durability, DurabilitySprite(), DetailIconSize);
    FigureWithIcon(*timer, TripTimeSprite(), DetailIconSize);
    return detail;
}

// The passenger train step: the row of passenger train cards and the job's detail.
Passengers::PassengerTrainSelectionBehaviour* PassengerTrainStep(Engine::SceneObject& root) {
    auto* trains = TrainCardsStep<Passengers::PassengerTrainSelectionBehaviour>(root);
    Engine::SceneObject& step = *trains->SceneObject();
    trains->_headerText = Text(step, "Header");
    At(trains->_headerText.Get(), Spot::TopLeft, {TrainRowInsets.Left, -BodyTop - 60.0F}, {900.0F, 60.0F});
    FitToRect(*trains->_headerText);
    trains->_jobPassengersDetail = PassengerDetail(step);
    return trains;
}

// The passenger dispatch: the header, the station's passenger bar, info and upgrade buttons, the
// back button and the two steps with their show events.
void BuildPassengerStation(Engine::SceneObject& root) {
    auto& popup = PopupRoot<Passengers::PassengersStationPopupBehaviour>(root, "passenger_station");
    popup._destinationName = TitleBar(root, &popup).Title;
    auto* bar = Pressable(CountedBar(root, "PassengerBar"), {-500.0F, 380.0F}, {300.0F, 40.0F});
    bar->Button = bar->SceneObject()->AddComponent<Engine::Button>();
    // The station's passengers: their picture at the bar's left end, the fill and figures beside it.
    BarWithIcon(*bar, PassengerSprite());
    popup._progressBar = bar;
    popup._infoButton = PressableButton(root, "InfoButton", {-300.0F, 380.0F});
    popup._backButton = BackButton(KitComponent(root, "BackButton"));
    FilledText(popup._backButton.Get());
    Localized(popup._backButton->Text.Get(), "button_back");
    popup._upgradeButton = Pressable(UpgradeButton(root), {500.0F, 380.0F}, {200.0F, 60.0F});
    popup._jobDestinationSelection = PassengerJobStep(root);
    popup._jobTrainSelection = PassengerTrainStep(root);
    popup._animations.GraphController = popup.PopupGraph;
    AddStepShows(*popup.PopupGraph);
}

Game::Presentation::SharedWidgets::CollectRewardsBehaviour* Rewards(Engine::SceneObject& parent) {
    return RewardStrip(parent, "Rewards");
}

// A material line: its layout, its icon "<name>Icon" and its amount text after it, the icon as
// tall as the line.
UXLibBasicComponent* MaterialLine(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 size) {
    Engine::SceneObject& object = *Rect(parent, name, size)->SceneObject();
    auto* line = object.AddComponent<UXLibBasicComponent>();
    line->Layout = object.AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    line->Layout->SetSpacing(8.0F);
    line->Image = Image(object, name + "Icon");
    At(line->Image.Get(), Spot::Left, {0.0F, 0.0F}, {size.y, size.y});
    line->Text = Text(object, name + "Text");
    At(line->Text.Get(), Spot::Right, {0.0F, 0.0F}, {size.x - size.y - 8.0F, size.y});
    Centre(*line->Text);
    return line;
}

// The claim button, below the popup's middle, with the background a finger presses and its word.
UXLibButton* ClaimButton(Engine::SceneObject& root) {
    UXLibButton* button = Pressable(KitButton(root, "ClaimButton"), {0.0F, -200.0F}, {240.0F, 80.0F});
    Localized(button->Text.Get(), "GUI009");
    return button;
}

// The rewards and the claim button.
void BuildClaim(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::ClaimPopupBehaviour>(root, "claim");
    popup._collectRewards = Rewards(root);
    popup._claimButton = ClaimButton(root);
}

// The material to take, on a panel at the middle of the screen drawn behind the rest, one row below
// the other: the warehouse's capacity bar with the warehouse's picture beside it, the amount
// available with the material's icon, the slider with the chosen amount and its icon at its right
// end, and the claim button at the foot.
constexpr Engine::Vector2 ClaimSliderPanelSize{1100.0F, 620.0F};
constexpr Engine::Vector2 ClaimSliderBarSize{760.0F, 44.0F};
constexpr Engine::Vector2 ClaimSliderLineSize{360.0F, 60.0F};
constexpr Engine::Vector2 ClaimSliderSize{900.0F, 80.0F};
constexpr float ClaimSliderIconSize = 60.0F;

void BuildClaimMaterialSlider(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::ClaimMaterialSliderPopupBehaviour>(root, "claim_material_slider");
    Engine::Image* panel = Image(root, "Panel");
    panel->SetColor(DarkFaceColour);
    At(panel, Spot::Centre, {0.0F, 0.0F}, ClaimSliderPanelSize);
    PlacedPanel(*panel);
    popup._capacityProgressBar = Bar(root, "CapacityBar");
    At(popup._capacityProgressBar.Get(), Spot::Centre, {0.5F * ClaimSliderIconSize, 220.0F}, ClaimSliderBarSize);
    BarFace(*popup._capacityProgressBar);
    Engine::Image* warehouse = Icon(*popup._capacityProgressBar->SceneObject(), "CapacityIcon", Icons::Warehouse);
    At(warehouse, Spot::Left, {-ClaimSliderIconSize - 10.0F, 0.0F}, {ClaimSliderIconSize, ClaimSliderIconSize});
    // The code aligns the available line's row: the icon and its amount side by side, centred.
    popup._availableRegularSupplyMaterial = MaterialLine(root, "Available", ClaimSliderLineSize);
    At(popup._availableRegularSupplyMaterial.Get(), Spot::Centre, {0.0F, 110.0F}, ClaimSliderLineSize);
    popup._slider = WholeSlider(root, "Slider");
    At(popup._slider.Get(), Spot::Centre, {0.0F, -20.0F}, ClaimSliderSize);
    // The chosen amount is the slider's value: it stands at the slider's right end.
    popup._regularSupplyMaterial =
        MaterialLine(*popup._slider->SceneObject(), "Chosen", {200.0F, ClaimSliderIconSize});
    At(popup._regularSupplyMaterial.Get(), Spot::Right, {-10.0F, 0.0F}, {200.0F, ClaimSliderIconSize});
    popup._claimButton = ClaimButton(root);
    At(popup._claimButton.Get(), Spot::Centre, {0.0F, -0.5F * ClaimSliderPanelSize.y + 30.0F + 0.5F * ActionButtonSize.y},
       ActionButtonSize);
    FilledText(popup._claimButton.Get());
}

// A job-complete popup's panel at the middle of the screen, drawn behind the rest: the title (the
// job's name) centred along its top, the reward tiles in a row across its middle, the claim button
// at its foot.
constexpr Engine::Vector2 JobCompletePanelSize{1300.0F, 720.0F};
constexpr float JobCompleteMargin = 30.0F;
constexpr Engine::Vector2 JobCompleteTitleSize{JobCompletePanelSize.x - 2.0F * JobCompleteMargin, 100.0F};
constexpr Engine::Vector2 JobCompleteRewardsSize{JobCompletePanelSize.x - 2.0F * JobCompleteMargin, 260.0F};
constexpr float JobCompleteTitleFontSize = 56.0F;

template <class TPopup>
void BuildJobComplete(Engine::SceneObject& root, const std::string& popupId) {
    auto& popup = PopupRoot<TPopup>(root, popupId);
    Engine::Image* panel = Image(root, "Panel");
    panel->SetColor(DarkFaceColour);
    At(panel, Spot::Centre, {0.0F, 0.0F}, JobCompletePanelSize);
    PlacedPanel(*panel);
    const float top = 0.5F * JobCompletePanelSize.y - JobCompleteMargin;
    // The layout gives the title its own width and centres it.
    Engine::SceneObject& title = *Rect(root, "TitleLayout")->SceneObject();
    At(RectOf(title), Spot::Centre, {0.0F, top - 0.5F * JobCompleteTitleSize.y}, JobCompleteTitleSize);
    popup._titleTextLayout = title.AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    popup._titleText = Text(title, "Title");
    At(popup._titleText.Get(), Spot::Centre, {0.0F, 0.0F}, JobCompleteTitleSize);
    popup._titleText->SetFontSize(JobCompleteTitleFontSize);
    Centre(*popup._titleText);
    popup._collectRewards = Rewards(root);
    At(popup._collectRewards.Get(), Spot::Centre, {0.0F, 10.0F}, JobCompleteRewardsSize);
    RewardStripFace(*popup._collectRewards);
    popup._claimButton = ClaimButton(root);
    At(popup._claimButton.Get(), Spot::Centre, {0.0F, -top + 0.5F * ActionButtonSize.y}, ActionButtonSize);
    FilledText(popup._claimButton.Get());
    TouchOnlyOnControls(root);
}

} // namespace

SW::ListCategoryBehaviour* JobCardGroup(Engine::SceneObject& parent, const std::string& name) {
    return CardGroup(parent, name);
}

UXLibHorizontalLayout* JobCardRow(Engine::SceneObject& parent, const std::string& name, Engine::ScrollRect*& scroll) {
    return CardRow(parent, name, scroll, {});
}

void RegisterDispatchPopupTemplates(const std::string& folder) {
    Engine::UITemplates::RegisterAsset(JobRewardItemPath, Laid(&BuildJobRewardItem));
    Engine::UITemplates::RegisterAsset(CargoJobCardPath, Laid(&BuildCargoJobCard));
    Engine::UITemplates::RegisterAsset(MaterialJobCardPath, Laid(&BuildMaterialJobCard));
    Engine::UITemplates::RegisterAsset(MapJobsReminderCardPath, Laid(&BuildMapJobsReminderCard));
    Engine::UITemplates::RegisterAsset(CardGroupPath, Laid(&BuildCardGroup));
    Engine::UITemplates::RegisterAsset(AvailableTrainCardPath, Laid(&BuildAvailableTrainCard));
    Engine::UITemplates::RegisterAsset(MaintenanceTrainCardPath, Laid(&BuildMaintenanceTrainCard));
    Engine::UITemplates::RegisterAsset(InUseTrainCardPath, Laid(&BuildInUseTrainCard));
    Engine::UITemplates::RegisterAsset(RequirementBadgePath, Laid(&BuildRequirementBadge));
    Engine::UITemplates::RegisterAsset(EventShopCardPath, Laid(&BuildEventShopCard));
    Engine::UITemplates::RegisterAsset(ShowMoreButtonPath, Laid(&BuildShowMoreButton));
    Engine::UITemplates::RegisterAsset(TrainInfoPath, Laid(&BuildTrainInfo));
    Engine::UITemplates::RegisterAsset(MegaJobInfoTrainCardPath, Laid(&BuildMegaJobInfoTrainCard));
    Engine::UITemplates::RegisterAsset(MegaJobInfoCardPath, Laid(&BuildMegaJobInfoCard));
    Engine::UITemplates::RegisterAsset(PassengersJobCardPath, Laid(&BuildPassengersJobCard));
    Engine::UITemplates::RegisterAsset(MegaJobCardPath, Laid(&BuildMegaJobCard));
    Engine::UITemplates::RegisterAsset(MaterialAutomatizationCardPath, Laid(&BuildMaterialAutomatizationCard));
    Engine::UITemplates::RegisterAsset(PassengersAutomatizationCardPath, Laid(&BuildPassengersAutomatizationCard));
    RegisterPopups(folder, {
        {"dispatch_train", Laid(&BuildDispatchTrain)},
        {"passenger_station", Laid(&BuildPassengerStation)},
        {"claim", Laid(&BuildClaim)},
        {"claim_material_slider", Laid(&BuildClaimMaterialSlider)},
        {"job_complete", [](Engine::SceneObject& root) {
            BuildJobComplete<Dispatch::JobCompletePopupBehaviour>(root, "job_complete");
        }},
        {"job_complete_upgrade", [](Engine::SceneObject& root) {
            BuildJobComplete<Dispatch::JobCompleteUpgradePopupBehaviour>(root, "job_complete_upgrade");
        }},
        {"mega_job_complete", [](Engine::SceneObject& root) {
            BuildJobComplete<Dispatch::MegaJobCompletePopupBehaviour>(root, "mega_job_complete");
        }},
    });
}

} // namespace Content::Templates::Popups
