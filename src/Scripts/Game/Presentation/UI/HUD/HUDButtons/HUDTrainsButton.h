#pragma once
// The HUD's trains button: opens the train list on its in-use tab and tells at a glance where the
// trains on jobs are. Once a second it recomputes its route table and sums it up: Arrived (a train
// waits at the station) over Arriving (the signal plays) over EnRoute (the label counts down to the
// nearest arrival) over None (the plain label).
#include <memory>
#include <string>

#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/TrainRoutesStateTable.h"

namespace Game::Presentation::UI::HUD {

class HUDTrainsButton final : public Engine::Cloneable<HUDTrainsButton, HUDButtonBase> {
public:
    static constexpr const char* PlaySignalizationEvent = "OnPlaySignalizationAnimation";
    static constexpr const char* RestoreSignalizationEvent = "OnRestoreSignalizationAnimation";
    static constexpr const char* ArrivingKey = "GUI123";
    static constexpr const char* ArrivedKey = "GUI128";
    static constexpr const char* TrainsKey = "GUI181";

    HUDTrainsButton() = default;
    // A copy starts without a table; it builds its own on its first frame.
    HUDTrainsButton(const HUDTrainsButton& other) : Cloneable(other), ImageButton(other.ImageButton) {}

    Engine::Ref<UXLibButton> ImageButton;

    TrainState HUDTrainsButtonState() const noexcept { return _hudTrainsButtonState; }
    // A different summary rewrites the text first, then is stored.
    void SetHUDTrainsButtonState(TrainState state);
    bool IsSignalizationAnimation() const noexcept { return _isSignalizationAnimation; }
    // Null before the first frame.
    const TrainRoutesStateTable* RoutesStateTable() const noexcept { return _trainRoutesStateTable.get(); }
    void UpdateRouteStates();
    // The once-a-second tick: the update itself runs after this frame's updates, so that it sees
    // the station as the frame left it (a train whose arrival time has just passed is queued for
    // its rail within the same frame; judged before that, its route would be dropped).
    void RequestRouteStatesUpdate() { _updatePending = true; }
    // Re-applies the text of the stored summary; the signal goes on as it was.
    void OnLanguageChanged();

    void RemapReferences(const Engine::ReferenceMap& map) override { map(ImageButton); }
    std::string TypeName() const override { return "HUDTrainsButton"; }

protected:
    UXLibButton* KitButton() const override { return ImageButton.Get(); }
    void OnTap() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnTrainRouteChanged(const Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent& evt);
    void OnMegaJobRouteChanged(const Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent& evt);
    void UpdateButtonText(TrainState state);
    void PlaySignalization();
    void StopSignalization();

    std::unique_ptr<TrainRoutesStateTable> _trainRoutesStateTable;
    TrainState _hudTrainsButtonState = TrainState::None;
    bool _isSignalizationAnimation = false;
    bool _updatePending = false;
    System::TimeSpan _shortestEnRouteTrainRouteRemainingDuration;
};

} // namespace Game::Presentation::UI::HUD
