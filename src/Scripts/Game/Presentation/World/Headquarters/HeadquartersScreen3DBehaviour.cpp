/*
 * Runs the headquarters scene: it places tappable markers on pivots, opens a popup or the map when
 * one is tapped, and moves the camera between the main and the company view. Start creates the
 * markers and enters the main view; later view changes arrive as HeadquartersSetCameraViewEvent
 * while the component is enabled. A view change activates a camera preset and then switches the
 * pivots, so that the markers of the other view are hidden. OnDisable takes back the markers, the
 * subscription and both presets.
 */
#include "Scripts/Game/Presentation/World/Headquarters/HeadquartersScreen3DBehaviour.h"

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/Achievements/AchievementsPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyProfile/CompanyProfilePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupParameters.h"

namespace Game::Presentation::World {

using Managers::CameraPresetTypeEnum;
using UI::Markers::HQMarkerTypeEnum;
using UI::Popups::AchievementsPopupTabTypeEnum;

namespace {

void SetPivotActive(const Engine::Ref<Engine::Transform>& pivot, bool active) {
    if (Engine::Transform* transform = pivot.Get()) transform->SceneObject()->SetActive(active);
}

} // namespace

void HeadquartersScreen3DBehaviour::Start() {
    CreateMarkers();
    SetMarkerVisibility(HeadquartersCameraViewType::Main);
    // The opening view blends instantly; a later return to it follows the event's IsInstantBlend.
    SetCameraViewToMain(true);
}

void HeadquartersScreen3DBehaviour::OnEnable() {
    // Without a context there is no subscription; OnDisable makes the same test before it
    // unregisters.
    if (Context() != nullptr) RegisterEvent<&HeadquartersScreen3DBehaviour::OnSetCameraView>();
}

void HeadquartersScreen3DBehaviour::OnDisable() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (Managers::MarkerManager* markers = context->Markers()) {
        for (const auto* pivot : {&MarkerPivotCampaign, &MarkerPivotCity, &MarkerPivotFleet, &MarkerPivotNews, &MarkerPivotHome,
                                  &MarkerPivotVIP, &MarkerPivotCompanyValue, &MarkerPivotChallanges, &MarkerPivotEditProfile,
                                  &MarkerPivotCompetitions}) {
            // Markers are addressed by pivot: CreateMarker passes the transform to Create, and the
            // same transform is given to Remove here. A pivot that is gone by now is skipped.
            if (Engine::Transform* transform = pivot->Get()) markers->Remove(transform);
        }
    }
    UnregisterEvent<&HeadquartersScreen3DBehaviour::OnSetCameraView>();
    if (Managers::CameraManager* camera = context->CameraManager()) {
        // Both presets are deactivated because this class does not record which view is showing.
        camera->DeactivatePreset(CameraPresetTypeEnum::hq_main);
        camera->DeactivatePreset(CameraPresetTypeEnum::hq_company);
    }
}

void HeadquartersScreen3DBehaviour::CreateMarkers() {
    // The tap actions are stored in the marker parameters and may run after this component is
    // gone, so they capture a handle instead of this and resolve it at each tap. A tap that finds
    // no component, context or service does nothing.
    const Engine::Ref<HeadquartersScreen3DBehaviour> self(this);
    const auto navigateToMap = [self] {
        HeadquartersScreen3DBehaviour* screen = self.Get();
        PresentationContext* context = screen != nullptr ? screen->Context() : nullptr;
        if (auto* navigator = context != nullptr ? context->ScreenNavigator() : nullptr) navigator->NavigateToCurrentEraMap();
    };
    // Makes one tap action per tab. The tab is captured by value, since the parameter ends when
    // this outer lambda returns, and travels as an int that OpenAchievements casts back to the
    // enum.
    const auto achievements = [self](AchievementsPopupTabTypeEnum tab) {
        return [self, tab] {
            if (HeadquartersScreen3DBehaviour* screen = self.Get()) screen->OpenAchievements(static_cast<int>(tab));
        };
    };
    // The auto parameter keeps the concrete type for Open, and the action owns a copy that is
    // const inside the lambda, so each tap starts from the same values.
    const auto open = [self](auto parameters) {
        return [self, parameters] {
            HeadquartersScreen3DBehaviour* screen = self.Get();
            PresentationContext* context = screen != nullptr ? screen->Context() : nullptr;
            if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr) popups->Open(parameters);
        };
    };
    const auto notAvailable = [self] {
        if (HeadquartersScreen3DBehaviour* screen = self.Get()) screen->ShowNotAvailableText();
    };
    CreateMarker(MarkerPivotCampaign, HQMarkerTypeEnum::CAMPAIGN, navigateToMap);
    CreateMarker(MarkerPivotCity, HQMarkerTypeEnum::CITY, achievements(AchievementsPopupTabTypeEnum::CITY));
    CreateMarker(MarkerPivotHome, HQMarkerTypeEnum::HOME, achievements(AchievementsPopupTabTypeEnum::HOMEBASE));
    CreateMarker(MarkerPivotFleet, HQMarkerTypeEnum::FLEET, achievements(AchievementsPopupTabTypeEnum::FLEET));
    CreateMarker(MarkerPivotNews, HQMarkerTypeEnum::NEWS, open(UI::Popups::MessageBoardPopupParameters{}));
    CreateMarker(MarkerPivotCompanyValue, HQMarkerTypeEnum::COMPANY_VALUE, notAvailable);
    CreateMarker(MarkerPivotChallanges, HQMarkerTypeEnum::CHALLANGES, notAvailable);
    CreateMarker(MarkerPivotEditProfile, HQMarkerTypeEnum::EDIT_PROFILE, open(UI::Popups::CompanyProfilePopupParameters{}));
    // The empty std::function gives this marker no tap action, and SetMarkerVisibility keeps its
    // pivot inactive.
    CreateMarker(MarkerPivotCompetitions, HQMarkerTypeEnum::COMPETITIONS, {});
}

void HeadquartersScreen3DBehaviour::CreateMarker(const Engine::Ref<Engine::Transform>& pivot, HQMarkerTypeEnum markerType,
                                                 std::function<void()> tapAction) {
    PresentationContext* context = Context();
    Managers::MarkerManager* markers = context != nullptr ? context->Markers() : nullptr;
    if (markers == nullptr || !pivot) return;
    markers->Create<UI::Markers::HeadquartersMarkerBehaviour>(
        pivot.Get(), std::make_shared<UI::Markers::HeadquartersMarkerParameters>(markerType, std::move(tapAction)));
}

void HeadquartersScreen3DBehaviour::OpenAchievements(int tab) {
    PresentationContext* context = Context();
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr)
        popups->Open(UI::Popups::AchievementsPopupParameters(static_cast<AchievementsPopupTabTypeEnum>(tab)));
}

void HeadquartersScreen3DBehaviour::ShowNotAvailableText() {
    UI::Popup::PopupActions::ShowFloatingText(Context(), NotAvailableTextKey, NotAvailableTextDuration);
}

void HeadquartersScreen3DBehaviour::SetCameraViewToMain(bool instantBlend) {
    PresentationContext* context = Context();
    // Only the camera step depends on a camera manager; without one the markers still follow the
    // requested view.
    if (Managers::CameraManager* camera = context != nullptr ? context->CameraManager() : nullptr)
        camera->ActivatePreset(CameraPresetTypeEnum::hq_main, _cameraPivotMain.Get(), Engine::Vector3(), nullptr, instantBlend);
    SetMarkerVisibility(HeadquartersCameraViewType::Main);
}

// This view does not take an instant blend: OnSetCameraView passes IsInstantBlend on for the main
// view alone.
void HeadquartersScreen3DBehaviour::SetCameraViewToCompany() {
    PresentationContext* context = Context();
    if (Managers::CameraManager* camera = context != nullptr ? context->CameraManager() : nullptr)
        camera->ActivatePreset(CameraPresetTypeEnum::hq_company, _cameraPivotCompany.Get(), Engine::Vector3(), nullptr, false);
    SetMarkerVisibility(HeadquartersCameraViewType::Company);
}

void HeadquartersScreen3DBehaviour::OnSetCameraView(const UI::Popups::HeadquartersSetCameraViewEvent& evt) {
    switch (evt.ViewType) {
    case HeadquartersCameraViewType::Company: SetCameraViewToCompany(); break;
    case HeadquartersCameraViewType::Main: SetCameraViewToMain(evt.IsInstantBlend); break;
    }
}

void HeadquartersScreen3DBehaviour::SetMarkerVisibility(HeadquartersCameraViewType viewType) {
    // A value outside the two known views leaves the pivots as they are. Without this test it
    // would act as the company view, since main would be false.
    if (viewType != HeadquartersCameraViewType::Main && viewType != HeadquartersCameraViewType::Company) return;
    const bool main = viewType == HeadquartersCameraViewType::Main;
    for (const auto* pivot : {&MarkerPivotCampaign, &MarkerPivotCity, &MarkerPivotHome, &MarkerPivotFleet, &MarkerPivotNews})
        SetPivotActive(*pivot, main);
    for (const auto* pivot : {&MarkerPivotVIP, &MarkerPivotCompanyValue, &MarkerPivotChallanges, &MarkerPivotEditProfile})
        SetPivotActive(*pivot, !main);
    // This pivot belongs to neither group and is switched off in both views.
    SetPivotActive(MarkerPivotCompetitions, false);
}

// The pivots are named one by one, so a new one has to be added here as well as to the lists in
// OnDisable and SetMarkerVisibility.
void HeadquartersScreen3DBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_cameraPivotMain);
    map(_cameraPivotCompany);
    for (auto* pivot : {&MarkerPivotCampaign, &MarkerPivotCity, &MarkerPivotHome, &MarkerPivotFleet, &MarkerPivotNews,
                        &MarkerPivotVIP, &MarkerPivotCompanyValue, &MarkerPivotChallanges, &MarkerPivotEditProfile,
                        &MarkerPivotCompetitions})
        map(*pivot);
}

} // namespace Game::Presentation::World
