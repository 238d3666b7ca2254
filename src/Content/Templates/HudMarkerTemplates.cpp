#include "Content/Templates/HudMarkerTemplates.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UITemplates.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibRotationScaleEffect.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/TimeIndicatorBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"
#include "Scripts/Game/Presentation/UI/Markers/Buildings/BuildingMarkers.h"
#include "Scripts/Game/Presentation/UI/Markers/City/CityBuildingMarkers.h"
#include "Scripts/Game/Presentation/UI/Markers/City/EditRoadMarker.h"
#include "Scripts/Game/Presentation/UI/Markers/Crate/CrateMarkers.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Presentation/UI/Markers/Headquarters/HeadquartersMarkerBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/Event03ShipMarker.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/MapRegionMarker.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/RegionMarker.h"
#include "Scripts/Game/Presentation/UI/Markers/Buildings/DispatchTrainMarker.h"
#include "Scripts/Game/Presentation/UI/Markers/Train/SpecialOfferMarker.h"
#include "Scripts/Game/Presentation/UI/Markers/Train/TrainMarkers.h"
#include "Scripts/Game/Presentation/Debug/DebugRegionHUD.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/TimeSpan.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"

namespace Content::Templates {

namespace {

namespace Markers = Game::Presentation::UI::Markers;
using Quarrowe::Common::UxLibrary::UXLibUIState;
using Quarrowe::Common::UxLibrary::UXLibUIStateManager;

using Popups::Rect;

// A state manager whose states each show one child of its own name.
UXLibUIStateManager* States(Engine::SceneObject& root, const std::string& name, const std::vector<std::string>& states) {
    Engine::UIRect* holder = Rect(root, name);
    auto* manager = holder->SceneObject()->AddComponent<UXLibUIStateManager>();
    for (const std::string& state : states) {
        Engine::UIRect* shown = Rect(*holder->SceneObject(), state);
        manager->States.push_back(std::make_shared<UXLibUIState>(
            state, std::vector<Engine::Ref<Engine::UIRect>>{Engine::Ref<Engine::UIRect>(shown)},
            std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibUIStateModule>>{}));
    }
    return manager;
}

// Shows the count's time; a countdown at nothing ends the execution.
void ShowCount(Engine::UIGraph::Execution& execution, const Engine::Ref<Engine::TextComponent>& text, bool down,
               std::int64_t seconds) {
    if (auto* shown = text.Get())
        shown->SetText(::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(static_cast<double>(seconds))));
    if (down && seconds <= 0) execution.End();
}

// The time indicator's text, now and every second after: the time left counted down to nothing,
// or the time gone counted up, in the game's automatic duration format, on one ticker for the
// whole count (a second's step allocates nothing). The indicator's stop ends the count with the
// execution and clears the text.
void CountOn(Engine::UIGraph::Execution& execution, const Engine::Ref<Engine::TextComponent>& text, bool down,
             std::int64_t seconds) {
    if (!execution.IsRunning()) return;
    ShowCount(execution, text, down, seconds);
    if (!execution.IsRunning()) return;
    execution.StartTicker(1.0F, [run = execution.weak_from_this(), text, down, seconds]() mutable {
        seconds += down ? -1 : 1;
        if (const auto execution = run.lock()) ShowCount(*execution, text, down, seconds);
    });
}

// The graph of a time indicator: its start events count its text down or up (CountOn).
void CountdownGraph(Game::Presentation::SharedWidgets::TimeIndicatorBehaviour& indicator) {
    using Indicator = Game::Presentation::SharedWidgets::TimeIndicatorBehaviour;
    auto* controller = indicator.SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    const auto count = [](bool down) {
        return [down](Engine::UIGraph::Execution& execution) {
            const auto& data = execution.Data();
            const auto* owner = execution.Controller().SceneObject()->GetComponent<Indicator>();
            if (!data || owner == nullptr || !data->HasAttribute(Indicator::DeltaTimeSpanAttribute)) {
                execution.End();
                return;
            }
            const auto whole = [](System::TimeSpan span) { return span.Ticks() / System::TimeSpan::TicksPerSecond; };
            const std::int64_t left = whole(data->GetAttribute<System::TimeSpan>(Indicator::DeltaTimeSpanAttribute));
            const std::int64_t gone = data->HasAttribute(Indicator::AdditionalTimeSpanAttribute)
                                          ? whole(data->GetAttribute<System::TimeSpan>(Indicator::AdditionalTimeSpanAttribute))
                                          : 0;
            // A stopped count leaves no stale time behind (the claim after an upgrade's countdown).
            execution.OnStop([text = owner->Text] {
                if (auto* shown = text.Get()) shown->SetText("");
            });
            CountOn(execution, owner->Text, down, down ? left : gone);
        };
    };
    graph->On(Indicator::StartCountdownEvent, count(true));
    graph->On(Indicator::StartTimerEvent, count(false));
    controller->SetGraph(std::move(graph));
    indicator.Animations.GraphController = Engine::Ref<Engine::UIGraph::GraphController>(controller);
}

std::string MarkerPath(const std::string& name) {
    return std::string(Game::Presentation::AssetManager::RootDir) + Game::Presentation::Managers::MarkerManagerBehaviour::MarkerTemplateGroup +
           "/" + name;
}

// The image of the material a marker shows at the top of its face and its amount's label across
// the face's foot, below the image.
void AddMaterial(Engine::SceneObject& root, Engine::Ref<Engine::Image>& image,
                 Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>& amount) {
    namespace Spot = Popups::Spot;
    Engine::UIRect* picture = Rect(root, "MaterialImage");
    Popups::At(*picture, Spot::Top, {0.0F, -12.0F}, {72.0F, 72.0F});
    image = Engine::Ref<Engine::Image>(picture->SceneObject()->AddComponent<Engine::Image>());
    Engine::UIRect* holder = Rect(root, "MaterialAmount");
    Popups::Band(*holder, {.Inset = 8.0F, .Height = 44.0F, .AtBottom = true, .SideInset = 8.0F});
    auto* component = holder->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    Engine::UIRect* label = Rect(*holder->SceneObject(), "Label");
    Popups::Stretch(*label);
    auto* text = label->SceneObject()->AddComponent<Engine::TextComponent>();
    Popups::FitToRect(Popups::Centre(*text));
    component->Text = Engine::Ref<Engine::TextComponent>(text);
    amount = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>(component);
}

void BuildOnStationTrainMarker(Engine::SceneObject& root) {
    root.SetName("OnStationTrainMarker");
    auto* marker = root.AddComponent<Markers::OnStationTrainMarker>();
    // The marker is a tap target over its train.
    root.AddComponent<Engine::Image>();
    marker->HideOnOpenPopup = true;
    AddMaterial(root, marker->_materialImage, marker->_materialAmount);
    marker->_stateManager = Engine::Ref<UXLibUIStateManager>(
        States(root, "States",
               {marker->_materialState, marker->_waitingDispatchState, marker->_jobDoneState,
                marker->_jobFinisherState, marker->_megaJobStartState, marker->_megaJobFinishState}));
    marker->_materialStateManager = Engine::Ref<UXLibUIStateManager>(States(
        root, "MaterialStates", {marker->_unloadMaterialPossibleState, marker->_unloadMaterialImpossibleState}));
}

void BuildTrainTimerMarker(Engine::SceneObject& root) {
    root.SetName("TrainTimerMarker");
    auto* marker = root.AddComponent<Markers::TrainTimerMarker>();
    marker->HideOnOpenPopup = true;
    marker->_image = Engine::Ref<Engine::Image>(Rect(root, "Image")->SceneObject()->AddComponent<Engine::Image>());
    Engine::UIRect* timer = Rect(root, "TimeIndicator");
    auto* indicator = timer->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::TimeIndicatorBehaviour>();
    indicator->Text = Engine::Ref<Engine::TextComponent>(
        Rect(*timer->SceneObject(), "Label")->SceneObject()->AddComponent<Engine::TextComponent>());
    marker->_timeIndicator = Engine::Ref<Game::Presentation::SharedWidgets::TimeIndicatorBehaviour>(indicator);
    CountdownGraph(*indicator);
}

// The fuel marker's bar, the fill of the station's fuel from the left over its track.
constexpr Engine::Vector2 FuelMarkerBarSize{124.0F, 40.0F};

// The fuel's picture over the bar of the station's fuel, its amount across the bar.
void BuildFuelTrainMarker(Engine::SceneObject& root) {
    namespace Spot = Popups::Spot;
    root.SetName("FuelTrainMarker");
    auto* marker = root.AddComponent<Markers::FuelTrainMarker>();
    marker->HideOnOpenPopup = true;
    Engine::UIRect* picture = Rect(root, "FuelImage");
    Popups::At(*picture, Spot::Top, {0.0F, -8.0F}, {80.0F, 80.0F});
    Popups::ShowSprite(*picture->SceneObject()->AddComponent<Engine::Image>(), Icons::TrainFuel).SetRaycastTarget(false);
    marker->_fuelImageRT = Engine::Ref<Engine::UIRect>(picture);
    Engine::UIRect* bar = Rect(root, "IndicatorBar");
    Popups::At(*bar, Spot::Bottom, {0.0F, 8.0F}, FuelMarkerBarSize);
    Engine::UIRect* fillRect = Rect(*bar->SceneObject(), "IndicatorImage");
    Popups::Stretch(*fillRect);
    auto* fill = fillRect->SceneObject()->AddComponent<Engine::Image>();
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetRaycastTarget(false);
    Popups::OverTrack(*fill);
    marker->_indicatorImage = Engine::Ref<Engine::Image>(fill);
    Engine::UIRect* figure = Rect(root, "IndicatorText");
    Popups::At(*figure, Spot::Bottom, {0.0F, 8.0F}, FuelMarkerBarSize);
    auto* text = figure->SceneObject()->AddComponent<Engine::TextComponent>();
    Popups::Centre(*text);
    marker->_indicatorText = Engine::Ref<Engine::TextComponent>(text);
}

// The offer's picture, its time left and the offer's badge (new, or expiring soon).
void BuildSpecialOfferMarker(Engine::SceneObject& root) {
    using Badge = Game::Presentation::SharedWidgets::GameNotificationBehaviour;
    using Code = Game::Presentation::Managers::GameNotificationTypeEnum;
    using Mark = Game::Presentation::Managers::GameNotificationMarkTypeEnum;
    root.SetName("SpecialOfferMarker");
    auto* marker = root.AddComponent<Markers::SpecialOfferMarker>();
    marker->HideOnOpenPopup = true;
    root.AddComponent<Engine::Image>();
    marker->_specialOfferImage =
        Engine::Ref<Engine::Image>(Rect(root, "SpecialOfferImage")->SceneObject()->AddComponent<Engine::Image>());
    Engine::UIRect* timer = Rect(root, "Timer");
    auto* timerText = timer->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    timerText->Text = Engine::Ref<Engine::TextComponent>(
        Rect(*timer->SceneObject(), "Label")->SceneObject()->AddComponent<Engine::TextComponent>());
    timerText->Layout = Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout>(
        timer->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>());
    marker->_timer = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>(timerText);
    Engine::UIRect* badgeRect = Rect(root, "Badge");
    auto* badge = badgeRect->SceneObject()->AddComponent<Badge>();
    badge->Holder = Engine::Ref<Engine::SceneObject>(Rect(*badgeRect->SceneObject(), "Holder")->SceneObject());
    badge->GameNotificationTypes = {Badge::GameNotificationData(Code::OFFER_UNSEEN, Mark::NEW_MARK),
                                    Badge::GameNotificationData(Code::OFFER_EXPIRE_SOON_UNSEEN, Mark::NEW_MARK)};
    marker->_notification = Engine::Ref<Badge>(badge);
}

// A shine behind a crate, turning and pulsing while the crate waits for its taps.
Quarrowe::Common::UxLibrary::UXLibRotationScaleEffect* Shine(Engine::SceneObject& root) {
    Engine::UIRect* shine = Rect(root, "Shine");
    auto* effect = shine->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibRotationScaleEffect>();
    effect->SourceRT = Engine::Ref<Engine::UIRect>(shine);
    effect->AutoAnimation = false;
    return effect;
}

void BuildCrateMarker(Engine::SceneObject& root) {
    root.SetName("CrateMarker");
    auto* marker = root.AddComponent<Markers::CrateMarker>();
    marker->HideOnOpenPopup = true;
    AddMaterial(root, marker->_materialImage, marker->_materialAmount);
    marker->_shineEffect = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibRotationScaleEffect>(Shine(root));
    marker->_collectSource = Engine::Ref<Engine::UIRect>(Rect(root, "CollectSource"));
    marker->_materialStateManager = Engine::Ref<UXLibUIStateManager>(States(
        root, "MaterialStates", {marker->_unloadMaterialPossibleState, marker->_unloadMaterialImpossibleState}));
}

void BuildCratePremiumMarker(Engine::SceneObject& root) {
    root.SetName("CratePremiumMarker");
    auto* marker = root.AddComponent<Markers::CratePremiumMarker>();
    marker->HideOnOpenPopup = true;
    marker->_shineEffect = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibRotationScaleEffect>(Shine(root));
    marker->_collectSource = Engine::Ref<Engine::UIRect>(Rect(root, "CollectSource"));
}

// The side of a world marker's face (the marker's size, set by WorldMarker).
constexpr float MarkerFaceWidth = 140.0F;

// A building's marker: its content first (what IsActive looks at), holding the states with the
// time indicator in the timer's state, and the building's badge over the content.
using Badge = Game::Presentation::SharedWidgets::GameNotificationBehaviour;
using BadgeCode = Game::Presentation::Managers::GameNotificationTypeEnum;
using BadgeMark = Game::Presentation::Managers::GameNotificationMarkTypeEnum;

struct BuildingBadges {
    BadgeCode Unseen;
    BadgeCode UpgradeUnseen;
    BadgeCode UpgradeClaim;
};

// A building marker's plate over the world in every state but the default one (which shows only
// the badge): the state's word along its top (the upgrade running, the claim or the build it waits
// for, the fuel station's next delivery) and the countdown along its bottom.
constexpr float BuildingMarkerBand = 60.0F;
void BuildingMarkerFace(Engine::UIRect& main, UXLibUIStateManager& states, Engine::UIRect& timer, Engine::TextComponent& countdown) {
    namespace Buildings = Game::Presentation::Trainyard::Buildings;
    namespace Spot = Popups::Spot;
    Popups::Stretch(main);
    Engine::UIRect& holders = Popups::Stretch(&states);
    const std::pair<std::string, std::string_view> words[] = {{Buildings::MarkersUtils::BuildBuildingTimer, "GUI163"},
                                                              {Buildings::MarkersUtils::BuildingClaimUpgrade, "GUI009"},
                                                              {Buildings::MarkersUtils::BuildingNotBuilded, "GUI052"},
                                                              {"Refuel", "fuel_station_next_delivery"}};
    for (int i = 0; i < holders.ChildCount(); ++i) {
        auto* holder = dynamic_cast<Engine::UIRect*>(holders.GetChild(i));
        if (holder == nullptr || holder->SceneObject()->Name() == Buildings::MarkersUtils::BuildingDefault) continue;
        Popups::Stretch(*holder);
        auto* plate = holder->SceneObject()->AddComponent<Engine::Image>();
        plate->SetColor(Popups::DarkFaceOverWorldColour);
        plate->SetRaycastTarget(false);
        const std::string& state = holder->SceneObject()->Name();
        for (const auto& [named, key] : words) {
            if (named != state) continue;
            Engine::TextComponent* word = Popups::Localized(Popups::Text(*holder->SceneObject(), state + "Text"), key);
            Popups::At(word, Spot::Top, {0.0F, -8.0F}, {MarkerFaceWidth - 16.0F, BuildingMarkerBand});
            Popups::FitToRect(Popups::Centre(*word));
        }
    }
    Popups::At(timer, Spot::Bottom, {0.0F, 8.0F}, {MarkerFaceWidth - 16.0F, BuildingMarkerBand});
    Popups::Stretch(&countdown);
    Popups::FitToRect(Popups::Centre(countdown));
}

template <class TMarker>
TMarker* BuildBuildingMarker(Engine::SceneObject& root, const std::string& name, const BuildingBadges& badges,
                             std::vector<std::string> ownStates = {}) {
    namespace Buildings = Game::Presentation::Trainyard::Buildings;
    root.SetName(name);
    auto* marker = root.AddComponent<TMarker>();
    marker->HideOnOpenPopup = true;
    Engine::UIRect* main = Rect(root, "MainHolder");
    marker->_mainHolder = Engine::Ref<Engine::UIRect>(main);
    std::vector<std::string> states = {Buildings::MarkersUtils::BuildingDefault, Buildings::MarkersUtils::BuildingNotBuilded,
                                       Buildings::MarkersUtils::BuildingClaimUpgrade, Buildings::MarkersUtils::BuildBuildingTimer};
    states.insert(states.end(), ownStates.begin(), ownStates.end());
    UXLibUIStateManager* manager = States(*main->SceneObject(), "States", states);
    marker->_stateManager = Engine::Ref<UXLibUIStateManager>(manager);
    // The countdown shows in the timer's state and in any state of the building's own.
    Engine::UIRect* timer = Rect(*main->SceneObject(), "TimeIndicator");
    auto* indicator = timer->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::TimeIndicatorBehaviour>();
    indicator->Text = Engine::Ref<Engine::TextComponent>(
        Rect(*timer->SceneObject(), "Label")->SceneObject()->AddComponent<Engine::TextComponent>());
    marker->_timeIndicator = Engine::Ref<Game::Presentation::SharedWidgets::TimeIndicatorBehaviour>(indicator);
    CountdownGraph(*indicator);
    BuildingMarkerFace(*main, *manager, *timer, *indicator->Text.Get());

    Engine::UIRect* badgeRect = Rect(root, "Badge");
    Engine::UIRect* badgeHolder = Rect(*badgeRect->SceneObject(), "Holder");
    auto* badge = badgeRect->SceneObject()->AddComponent<Badge>();
    badge->Holder = Engine::Ref<Engine::SceneObject>(badgeHolder->SceneObject());
    badge->GameNotificationTypes = {Badge::GameNotificationData(badges.Unseen, BadgeMark::NEW_MARK),
                                    Badge::GameNotificationData(badges.UpgradeUnseen, BadgeMark::UPGRADE_MARK),
                                    Badge::GameNotificationData(badges.UpgradeClaim, BadgeMark::DONE_MARK)};
    marker->_gameNotification = Engine::Ref<Badge>(badge);
    return marker;
}

void BuildWarehouseMarker(Engine::SceneObject& root) {
    BuildBuildingMarker<Markers::WarehouseMarker>(
        root, "WarehouseMarker", {BadgeCode::WAREHOUSE_UNSEEN, BadgeCode::WAREHOUSE_UPGRADE_UNSEEN, BadgeCode::WAREHOUSE_UPGRADE_CLAIM});
}

void BuildWagonDepotMarker(Engine::SceneObject& root) {
    BuildBuildingMarker<Markers::WagonDepotMarker>(
        root, "WagonDepotMarker",
        {BadgeCode::WAGON_DEPOT_UNSEEN, BadgeCode::WAGON_DEPOT_UPGRADE_UNSEEN, BadgeCode::WAGON_DEPOT_UPGRADE_CLAIM});
}

void BuildSupplyDepotMarker(Engine::SceneObject& root) {
    BuildBuildingMarker<Markers::SupplyDepotMarker>(
        root, "SupplyDepotMarker",
        {BadgeCode::SUPPLY_DEPOT_UNSEEN, BadgeCode::SUPPLY_DEPOT_UPGRADE_UNSEEN, BadgeCode::SUPPLY_DEPOT_UPGRADE_CLAIM},
        {"LineCountdown"});
}

void BuildLocomotiveDepotMarker(Engine::SceneObject& root) {
    BuildBuildingMarker<Markers::LocomotiveDepotMarker>(
        root, "LocomotiveDepotMarker",
        {BadgeCode::LOCOMOTIVE_DEPOT_UNSEEN, BadgeCode::LOCOMOTIVE_DEPOT_UPGRADE_UNSEEN, BadgeCode::LOCOMOTIVE_DEPOT_UPGRADE_CLAIM});
}

void BuildFuelStationMarker(Engine::SceneObject& root) {
    BuildBuildingMarker<Markers::FuelStationMarker>(
        root, "FuelStationMarker",
        {BadgeCode::FUEL_STATION_UNSEEN, BadgeCode::FUEL_STATION_UPGRADE_UNSEEN, BadgeCode::FUEL_STATION_UPGRADE_CLAIM}, {"Refuel"});
}

void BuildCargoCraneMarker(Engine::SceneObject& root) {
    BuildBuildingMarker<Markers::CargoCraneMarker>(
        root, "CargoCraneMarker",
        {BadgeCode::CARGO_CRANE_UNSEEN, BadgeCode::CARGO_CRANE_UPGRADE_UNSEEN, BadgeCode::CARGO_CRANE_UPGRADE_CLAIM});
}

void BuildPassengerStationMarker(Engine::SceneObject& root) {
    auto* marker = BuildBuildingMarker<Markers::PassengerStationMarker>(
        root, "PassengerStationMarker",
        {BadgeCode::PASSENGER_STATION_UNSEEN, BadgeCode::PASSENGER_STATION_UPGRADE_UNSEEN, BadgeCode::PASSENGER_STATION_UPGRADE_CLAIM},
        {"ClaimMoney", "ClaimMoneyWarning"});
    // The money waiting along the top, where the other states put their word.
    Engine::UIRect* holder = Rect(*marker->_mainHolder.Get()->SceneObject(), "MoneyAmount");
    Popups::At(*holder, Popups::Spot::Top, {0.0F, -8.0F}, {MarkerFaceWidth - 16.0F, BuildingMarkerBand});
    auto* amount = holder->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
    amount->Text = Engine::Ref<Engine::TextComponent>(
        Rect(*holder->SceneObject(), "Label")->SceneObject()->AddComponent<Engine::TextComponent>());
    Popups::Stretch(amount->Text.Get());
    Popups::Centre(*amount->Text.Get());
    marker->_moneyAmountHolder = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>(amount);
}

// A kit progress bar with its fill over its track and, when it shows its figure itself, its label.
Quarrowe::Common::UxLibrary::UXLibProgressBar* ProgressBar(Engine::SceneObject& parent, const std::string& name,
                                                          bool figure = true) {
    Engine::UIRect* rect = Rect(parent, name);
    auto* bar = rect->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibProgressBar>();
    if (figure) {
        bar->Text = Engine::Ref<Engine::TextComponent>(
            &Popups::Centre(*Rect(*rect->SceneObject(), "Label")->SceneObject()->AddComponent<Engine::TextComponent>()));
        Popups::Stretch(bar->Text.Get());
        Popups::FitToRect(*bar->Text);
    }
    auto* fill = Rect(*rect->SceneObject(), "Fill")->SceneObject()->AddComponent<Engine::Image>();
    fill->SetType(Engine::Image::Type::Filled);
    Popups::OverTrack(*fill);
    Popups::Stretch(fill);
    bar->Image = Engine::Ref<Engine::Image>(fill);
    return bar;
}

// One task of a map region: its tap button, material image, progress and states; the template
// waits inactive in the tasks row's panel.
Markers::MapRegionMarkerTaskBehaviour* BuildMapRegionTask(Engine::SceneObject& parent) {
    Engine::UIRect* rect = Rect(parent, "TaskTemplate");
    Engine::SceneObject& root = *rect->SceneObject();
    auto* task = root.AddComponent<Markers::MapRegionMarkerTaskBehaviour>();
    auto* button = root.AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
    button->Button = Engine::Ref<Engine::Button>(root.AddComponent<Engine::Button>());
    button->Image = Engine::Ref<Engine::Image>(root.AddComponent<Engine::Image>());
    task->_button = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(button);
    task->_materialImage = Engine::Ref<Engine::Image>(Rect(root, "MaterialImage")->SceneObject()->AddComponent<Engine::Image>());
    task->_progressBar = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar>(ProgressBar(root, "ProgressBar"));
    task->_stateManager = Engine::Ref<UXLibUIStateManager>(States(
        root, "States",
        {task->_cargoJobState, task->_cargoJobInProgressState, task->_cargoJobEnRouteState, task->_cargoJobArrivedState,
         task->_passengersJobState, task->_passengersJobInProgressState, task->_passengersJobEnRouteState,
         task->_passengersJobArrivedState, task->_megaJobState, task->_megaJobEnRouteState, task->_megaJobArrivedState,
         task->_materialJobState, task->_materialLockJobState, task->_materialSetupAutomatizationState,
         task->_materialAutomatizationState, task->_passengersSetupAutomatizationState, task->_passengersAutomatizationState}));
    root.SetActive(false);
    return task;
}

// A headquarters marker's face on the screen: about 20 units of the facade as its cameras see it.
constexpr Engine::Vector2 HeadquartersMarkerFace{230.0F, 90.0F};

// A marker on the headquarters' facade: its labelled button with the icon beside the label, and
// the dot of an era goal ready to claim. It stays under the headquarters' own popup, which is
// always open on its screen, and hides under every popup opened over that one.
void BuildHeadquartersMarker(Engine::SceneObject& root) {
    root.SetName("HeadquartersMarker");
    auto* marker = root.AddComponent<Markers::HeadquartersMarkerBehaviour>();
    marker->HideOnOpenPopup = true;
    marker->StaysUnderPopup = std::string(Game::Presentation::UI::Popup::PopupIds::Headquarters);
    Engine::UIRect* buttonRect = Rect(root, "Button");
    Engine::SceneObject& buttonObject = *buttonRect->SceneObject();
    // The button is the marker's face, without a control of its own: a finger's tap on it goes up
    // to the marker, which runs the kind's callback.
    auto* button = buttonObject.AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
    button->Image = Engine::Ref<Engine::Image>(buttonObject.AddComponent<Engine::Image>());
    // Dark, so that the light label reads on it over the building's facade.
    button->Image->SetColor(Popups::DarkFaceOverWorldColour);
    Engine::UIRect* row = Rect(buttonObject, "Layout");
    button->Layout = Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout>(
        row->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>());
    button->Layout->SetSpacing(Popups::IconTextGap);
    auto* icon = Rect(*row->SceneObject(), "Icon")->SceneObject()->AddComponent<Engine::Image>();
    icon->SetRaycastTarget(false);
    marker->_icon = Engine::Ref<Engine::Image>(icon);
    button->Text = Engine::Ref<Engine::TextComponent>(
        Rect(*row->SceneObject(), "Label")->SceneObject()->AddComponent<Engine::TextComponent>());
    marker->_button = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(button);
    // The face holds the icon and the label beside it, so that a finger on either reaches the
    // marker; the dot stands on its top right corner.
    namespace Spot = Popups::Spot;
    Popups::At(*buttonRect, Spot::Bottom, {0.0F, 20.0F}, HeadquartersMarkerFace);
    Popups::Stretch(*row);
    Popups::At(*dynamic_cast<Engine::UIRect*>(icon->SceneObject()->Transform()), Spot::Left, {0.0F, 0.0F}, {70.0F, 70.0F});
    Popups::At(*dynamic_cast<Engine::UIRect*>(button->Text->SceneObject()->Transform()), Spot::Right, {0.0F, 0.0F},
               {HeadquartersMarkerFace.x - 80.0F, 80.0F});
    Engine::UIRect* badgeRect = Rect(root, "Badge");
    Popups::At(*badgeRect, Spot::Bottom, {HeadquartersMarkerFace.x / 2.0F, 20.0F + HeadquartersMarkerFace.y - 30.0F},
               {30.0F, 30.0F});
    auto* badge = badgeRect->SceneObject()->AddComponent<Badge>();
    badge->Holder = Engine::Ref<Engine::SceneObject>(Rect(*badgeRect->SceneObject(), "Holder")->SceneObject());
    marker->_gameNotification = Engine::Ref<Badge>(badge);
}

// The region marker's animations: the marker's appearance and its normal view end at once; the
// detail view brings the tasks row back (the marker hides it for the normal view).
Engine::UIGraph::GraphController* MapRegionMarkerGraph(Engine::SceneObject& root) {
    using Engine::UIGraph::Execution;
    using Marker = Markers::MapRegionMarkerBehaviour;
    auto* controller = root.AddComponent<Engine::UIGraph::GraphController>();
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    for (const char* name : {Marker::InitMarkerEvent, Marker::ShowMarkerEvent, Marker::ShowNormalStateEvent})
        graph->On(name, [](Execution& execution) { execution.End(); });
    graph->On(Marker::ShowTasksEvent, [](Execution& execution) {
        const auto* marker = execution.Controller().SceneObject()->GetComponent<Marker>();
        if (auto* panel = marker != nullptr ? marker->_tasksPanel.Get() : nullptr) panel->SceneObject()->SetActive(true);
        execution.End();
    });
    controller->SetGraph(std::move(graph));
    return controller;
}

// The lock's plate: dark, as the marker's face, so that its light word reads on it.
constexpr Engine::Vector2 MapRegionLockSize{124.0F, 40.0F};
constexpr Engine::Color MapRegionLockColour{0.55F, 0.12F, 0.12F, 0.95F};

// The state of that name shows the rect too, beside its own.
void AlsoShows(UXLibUIStateManager& manager, const std::string& state, Engine::UIRect& rect) {
    for (auto& entry : manager.States) {
        if (entry == nullptr || entry->Name() != state) continue;
        std::vector<Engine::Ref<Engine::UIRect>> shown = entry->UIRectObjects();
        shown.emplace_back(&rect);
        entry = std::make_shared<UXLibUIState>(state, std::move(shown), entry->StateModules());
    }
}

// A region's marker on the map: lock, name, jobs count and bar, the ten region and location
// states, and the tasks row. It stays while popups are open: the map is one.
void BuildMapRegionMarker(Engine::SceneObject& root) {
    root.SetName("MapRegionMarker");
    auto* marker = root.AddComponent<Markers::MapRegionMarkerBehaviour>();
    marker->HideOnOpenPopup = false;
    root.AddComponent<Engine::Image>();
    // The lock of a locked region, in words along the marker's bottom edge; its locked states show it.
    Engine::UIRect* lock = Rect(root, "LockIndicator");
    Popups::At(*lock, Popups::Spot::Bottom, {0.0F, 26.0F}, {MapRegionLockSize.x, MapRegionLockSize.y});
    auto* lockPlate = lock->SceneObject()->AddComponent<Engine::Image>();
    lockPlate->SetColor(MapRegionLockColour);
    lockPlate->SetRaycastTarget(false);
    Engine::TextComponent* lockText = Popups::Localized(Popups::Text(*lock->SceneObject(), "LockText"), "GUI202");
    Popups::Stretch(lockText);
    Popups::Centre(*lockText);
    lock->SceneObject()->SetActive(false);
    marker->_lockIndicator = Engine::Ref<Engine::UIRect>(lock);
    // The bar of the region's jobs done along the marker's bottom edge; its count is the jobs text.
    auto* bar = ProgressBar(root, "ProgressBar", false);
    Popups::Band(bar, {.Inset = 6.0F, .Height = 14.0F, .AtBottom = true, .SideInset = 8.0F});
    marker->_progressBar = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar>(bar);
    Engine::UIRect* nameRow = Rect(root, "NameLayout");
    marker->_nameLayout = Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout>(
        nameRow->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>());
    marker->_nameText =
        Engine::Ref<Engine::TextComponent>(Rect(*nameRow->SceneObject(), "NameText")->SceneObject()->AddComponent<Engine::TextComponent>());
    marker->_jobsAmountText =
        Engine::Ref<Engine::TextComponent>(Rect(root, "JobsAmountText")->SceneObject()->AddComponent<Engine::TextComponent>());
    // The name along the top, the jobs count on a line of its own below it, large enough to read;
    // both shrink to the marker's width, as neighbouring markers stand close.
    Popups::Band(*nameRow, {.Inset = 4.0F, .Height = 34.0F, .SideInset = 6.0F});
    Popups::Band(marker->_jobsAmountText, {.Inset = 38.0F, .Height = 34.0F, .SideInset = 4.0F});
    Popups::Centre(*marker->_jobsAmountText);
    Popups::FitToRect(*marker->_nameText);
    Popups::FitToRect(*marker->_jobsAmountText);
    UXLibUIStateManager* states =
        States(root, "States",
               {marker->_regionState, marker->_regionEventState, marker->_regionLockedState, marker->_regionCountdownState,
                marker->_regionNewState, marker->_regionCompletedState, marker->_locationState, marker->_locationEventState,
                marker->_locationLockedState, marker->_locationCompletedState});
    for (const std::string& locked : {marker->_regionLockedState, marker->_locationLockedState}) AlsoShows(*states, locked, *lock);
    marker->_stateManager = Engine::Ref<UXLibUIStateManager>(states);
    Engine::UIRect* panelRect = Rect(root, "TasksPanel");
    auto* panel = panelRect->SceneObject()->AddComponent<Markers::TasksPanelBehaviour>();
    Engine::UIRect* row = Rect(*panelRect->SceneObject(), "Tasks");
    panel->_layout = Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout>(
        row->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>());
    panel->_taskTemplate = Engine::Ref<Markers::MapRegionMarkerTaskBehaviour>(BuildMapRegionTask(*panelRect->SceneObject()));
    marker->_tasksPanel = Engine::Ref<Markers::TasksPanelBehaviour>(panel);
    marker->_animations.GraphController = Engine::Ref<Engine::UIGraph::GraphController>(MapRegionMarkerGraph(root));
}

// The headquarters' marker: its content and its badge (not seen, achievements to claim).
void BuildHeadquartersBuildingMarker(Engine::SceneObject& root) {
    root.SetName("HeadquartersBuildingMarker");
    auto* marker = root.AddComponent<Markers::HeadquartersBuildingMarker>();
    marker->HideOnOpenPopup = true;
    Engine::UIRect* main = Rect(root, "MainHolder");
    marker->_mainHolder = Engine::Ref<Engine::UIRect>(main);
    marker->_stateManager = Engine::Ref<UXLibUIStateManager>(States(*main->SceneObject(), "States", {"Default"}));
    Engine::UIRect* badgeRect = Rect(root, "Badge");
    auto* badge = badgeRect->SceneObject()->AddComponent<Badge>();
    badge->Holder = Engine::Ref<Engine::SceneObject>(Rect(*badgeRect->SceneObject(), "Holder")->SceneObject());
    badge->GameNotificationTypes = {Badge::GameNotificationData(BadgeCode::HQ_UNSEEN, BadgeMark::NEW_MARK),
                                    Badge::GameNotificationData(BadgeCode::HQ_ACHIEVEMENTS_CLAIM, BadgeMark::DONE_MARK)};
    marker->_gameNotification = Engine::Ref<Badge>(badge);
}

// A factory slot's marker: the building marker's content and badge (for this factory's codes),
// and the products row with one item per product (picture, amount from two up) in its nine count
// states, the state of N products showing the first N items (an empty item would cover the
// building's tap), moved between its centred and offset positions.
void BuildIndustrialZoneSlotMarker(Engine::SceneObject& root) {
    auto* marker = BuildBuildingMarker<Markers::IndustrialZoneSlotMarker>(
        root, "IndustrialZoneSlotMarker", {BadgeCode::FACTORY_UNSEEN, BadgeCode::FACTORY_UPGRADE_UNSEEN, BadgeCode::FACTORY_UPGRADE_CLAIM});
    root.AddComponent<Game::Presentation::Tutorial::TutorialElement>();
    Engine::UIRect* row = Rect(root, "FactoryProducts");
    auto* products = row->SceneObject()->AddComponent<Markers::FactoryProductsMarker>();
    auto* counts = States(*row->SceneObject(), "States",
                          {products->_count0State, products->_count1State, products->_count2State, products->_count3State,
                           products->_count4State, products->_count5State, products->_count6State, products->_count7State,
                           products->_count8State});
    products->_stateManager = Engine::Ref<UXLibUIStateManager>(counts);
    std::vector<Engine::Ref<Engine::UIRect>> items;
    for (int i = 0; i < 8; ++i) {
        Engine::UIRect* itemRect = Rect(*row->SceneObject(), "Product" + std::to_string(i));
        auto* item = itemRect->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        item->Image = Engine::Ref<Engine::Image>(itemRect->SceneObject()->AddComponent<Engine::Image>());
        Engine::UIRect* amount = Rect(*itemRect->SceneObject(), "Amount");
        Quarrowe::Common::UxLibrary::UXLibSubComponent part;
        part.Name = "Amount";
        part.MainHolder = Engine::Ref<Engine::UIRect>(amount);
        part.Text = Engine::Ref<Engine::TextComponent>(Rect(*amount->SceneObject(), "Label")->SceneObject()->AddComponent<Engine::TextComponent>());
        item->SubComponents.push_back(part);
        products->_productItems.emplace_back(item);
        itemRect->SceneObject()->SetActive(false);
        items.emplace_back(itemRect);
    }
    for (std::size_t count = 1; count < counts->States.size(); ++count) {
        std::shared_ptr<UXLibUIState>& state = counts->States[count];
        std::vector<Engine::Ref<Engine::UIRect>> shown = state->UIRectObjects();
        shown.insert(shown.end(), items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count));
        state = std::make_shared<UXLibUIState>(state->Name(), std::move(shown), state->StateModules());
    }
    marker->_factoryProductsMarker = Engine::Ref<Markers::FactoryProductsMarker>(products);
    marker->_stateManagerProductPosition = Engine::Ref<UXLibUIStateManager>(
        States(root, "ProductPosition", {marker->_centerPositionState, marker->_offsetPositionState}));
}

// A kit button with its own image, a tap target.
Quarrowe::Common::UxLibrary::UXLibButton* KitButton(Engine::SceneObject& parent, const std::string& name) {
    Engine::UIRect* rect = Rect(parent, name);
    auto* button = rect->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
    button->Button = Engine::Ref<Engine::Button>(rect->SceneObject()->AddComponent<Engine::Button>());
    button->Image = Engine::Ref<Engine::Image>(rect->SceneObject()->AddComponent<Engine::Image>());
    button->EnableDisableConfig = Quarrowe::Common::UxLibrary::EnableDisableConfig::ButtonInteractable;
    return button;
}

// A filled image, empty at first.
Engine::Image* FillImage(Engine::SceneObject& parent, const std::string& name) {
    auto* image = Rect(parent, name)->SceneObject()->AddComponent<Engine::Image>();
    image->SetType(Engine::Image::Type::Filled);
    image->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    image->SetFillAmount(0.0F);
    return image;
}

// A building's name in a row that re-aligns to it.
void NameRow(Engine::SceneObject& root, Engine::Ref<Engine::TextComponent>& text,
             Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout>& layout) {
    Engine::UIRect* row = Rect(root, "BuildingNameLayout");
    layout = Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout>(
        row->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>());
    text = Engine::Ref<Engine::TextComponent>(
        Rect(*row->SceneObject(), "BuildingNameText")->SceneObject()->AddComponent<Engine::TextComponent>());
}

// The population or aura bar of a city building: its amount, its fill and a state for each kind.
Markers::PopulationIndicatorMarker* AddPopulationIndicator(Engine::SceneObject& root) {
    auto* marker = root.AddComponent<Markers::PopulationIndicatorMarker>();
    marker->HideOnOpenPopup = true;
    marker->_stateManager = Engine::Ref<UXLibUIStateManager>(
        States(root, "States", {marker->_baseState, marker->_serviceBuildingState, marker->_residentialBuildingState}));
    marker->_fillImage = Engine::Ref<Engine::Image>(FillImage(root, "Fill"));
    marker->_amountText =
        Engine::Ref<Engine::TextComponent>(Rect(root, "AmountText")->SceneObject()->AddComponent<Engine::TextComponent>());
    return marker;
}

void BuildPopulationIndicatorMarker(Engine::SceneObject& root) {
    root.SetName("PopulationIndicatorMarker");
    AddPopulationIndicator(root);
}

// The name over an embedded population indicator.
void BuildBuildingPopulationInfoMarker(Engine::SceneObject& root) {
    root.SetName("BuildingPopulationInfoMarker");
    auto* marker = root.AddComponent<Markers::BuildingPopulationInfoMarker>();
    marker->HideOnOpenPopup = true;
    NameRow(root, marker->_buildingNameText, marker->_buildingNameLayout);
    Engine::UIRect* indicator = Rect(root, "PopulationIndicator");
    marker->_populationIndicator =
        Engine::Ref<Markers::PopulationIndicatorMarker>(AddPopulationIndicator(*indicator->SceneObject()));
}

// The hold's progress ring under the building's name.
void BuildBuildingEditModeRequestMarker(Engine::SceneObject& root) {
    root.SetName("BuildingEditModeRequestMarker");
    auto* marker = root.AddComponent<Markers::BuildingEditModeRequestMarker>();
    marker->HideOnOpenPopup = true;
    marker->_progressImage = Engine::Ref<Engine::Image>(FillImage(root, "Progress"));
    NameRow(root, marker->_buildingNameText, marker->_buildingNameLayout);
}

// The sign of a building that reaches no highway.
void BuildBuildingInactiveMarker(Engine::SceneObject& root) {
    root.SetName("BuildingInactiveMarker");
    root.AddComponent<Markers::BuildingInactiveMarker>()->HideOnOpenPopup = true;
    Rect(root, "InactiveSign")->SceneObject()->AddComponent<Engine::Image>()->SetRaycastTarget(false);
}

// A button of an edit marker in its row: -1 left (cancel), 0 middle, 1 right (confirm), each apart
// from the next, so that a finger reaches each.
Quarrowe::Common::UxLibrary::UXLibButton* MarkerButton(Engine::SceneObject& root, const std::string& name, int place) {
    Quarrowe::Common::UxLibrary::UXLibButton* button = KitButton(root, name);
    Popups::At(button, Popups::Spot::Centre, {static_cast<float>(place) * 130.0F, 0.0F}, {100.0F, 100.0F});
    return button;
}

// Confirm, cancel and rotate under a moved building; it stays while the edit popup is open.
void BuildEditBuildingMarker(Engine::SceneObject& root) {
    root.SetName("EditBuildingMarker");
    auto* marker = root.AddComponent<Markers::EditBuildingMarker>();
    marker->HideOnOpenPopup = false;
    marker->_confirmButton = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(MarkerButton(root, "ConfirmButton", 1));
    marker->_cancelButton = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(MarkerButton(root, "CancelButton", -1));
    marker->_rotateButton = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(MarkerButton(root, "RotateButton", 0));
}

// Confirm and cancel over the last tile of a road stroke. A confirm without the money is greyed
// but still takes taps, which explain what is missing.
void BuildEditRoadMarker(Engine::SceneObject& root) {
    root.SetName("EditRoadMarker");
    auto* marker = root.AddComponent<Markers::EditRoadMarker>();
    marker->HideOnOpenPopup = false;
    Quarrowe::Common::UxLibrary::UXLibButton* confirm = MarkerButton(root, "ConfirmButton", 1);
    confirm->EnableDisableConfig = Quarrowe::Common::UxLibrary::EnableDisableConfig::ExchangeColors;
    confirm->DisabledColor = Engine::Color(0.5F, 0.5F, 0.5F, 1.0F);
    marker->_confirmButton = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(confirm);
    marker->_cancelButton = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(MarkerButton(root, "CancelButton", -1));
}

} // namespace

// The ship's marker: a tap target over the ship.
void BuildEvent03ShipMarker(Engine::SceneObject& root) {
    root.SetName("Event03ShipMarker");
    root.AddComponent<Markers::Event03ShipMarker>();
    root.AddComponent<Engine::Image>();
    Rect(root, "ShipIcon")->SceneObject()->AddComponent<Engine::Image>();
}

// The dispatch building's marker: a tap target with the train icon.
void BuildDispatchTrainMarker(Engine::SceneObject& root) {
    root.SetName("DispatchTrainMarker");
    // Like the building markers around it, it gives way to a popup.
    root.AddComponent<Markers::DispatchTrainMarker>()->HideOnOpenPopup = true;
    root.AddComponent<Engine::Image>();
    Engine::Image* icon = Popups::Icon(root, "TrainIcon", Icons::Dispatch);
    icon->SetPreserveAspect(true);
    Popups::Stretch(Popups::RectOf(icon), {.Left = 10.0F, .Right = 10.0F, .Top = 10.0F, .Bottom = 10.0F});
}

// The region test scene's location label: the location's colour behind its text. A label only: it
// takes no taps from the debug HUD below it.
void BuildDebugRegionLocationMarker(Engine::SceneObject& root) {
    root.SetName("DebugRegionLocationMarker");
    auto* marker = root.AddComponent<Game::Presentation::Debug::DebugRegionLocationMarker>();
    auto* image = root.AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    marker->LocationMarker = Engine::Ref<Engine::Image>(image);
    auto* text = Rect(root, "MarkerText")->SceneObject()->AddComponent<Engine::TextComponent>();
    marker->MarkerText = Engine::Ref<Engine::TextComponent>(text);
}

// A location's job marker on the region map: the material, the job's bar with its amount, and
// the states of its work, of the job's progress and of the location; the badge of a location not
// yet seen. It stays while popups are open: the region's own popup is always over the map.
void BuildRegionMarker(Engine::SceneObject& root) {
    root.SetName("RegionMarker");
    auto* marker = root.AddComponent<Markers::RegionMarker>();
    marker->HideOnOpenPopup = false;
    root.AddComponent<Engine::Image>();
    auto* material = Rect(root, "MaterialImage")->SceneObject()->AddComponent<Engine::Image>();
    material->SetRaycastTarget(false);
    marker->_materialImage = Engine::Ref<Engine::Image>(material);
    auto* bar = ProgressBar(root, "ProgressBar");
    Engine::UIRect* amount = Rect(*bar->SceneObject(), "Amount");
    Quarrowe::Common::UxLibrary::UXLibSubComponent part;
    part.Name = "Amount";
    part.MainHolder = Engine::Ref<Engine::UIRect>(amount);
    part.Text = Engine::Ref<Engine::TextComponent>(
        Rect(*amount->SceneObject(), "Label")->SceneObject()->AddComponent<Engine::TextComponent>());
    bar->SubComponents.push_back(part);
    marker->_progressBar = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar>(bar);
    marker->_visualStateManager = Engine::Ref<UXLibUIStateManager>(States(
        root, "VisualStates", {marker->_cargoState, marker->_rawMaterialState, marker->_megaJobState, marker->_unknownState}));
    marker->_jobProgressStateManager = Engine::Ref<UXLibUIStateManager>(
        States(root, "JobProgressStates",
               {marker->_notStartedState, marker->_inProgressState, marker->_enRouteState, marker->_arrivedState}));
    marker->_stateManager = Engine::Ref<UXLibUIStateManager>(
        States(root, "States", {marker->_defaultState, marker->_newState, marker->_upgradeState}));
    Engine::UIRect* badgeRect = Rect(root, "Badge");
    auto* badge = badgeRect->SceneObject()->AddComponent<Badge>();
    badge->Holder = Engine::Ref<Engine::SceneObject>(Rect(*badgeRect->SceneObject(), "Holder")->SceneObject());
    badge->GameNotificationTypes = {Badge::GameNotificationData(BadgeCode::REGION_LOCATION_UNSEEN, BadgeMark::NEW_MARK)};
    marker->_gameNotification = Engine::Ref<Badge>(badge);
}

// The developer's label over a location: its text in a holder it can hide.
void BuildDebugRegionMarker(Engine::SceneObject& root) {
    root.SetName("DebugRegionMarker");
    auto* marker = root.AddComponent<Markers::DebugRegionMarker>();
    marker->HideOnOpenPopup = false;
    Engine::UIRect* holder = Rect(root, "DebugRegionHolder");
    marker->_debugRegionHolder = Engine::Ref<Engine::SceneObject>(holder->SceneObject());
    marker->_debugText = Engine::Ref<Engine::TextComponent>(
        Rect(*holder->SceneObject(), "DebugText")->SceneObject()->AddComponent<Engine::TextComponent>());
}

namespace {

// A world marker stands centred on its target's screen point (the marker canvas places its root
// there) at one size, over the world and under the HUD (the marker canvas sorts below the HUD's):
// a tap anywhere on it goes to the marker, through a clear surface where the kind has no image of
// its own at its root; what it holds is laid out inside it.
constexpr Engine::Vector2 MarkerSize{140.0F, 140.0F};
// The face of a marker whose kind left its surface plain: dark, so that its light texts read on it
// and the world still shows through.
constexpr Engine::Color MarkerFaceColour = Popups::DarkFaceOverWorldColour;

template <void (*Build)(Engine::SceneObject&)>
void WorldMarker(Engine::SceneObject& root) {
    Build(root);
    Popups::RectOf(root).SetSizeDelta(MarkerSize);
    if (root.GetComponent<Engine::Graphic>() == nullptr)
        root.AddComponent<Engine::Image>()->SetColor(Engine::Color(1.0F, 1.0F, 1.0F, 0.0F));
    if (auto* face = root.GetComponent<Engine::Image>(); face != nullptr && face->Sprite() == nullptr &&
                                                          face->Color() == Engine::Color(1.0F, 1.0F, 1.0F, 1.0F))
        face->SetColor(MarkerFaceColour);
    Popups::LayOutPiles(root);
}

} // namespace

void RegisterHudMarkerTemplates() {
    Engine::UITemplates::RegisterAsset(MarkerPath("WarehouseMarker"), &WorldMarker<&BuildWarehouseMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("WagonDepotMarker"), &WorldMarker<&BuildWagonDepotMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("SupplyDepotMarker"), &WorldMarker<&BuildSupplyDepotMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("LocomotiveDepotMarker"), &WorldMarker<&BuildLocomotiveDepotMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("FuelStationMarker"), &WorldMarker<&BuildFuelStationMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("CargoCraneMarker"), &WorldMarker<&BuildCargoCraneMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("PassengerStationMarker"), &WorldMarker<&BuildPassengerStationMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("CrateMarker"), &WorldMarker<&BuildCrateMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("CratePremiumMarker"), &WorldMarker<&BuildCratePremiumMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("OnStationTrainMarker"), &WorldMarker<&BuildOnStationTrainMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("TrainTimerMarker"), &WorldMarker<&BuildTrainTimerMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("FuelTrainMarker"), &WorldMarker<&BuildFuelTrainMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("Event03ShipMarker"), &WorldMarker<&BuildEvent03ShipMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("DispatchTrainMarker"), &WorldMarker<&BuildDispatchTrainMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("DebugRegionLocationMarker"), &WorldMarker<&BuildDebugRegionLocationMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("MapRegionMarker"), &WorldMarker<&BuildMapRegionMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("RegionMarker"), &WorldMarker<&BuildRegionMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("DebugRegionMarker"), &WorldMarker<&BuildDebugRegionMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("SpecialOfferMarker"), &WorldMarker<&BuildSpecialOfferMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("HeadquartersBuildingMarker"), &WorldMarker<&BuildHeadquartersBuildingMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("HeadquartersMarker"), &WorldMarker<&BuildHeadquartersMarker>);
    Engine::UITemplates::RegisterAsset(MarkerPath("IndustrialZoneSlotMarker"), &WorldMarker<&BuildIndustrialZoneSlotMarker>);
    // The city buildings' markers; the edit marker's buttons are tapped on the marker canvas.
    Engine::UITemplates::RegisterAsset(MarkerPath("PopulationIndicatorMarker"), &BuildPopulationIndicatorMarker);
    Engine::UITemplates::RegisterAsset(MarkerPath("BuildingPopulationInfoMarker"), &BuildBuildingPopulationInfoMarker);
    Engine::UITemplates::RegisterAsset(MarkerPath("BuildingEditModeRequestMarker"), &BuildBuildingEditModeRequestMarker);
    Engine::UITemplates::RegisterAsset(MarkerPath("BuildingInactiveMarker"), &BuildBuildingInactiveMarker);
    Engine::UITemplates::RegisterAsset(MarkerPath("EditBuildingMarker"), &BuildEditBuildingMarker);
    Engine::UITemplates::RegisterAsset(MarkerPath("EditRoadMarker"), &BuildEditRoadMarker);
}

} // namespace Content::Templates
