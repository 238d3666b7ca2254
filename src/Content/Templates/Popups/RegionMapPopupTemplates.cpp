// The templates of the region map's popups: the era map with its era card, event-location cards
// and era list, and the region screen; both hold the shared jobs panel.
#include <string>
#include <utility>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/DispatchPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Content/Templates/Popups/WorldPopupTemplates.h"
#include "Engine/Resources.h"
#include "Engine/UITemplates.h"
#include "Engine/UI/AspectRatioFitter.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Quarrowe.Common.UxLibrary/Effects/BaseUXLibShineCanvas.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SwitchButtonsBehaviour.h"
#include "Scripts/Game/Presentation/Region/LocationCardBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/CardsPanelBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelAutomationCards.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelJobCards.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/EventHubPopup/EventHubPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
namespace SW = Game::Presentation::SharedWidgets;
namespace Kit = Quarrowe::Common::UxLibrary;
using Game::Presentation::UI::Popup::PopupIds;

// The first two paths serve both sides: RegisterRegionMapPopupTemplates registers the item
// builders under them, and BuildMap and PassPanel look the items up again by the same string. The
// dispatch paths below are just looked up here, by CardsPanel, so they have to match the names
// under which the dispatch cards are registered.
const std::string EraSelectorItemPath = std::string(MapItemsFolder) + "/era_selector_item";
const std::string EventHubRewardPath = std::string(MapItemsFolder) + "/event_hub_reward";
const std::string CargoJobCardPath = std::string(DispatchItemsFolder) + "/cargo_job_card";
const std::string MaterialJobCardPath = std::string(DispatchItemsFolder) + "/material_job_card";
const std::string PassengersJobCardPath = std::string(DispatchItemsFolder) + "/passengers_job_card";
const std::string MegaJobCardPath = std::string(DispatchItemsFolder) + "/mega_job_card";
const std::string MaterialAutomatizationCardPath = std::string(DispatchItemsFolder) + "/material_automatization_card";
const std::string PassengersAutomatizationCardPath =
    std::string(DispatchItemsFolder) + "/passengers_automatization_card";

// The width is shared by the selector's button, the open list under it and each era in the list,
// so the three line up. The era item also derives its text width from it, so change it here and
// not at one of its uses.
constexpr Engine::Vector2 EraSelectorSize{420.0F, 100.0F};
// One of the event hub's two main panels.
constexpr Engine::Vector2 HubPanelSize{1240.0F, 330.0F};

// A kit button a finger can press.
Kit::UXLibButton* TapButton(Engine::SceneObject& parent, const std::string& name) {
    // The image goes on the button's own object, so the button has a face as large as its rect and
    // not just its label. Callers place the button afterwards and set its label through Text.
    Kit::UXLibButton* button = KitButton(parent, name);
    button->SceneObject()->AddComponent<Engine::Image>();
    return button;
}

// An empty object with a rect. It hands back the scene object and not the rect, because callers go
// on to add components to it or use it as a parent; RectOf gets the rect back for placing.
Engine::SceneObject* Holder(Engine::SceneObject& parent, const std::string& name) { return Rect(parent, name)->SceneObject(); }

// A word across a control that no code writes.
Engine::TextComponent* Word(Engine::SceneObject& control, std::string_view key, Insets insets = {}) {
    // The text is stretched over the control less the insets, so an inset keeps room for something
    // else on the same control. The pass panel leaves 60 at the right this way for its count of
    // rewards.
    Engine::TextComponent* word = &Centre(*OwnText(control, "Word", key));
    Stretch(word, insets);
    return word;
}

// The era selector's button: the era's name and year beside the arrow of the list, in a row the
// map re-aligns whenever it sets the text.
Kit::UXLibButton* EraSelectorButton(Engine::SceneObject& parent) {
    // Starts from the bare kit button, so the press component, the face and the layout are filled
    // in by hand. The label and arrow sit in a child row, not on the button itself: the row's
    // layout then moves those two and leaves the button's own rect alone. That layout is stored in
    // the button's Layout field, where the map reaches it to align the row again after a text
    // change.
    Kit::UXLibButton* button = BareKitButton(parent, "EraSelectorButton");
    Engine::SceneObject& object = *button->SceneObject();
    button->Button = object.AddComponent<Engine::Button>();
    object.AddComponent<Engine::Image>();
    Engine::SceneObject& row = *Holder(object, "Layout");
    auto* layout = row.AddComponent<Kit::UXLibHorizontalLayout>();
    layout->SetSpacing(12.0F);
    button->Layout = layout;
    button->Text = Text(row, "EraSelectorButtonLabel");
    Icon(row, "Arrow", Icons::Arrow);
    return button;
}

// The jobs of a location or region as groups of cards: the region's card, mega jobs, cargo,
// raw-material and passenger jobs.
SW::CardsPanelBehaviour* CardsPanel(Engine::SceneObject& parent) {
    // Shared by the map's region detail and the region screen. It gives the panel its scrolling
    // row, one group per kind of job and the templates of the cards; the caller places the
    // returned panel, since the two screens give it different room.
    Engine::SceneObject& object = *Holder(parent, "CardsPanel");
    auto* panel = object.AddComponent<SW::CardsPanelBehaviour>();
    Engine::ScrollRect* scroll = nullptr;
    // JobCardRow hands the scroll rect back through its last argument, so it has to run before the
    // scroll is stretched; until then the pointer is null.
    panel->_cardParentLayout = JobCardRow(object, "Cards", scroll);
    Stretch(scroll);
    Engine::SceneObject& row = *panel->_cardParentLayout->SceneObject();
    // The scroll content is the row that holds the groups. The cast gives null if the row's
    // transform is not a UI rect, so the row has to stay a UI object.
    panel->_scrollContent = dynamic_cast<Engine::UIRect*>(row.Transform());
    panel->_locationCategory = JobCardGroup(row, "Location");
    panel->_megaJobsCategory = JobCardGroup(row, "MegaJobs");
    panel->_cargoJobsCategory = JobCardGroup(row, "Cargo");
    panel->_rawMaterialJobsCategory = JobCardGroup(row, "RawMaterial");
    panel->_passengerJobsCategory = JobCardGroup(row, "Passenger");
    // The location card is built in place, not made from a template like the job cards. It belongs
    // among the cards of its own group, found by the child name "Cards"; if the group has no such
    // child, the card goes straight into the row, so it still exists and the panel's reference is
    // still set.
    Engine::Transform* locationCards = panel->_locationCategory->SceneObject()->Transform()->Find("Cards");
    Engine::SceneObject& card = *Holder(locationCards != nullptr ? *locationCards->SceneObject() : row, "LocationCard");
    auto* location = card.AddComponent<Game::Presentation::Region::LocationCardBehaviour>();
    location->_regionName = Text(card, "RegionName");
    location->_regionImage = Image(card, "RegionImage");
    card.AddComponent<Engine::Image>();
    // The button sits on the card's own object beside its image, so the card as a whole is the
    // button and not one part of it.
    location->_cardButton = card.AddComponent<Engine::Button>();
    panel->_locationCard = Engine::Ref<Game::Presentation::Region::LocationCardBehaviour>(location);
    // These are templates looked up by path, not cards in the scene. The type asked for has to be
    // the behaviour that the template's root carries, so a path and its type must be changed
    // together.
    panel->_cargoJobCardTemplate = ShippedTemplate<SW::CargoJobCardBehaviour>(CargoJobCardPath);
    panel->_materialJobCardTemplate = ShippedTemplate<SW::MaterialJobCardBehaviour>(MaterialJobCardPath);
    panel->_passengersJobCardTemplate = ShippedTemplate<SW::PassengersJobCardBehaviour>(PassengersJobCardPath);
    panel->_megaJobCardTemplate = ShippedTemplate<SW::MegaJobCardBehaviour>(MegaJobCardPath);
    // Cargo automation uses the material automation card, so a change to that card's template
    // shows in the cargo group's automation too.
    panel->_cargoAutomationCardTemplate =
        ShippedTemplate<SW::MaterialAutomatizationCardBehaviour>(MaterialAutomatizationCardPath);
    panel->_passengersAutomationCardTemplate =
        ShippedTemplate<SW::PassengersAutomatizationCardBehaviour>(PassengersAutomatizationCardPath);
    return panel;
}

// A level mark stands for one automation line: a segment of the goal's bar, the bars' track while
// the line is still to run (its icon dimmed at its middle), the bars' fill once it runs (its icon
// bright). The marks in use share the bar's width, so that they read as the bar filled so far.
constexpr Engine::Vector2 GoalBarSize{300.0F, 30.0F};
// The gap comes out of the marks' widths and not on top of the bar. With three marks in use each
// is (300 - 2 * 6) / 3 = 96 wide, with two each is 147, and a single mark takes the full 300.
constexpr float LevelMarkGap = 6.0F;
// White leaves the icon's own colours as they are; the alpha of 0.35 alone dims it against the
// bright icon of a running line.
const Engine::Color LevelMarkOpenTint{1.0F, 1.0F, 1.0F, 0.35F};

// Builds both looks of a mark at once and gives the switch component the two parts it has to tell
// apart: BackgroundImage is the dimmed icon, Image is the filled face. The track is on the mark's
// own object and is handed to no field, so it stays as the ground behind either look.
void LevelMarkFaces(Kit::UXLibSwitchComponent& level) {
    Engine::SceneObject& object = *level.SceneObject();
    object.AddComponent<Engine::Image>()->SetColor(BarTrackColour);
    level.BackgroundImage = Icon(object, "Open", Icons::AutomationLine);
    level.BackgroundImage->SetColor(LevelMarkOpenTint);
    Engine::Image* done = Popups::Image(object, "Done");
    done->SetColor(BarFillColour);
    Stretch(done);
    // The bright icon is a child of the filled face, so it follows that object when the face is
    // moved, resized or switched off, and needs no field of its own.
    Engine::Image* doneIcon = Icon(*done->SceneObject(), "DoneIcon", Icons::AutomationLine);
    // Each icon the largest square at the middle of the mark, however wide the mark is laid out.
    for (Engine::Image* icon : {level.BackgroundImage.Get(), doneIcon}) {
        // The fitter works within the parent's rect, so a mark 96 wide and 30 high gets an icon of
        // 30 by 30, and the icon stays square when the layout makes the marks wider or narrower.
        Stretch(icon);
        auto* square = icon->SceneObject()->AddComponent<Engine::AspectRatioFitter>();
        square->SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
        square->SetAspectRatio(1.0F);
    }
    level.Image = done;
}

// One goal row of the era card: name, then its bar or its level marks in the bar's place, and the
// button to the goal.
UI::MapProgressCardBehaviour* ProgressCard(Engine::SceneObject& parent, const std::string& name) {
    // The row is placed later by EraCard, at 480 by 110. Within that width the bar runs from 16 to
    // 316 and the button from 338 to 468, so a wider bar or button soon makes them touch.
    Engine::SceneObject& object = *Holder(parent, name);
    auto* card = object.AddComponent<UI::MapProgressCardBehaviour>();
    card->_typeText = KitComponent(object, "Type");
    At(card->_typeText, Spot::TopLeft, {16.0F, -8.0F}, {GoalBarSize.x, 40.0F});
    card->_progressBar = Bar(object, "Progress", {true, false});
    At(card->_progressBar, Spot::Left, {16.0F, -16.0F}, GoalBarSize);
    BarFace(*card->_progressBar);
    card->_button = TapButton(object, "Button");
    At(card->_button, Spot::Right, {-12.0F, 0.0F}, {130.0F, 80.0F});
    // The label is the same on each goal's button, so its text comes from a key here and the
    // card's code need not write it.
    Stretch(Localized(card->_button->Text.Get(), "map_goal_button"));
    // The level marks take exactly the rect of the progress bar, with the same spot, offset and
    // size. The two are alternatives for one place, so move or resize them together.
    Engine::SceneObject& levels = *Holder(object, "Levels");
    At(RectOf(levels), Spot::Left, {16.0F, -16.0F}, GoalBarSize);
    card->_levelHolder = &levels;
    auto* layout = levels.AddComponent<Kit::UXLibHorizontalLayout>();
    // Lets the layout set the marks' widths. Each mark is created below at the full bar width of
    // 300, so without this three of them would run far past the bar instead of sharing it.
    layout->ControlChildWidth = true;
    layout->SetSpacing(LevelMarkGap);
    card->_levelLayout = layout;
    // Three marks are built in advance, and the card switches among these; a goal with more lines
    // would need more marks here. They are stored in the order in which they stand in the row.
    for (int i = 0; i < 3; ++i) {
        auto* level = KitComponent<Kit::UXLibSwitchComponent>(levels, "Level" + std::to_string(i));
        At(level, Spot::Left, {0.0F, 0.0F}, GoalBarSize);
        LevelMarkFaces(*level);
        card->_levelParts.emplace_back(level);
    }
    // The state names are read from the card component itself, so the component has to be added
    // before this call, and the template cannot drift from the names the card switches to.
    card->_stateManager = States(object, "States",
                                 {card->_completeState, card->_incompleteState, card->_incompleteWithButtonState,
                                  card->_lockedState, card->_completeEraGoalsState});
    return card;
}

// Fills its parent, so the size of the card is set by the map's 500 by 640 holder. The offsets
// below are worked out for that size.
UI::MapEraCardBehaviour* EraCard(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Holder(parent, "EraCard");
    auto* card = object.AddComponent<UI::MapEraCardBehaviour>();
    Stretch(RectOf(object));
    // The era's four goals one below the other, its two buttons below them.
    card->_eraPassCard = ProgressCard(object, "EraPassCard");
    card->_campaignCard = ProgressCard(object, "CampaignCard");
    card->_passengerLineCard = ProgressCard(object, "PassengerLineCard");
    card->_freightLineCard = ProgressCard(object, "FreightLineCard");
    // Each row is 110 high and starts 122 after the one before, which leaves 12 between them. The
    // rows start 20, 142, 264 and 386 below the top, so the last ends at 496; the buttons start at
    // 520 (640 - 20 - 100), which leaves 24 free. A fifth goal does not fit without a taller
    // holder.
    Column({card->_eraPassCard.Get(), card->_campaignCard.Get(), card->_passengerLineCard.Get(), card->_freightLineCard.Get()},
           Spot::Top, {0.0F, -20.0F}, {480.0F, 110.0F}, 122.0F);
    // The next era's name and year take two lines of the wider button; the goals' button beside it.
    card->_enterButton = TapButton(object, "EnterButton");
    // Across the 500 of the holder this button runs from 10 to 310 and the goals' button from 330
    // to 490, leaving 20 between them.
    At(card->_enterButton, Spot::BottomLeft, {10.0F, 20.0F}, {300.0F, 100.0F});
    card->_showHideButton = TapButton(object, "ShowHideButton");
    At(card->_showHideButton, Spot::BottomRight, {-10.0F, 20.0F}, {160.0F, 100.0F});
    Stretch(Localized(card->_showHideButton->Text.Get(), "map_goals_button"));
    // This text gets no key, unlike the goals' button, because its words depend on the era. The
    // inset of 10 on each side keeps a long era name off the button's edges.
    Stretch(card->_enterButton->Text.Get(), {.Left = 10.0F, .Right = 10.0F});
    Sentence(Centre(*card->_enterButton->Text));
    Engine::SceneObject& background = *Holder(object, "BackgroundShine");
    Stretch(RectOf(background));
    auto* shine = background.AddComponent<Kit::UXLibVerticalShineCanvas>();
    // The image holder is made inside the mask holder and not beside it, so it moves with the
    // mask. The shine component needs both, which is why the mask's rect is kept for the next
    // step.
    Engine::UIRect* mask = Rect(background, "MaskHolder");
    shine->_maskHolder = mask;
    shine->_shineImageHolder = Rect(*mask->SceneObject(), "ShineImageHolder");
    card->_backgroundShine = shine;
    Engine::SceneObject& starsObject = *Holder(object, "StarsShine");
    auto* stars = starsObject.AddComponent<Kit::UXLibObjectsShineCanvas>();
    for (int i = 0; i < 3; ++i) stars->_shineObjects.emplace_back(Rect(starsObject, "Star" + std::to_string(i)));
    card->_starsShine = stars;
    // State and size have a manager each, so they change independently: a complete era can be
    // shown small or big without a state for each pair.
    card->_stateManager = States(object, "States", {UI::MapEraCardBehaviour::CompleteState, UI::MapEraCardBehaviour::IncompleteState});
    card->_sizeStateManager =
        States(object, "SizeStates", {UI::MapEraCardBehaviour::SmallSizeState, UI::MapEraCardBehaviour::BigSizeState});
    return card;
}

// The offsets are for a card of 400 by 160, the size EventLocations gives it. The picture takes 10
// to 150, and the name, bar and count share a column from 160 to 390. In height the name ends at
// 54, the bar runs from 65 to 95 and the count from 110 to 150.
UI::MapEventLocationCardBehaviour* EventLocationCard(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Holder(parent, name);
    auto* card = object.AddComponent<UI::MapEventLocationCardBehaviour>();
    // The card's button under its picture, name, bar and count.
    card->_cardButton = TapButton(object, "CardButton");
    Stretch(card->_cardButton);
    card->_locationImage = Image(object, "LocationImage");
    At(card->_locationImage, Spot::Left, {10.0F, 0.0F}, {140.0F, 140.0F});
    card->_regionNameText = Text(object, "RegionName");
    At(card->_regionNameText, Spot::TopLeft, {160.0F, -10.0F}, {230.0F, 44.0F});
    card->_progressBar = Bar(object, "Progress");
    At(card->_progressBar, Spot::Left, {160.0F, 0.0F}, {230.0F, 30.0F});
    BarFace(*card->_progressBar);
    card->_jobsAmountText = Text(object, "JobsAmount");
    At(card->_jobsAmountText, Spot::BottomLeft, {160.0F, 10.0F}, {230.0F, 40.0F});
    card->_stateManager = States(object, "States", {card->_lockedState, card->_inProgressState, card->_completedState});
    // The card starts hidden, after its parts and states are in place, so an event region that has
    // not been set up does not show as an empty card.
    object.SetActive(false);
    return card;
}

// Holds the info line, the button that folds the list, and the cards below them. It fills its
// parent, which BuildMap makes 400 by 460.
UI::MapEventLocationsBehaviour* EventLocations(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Holder(parent, "EventLocations");
    auto* panel = object.AddComponent<UI::MapEventLocationsBehaviour>();
    Stretch(RectOf(object));
    // This is the holder around the panel, the same object the map keeps as its event locations
    // parent, and not the panel's own object.
    panel->_parent = &parent;
    panel->_infoText = Text(object, "Info");
    At(panel->_infoText, Spot::Top, {-50.0F, 0.0F}, {300.0F, 80.0F});
    panel->_foldingButton = TapButton(object, "FoldingButton");
    At(panel->_foldingButton, Spot::TopRight, {0.0F, 0.0F}, {100.0F, 80.0F});
    // Two cards, to match the states for one card, two cards and none. The first starts 100 below
    // the top, under the 80 high info line, the second at 280; that one ends at 440, within the
    // parent's 460.
    for (int i = 0; i < 2; ++i) {
        panel->_cards.emplace_back(EventLocationCard(object, "EventLocationCard" + std::to_string(i)));
        At(panel->_cards.back(), Spot::Top, {0.0F, -100.0F - static_cast<float>(i) * 180.0F}, {400.0F, 160.0F});
    }
    panel->_stateManager =
        States(object, "States", {panel->_showOneEventCardState, panel->_showTwoEventCardsState, panel->_hideCardsState});
    return panel;
}

// An era of the era list: its badge, its name with its first and last year, its map points.
void BuildEraSelectorItem(Engine::SceneObject& root) {
    root.SetName("EraSelectorItem");
    auto* item = root.AddComponent<UI::EraSelectorItemBehaviour>();
    // The root of an item has no parent rect to be placed in here, so its size is set directly.
    // The list's layout stacks the copies by it.
    RectOf(root).SetSizeDelta({EraSelectorSize.x, 100.0F});
    // The badge's image is its own object's: only its year is stretched over it.
    item->_eraBadge = EraBadge(root, "EraBadge");
    At(item->_eraBadge, Spot::Left, {10.0F, 0.0F}, {90.0F, 60.0F});
    Stretch(item->_eraBadge->Text.Get());
    FitToRect(*item->_eraBadge->Text);
    item->_nameText = Text(root, "Name");
    // The badge ends at 100 and the texts start at 115. The width is 420 - 125 = 295, so they end
    // at 410, 10 short of the item's edge. In height the name runs from 10 to 54 and the bar from
    // 60 to 86 of the item's 100.
    At(item->_nameText, Spot::TopLeft, {115.0F, -10.0F}, {EraSelectorSize.x - 125.0F, 44.0F});
    FitToRect(*item->_nameText);
    item->_progressBar = Bar(root, "Progress");
    At(item->_progressBar, Spot::BottomLeft, {115.0F, 14.0F}, {EraSelectorSize.x - 125.0F, 26.0F});
    BarFace(*item->_progressBar);
    item->_stateManager = States(root, "States", {item->_completeState, item->_incompleteState});
}

// Builds the map in two layers: the overview's parts on the root, and the detail of one region in
// a holder of its own that covers the screen. The behaviour finds its parts through the fields set
// here and not by searching, so each part must be assigned as well as created.
void BuildMap(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::MapPopupBehaviour>(root, std::string(PopupIds::Map));
    TopTitle(root, "map_title");
    // The map's markers over the whole screen; the era card at the left, the event regions at the
    // right, the era selector at the top left, the era's bar at the bottom and the close at the top
    // right, the marker toggle at the bottom right. Nothing covers the map between them.
    popup._locationsHolder = Holder(root, "Locations");
    Stretch(RectOf(*popup._locationsHolder));
    Engine::SceneObject& events = *Holder(root, "EventLocationsParent");
    At(RectOf(events), Spot::Right, {-SideInset, 0.0F}, {400.0F, 460.0F});
    popup._eventLocationsParent = &events;
    popup._eventLocations = EventLocations(events);
    Engine::SceneObject& eraCard = *Holder(root, "EraCardParent");
    At(RectOf(eraCard), Spot::BottomLeft, {SideInset, BodyBottom}, {500.0F, 640.0F});
    popup._eraCardParent = &eraCard;
    popup._eraCard = EraCard(eraCard);
    Engine::SceneObject& selector = *Holder(root, "EraSelector");
    // The list starts 140 below the top, 10 under the selector's button, which is 100 high and
    // starts at 30. Both have the same inset and width, so the list hangs straight below its
    // button.
    At(RectOf(selector), Spot::TopLeft, {SideInset, -140.0F}, {EraSelectorSize.x, 560.0F});
    auto* eraSelector = selector.AddComponent<UI::MapEraSelectorBehaviour>();
    Engine::SceneObject& items = *Holder(selector, "Items");
    Stretch(RectOf(items));
    eraSelector->_parentLayout = items.AddComponent<Kit::UXLibVerticalLayout>();
    // No era is built here. The selector gets an item template to copy and the layout to put the
    // copies in, since the eras to list are not known to the template.
    eraSelector->_itemTemplate = ShippedTemplate<UI::EraSelectorItemBehaviour>(EraSelectorItemPath);
    popup._eraSelector = eraSelector;
    // The list of eras shows only while it is open.
    popup._eraSelectorStateManager = ShowingStates(
        root, "EraSelectorStates", {{popup._eraSelectorOpenState, {&RectOf(selector)}}, {popup._eraSelectorClosedState, {}}});
    popup._eraSelectorButton = EraSelectorButton(root);
    At(popup._eraSelectorButton, Spot::TopLeft, {SideInset, -30.0F}, {EraSelectorSize.x, 100.0F});
    // The detail of one region: a tap beside its panels goes back to the overview.
    Engine::SceneObject& detail = *Holder(root, "LocationDetail");
    Stretch(RectOf(detail));
    popup._locationDetailHolder = &detail;
    // Made first in the detail, so the title, the back button and the cards lie over it and take
    // their own taps. Created after them, it would cover the whole detail and turn each tap into a
    // close.
    popup._closeAreaButton = PlainButton(detail, "CloseArea");
    Stretch(popup._closeAreaButton);
    popup._regionNameText = Text(detail, "RegionName");
    At(popup._regionNameText, Spot::Top, {0.0F, -40.0F}, {900.0F, 70.0F});
    popup._regionProgressBar = Bar(detail, "RegionProgress");
    // The label is a child of the bar, so it moves and hides with it. It is stored in the bar's
    // Text, where the code that sets the progress can write it.
    popup._regionProgressBar->Text = &Centre(*Text(*popup._regionProgressBar->SceneObject(), "RegionProgressLabel"));
    At(popup._regionProgressBar, Spot::Top, {0.0F, -120.0F}, {600.0F, 40.0F});
    BarFace(*popup._regionProgressBar);
    popup._backButton = PlainButton(detail, "BackButton");
    At(popup._backButton, Spot::TopLeft, {SideInset, -30.0F}, {120.0F, 100.0F});
    Stretch(OwnText(*popup._backButton->SceneObject(), "Label", "button_back"));
    popup._cardsPanel = CardsPanel(detail);
    // The same width as the region screen's location panel: 1920 less SideInset at both ends. The
    // shared cards panel therefore has equally long rows on both screens.
    At(popup._cardsPanel, Spot::Bottom, {0.0F, BodyBottom}, {1920.0F - 2.0F * SideInset, 480.0F});
    // The map opens on the overview. One switch on this holder shows or hides the region's title,
    // bar, buttons and cards together.
    detail.SetActive(false);
    // This bar belongs to the root and not to the detail, so showing or hiding a region's detail
    // does not switch it.
    popup._eraProgressBar = Bar(root, "EraProgress");
    popup._eraProgressBar->Text = &Centre(*Text(*popup._eraProgressBar->SceneObject(), "EraProgressLabel"));
    // Along the bottom between the era card and the marker toggle, clear of the regions' markers,
    // which stand over the top of the map.
    At(popup._eraProgressBar, Spot::Bottom, {0.0F, BodyBottom + 25.0F}, {600.0F, 50.0F});
    BarFace(*popup._eraProgressBar);
    popup._toggleButton = KitSwitch<Game::Presentation::SharedWidgets::SwitchButtonsBehaviour>(root, "MarkerViewToggle");
    Stretch(Localized(popup._toggleButton->Text.Get(), "map_jobs_toggle"));
    At(popup._toggleButton, Spot::BottomRight, {-SideInset, BodyBottom}, {160.0F, 100.0F});
    popup._closeButton = TapButton(root, "CloseButton");
    At(popup._closeButton, Spot::TopRight, {-SideInset, -30.0F}, {110.0F, 100.0F});
}

// Everything but the popup's root hangs under one main holder, so the whole overlay can be taken
// off the region's world with one switch. Within it the top band, the bottom band and the location
// panel have holders of their own, to be shown separately.
void BuildRegion(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::RegionPopupBehaviour>(root, std::string(PopupIds::Region));
    // Over the region's world: its name and bar at the top, the way home and to the map at the
    // bottom left; a location's jobs in a panel along the bottom.
    Engine::SceneObject& main = *Holder(root, "Main");
    Stretch(RectOf(main));
    popup._mainHolder = &main;
    Engine::SceneObject& top = *Holder(main, "Top");
    Band(RectOf(top), {.Inset = 20.0F, .Height = 130.0F, .SideInset = SideInset});
    popup._topHolder = &top;
    // The region's name centred over its bar.
    popup._regionTitleText = &Centre(*Text(top, "RegionTitle"));
    // The band is 130 high. The title takes the first 70 and the bar runs from 80 to 120, with 10
    // left below it.
    At(popup._regionTitleText, Spot::Top, {0.0F, 0.0F}, {900.0F, 70.0F});
    popup._regionProgressBar = Bar(top, "RegionProgress");
    popup._regionProgressBar->Text = &Centre(*Text(*popup._regionProgressBar->SceneObject(), "RegionProgressLabel"));
    At(popup._regionProgressBar, Spot::Bottom, {0.0F, 10.0F}, {600.0F, 40.0F});
    BarFace(*popup._regionProgressBar);
    Engine::SceneObject& bottom = *Holder(main, "Bottom");
    // The band is exactly as high as its two buttons. The home button takes 0 to 140 and the map
    // button 160 to 300 from the band's left edge.
    Band(RectOf(bottom), {.Inset = BodyBottom, .Height = 110.0F, .AtBottom = true, .SideInset = SideInset});
    popup._bottomHolder = &bottom;
    popup._homeButton = TapButton(bottom, "HomeButton");
    At(popup._homeButton, Spot::Left, {0.0F, 0.0F}, {140.0F, 110.0F});
    Stretch(Localized(popup._homeButton->Text.Get(), "GUI057"));
    popup._mapButton = TapButton(bottom, "MapButton");
    At(popup._mapButton, Spot::Left, {160.0F, 0.0F}, {140.0F, 110.0F});
    Stretch(Localized(popup._mapButton->Text.Get(), "map_title"));
    Engine::SceneObject& location = *Holder(main, "Location");
    // The panel stands on the same line as the bottom band and is as wide, so while it is open it
    // covers the place of the home and map buttons. It is made after the band in order to lie over
    // it.
    At(RectOf(location), Spot::Bottom, {0.0F, BodyBottom}, {1920.0F - 2.0F * SideInset, 600.0F});
    popup._locationHolder = &location;
    popup._locationTitleText = &Centre(*Text(location, "LocationTitle"));
    At(popup._locationTitleText, Spot::Top, {0.0F, 0.0F}, {900.0F, 70.0F});
    popup._locationCloseButton = TapButton(location, "LocationCloseButton");
    At(popup._locationCloseButton, Spot::TopRight, {0.0F, 0.0F}, {110.0F, 100.0F});
    Stretch(Localized(popup._locationCloseButton->Text.Get(), "button_close"));
    popup._cardsPanel = CardsPanel(location);
    // The top 110 is kept for the location's title, 70 high, and its close button, 100 high. The
    // cards get the remaining 490 of the panel's 600.
    Stretch(popup._cardsPanel, {.Top = 110.0F});
    // Hidden until a location is chosen; the region's own name, bar and buttons show first.
    location.SetActive(false);
}

// A reward of the event pass's next milestone: its picture, its amount and its lock.
void BuildEventHubReward(Engine::SceneObject& root) {
    // The item is 90 by 90, the height of the rewards row in PassPanel. The picture takes 56 and
    // the amount 32, so the two fit with 2 to spare.
    root.SetName("EventHubReward");
    auto* reward = root.AddComponent<Kit::UXLibBasicComponent>();
    // The picture above its amount.
    RectOf(root).SetSizeDelta({90.0F, 90.0F});
    reward->Image = Image(root, "Icon");
    At(reward->Image, Spot::Top, {0.0F, 0.0F}, {56.0F, 56.0F});
    reward->Text = Text(root, "Amount");
    At(reward->Text, Spot::Bottom, {0.0F, 0.0F}, {90.0F, 32.0F});
    Engine::UIRect* lock = Rect(root, "Lock");
    // The lock is stored as a named sub component, because the basic component has no field for
    // it. Code that shows or hides it has to ask for the same name, "Lock".
    reward->SubComponents.push_back({"Lock", Engine::Ref<Engine::UIRect>(lock), {}, {}});
}

// The left column is worked out for a panel 330 high: the text runs from 16 to 106, the expiry
// from 112 to 156 and the timer from 164 to 208. The row of buttons starts at 214 (330 - 16 -
// 100), so a higher text or timer would run into it.
UI::EventHubInfoPanelBehaviour* InfoPanel(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Holder(parent, "InfoPanel");
    auto* info = object.AddComponent<UI::EventHubInfoPanelBehaviour>();
    // The event's text, expiry and time at the left, its picture at the right, the ways into the
    // event in a row along the bottom with the join button after them.
    At(RectOf(object), Spot::Top, {0.0F, 0.0F}, {HubPanelSize.x, HubPanelSize.y});
    info->_eventDescriptionText = Text(object, "Description");
    At(info->_eventDescriptionText, Spot::TopLeft, {20.0F, -16.0F}, {760.0F, 90.0F});
    info->_expirationText = Text(object, "Expiration");
    At(info->_expirationText, Spot::TopLeft, {20.0F, -112.0F}, {500.0F, 44.0F});
    info->_hubImage = Image(object, "HubImage");
    At(info->_hubImage, Spot::Right, {-20.0F, 0.0F}, {300.0F, 260.0F});
    Engine::SceneObject& timer = *Holder(object, "Timer");
    At(RectOf(timer), Spot::TopLeft, {20.0F, -164.0F}, {500.0F, 44.0F});
    // The timer's two texts are children of this holder, so the panel can switch or move them as
    // one.
    info->_timerHolder = dynamic_cast<Engine::UIRect*>(timer.Transform());
    info->_timeDescriptionText = Text(timer, "TimeDescription");
    info->_timeText = Text(timer, "Time");
    Engine::SceneObject& features = *Holder(object, "Features");
    At(RectOf(features), Spot::BottomLeft, {20.0F, 16.0F}, {760.0F, 100.0F});
    // The shown ways in stand side by side, a gap apart, so that each face reads as its own button.
    constexpr float FeatureGap = 16.0F;
    info->_featuresLayout = features.AddComponent<Kit::UXLibHorizontalLayout>();
    info->_featuresLayout->SetSpacing(FeatureGap);
    float x = 0.0F;
    // Each entry holds the address of a field, so that the body can store the button it made in
    // the right one. The four fields must have the same type, or the braced list does not compile.
    // The buttons start at 0, 156, 312 and 468, and x is left at 624 for the shop button after the
    // loop.
    for (auto [field, name, key] :
         {std::tuple{&info->_jobsButton, "JobsButton", "GUI089"},
          std::tuple{&info->_passengerJobsButton, "PassengerJobsButton", "event_hub_passenger_jobs"},
          std::tuple{&info->_factoryButton, "FactoryButton", "event_hub_factory"},
          std::tuple{&info->_regionButton, "RegionButton", "event_hub_region"}}) {
        Engine::Button* button = PlainButton(features, name);
        button->SceneObject()->AddComponent<Engine::Image>();
        Word(*button->SceneObject(), key);
        At(button, Spot::Left, {x, 0.0F}, {140.0F, 100.0F});
        x += 140.0F + FeatureGap;
        *field = button;
    }
    // The 1 asks for one sub component, which holds the currency. The front() calls below depend
    // on it, since front() on an empty list is undefined.
    info->_shopButton = KitComponent<Kit::UXLibButton>(features, "ShopButton", 1);
    info->_shopButton->SceneObject()->AddComponent<Engine::Image>();
    info->_shopButton->SubComponents.front().Image = Image(*info->_shopButton->SubComponents.front().MainHolder->SceneObject(), "Currency");
    constexpr Engine::Vector2 FeatureSize{140.0F, 100.0F};
    constexpr float CurrencySide = 64.0F;
    At(info->_shopButton, Spot::Left, {x, 0.0F}, FeatureSize);
    // The shop shows the event's currency, nothing is written beside it: the currency at the middle
    // of its own face.
    const Kit::UXLibSubComponent& currency = info->_shopButton->SubComponents.front();
    Stretch(*currency.MainHolder);
    // The picture is placed from the left edge, so its offset is half of what the button has over:
    // 0.5 * (140 - 64) = 38, with 38 left at the other side.
    At(currency.Image.Get(), Spot::Left, {0.5F * (FeatureSize.x - CurrencySide), 0.0F}, {CurrencySide, CurrencySide});
    info->_joinButton = TapButton(object, "JoinButton");
    Stretch(Localized(info->_joinButton->Text.Get(), "event_hub_join"));
    // The offset keeps the button off the event's picture, which takes 320 from the right edge
    // (300 wide, 20 in); 340 leaves 20 between them.
    At(info->_joinButton, Spot::BottomRight, {-340.0F, 16.0F}, {260.0F, 100.0F});
    info->_phaseStateManager = States(object, "PhaseStates",
                                      {UI::EventHubInfoPanelBehaviour::PreparationState, UI::EventHubInfoPanelBehaviour::JoinState,
                                       UI::EventHubInfoPanelBehaviour::ActiveState, UI::EventHubInfoPanelBehaviour::ExpirationState});
    // These names are plain strings and not constants of the behaviour, so the compiler does not
    // catch a name that no longer matches the one the code switches to. The phases above take
    // theirs from the class.
    info->_sizeStateManager = States(object, "SizeStates", {"Big", "Small"});
    return info;
}

UI::EventHubPassPanelBehaviour* PassPanel(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Holder(parent, "PassPanel");
    auto* pass = object.AddComponent<UI::EventHubPassPanelBehaviour>();
    // The premium reward at the left, the pass's text, bar and rewards beside it, its buttons at
    // the right; a tap on its top line opens the pass.
    At(RectOf(object), Spot::Bottom, {0.0F, 0.0F}, {HubPanelSize.x, HubPanelSize.y});
    pass->_premiumReward = KitComponent(object, "PremiumReward");
    pass->_premiumReward->Image = Image(*pass->_premiumReward->SceneObject(), "PremiumRewardImage");
    // Moved 20 below the middle because of the tap line along the top: the reward runs from 85 to
    // 285 of the panel's 330, clear of the line, which ends at 56.
    At(pass->_premiumReward, Spot::Left, {20.0F, -20.0F}, {200.0F, 200.0F});
    At(Text(object, "Description"), Spot::TopLeft, {240.0F, -70.0F}, {520.0F, 44.0F});
    pass->_nextMilestoneText = Text(object, "NextMilestone");
    At(pass->_nextMilestoneText, Spot::TopLeft, {240.0F, -120.0F}, {520.0F, 44.0F});
    pass->_progressBar = Bar(object, "Progress", {true, false});
    At(pass->_progressBar, Spot::TopLeft, {240.0F, -172.0F}, {520.0F, 36.0F});
    BarFace(*pass->_progressBar);
    pass->_currencyBadgeImage = Image(object, "CurrencyBadge");
    // The badge closes the bar: it starts at 770, 10 after the bar's end at 760. Both have their
    // middle 190 below the top (162 + 28 and 172 + 18), so a change to either height needs a new
    // offset.
    At(pass->_currencyBadgeImage, Spot::TopLeft, {770.0F, -162.0F}, {56.0F, 56.0F});
    pass->_progressBarStateManager = States(object, "ProgressStates",
                                            {UI::EventHubPassPanelBehaviour::DefaultRewardsState,
                                             UI::EventHubPassPanelBehaviour::EndRewardsState});
    pass->_claimButton = TapButton(object, "ClaimButton");
    At(pass->_claimButton, Spot::BottomRight, {-20.0F, 16.0F}, {240.0F, 100.0F});
    Stretch(Localized(pass->_claimButton->Text.Get(), "GUI009"));
    // The count of rewards waiting, after its caption.
    pass->_unclaimedRewards = KitComponent(object, "UnclaimedRewards");
    // Stands above the claim button, which ends 116 above the bottom edge; this starts at 128. Of
    // its 240 the caption gets the first 180 and the count the last 60, so the two insets below
    // have to add up to the full width.
    At(pass->_unclaimedRewards, Spot::BottomRight, {-20.0F, 128.0F}, {240.0F, 60.0F});
    Word(*pass->_unclaimedRewards->SceneObject(), "event_hub_unclaimed", {.Right = 60.0F});
    Stretch(pass->_unclaimedRewards->Text.Get(), {.Left = 180.0F});
    pass->_eventPassButton = TapButton(object, "EventPassButton");
    // The claim button takes 20 to 260 from the right edge, so 280 puts this one beside it with a
    // gap of 20.
    At(pass->_eventPassButton, Spot::BottomRight, {-280.0F, 16.0F}, {240.0F, 100.0F});
    Stretch(Localized(pass->_eventPassButton->Text.Get(), "event_hub_open_pass"));
    Engine::Button* top = PlainButton(object, "TopArea");
    Band(top, {.Inset = 0.0F, .Height = 56.0F, .SideInset = 300.0F});
    Word(*top->SceneObject(), "GUI313");
    pass->_rewardTemplate = ShippedTemplate<Kit::UXLibBasicComponent>(EventHubRewardPath);
    Engine::SceneObject& rewards = *Holder(object, "Rewards");
    At(RectOf(rewards), Spot::BottomLeft, {240.0F, 16.0F}, {560.0F, 90.0F});
    // The template is copied into this container as often as the milestone has rewards, so the row
    // starts empty and its layout places the copies.
    pass->_rewardsContainer = rewards.Transform();
    pass->_rewardsLayout = rewards.AddComponent<Kit::UXLibHorizontalLayout>();
    Engine::SceneObject& boosters = *Holder(object, "Boosters");
    At(RectOf(boosters), Spot::TopRight, {-20.0F, -70.0F}, {500.0F, 50.0F});
    pass->_boostersContainer = boosters.Transform();
    pass->_boostersLayout = boosters.AddComponent<Kit::UXLibHorizontalLayout>();
    std::vector<std::string> states;
    for (const char* kind : {"FreePass", "PremiumPass", "SuperPremiumPass"}) {
        // Joins each kind of pass with each size into one name, the kind first, as in
        // "FreePassSmall" or "SuperPremiumPassBig". That gives nine states in a single manager, so
        // the panel has to build its state name in the same order.
        for (const char* size : {"Small", "Medium", "Big"}) states.push_back(std::string(kind) + size);
    }
    pass->_panelStateManager = States(object, "PanelStates", states);
    return pass;
}

void BuildEventHub(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::EventHubPopupBehaviour>(root, std::string(PopupIds::EventHub));
    // The event's name along the top, its character at the left, the info and pass panels one
    // above the other at the right and the shop and competitions panels below them.
    Engine::SceneObject& header = *Holder(root, "Header");
    // The side insets of 200 keep the header clear of the close button, which is placed in the top
    // right corner at the end.
    Band(RectOf(header), {.Inset = 20.0F, .Height = 100.0F, .SideInset = 200.0F});
    popup._headerText = Text(header, "HeaderText");
    Stretch(popup._headerText);
    popup._headerLayout = header.AddComponent<Kit::UXLibHorizontalLayout>();
    popup._headerLayout->SetSpacing(IconTextGap);
    Engine::SceneObject& currencies = *Holder(header, "Currencies");
    popup._currencies = currencies.AddComponent<UI::EventHubDisplayCurrenciesBehaviour>();
    // Three slots are built in advance, which is the most currencies the header can show at once.
    // Each has its own layout, so that an icon and its amount stay together when an amount grows.
    for (int i = 0; i < 3; ++i) {
        auto* slot = KitComponent<Kit::UXLibButton>(currencies, "Currency" + std::to_string(i));
        slot->Image = Image(*slot->SceneObject(), "Icon");
        slot->Layout = slot->SceneObject()->AddComponent<Kit::UXLibHorizontalLayout>();
        slot->Layout->SetSpacing(IconTextGap);
        popup._currencies->_currencySlots.emplace_back(slot);
    }
    popup._characterRawImage = Holder(root, "Character")->AddComponent<Engine::RawImage>();
    At(popup._characterRawImage, Spot::Left, {SideInset, -40.0F}, {440.0F, 800.0F});
    StandInFace(*popup._characterRawImage);
    Engine::SceneObject& main = *Holder(root, "MainPanels");
    // The holder is 2 * 330 + 20 = 680 high. The info panel takes its top and the pass panel its
    // bottom, which leaves the 20 between them; both use HubPanelSize, so the holder follows when
    // that changes.
    At(RectOf(main), Spot::TopRight, {-SideInset, -BodyTop + 20.0F}, {HubPanelSize.x, 2.0F * HubPanelSize.y + 20.0F});
    popup._mainPanelLayout = main.AddComponent<Kit::UXLibVerticalLayout>();
    popup._infoPanel = InfoPanel(main);
    popup._passPanel = PassPanel(main);
    Engine::SceneObject& bottom = *Holder(root, "BottomPanels");
    At(RectOf(bottom), Spot::BottomRight, {-SideInset, BodyBottom}, {HubPanelSize.x, 180.0F});
    popup._bottomPanelLayout = bottom.AddComponent<Kit::UXLibHorizontalLayout>();
    Engine::SceneObject& shopObject = *Holder(bottom, "ShopPanel");
    // Half the width less 10, for this panel and the competitions panel alike: 1240 / 2 - 10 = 610
    // each, one at either end, with 20 between them.
    At(RectOf(shopObject), Spot::Left, {0.0F, 0.0F}, {HubPanelSize.x / 2.0F - 10.0F, 180.0F});
    auto* shop = shopObject.AddComponent<UI::EventHubShopPanelBehaviour>();
    // The panel's own object is the button, so a tap anywhere on the panel counts. The
    // competitions panel is made in the same way.
    shop->_mainButton = shopObject.AddComponent<Engine::Button>();
    shopObject.AddComponent<Engine::Image>();
    Word(shopObject, "GUI775");
    shop->_stateManager = States(shopObject, "States", {"Big", "Small"});
    popup._shopPanel = shop;
    Engine::SceneObject& competitionsObject = *Holder(bottom, "CompetitionsPanel");
    At(RectOf(competitionsObject), Spot::Right, {0.0F, 0.0F}, {HubPanelSize.x / 2.0F - 10.0F, 180.0F});
    auto* competitions = competitionsObject.AddComponent<UI::EventHubCompetitionsPanelBehaviour>();
    competitions->_mainButton = competitionsObject.AddComponent<Engine::Button>();
    competitionsObject.AddComponent<Engine::Image>();
    Word(competitionsObject, "GUI067");
    competitions->_stateManager = States(competitionsObject, "States", {"Big", "Small"});
    popup._competitionsPanel = competitions;
    // The helper gets the popup as well as the parent, because the hub has no close button field
    // set here, unlike the map, which keeps its own.
    At(CloseButton(root, popup), Spot::TopRight, {-SideInset, -30.0F}, {110.0F, 100.0F});
}

} // namespace

// The two items go under fixed paths and the three popups under the given folder. A call with
// another folder therefore adds a second set of popups, while the items are registered again under
// the same paths and shared by both sets.
void RegisterRegionMapPopupTemplates(const std::string& folder) {
    // The items come before the popups, so their paths are known by the time BuildMap or PassPanel
    // looks them up.
    Engine::UITemplates::RegisterAsset(EraSelectorItemPath, Laid(&BuildEraSelectorItem));
    Engine::UITemplates::RegisterAsset(EventHubRewardPath, Laid(&BuildEventHubReward));
    RegisterPopups(folder, {
        {PopupIds::Map, Laid(&BuildMap)},
        {PopupIds::Region, Laid(&BuildRegion)},
        {PopupIds::EventHub, Laid(&BuildEventHub)},
    });
}

} // namespace Content::Templates::Popups
