#include "Content/Templates/Popups/DispatchPopupTemplates.h"

#include "Content/Templates/Popups/DispatchPopupParts.h"

namespace Content::Templates::Popups {

namespace {

using namespace DispatchParts;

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
    // On the face the job cards beside it have.
    Engine::Image* face = entry->SceneObject()->AddComponent<Engine::Image>();
    face->SetColor(ButtonFaceColour);
    face->SetRaycastTarget(false);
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
    Localized(jobs->_regularTransportButton->Text.Get(), "regular_transport_button");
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
    timer->Layout->SetSpacing(IconTextGap);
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
    popup._upgradeButton = Pressable(UpgradeButton(root), {500.0F, 380.0F}, {200.0F, 60.0F});
    popup._jobDestinationSelection = PassengerJobStep(root);
    popup._jobTrainSelection = PassengerTrainStep(root);
    // The way back to the jobs belongs to the train step (stretched over the popup): it shows with it.
    popup._backButton = BackButton(KitComponent(*popup._jobTrainSelection->SceneObject(), "BackButton"));
    FilledText(popup._backButton.Get());
    Localized(popup._backButton->Text.Get(), "button_back");
    popup._animations.GraphController = popup.PopupGraph;
    AddStepShows(*popup.PopupGraph);
}

Game::Presentation::SharedWidgets::CollectRewardsBehaviour* Rewards(Engine::SceneObject& parent) {
    return RewardStrip(parent, "Rewards");
}

// A material line: its layout, its icon "<name>Icon" and its amount text after it, the icon as
// tall as the line.
UXLibBasicComponent* MaterialLine(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 size, bool row = true) {
    Engine::SceneObject& object = *Rect(parent, name, size)->SceneObject();
    auto* line = object.AddComponent<UXLibBasicComponent>();
    if (row) {
        line->Layout = object.AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
        line->Layout->SetSpacing(8.0F);
    }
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

// The material to take, on a panel at the middle of the screen drawn behind the rest, one row below
// the other: the popup's title, the warehouse's capacity bar with the warehouse's picture beside it,
// the amount available with the material's icon, the slider's caption, the slider with the chosen
// amount and its icon beside its right end, and the claim button at the foot.
constexpr Engine::Vector2 ClaimSliderPanelSize{1100.0F, 680.0F};
constexpr Engine::Vector2 ClaimSliderTitleSize{1000.0F, 70.0F};
constexpr Engine::Vector2 ClaimSliderBarSize{760.0F, 44.0F};
constexpr Engine::Vector2 ClaimSliderLineSize{360.0F, 60.0F};
constexpr Engine::Vector2 ClaimSliderSize{680.0F, 40.0F};
constexpr Engine::Vector2 ClaimSliderChosenSize{200.0F, 60.0F};
constexpr float ClaimSliderIconSize = 60.0F;

void BuildClaimMaterialSlider(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::ClaimMaterialSliderPopupBehaviour>(root, "claim_material_slider");
    Engine::Image* panel = Image(root, "Panel");
    panel->SetColor(DarkFaceColour);
    At(panel, Spot::Centre, {0.0F, 0.0F}, ClaimSliderPanelSize);
    PlacedPanel(*panel);
    Engine::TextComponent* title = OwnText(root, "Title", "claim_material_title");
    At(title, Spot::Centre, {0.0F, 0.5F * ClaimSliderPanelSize.y - 20.0F - 0.5F * ClaimSliderTitleSize.y}, ClaimSliderTitleSize);
    FitToRect(Centre(*title));
    // The warehouse's room: the code writes its figure and shows its full mark once it is full.
    popup._capacityProgressBar = CountedBar(root, "CapacityBar");
    At(popup._capacityProgressBar.Get(), Spot::Centre, {0.5F * ClaimSliderIconSize, 170.0F}, ClaimSliderBarSize);
    BarFace(*popup._capacityProgressBar);
    Engine::Image* warehouse = Icon(*popup._capacityProgressBar->SceneObject(), "CapacityIcon", Icons::Warehouse);
    At(warehouse, Spot::Left, {-ClaimSliderIconSize - 10.0F, 0.0F}, {ClaimSliderIconSize, ClaimSliderIconSize});
    // The code aligns the available line's row: the icon and its amount side by side, centred.
    popup._availableRegularSupplyMaterial = MaterialLine(root, "Available", ClaimSliderLineSize);
    At(popup._availableRegularSupplyMaterial.Get(), Spot::Centre, {0.0F, 80.0F}, ClaimSliderLineSize);
    popup._slider = WholeSlider(root, "Slider");
    At(popup._slider.Get(), Spot::Centre, {-0.5F * ClaimSliderChosenSize.x, -50.0F}, ClaimSliderSize);
    // What the slider chooses, its caption over its left end.
    Engine::TextComponent* caption = OwnText(*popup._slider->SceneObject(), "SliderCaption", "claim_material_amount");
    At(caption, Spot::TopLeft, {0.0F, 60.0F}, {ClaimSliderSize.x, 50.0F});
    caption->SetAlignment(Engine::TextAnchor::MiddleLeft);
    FitToRect(*caption);
    // The chosen amount is the slider's value: it stands beside the slider's right end, its icon and
    // its amount where the template puts them (no row aligns them).
    popup._regularSupplyMaterial = MaterialLine(root, "Chosen", ClaimSliderChosenSize, false);
    At(popup._regularSupplyMaterial.Get(), Spot::Centre, {0.5F * ClaimSliderSize.x + 20.0F, -50.0F}, ClaimSliderChosenSize);
    popup._claimButton = ClaimButton(root);
    At(popup._claimButton.Get(), Spot::Centre, {0.0F, -0.5F * ClaimSliderPanelSize.y + 30.0F + 0.5F * ActionButtonSize.y},
       ActionButtonSize);
    FilledText(popup._claimButton.Get());
}

// A reward popup's panel at the middle of the screen, drawn behind the rest: a title (a job's
// name) centred along its top when it has one, the reward tiles in a row across its middle, each
// over its shine, the claim button at its foot.
constexpr Engine::Vector2 RewardPanelSize{1300.0F, 720.0F};
constexpr float RewardPanelMargin = 30.0F;
constexpr Engine::Vector2 JobCompleteTitleSize{RewardPanelSize.x - 2.0F * RewardPanelMargin, 100.0F};
constexpr Engine::Vector2 RewardPanelStripSize{RewardPanelSize.x - 2.0F * RewardPanelMargin, 260.0F};
constexpr float JobCompleteTitleFontSize = 56.0F;

// The panel, the strip and the claim button of a reward popup.
template <class TPopup>
void RewardPanel(Engine::SceneObject& root, TPopup& popup) {
    Engine::Image* panel = Image(root, "Panel");
    panel->SetColor(DarkFaceColour);
    At(panel, Spot::Centre, {0.0F, 0.0F}, RewardPanelSize);
    PlacedPanel(*panel);
    popup._collectRewards = Rewards(root);
    At(popup._collectRewards.Get(), Spot::Centre, {0.0F, 10.0F}, RewardPanelStripSize);
    RewardStripFace(*popup._collectRewards);
    popup._claimButton = ClaimButton(root);
    const float top = 0.5F * RewardPanelSize.y - RewardPanelMargin;
    At(popup._claimButton.Get(), Spot::Centre, {0.0F, -top + 0.5F * ActionButtonSize.y}, ActionButtonSize);
    FilledText(popup._claimButton.Get());
}

// The rewards of a purchase and the claim button.
void BuildClaim(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::ClaimPopupBehaviour>(root, "claim");
    RewardPanel(root, popup);
}

template <class TPopup>
void BuildJobComplete(Engine::SceneObject& root, const std::string& popupId) {
    auto& popup = PopupRoot<TPopup>(root, popupId);
    RewardPanel(root, popup);
    const float top = 0.5F * RewardPanelSize.y - RewardPanelMargin;
    // The layout gives the title its own width and centres it.
    Engine::SceneObject& title = *Rect(root, "TitleLayout")->SceneObject();
    At(RectOf(title), Spot::Centre, {0.0F, top - 0.5F * JobCompleteTitleSize.y}, JobCompleteTitleSize);
    popup._titleTextLayout = title.AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    popup._titleText = Text(title, "Title");
    At(popup._titleText.Get(), Spot::Centre, {0.0F, 0.0F}, JobCompleteTitleSize);
    popup._titleText->SetFontSize(JobCompleteTitleFontSize);
    Centre(*popup._titleText);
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
    RegisterDispatchCardTemplates();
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