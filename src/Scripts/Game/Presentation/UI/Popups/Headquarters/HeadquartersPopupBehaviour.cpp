/*
 * Drives the headquarters popup by deriving everything from one toggle: off shows the era
 * progress, on shows the company value. Awake puts the toggle in its off state and wires the close
 * button, then Init wires the toggle, prepares both child views and picks the starting view from
 * the popup parameters, in some cases opening a second popup as well. Toggle clicks and finished
 * swipes both end in the same two steps, refreshing which child is active and sending the camera
 * event. Swipes arrive only between OnOpened and OnClosed, which subscribe to and unsubscribe from
 * the gesture producer.
 */
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersPopupBehaviour.h"

#include "Scripts/Game/Presentation/UI/Popups/Achievements/AchievementsPopupParameters.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Managers/IInputGestureProducer.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyProfile/CompanyProfilePopupParameters.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"

namespace Game::Presentation::UI::Popups {

namespace {

using ::Game::Presentation::Popups::HeadquartersState;
using SwipeDirection = ::Utils::InputGestures::Gestures::SwipeGesture::Direction;

void SetActive(const Engine::Ref<HeadquartersEraProgressBehaviour>& component, bool active) {
    if (auto* found = component.Get()) found->SceneObject()->SetActive(active);
}
void SetActive(const Engine::Ref<HeadquartersCompanyValueBehaviour>& component, bool active) {
    if (auto* found = component.Get()) found->SceneObject()->SetActive(active);
}

} // namespace

// The references copied here are the same six that RemapReferences passes to the map, so a new
// reference field has to be added in both places.
HeadquartersPopupBehaviour::HeadquartersPopupBehaviour(const HeadquartersPopupBehaviour& other)
    : Cloneable(other), _eraProgress(other._eraProgress), _companyValue(other._companyValue),
      _draggableBg(other._draggableBg), _infoButton(other._infoButton), _closeButton(other._closeButton), _toggle(other._toggle) {}

void HeadquartersPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_eraProgress);
    map(_companyValue);
    map(_draggableBg);
    map(_infoButton);
    map(_closeButton);
    map(_toggle);
}

void HeadquartersPopupBehaviour::Awake() {
    Base::Awake();
    if (auto* toggle = _toggle.Get()) toggle->SetIsOnImmediately(false);
    if (auto* close = _closeButton.Get())
        close->OnClick().AddListener(
            Engine::Button::ButtonClickedEvent::Listener::Bind<&HeadquartersPopupBehaviour::OnCloseClicked>(this));
}

void HeadquartersPopupBehaviour::Init() {
    if (auto* toggle = _toggle.Get()) {
        // The closure holds a reference instead of a bare this and resolves it on each click, so a
        // click does nothing once the reference gives null.
        toggle->SetOnClickAction([self = Engine::Ref<HeadquartersPopupBehaviour>(this)](bool isOn) {
            if (auto* popup = self.Get()) popup->OnClickToggle(isOn);
        });
    }
    if (auto* progress = _eraProgress.Get()) progress->Init();
    if (auto* company = _companyValue.Get()) company->Init();
    PresentationContext* context = Base::Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    if (services != nullptr && services->ClientStorage != nullptr)
        services->ClientStorage->SetTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::Headquarters);
    auto* popups = services != nullptr ? services->NewPopups : nullptr;
    // The requested state decides the view, the camera and the popup opened on top. CHALLENGES,
    // for example, turns the toggle on, sends the Company camera view and opens the challenges
    // popup.
    switch (Parameters().HeadquartersState) {
    case HeadquartersState::CHALLENGES:
    case HeadquartersState::COMPANY_PROFILE:
        SetToggle(true);
        SetCameraView(HeadquartersCameraViewType::Company);
        if (popups != nullptr) {
            if (Parameters().HeadquartersState == HeadquartersState::COMPANY_PROFILE) {
                popups->Open(CompanyProfilePopupParameters{});
            } else {
                popups->Open(ChallengesPopupParameters{});
            }
        }
        break;
    case HeadquartersState::ACHIEVEMNTS_CITY:
    case HeadquartersState::ACHIEVEMNTS_FLEET:
    case HeadquartersState::ACHIEVEMNTS_HOMEBASE:
        SetToggle(false);
        SetCameraView(HeadquartersCameraViewType::Main);
        if (popups != nullptr) {
            const HeadquartersState state = Parameters().HeadquartersState;
            // FLEET and HOMEBASE are matched explicitly and CITY is what remains, so a further
            // achievements state added to these case labels would land on the city tab until it
            // gets its own branch.
            popups->Open(AchievementsPopupParameters(state == HeadquartersState::ACHIEVEMNTS_FLEET
                                                         ? AchievementsPopupTabTypeEnum::FLEET
                                                     : state == HeadquartersState::ACHIEVEMNTS_HOMEBASE
                                                         ? AchievementsPopupTabTypeEnum::HOMEBASE
                                                         : AchievementsPopupTabTypeEnum::CITY));
        }
        break;
    case HeadquartersState::DEFAULT:
    default:
        SetToggle(false);
        SetCameraView(HeadquartersCameraViewType::Main);
        break;
    }
}

void HeadquartersPopupBehaviour::OnOpened() {
    Base::OnOpened();
    PresentationContext* context = Base::Context();
    if (auto* gestures = context != nullptr ? context->Gestures() : nullptr) gestures->Subscribe(this, 0);
    // The progress object is inactive while the company view is shown, so the reminder is skipped
    // there.
    if (auto* progress = _eraProgress.Get(); progress != nullptr && progress->SceneObject()->ActiveInHierarchy())
        progress->TryShowNewEraReminderTooltip();
}

void HeadquartersPopupBehaviour::OnClosed() {
    Base::OnClosed();
    // An empty action replaces the one set in Init, so the toggle no longer calls into a closed
    // popup.
    if (auto* toggle = _toggle.Get()) toggle->SetOnClickAction({});
    PresentationContext* context = Base::Context();
    if (auto* gestures = context != nullptr ? context->Gestures() : nullptr) gestures->Unsubscribe(this);
}

void HeadquartersPopupBehaviour::OnBackButtonPressed() {
    Base::OnBackButtonPressed();
    OnCloseClicked();
}

// Leaves by navigating to the station; nothing here closes the popup directly. Without a context
// or navigator the click has no effect.
void HeadquartersPopupBehaviour::OnCloseClicked() {
    PresentationContext* context = Base::Context();
    auto* navigator = context != nullptr ? context->Services().ScreenNavigatorManager : nullptr;
    if (navigator != nullptr) navigator->NavigateToStation(nullptr);
}

// A missing toggle counts as the main view.
bool HeadquartersPopupBehaviour::IsCompanyView() const {
    const auto* toggle = _toggle.Get();
    return toggle != nullptr && toggle->IsOn();
}

// The toggle has to be set first, because RefreshProgressVisibility reads the view back from it.
void HeadquartersPopupBehaviour::SetToggle(bool value) {
    if (auto* toggle = _toggle.Get()) toggle->SetIsOn(value);
    RefreshProgressVisibility();
}

void HeadquartersPopupBehaviour::RefreshProgressVisibility() {
    const bool company = IsCompanyView();
    SetActive(_eraProgress, !company);
    SetActive(_companyValue, company);
}

void HeadquartersPopupBehaviour::SetCameraView(HeadquartersCameraViewType view) {
    TriggerEvent(HeadquartersSetCameraViewEvent{view, false});
}

// Visibility is read from the toggle and the camera from the argument, so the two agree only if
// the toggle already holds its new value when it calls this.
void HeadquartersPopupBehaviour::OnClickToggle(bool isOn) {
    RefreshProgressVisibility();
    SetCameraView(isOn ? HeadquartersCameraViewType::Company : HeadquartersCameraViewType::Main);
}

// Acts only on the Ended phase, so one gesture switches the view at most once. It returns true in
// every case, also for directions that change nothing.
bool HeadquartersPopupBehaviour::OnSwipe(Managers::Gestures::InputGesturePhase phase,
                                         ::Utils::InputGestures::Gestures::SwipeGesture& gesture) {
    if (phase != Managers::Gestures::InputGesturePhase::Ended) return true;
    if (gesture.SwipeDirection == SwipeDirection::FromLeftToRight) {
        SwipeRight();
    } else if (gesture.SwipeDirection == SwipeDirection::FromRightToLeft) {
        SwipeLeft();
    }
    return true;
}

// Returning early when the company view is already shown avoids sending the same camera event
// again.
void HeadquartersPopupBehaviour::SwipeLeft() {
    if (IsCompanyView()) return;
    SetToggle(true);
    SetCameraView(HeadquartersCameraViewType::Company);
}

void HeadquartersPopupBehaviour::SwipeRight() {
    if (!IsCompanyView()) return;
    SetToggle(false);
    SetCameraView(HeadquartersCameraViewType::Main);
}

} // namespace Game::Presentation::UI::Popups
