/*
 * Runs the trainyard's test track from its panel. Awake registers the controller with the test
 * track manager and switches off the game HUD canvas; Start then fills the lists and connects the
 * controls. A click on spawn hands the chosen names to that manager, while SpawnTrain passes names
 * on to the station. Trains reported through AddNewSpawnedTrain are driven by Update, and the
 * speed slider acts on the newest of them.
 */
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"

#include <algorithm>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Presentation/Managers/HUDStateEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"
#include "System/Convert.h"
#include "System/String.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainPanel.h"
#include "Scripts/Game/Presentation/Debug/DebugTrainTrackStation.h"
#include "Scripts/Game/Presentation/Managers/TestTrackManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Debug {

void DebugTrainTrackController::Awake() {
    // Outside development builds the object is switched off and Awake returns before registering
    // or touching the game HUD.
    if (!Engine::Application::IsDevelopmentBuild()) {
        Log::Warning("The test track works in development builds only; the request is refused.", LogTag);
        SceneObject()->SetActive(false);
        return;
    }
    PresentationContext* context = Context();
    if (context != nullptr) {
        if (Managers::TestTrackManager* manager = context->TestTrack()) manager->RegisterTestTrackController(this);
    }
    // The panel to move is the toggle's parent. If that parent is not a UIRect, _trainTrackUI
    // stays as it was, and OffsetWhenInGame skips the move when it is null.
    if (auto* toggle = _loopTrainsToggle.Get()) {
        if (auto* panel = dynamic_cast<Engine::UIRect*>(toggle->Transform()->Parent()))
            _trainTrackUI = Engine::Ref<Engine::UIRect>(panel);
    }
    if (Engine::SceneObject* hud = Engine::SceneObject::Find("HUDCanvas")) {
        // Kept before the canvas is switched off, so it can be reached later without another
        // search by name.
        _hudCanvas = Engine::Ref<Engine::SceneObject>(hud);
        hud->SetActive(false);
    }
}

void DebugTrainTrackController::Start() {
    // This is the one control that must exist, because it is dereferenced below and Listen takes
    // it by reference. Without it Start leaves the panel unmoved and no control connected.
    if (!_isLoadFromDefinitionsToggle) {
        Log::Error("DebugTrainTrackController: _isLoadFromDefinitionsToggle is missing", LogTag);
        return;
    }
    // Relies on _trainTrackUI, which Awake looks up.
    OffsetTestUIWhenInGame();
    // Applies the toggle's present state by hand, as Listen only reacts to later changes of it.
    RefreshLocoAndTrainLists(_isLoadFromDefinitionsToggle->IsOn());
    DebugTrainPanel::Listen(_spawnButton.Get(), _wagonCountSlider.Get(), _trainSpeedSlider.Get(),
                            *_isLoadFromDefinitionsToggle, _loopTrainsToggle.Get(),
                            {System::Delegate<void()>::Bind<&DebugTrainTrackController::OnSpawnButton>(this),
                             System::Delegate<void(float)>::Bind<&DebugTrainTrackController::OnWagonCountChanged>(this),
                             System::Delegate<void(float)>::Bind<&DebugTrainTrackController::OnTrainSpeedChanged>(this),
                             System::Delegate<void(bool)>::Bind<&DebugTrainTrackController::OnLoadFromDefinitionsChanged>(this),
                             System::Delegate<void(bool)>::Bind<&DebugTrainTrackController::OnLoopTrainsChanged>(this)});
}

void DebugTrainTrackController::OffsetTestUIWhenInGame() {
    // The callback may run three seconds later, so it holds a Ref and not this. If the controller
    // is gone by then it answers null and the HUD is left alone.
    DebugTrainPanel::OffsetWhenInGame(Context(), _trainTrackUI.Get(), [self = Engine::Ref<DebugTrainTrackController>(this)] {
        auto* controller = self.Get();
        return controller != nullptr ? controller->Context() : nullptr;
    });
}

void DebugTrainTrackController::RefreshLocoAndTrainLists(bool fromDefinitions) {
    // Sorting does not affect what is spawned, since ChosenTrain reads the text of the selected
    // option and not its place in a table.
    DebugTrainPanel::FillTrainLists(Context(), _locoDropdown.Get(), _wagonDropdown.Get(), fromDefinitions,
                                    DebugTrainPanel::ListOrder::ByTextIgnoringCase, LogTag);
}

void DebugTrainTrackController::OnSpawnButton() {
    std::vector<std::string> names =
        DebugTrainPanel::ChosenTrain(_locoDropdown.Get(), _wagonDropdown.Get(), _wagonCountSlider.Get());
    // Empty when there is no locomotive to choose, for instance after the toggle has cleared the
    // lists.
    if (names.empty()) return;
    PresentationContext* context = Context();
    // The request goes through the manager, not straight to SpawnTrain. Without a context or a
    // manager the click does nothing.
    if (Managers::TestTrackManager* manager = context != nullptr ? context->TestTrack() : nullptr)
        manager->SpawnTrain(names);
}

void DebugTrainTrackController::OnWagonCountChanged(float value) {
    if (auto* text = _wagonCountText.Get()) text->SetText(DebugTrainPanel::WagonCountText(value));
}

void DebugTrainTrackController::OnTrainSpeedChanged(float value) {
    // Rounded once for both uses, so the label shows the multiplier that is applied: 1.236 is
    // shown and used as 1.24.
    const float rounded = DebugTrainPanel::RoundedSpeed(value);
    if (auto* text = _trainSpeedSliderText.Get()) text->SetText(DebugTrainPanel::SpeedText(rounded));
    SetTrainSpeedMultiplier(rounded);
}

void DebugTrainTrackController::OnLoadFromDefinitionsChanged(bool value) { RefreshLocoAndTrainLists(value); }

void DebugTrainTrackController::OnLoopTrainsChanged(bool value) { LoopTrains = value; }

void DebugTrainTrackController::SpawnTrain(const std::vector<std::string>& assetNames) {
    // Without a station the request is dropped silently.
    if (auto* station = TestTrackStation.Get()) station->SpawnTestTrain(assetNames);
}

void DebugTrainTrackController::SetTrainSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    // Takes effect at once on the newest train; earlier ones keep the maximum speed they have.
    UpdateLastTrainMaxSpeed();
}

void DebugTrainTrackController::AddNewSpawnedTrain(Trainyard::TrainyardTrain* train) {
    // Added before the speed update, which looks at the last entry. The other way round, the
    // multiplier would go to the previous train and the new one would miss it.
    SpawnedTrains.emplace_back(train);
    UpdateLastTrainMaxSpeed();
}

// A multiplier of 1.5 sets a maximum of 90. An empty list, or a last entry without a train or
// convoy data, changes nothing.
void DebugTrainTrackController::UpdateLastTrainMaxSpeed() { DebugTrainPanel::SpeedUpNewest(SpawnedTrains, _speedMultiplier); }

void DebugTrainTrackController::RemapReferences(const Engine::ReferenceMap& map) {
    map(TestTrackStation);
    map(_isLoadFromDefinitionsToggle);
    map(_loopTrainsToggle);
    map(_locoDropdown);
    map(_wagonDropdown);
    map(_spawnButton);
    map(_wagonCountSlider);
    map(_wagonCountText);
    map(_trainSpeedSlider);
    map(_trainSpeedSliderText);
    // This and the canvas are found in Awake rather than set in the panel, yet they are references
    // like the others and need mapping too.
    map(_trainTrackUI);
    map(_hudCanvas);
    // Entries are mapped in place by reference. Taking both lists in one loop works because they
    // have the same type.
    for (auto* list : {&TrainsToSpawn, &SpawnedTrains}) {
        for (auto& train : *list) map(train);
    }
}

void DebugTrainTrackController::Update() {
    const float dt = Engine::Time::DeltaTime();
    // A copy, as a train's frame may change the list; kept, so that a frame allocates nothing.
    _frameTrains.assign(SpawnedTrains.begin(), SpawnedTrains.end());
    // A train added during this loop gets its first frame on the next update. An entry whose train
    // no longer resolves is skipped.
    for (const auto& entry : _frameTrains) {
        if (Trainyard::TrainyardTrain* train = entry.Get()) train->OnFrameUpdate(dt, false);
    }
    // Comes after the trains' own frame, so the station checks them in the state they reached in
    // this update.
    if (auto* station = TestTrackStation.Get()) station->CheckSpawnedTrains();
}

} // namespace Game::Presentation::Debug
