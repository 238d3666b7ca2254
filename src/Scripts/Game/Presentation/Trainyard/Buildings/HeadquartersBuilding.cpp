/*
 * Keeps two independent signals for the headquarters: the marker, and an arrow for era goals ready
 * to claim. The marker is polled by the periodic check and follows its own badge, since this
 * building has no upgrade model. The arrow is refreshed once at the start and then on era goal
 * events, not by the check. Both it and the event registration are released before the base class
 * tears down.
 */
#include "Scripts/Game/Presentation/Trainyard/Buildings/HeadquartersBuilding.h"

#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/EraGoal/IEraGoalModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/StationOffscreenIndicators.h"

namespace Game::Presentation::Trainyard::Buildings {

UI::Markers::BuildingMarker* HeadquartersBuilding::CreateMarker() {
    PresentationContext* context = Context();
    auto* markers = context != nullptr ? context->Markers() : nullptr;
    if (markers == nullptr || !markers->Exists()) return nullptr;
    // The tap callback holds a reference instead of a bare this and looks the building up at the
    // moment of the tap, so a tap that finds no building does nothing.
    const Engine::Ref<HeadquartersBuilding> self(this);
    return markers->Create<UI::Markers::HeadquartersBuildingMarker>(
        Transform(), std::make_shared<UI::Markers::HeadquartersBuildingMarkerParameters>(
                         [self] {
                             if (HeadquartersBuilding* building = self.Get()) building->ClickOnBuilding();
                         },
                         MarkerOffset()));
}

void HeadquartersBuilding::Start() {
    BuildingBaseBehaviour::Start();
    if (Context() == nullptr) return;
    RegisterEvent<&HeadquartersBuilding::OnEraGoalChanged>();
    // A goal may already be ready before the first event arrives, so the arrow is brought up to
    // date by hand here.
    RefreshOffscreenIndicator();
}

void HeadquartersBuilding::OnDestroy() {
    UI::OffscreenIndicators::DestroyStationIndicator(_offscreenIndicator);
    if (Context() != nullptr) UnregisterEvent<&HeadquartersBuilding::OnEraGoalChanged>();
    BuildingBaseBehaviour::OnDestroy();
}

void HeadquartersBuilding::RefreshOffscreenIndicator() {
    PresentationContext* context = Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* goals = models != nullptr ? models->GetReadOnly<Game::Model::EraGoal::IEraGoalModel>() : nullptr;
    if (goals == nullptr || !goals->IsAnyEraGoalReadyToClaim()) {
        UI::OffscreenIndicators::DestroyStationIndicator(_offscreenIndicator);
        return;
    }
    // An arrow that already stands is kept, so repeated goal events do not stack up new ones. The
    // context needs no check below: goals could not have been found without it.
    if (_offscreenIndicator.Get() != nullptr) return;
    const auto* assets = context->AssetManager();
    const auto* holder = assets != nullptr ? assets->Behaviour() : nullptr;
    _offscreenIndicator = Engine::Ref<UI::OffscreenIndicators::AchievementOffscreenIndicatorBehaviour>(
        UI::OffscreenIndicators::CreateStationIndicatorFrom<UI::OffscreenIndicators::AchievementOffscreenIndicatorBehaviour>(
            context, holder != nullptr ? holder->AchievementOffscreenIndicatorTemplate.Get() : nullptr, Transform()));
}

void HeadquartersBuilding::CheckUpgradeChange() {
    UI::Markers::BuildingMarker* marker = _marker.Get();
    if (marker == nullptr) return;
    if (marker->IsNotificationActive()) {
        marker->ShowMarker(true);
        const PresentationServices* services = Services();
        const auto* seen = services != nullptr ? services->ClientStorage : nullptr;
        // The marker is asked whether it is active after being shown, not before. An unseen
        // building returns early to keep its arrow, while a seen one, or one whose client storage
        // is absent, falls through to the call that hides it.
        if (marker->IsActive() && seen != nullptr && !seen->IsTrainYardBuildingSeen(BuildingId)) {
            ShowOffscreenNewIndicator();
            return;
        }
    } else {
        marker->ShowMarker(false);
        HideOffscreenBuildingUpgradeIndicator();
    }
    HideOffscreenNewIndicator();
}

void HeadquartersBuilding::ClickOnBuilding() {
    PresentationContext* context = Context();
    if (auto* navigator = context != nullptr ? context->ScreenNavigator() : nullptr)
        navigator->NavigateToHQ(Popups::HeadquartersState::DEFAULT);
}

} // namespace Game::Presentation::Trainyard::Buildings
