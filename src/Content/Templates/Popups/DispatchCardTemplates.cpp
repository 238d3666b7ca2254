#include "Content/Templates/Popups/DispatchPopupTemplates.h"

#include "Content/Templates/Popups/DispatchPopupParts.h"

namespace Content::Templates::Popups {

namespace {

using namespace DispatchParts;

// What the selectable job cards share: the card's button, its action button, its selection states
// and its era or event look (from the card's state names).
template <class Card>
void SelectableJobCard(Engine::SceneObject& root, Card& card, const std::string& name) {
    card._cardButton = CardRoot(root, name, JobCardSize);
    card._actionButton = PressableButton(root, "ActionButton", {0.0F, 0.0F});
    CardAction(card._actionButton.Get());
    card._selectionStateManager = SelectionStates(root);
}

// A job card's type states: the era shows its badge, an event its picture (hidden until then).
template <class Card>
void EventOrEraStates(Engine::SceneObject& root, Card& card, Engine::Image* eventImage) {
    eventImage->SceneObject()->SetActive(false);
    card._typeStateManager = ShowingStates(root, "TypeStates",
                                           {{card._eraState, {&RectOf(card._eraBadge.Get())}}, {card._eventState, {&RectOf(eventImage)}}});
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
    EventOrEraStates(root, *card, card->_eventImage.Get());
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
    EventOrEraStates(root, *card, card->_eraEventImage.Get());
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
    EventOrEraStates(root, *card, card->_eventImage.Get());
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
    // The code writes the cargo figure in the light text colour (the warning colour when the
    // station is short), so it stands on a dark face of its own on the light card.
    DarkPlate(*card._material->SceneObject());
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

} // namespace

void RegisterDispatchCardTemplates() {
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
}

} // namespace Content::Templates::Popups
