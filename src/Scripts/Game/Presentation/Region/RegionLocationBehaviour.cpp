#include "Scripts/Game/Presentation/Region/RegionLocationBehaviour.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/RegionMarker.h"
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherBehaviour.h"

namespace Game::Presentation::Region {

void RegionLocationBehaviour::SetRailPointLocation(int visualIndex) {
    if (LocationRailpoints.empty()) return;
    const int last = static_cast<int>(LocationRailpoints.size()) - 1;
    LocationRailpoint = LocationRailpoints[static_cast<std::size_t>(std::clamp(visualIndex, 0, last))];
}

void RegionLocationBehaviour::SetMarkerOrigin(int visualIndex) {
    if (MarkerOrigins.empty()) return;
    const int last = static_cast<int>(MarkerOrigins.size()) - 1;
    MarkerOrigin = MarkerOrigins[static_cast<std::size_t>(std::clamp(visualIndex, 0, last))];
}

void RegionLocationBehaviour::Init() {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr || definitions->Find<::Definitions::LocationDefinition>(_locationId) == nullptr) {
        Log::Warning("Location " + _locationId + " is not defined.");
        return;
    }
    if (!_initialised) {
        RegisterEvent<&RegionLocationBehaviour::OnJobsChanged>();
        RegisterEvent<&RegionLocationBehaviour::OnLocationChanged>();
        RegisterEvent<&RegionLocationBehaviour::OnDebugTextsToggledEvent>();
        _initialised = true;
    }
    Refresh(false);
}

void RegionLocationBehaviour::OnDestroy() {
    if (!_initialised || Context() == nullptr) return;
    _initialised = false;
    UnregisterEvent<&RegionLocationBehaviour::OnJobsChanged>();
    UnregisterEvent<&RegionLocationBehaviour::OnLocationChanged>();
    UnregisterEvent<&RegionLocationBehaviour::OnDebugTextsToggledEvent>();
}

void RegionLocationBehaviour::OnLocationChanged(const Model::Location::LocationModelEvents::LocationChangedEvent& evt) {
    if (evt.LocationId == LocationId()) Refresh(true);
}

bool RegionLocationBehaviour::HasWork() const {
    PresentationContext* context = Context();
    if (context == nullptr) return false;
    const PresentationServices& services = context->Services();
    const Model::Identifiers::LocationId location = LocationId();
    if (services.JobModel != nullptr && !services.JobModel->GetJobsInLocation(location).empty()) return true;
    return services.MegaJobModel != nullptr && !services.MegaJobModel->GetAvailableMegaJobsInLocation(location).empty();
}

void RegionLocationBehaviour::Refresh(bool) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    Managers::MarkerManager* markers = context->Markers();
    if (_regionMarker && markers != nullptr) markers->Remove(Transform());
    _regionMarker.Reset();
    const auto* models = context->Services().GameModel;
    const auto* locations = models != nullptr ? models->GetReadOnly<Model::Location::ILocationModel>() : nullptr;
    const Model::Location::LocationData* data = locations != nullptr ? locations->GetLocation(LocationId()) : nullptr;
    if (data != nullptr) {
        _noDataVisualIndex = 0;
        if (data->Enabled && HasWork()) {
            const Engine::Ref<RegionLocationBehaviour> self(this);
            if (UI::Markers::RegionMarker* marker = CreateMarker([self] {
                    if (RegionLocationBehaviour* location = self.Get()) location->OnClickOpen(false);
                })) {
                marker->ShowDefaultState();
            }
        }
    }
    const auto* player = models != nullptr ? models->GetReadOnly<Model::Player::IPlayerModel>() : nullptr;
    if (player != nullptr && player->IsTester(false) && player->ShowDebugTexts() && !_debugRegionMarker) OnDebugTextsToggled();
}

UI::Markers::RegionMarker* RegionLocationBehaviour::CreateMarker(std::function<void()> clickCallback) {
    PresentationContext* context = Context();
    Managers::MarkerManager* markers = context != nullptr ? context->Markers() : nullptr;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (markers == nullptr || definitions == nullptr) return nullptr;
    const auto row = definitions->Find<::Definitions::LocationDefinition>(_locationId);
    const Engine::Transform* origin = MarkerOrigin.Get();
    auto* marker = markers->Create<UI::Markers::RegionMarker>(
        Transform(), std::make_shared<UI::Markers::RegionMarkerParameters>(
                         std::move(clickCallback), row != nullptr ? row->RegionId() : Model::Identifiers::RegionId(),
                         LocationId(), origin != nullptr ? origin->LocalPosition() : Engine::Vector3()));
    _regionMarker = Engine::Ref<UI::Markers::RegionMarker>(marker);
    return marker;
}

void RegionLocationBehaviour::OnClickOpen(bool firstShow) {
    auto* popup = Quarrowe::Common::Popups::PopupManager::Instance().Get<UI::Popups::RegionPopupBehaviour>();
    if (popup != nullptr) popup->InitLocation(LocationId(), firstShow, false);
}

void RegionLocationBehaviour::OnDebugTextsToggled() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    const auto* models = context->Services().GameModel;
    const auto* player = models != nullptr ? models->GetReadOnly<Model::Player::IPlayerModel>() : nullptr;
    const bool show = player != nullptr && player->IsTester(false) && player->ShowDebugTexts();
    if (!show) {
        if (auto* marker = _debugRegionMarker.Get()) marker->SetEnabled(false);
        return;
    }
    if (auto* marker = _debugRegionMarker.Get()) {
        marker->SetEnabled(true);
        return;
    }
    Managers::MarkerManager* markers = context->Markers();
    if (markers == nullptr) return;
    Engine::SceneObject* holder = Engine::SceneObject::Create("debugMarker", Engine::Ref<Engine::Transform>(Transform()));
    holder->Transform()->SetLocalPosition(Engine::Vector3());
    std::vector<Engine::Ref<World::MeshSwitcherBehaviour>> switchers;
    for (World::MeshSwitcherBehaviour* switcher : GetComponentsInChildren<World::MeshSwitcherBehaviour>(false))
        switchers.emplace_back(switcher);
    const Engine::Transform* origin = MarkerOrigin.Get();
    _debugRegionMarker = Engine::Ref<UI::Markers::DebugRegionMarker>(markers->Create<UI::Markers::DebugRegionMarker>(
        holder->Transform(), std::make_shared<UI::Markers::DebugRegionMarkerParameters>(
                                 LocationId(), _noDataVisualIndex, std::move(switchers),
                                 origin != nullptr ? origin->LocalPosition() : Engine::Vector3())));
}

void RegionLocationBehaviour::DEBUG_DestroyRegionMarker() {
    PresentationContext* context = Context();
    if (Managers::MarkerManager* markers = context != nullptr ? context->Markers() : nullptr) markers->Remove(Transform());
    _regionMarker.Reset();
}

bool RegionLocationBehaviour::LocationHasUnlockedPoints() const {
    return std::none_of(BuildRailpoints.begin(), BuildRailpoints.end(), [](const Engine::Ref<RailPoint>& point) {
        return point && point->LockedByBuildingLevel();
    });
}

std::vector<RegionLocationBehaviour::RailPoint*> RegionLocationBehaviour::GetLockedRailPoints() const {
    std::vector<RailPoint*> locked;
    for (const auto& point : BuildRailpoints) {
        if (point && point->LockedByBuildingLevel()) locked.push_back(point.Get());
    }
    return locked;
}

bool RegionLocationBehaviour::IsBuildRailPoint(const RailPoint* railPoint) const {
    return std::any_of(BuildRailpoints.begin(), BuildRailpoints.end(),
                       [railPoint](const Engine::Ref<RailPoint>& point) { return point.Get() == railPoint; });
}

void RegionLocationBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(LocationRailpoint);
    for (auto& point : LocationRailpoints) map(point);
    for (auto& point : BuildRailpoints) map(point);
    for (auto& entry : VisualUpgradeData) map(entry.ViewTarget);
    for (auto& switcher : MeshSwitchers) map(switcher);
    map(MarkerOrigin);
    for (auto& origin : MarkerOrigins) map(origin);
}

} // namespace Game::Presentation::Region
