#pragma once
// The base of every game popup, over the popup library's Popup<TData, PresentationContext>: while a
// popup is open it tells the HUD its HUD state, raises the game's opened and closed events, plays
// the close sound (at most once per SoundCooldown per popup class), registers the blurred
// background, hides the active screens' panels and the location markers, wires its close buttons
// and its fader's button to closing, and applies the game's back-button rules.
//
// Init fills the popup from its parameters; it runs at every open and again at every reopen after a
// covering fullscreen popup closed, so it sets listeners and schedules rather than adding to them.
// The static sets and the sound flag exist once per popup class (one per TData).
//
// Services come from the presentation context's services record (GamePopupServices, the bus and
// the scheduler); without a context the base does nothing of its own. Main thread only.
#include <cfloat>
#include <functional>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Managers/HUDStateEvents.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Screens/UIScreenBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"
#include "System/Delegate.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::UI::Popup {

// The game part of a popup held untyped (the tutorial takes the topmost popup of the stack).
class ICVPopup {
public:
    virtual ~ICVPopup() = default;
    virtual std::string PopupName() const = 0;
    virtual bool AllowCameraMovement() const = 0;
    virtual void SetTutorialCloseable(bool value) = 0;
};

template <class TData>
class CVPopup : public Quarrowe::Common::Popups::Popup<TData, PresentationContext>, public ICVPopup {
    using LibraryPopup = Quarrowe::Common::Popups::Popup<TData, PresentationContext>;
    using PopupState = Quarrowe::Common::Popups::PopupState;
    using ScheduledUpdate = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
    using DisposablePtr = Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr;

public:
    // Set on the template.
    bool DisableWorldRendering = false;
    bool DisableScreenPanels = false;
    bool DisableLocationMarkers = false;
    bool ShowBlurredBackground = false;
    std::vector<Engine::Ref<Engine::Button>> CustomBackButtons;
    bool IgnoreDefaultClosePopupOnBack = false;
    bool PlaySounds = true;
    // When false, the close steps of this base are skipped.
    bool TUTORIAL_IsClosable = true;

    HUDState GetHUDState() const noexcept { return _HUDState; }
    void SetHUDState(HUDState state) noexcept { _HUDState = state; }

    void SetTutorialCloseable(bool value) final { TUTORIAL_IsClosable = value; }
    bool AllowCameraMovement() const override { return false; }
    // The key of this popup's HUD state and the name its opened and closed events carry.
    std::string PopupName() const override { return this->PopupId(); }

    // Shows or hides the panels of every active screen, with no bookkeeping.
    void SetScreenPanelsActive(bool value) {
        const PresentationServices* services = Services();
        if (services == nullptr || !services->GamePopups.ActiveScreens) return;
        for (Screens::UIScreenBehaviour* screen : services->GamePopups.ActiveScreens()) {
            if (screen != nullptr) screen->SetScreenPanelsActive(value);
        }
    }
    // Through the kit button when the button carries one; the fader's button is left alone.
    void SetCloseButtonsInteractable(bool interactable) {
        for (const Engine::Ref<Engine::Button>& button : this->CloseButtons) {
            if (!button) continue;
            if (auto* kit = KitButtonOf(*button)) {
                kit->SetInteractable(interactable);
            } else {
                button->SetInteractable(interactable);
            }
        }
    }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        LibraryPopup::RemapReferences(map);
        map(CustomBackButtons);
    }

    // Whether this class's close sound is cooling down.
    static bool IsClosingSoundPlaying() noexcept { return _closingSoundIsPlaying; }
    // Ends the cooldown (its scheduled end, and a reset for tests).
    static void ClearClosingSound() noexcept { _closingSoundIsPlaying = false; }

protected:
    static constexpr double SoundCooldown = 0.5;
    static constexpr const char* EventNameCompleteShowAnimation = "OnCompleteShowAnimation";

    CVPopup() = default;
    CVPopup(const CVPopup& other)
        : LibraryPopup(other), ICVPopup(other), DisableWorldRendering(other.DisableWorldRendering),
          DisableScreenPanels(other.DisableScreenPanels), DisableLocationMarkers(other.DisableLocationMarkers),
          ShowBlurredBackground(other.ShowBlurredBackground), CustomBackButtons(other.CustomBackButtons),
          IgnoreDefaultClosePopupOnBack(other.IgnoreDefaultClosePopupOnBack), PlaySounds(other.PlaySounds),
          TUTORIAL_IsClosable(other.TUTORIAL_IsClosable), _HUDState(other._HUDState) {}

    // Fills the popup from Parameters(); safe to run more than once on one instance.
    virtual void Init() = 0;

    template <class E>
    void TriggerEvent(const E& eventData) {
        if (Quarrowe::Common::EventAggregator* bus = Bus()) bus->Trigger(eventData);
    }
    template <class E>
    void TriggerEventAsync(const E& eventData) {
        if (Quarrowe::Common::EventAggregator* bus = Bus()) bus->TriggerAsync(eventData);
    }
    template <class E>
    void RegisterEvent(const Quarrowe::Common::EventHandler<E>& handler) {
        if (Quarrowe::Common::EventAggregator* bus = Bus()) bus->template Register<E>(handler, 0);
    }
    template <class E>
    void UnregisterEvent(const Quarrowe::Common::EventHandler<E>& handler) {
        if (Quarrowe::Common::EventAggregator* bus = Bus()) bus->template Unregister<E>(handler);
    }

    // On the presentation context's scheduler, which raises due times and periods to its frame
    // budget and replaces an earlier entry of the same update. Null without a scheduler.
    DisposablePtr ScheduleOnce(const ScheduledUpdate& update, double dueTime) {
        auto* scheduler = Scheduler();
        return scheduler != nullptr ? scheduler->ScheduleOnce(update, dueTime) : nullptr;
    }
    DisposablePtr ScheduleOnce(const ScheduledUpdate& update, System::TimeSpan dueTime) {
        auto* scheduler = Scheduler();
        return scheduler != nullptr ? scheduler->ScheduleOnce(update, dueTime) : nullptr;
    }
    DisposablePtr Schedule(const ScheduledUpdate& update, double dueTime, double period) {
        auto* scheduler = Scheduler();
        return scheduler != nullptr ? scheduler->Schedule(update, dueTime, period) : nullptr;
    }
    DisposablePtr Schedule(const ScheduledUpdate& update, System::TimeSpan dueTime, System::TimeSpan period) {
        auto* scheduler = Scheduler();
        return scheduler != nullptr ? scheduler->Schedule(update, dueTime, period) : nullptr;
    }
    DisposablePtr ScheduleOnNextTick(const ScheduledUpdate& update) { return ScheduleOnce(update, 0.0); }
    // First on the next scheduler pass, then every second.
    DisposablePtr ScheduleEachSecond(const ScheduledUpdate& update) {
        return Schedule(update, std::numeric_limits<double>::denorm_min(), 1.0);
    }
    void Unschedule(const ScheduledUpdate& update) {
        if (auto* scheduler = Scheduler()) scheduler->Unschedule(update);
    }

    void OnOpen() override;
    void InitCloseButtons() override;
    void OnClose() override;
    void OnClosed() override;
    void OnReopened() override {
        LibraryPopup::OnReopened();
        Init();
    }
    void OnBackButtonPressed() override;

    HUDState _HUDState = HUDState::None;

private:
    // A close wiring appended to a kit button's click action; found again by its type to be taken
    // off.
    struct CloseFromKitButton {
        std::function<void(bool)> Previous;
        Engine::Ref<Quarrowe::Common::Popups::Popup<>> Owner;
        void operator()(bool isEnabled) const {
            if (Previous) Previous(isEnabled);
            if (auto* popup = dynamic_cast<CVPopup*>(Owner.Get())) popup->CloseFromCloseButton(isEnabled);
        }
    };

    static std::unordered_set<const Quarrowe::Common::Popups::Popup<>*>& DisableScreenPanelsCount() {
        static std::unordered_set<const Quarrowe::Common::Popups::Popup<>*> popups;
        return popups;
    }
    static std::unordered_set<const Quarrowe::Common::Popups::Popup<>*>& DisableLocationMarkersCount() {
        static std::unordered_set<const Quarrowe::Common::Popups::Popup<>*> popups;
        return popups;
    }

    static PresentationContext* Presentation() noexcept { return LibraryPopup::Context(); }
    static PresentationServices* Services() {
        PresentationContext* context = Presentation();
        return context != nullptr ? &context->Services() : nullptr;
    }
    static Quarrowe::Common::EventAggregator* Bus() {
        const PresentationServices* services = Services();
        return services != nullptr ? services->EventAggregator : nullptr;
    }
    static Quarrowe::Common::UpdateScheduler::Scheduler* Scheduler() {
        const PresentationServices* services = Services();
        return services != nullptr ? services->Scheduler : nullptr;
    }
    static Quarrowe::Common::UxLibrary::UXLibButton* KitButtonOf(const Engine::Button& button) {
        return button.SceneObject()->template GetComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
    }

    void PlayCloseSound();
    void CloseFromCloseButton(bool isEnabled) {
        const PopupState state = this->State();
        if (!isEnabled || state == PopupState::Opening || state == PopupState::Closing) return;
        Quarrowe::Common::Popups::PopupManager::Instance().Close(this->PopupId(), this->InstanceId(), false);
    }
    void Wire(const Engine::Ref<Engine::Button>& button);
    void Unwire(const Engine::Ref<Engine::Button>& button);

    static inline bool _closingSoundIsPlaying = false;
    // Null when this popup did not hide the panels.
    std::vector<Engine::Ref<Screens::UIScreenBehaviour>>* _savedScreenStates = nullptr;
    std::vector<Engine::Ref<Screens::UIScreenBehaviour>> _savedScreens;
    bool _wasScreenPanelsActive = false;
    bool _wasLocationMarkersActive = false;
};

template <class TData>
void CVPopup<TData>::OnOpen() {
    Init();
    TriggerEvent(HUDStateChanged{PopupName(), _HUDState});
    TriggerEvent(OnPopupOpened{PopupName(), this->PopupId()});
    PresentationServices* services = Services();
    if (services == nullptr) return;
    GamePopupServices& game = services->GamePopups;
    if ((DisableWorldRendering || ShowBlurredBackground) && game.RegisterPopupBlur) game.RegisterPopupBlur(this);
    if (DisableScreenPanels) {
        DisableScreenPanelsCount().insert(this);
        _savedScreens.clear();
        if (game.ActiveScreens) {
            for (Screens::UIScreenBehaviour* screen : game.ActiveScreens()) _savedScreens.emplace_back(screen);
        }
        _savedScreenStates = &_savedScreens;
        _wasScreenPanelsActive = false;
        for (const auto& screen : _savedScreens) {
            if (screen && screen->IsActiveAny()) _wasScreenPanelsActive = true;
        }
        for (const auto& screen : _savedScreens) {
            if (screen) screen->SetScreenPanelsActive(false);
        }
    }
    if (DisableLocationMarkers) {
        DisableLocationMarkersCount().insert(this);
        _wasLocationMarkersActive = !game.AreLocationMarkersActive || game.AreLocationMarkersActive();
        if (game.SetLocationMarkersActive) game.SetLocationMarkersActive(false);
    }
}

template <class TData>
void CVPopup<TData>::OnClose() {
    const PopupState state = this->State();
    if (!TUTORIAL_IsClosable || state == PopupState::Opening || state == PopupState::Closing) return;
    TriggerEvent(OnPopupClosed{PopupName(), this->PopupId()});
    if (this->IsActiveAndEnabled()) PlayCloseSound();
    PresentationServices* services = Services();
    GamePopupServices* game = services != nullptr ? &services->GamePopups : nullptr;
    if ((DisableWorldRendering || ShowBlurredBackground) && game != nullptr && game->UnregisterPopupBlur) {
        game->UnregisterPopupBlur(this);
    }
    if (DisableScreenPanels) {
        auto& hiding = DisableScreenPanelsCount();
        hiding.erase(this);
        if ((hiding.empty() || _wasScreenPanelsActive) && _savedScreenStates != nullptr) {
            for (const auto& screen : *_savedScreenStates) {
                if (screen) screen->SetScreenPanelsActive(true);
            }
        }
    }
    _savedScreenStates = nullptr;
    _savedScreens.clear();
    _wasScreenPanelsActive = false;
    if (DisableLocationMarkers) {
        auto& hiding = DisableLocationMarkersCount();
        hiding.erase(this);
        if ((hiding.empty() || _wasLocationMarkersActive) && game != nullptr && game->SetLocationMarkersActive) {
            game->SetLocationMarkersActive(true);
        }
    }
}

template <class TData>
void CVPopup<TData>::PlayCloseSound() {
    PresentationServices* services = Services();
    if (services == nullptr || _closingSoundIsPlaying) return;
    _closingSoundIsPlaying = true;
    ScheduleOnce(ScheduledUpdate::template From<&CVPopup::ClearClosingSound>(), SoundCooldown);
    if (PlaySounds && services->GamePopups.PlayUISound) {
        services->GamePopups.PlayUISound(Game::Model::ValueObjects::UISoundEffects::ui_close);
    }
}

template <class TData>
void CVPopup<TData>::OnClosed() {
    LibraryPopup::OnClosed();
    for (const auto& button : this->CloseButtons) Unwire(button);
    if (const auto& fader = this->Fader()) Unwire(fader->Button());
    this->SceneObject()->SetActive(false);
    TriggerEvent(HUDStateRestored{PopupName(), _HUDState});
}

template <class TData>
void CVPopup<TData>::InitCloseButtons() {
    for (const auto& button : this->CloseButtons) Wire(button);
    if (const auto& fader = this->Fader()) Wire(fader->Button());
}

template <class TData>
void CVPopup<TData>::Wire(const Engine::Ref<Engine::Button>& button) {
    if (!button) return;
    if (auto* kit = KitButtonOf(*button)) {
        kit->SetOnClickAction(
            CloseFromKitButton{kit->OnClickAction(), Engine::Ref<Quarrowe::Common::Popups::Popup<>>(this)});
        return;
    }
    Engine::Ref<Engine::Button> target = button;
    Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
        button, System::Delegate<void()>::FromCallable(
                    this, [this, target] { CloseFromCloseButton(target && target->Interactable()); }));
}

template <class TData>
void CVPopup<TData>::Unwire(const Engine::Ref<Engine::Button>& button) {
    if (!button) return;
    if (auto* kit = KitButtonOf(*button)) {
        // Takes off the outermost wiring of this popup; one appended twice leaves one.
        if (const auto* wiring = kit->OnClickAction().template target<CloseFromKitButton>()) {
            if (wiring->Owner.Get() == this) kit->SetOnClickAction(wiring->Previous);
        }
        return;
    }
    Quarrowe::Common::Utils::SceneObjectUtils::RemoveOnClickListener(button);
}

template <class TData>
void CVPopup<TData>::OnBackButtonPressed() {
    if (this->IgnoreBackButton || this->State() != PopupState::Open) return;
    for (const auto& button : CustomBackButtons) {
        if (button && button->SceneObject()->ActiveInHierarchy() && button->Interactable()) {
            button->OnClick().Invoke();
            return;
        }
    }
    for (const auto& button : this->CloseButtons) {
        if (!button) continue;
        if (auto* kit = KitButtonOf(*button)) {
            if (!kit->Interactable()) return;
        }
    }
    if (!IgnoreDefaultClosePopupOnBack) this->CloseSelf();
}

} // namespace Game::Presentation::UI::Popup
