#pragma once
// What the dispatch's cards and its popups share: the paths of the shipped cards, the cards' sizes
// and rows, and the small builders of their parts. Only the dispatch's template files include it.
#include <string>
#include <string_view>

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

namespace Content::Templates::Popups::DispatchParts {

namespace UI = Game::Presentation::UI::Popups;
namespace Dispatch = Game::Presentation::Popups;
namespace Passengers = Game::Presentation::Popups;
namespace SW = Game::Presentation::SharedWidgets;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Quarrowe::Common::UxLibrary::UXLibHorizontalLayout;

inline const std::string CargoJobCardPath = std::string(DispatchItemsFolder) + "/cargo_job_card";
inline const std::string MaterialJobCardPath = std::string(DispatchItemsFolder) + "/material_job_card";
inline const std::string MapJobsReminderCardPath = std::string(DispatchItemsFolder) + "/map_jobs_reminder_card";
inline const std::string JobRewardItemPath = std::string(DispatchItemsFolder) + "/job_reward_item";
inline const std::string CardGroupPath = std::string(DispatchItemsFolder) + "/card_group";
inline const std::string AvailableTrainCardPath = std::string(DispatchItemsFolder) + "/available_train_card";
inline const std::string MaintenanceTrainCardPath = std::string(DispatchItemsFolder) + "/maintenance_train_card";
inline const std::string InUseTrainCardPath = std::string(DispatchItemsFolder) + "/in_use_train_card";
inline const std::string RequirementBadgePath = std::string(DispatchItemsFolder) + "/train_requirement_badge";
inline const std::string EventShopCardPath = std::string(DispatchItemsFolder) + "/event_shop_card";
inline const std::string ShowMoreButtonPath = std::string(DispatchItemsFolder) + "/show_more_button";
inline const std::string PassengersJobCardPath = std::string(DispatchItemsFolder) + "/passengers_job_card";
inline const std::string MegaJobCardPath = std::string(DispatchItemsFolder) + "/mega_job_card";
inline const std::string MaterialAutomatizationCardPath = std::string(DispatchItemsFolder) + "/material_automatization_card";
inline const std::string PassengersAutomatizationCardPath =
    std::string(DispatchItemsFolder) + "/passengers_automatization_card";
inline const std::string TrainInfoPath = std::string(DispatchItemsFolder) + "/train_info";
inline const std::string MegaJobInfoCardPath = std::string(DispatchItemsFolder) + "/mega_job_info_card";
inline const std::string MegaJobInfoTrainCardPath = std::string(DispatchItemsFolder) + "/mega_job_info_train_card";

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
inline void DetailPanel(Engine::UIRect& panel) { At(panel, Spot::TopLeft, {SideInset, -BodyTop - 100.0F}, DetailSize); }

// A step's way back, in the top left corner with its background.
template <class T>
inline T* BackButton(T* button) {
    return Pressable(button, {-700.0F, 300.0F});
}

// The UI rect at the root of a card or list item.
inline Engine::UIRect& RootRect(Engine::SceneObject& root) {
    auto* rect = dynamic_cast<Engine::UIRect*>(root.Transform());
    if (rect == nullptr) throw System::InvalidOperationException("'" + root.Name() + "' is not a UI template");
    return *rect;
}

// The root of a card: its size, a background that takes the finger and the engine button.
inline Engine::Button* CardRoot(Engine::SceneObject& root, const std::string& name, Engine::Vector2 size) {
    root.SetName(name);
    RootRect(root).SetSizeDelta(size);
    root.AddComponent<Engine::Image>();
    return root.AddComponent<Engine::Button>();
}

// The selection looks of a job card.
inline Quarrowe::Common::UxLibrary::UXLibUIStateManager* SelectionStates(Engine::SceneObject& card) {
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
inline void CardLine(Engine::TextComponent* line, int row) {
    Band(line, {.Inset = CardLineTop(row), .Height = CardLineHeight, .SideInset = CardMargin});
    Centre(*line);
    FitToRect(*line);
}
inline void CardCorner(const Engine::Component* mark, bool right) {
    At(mark, right ? Spot::TopRight : Spot::TopLeft, {right ? -6.0F : 6.0F, -6.0F}, {60.0F, 36.0F});
}
inline void CardCorner(SW::EraBadgeBehaviour* badge, bool right) {
    CardCorner(static_cast<const Engine::Component*>(badge), right);
    BadgeFace(*badge);
}
// A row of figures or pictures at a height from the card's top (across the card, or over its left
// or right half).
enum class Across { Whole, Left, Right };
inline void CardFigure(const Engine::Component* figure, float top, float height = CardFigureHeight, Across across = Across::Whole) {
    if (across == Across::Whole) Band(figure, {.Inset = top, .Height = height, .SideInset = CardMargin});
    else HalfRow(figure, across == Across::Left, top, height, CardMargin);
}
// A picture of the card, centred in its row at a height from the card's top.
inline void CardPicture(const Engine::Component* picture, float top, float height) {
    At(picture, Spot::Top, {0.0F, -top}, {JobCardSize.x - 8.0F * CardMargin, height});
}
// A text at the card's top between its corner badges (a tester's line).
inline void CardTopLine(Engine::TextComponent* text) {
    At(text, Spot::Top, {0.0F, -6.0F}, {JobCardSize.x - 140.0F, 36.0F});
    FitToRect(*text);
}
// A line of the card with a figure at its right end (a line's progress beside its name).
constexpr float CardLineFigureWidth = 70.0F;
inline void LineWithFigure(Engine::TextComponent* line, Engine::TextComponent* figure, int row) {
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
inline void LabelBelow(Quarrowe::Common::UxLibrary::UXLibProgressBar& bar, bool onLight) {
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
inline void CardBar(Quarrowe::Common::UxLibrary::UXLibProgressBar& bar, float top) {
    Band(&bar, {.Inset = top, .Height = CardBarHeight, .SideInset = CardMargin});
    LabelBelow(bar, true);
}
// A kit component's text over the whole of it, shrinking to fit.
inline void FilledText(const UXLibBasicComponent* component) {
    if (component == nullptr || !component->Text) return;
    Stretch(component->Text.Get());
    Centre(*component->Text);
    FitToRect(*component->Text);
}
// A popup's panel at the middle of the screen keeps its size: half a pixel off the centre, it counts
// as placed, so the pass that fills a popup's body with a part left loose there does not stretch it.
inline void PlacedPanel(Engine::Image& panel) { RectOf(&panel).SetAnchoredPosition({0.0F, 0.5F}); }

// A bar with its picture inside its left end, square, and its fill and figures over the rest.
inline void BarWithIcon(Quarrowe::Common::UxLibrary::UXLibProgressBar& bar, std::string_view sprite) {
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
inline void CardAction(UXLibButton* button) {
    At(button, Spot::Bottom, {0.0F, CardMargin}, CardActionSize);
    FilledText(button);
}
// A train card's figures: a pair side by side at a height from its top.
inline void TrainFigure(const Engine::Component* figure, bool left, float top) {
    HalfRow(figure, left, top, CardFigureHeight, CardMargin);
}
// The icons beside the figures of the job and train cards and of the job's panel.
constexpr float CardIconSize = 36.0F;
constexpr float DetailIconSize = 52.0F;
inline const std::string& DurabilitySprite() { return Definitions::UISpriteIds::AttributeDurabilityId.Id(); }
inline const std::string& TripTimeSprite() { return Definitions::UISpriteIds::TrainTravelTimerId.Id(); }
inline const std::string& PassengerSprite() { return Definitions::UISpriteIds::PassengerIconId.Id(); }

// A kit component "<name>" showing an icon "<name>Icon" at the left of its figure.
inline UXLibBasicComponent* IconAndFigure(Engine::SceneObject& parent, const std::string& name) {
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
inline void TrainButton(const Engine::Component* button, Across across = Across::Whole) {
    CardFigure(button, TrainButtonsTop, CardActionSize.y, across);
    if (auto* kit = dynamic_cast<const UXLibBasicComponent*>(button)) FilledText(kit);
}

// Space between two cards, and between two groups of a row.
constexpr float CardSpacing = 20.0F;
constexpr float GroupSpacing = 40.0F;

// A layout that its owner aligns late (LateAlign) through its own late-align component, after the
// given number of late updates.
template <class TLayout>
inline TLayout* LateLayout(Engine::SceneObject& object, float spacing, int delayedFrames) {
    auto* layout = object.AddComponent<TLayout>();
    layout->SetChildAlignment(Quarrowe::Common::UxLibrary::TextAnchor::MiddleLeft).SetSpacing(spacing);
    auto* late = object.AddComponent<Quarrowe::Common::UxLibrary::UXLibLateAlignComponent>();
    late->Layout = layout;
    late->CountDelayedFrames = delayedFrames;
    return layout;
}

// A group's separator label above its cards, as wide as its first card: its name, and its count
// beside the name.
inline const Engine::Vector2 SeparatorSize{JobCardSize.x, 50.0F};
constexpr Engine::Vector2 SeparatorCountSize{60.0F, 50.0F};
constexpr float SeparatorFontSize = 24.0F;

// One group of a card list: its separator label with the group's name and count along its top
// edge, and below it the holder of its cards (sub-component 0), cardHeight tall, whose layout
// places the cards and gives the holder and the group their width. A group's owner aligns it a
// frame before the row that holds it.
inline SW::ListCategoryBehaviour* CardGroup(Engine::SceneObject& object, float cardHeight = JobCardSize.y) {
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
    // The label's row sizes its texts to their words: small enough that a group's name and count
    // stay over the group even when it holds one card.
    separator->_categorySeparatorName = Text(*label->SceneObject(), "Name");
    separator->_categorySeparatorName->SetFontSize(SeparatorFontSize);
    RectOf(separator->_categorySeparatorName.Get()).SetSizeDelta({SeparatorSize.x - SeparatorCountSize.x, SeparatorSize.y});
    FitToRect(*separator->_categorySeparatorName);
    separator->_categorySeparatorCount = Text(*label->SceneObject(), "Count");
    separator->_categorySeparatorCount->SetFontSize(SeparatorFontSize);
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

inline SW::ListCategoryBehaviour* CardGroup(Engine::SceneObject& parent, const std::string& name) {
    return CardGroup(*Rect(parent, name)->SceneObject());
}

// A horizontal row of card groups in a scroll view over the step but the insets: the row's layout
// on the scroll's content, aligned a frame after its groups, gives the content its width.
inline UXLibHorizontalLayout* CardRow(Engine::SceneObject& parent, const std::string& name, Engine::ScrollRect*& scroll,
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


} // namespace Content::Templates::Popups::DispatchParts
