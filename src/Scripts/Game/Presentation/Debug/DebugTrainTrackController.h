#pragma once
// The trainyard test track's controller: registers with the test-track manager when the engine
// creates it, hands spawn requests to its station, ticks the trains on the track every frame and
// puts the speed multiplier on the newest one (its external top speed is multiplier x 60). Its
// panel picks the first vehicle and the wagon from the definitions, the wagon count, the speed
// multiplier and whether trains loop; the game HUD is hidden while the track runs.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Trainyard {
class TrainyardTrain;
}

namespace Game::Presentation::Debug {

class DebugTrainTrackStation;

class DebugTrainTrackController
    : public Engine::Cloneable<DebugTrainTrackController, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* LogTag = "DebugTrainTrackController";

    DebugTrainTrackController() = default;
    DebugTrainTrackController(const DebugTrainTrackController&) = default;

    Engine::Ref<DebugTrainTrackStation> TestTrackStation;
    // Built and waiting for the start point, first in first out; then on the track.
    std::vector<Engine::Ref<Trainyard::TrainyardTrain>> TrainsToSpawn;
    std::vector<Engine::Ref<Trainyard::TrainyardTrain>> SpawnedTrains;
    bool LoopTrains = false;
    Engine::Ref<Engine::Toggle> _isLoadFromDefinitionsToggle;
    Engine::Ref<Engine::Toggle> _loopTrainsToggle;
    Engine::Ref<Engine::Dropdown> _locoDropdown;
    Engine::Ref<Engine::Dropdown> _wagonDropdown;
    Engine::Ref<Engine::Button> _spawnButton;
    Engine::Ref<Engine::Slider> _wagonCountSlider;
    Engine::Ref<Engine::TextComponent> _wagonCountText;
    Engine::Ref<Engine::Slider> _trainSpeedSlider;
    Engine::Ref<Engine::TextComponent> _trainSpeedSliderText;
    Engine::Ref<Engine::UIRect> _trainTrackUI;

    // Does nothing without a station.
    virtual void SpawnTrain(const std::vector<std::string>& assetNames);
    virtual void SetTrainSpeedMultiplier(float multiplier);
    void AddNewSpawnedTrain(Trainyard::TrainyardTrain* train);
    void UpdateLastTrainMaxSpeed();
    float SpeedMultiplier() const noexcept { return _speedMultiplier; }
    // Fills both dropdowns from the definitions (locomotives then passenger trains, and wagons,
    // each sorted by text ignoring case); not from definitions both stay empty.
    void RefreshLocoAndTrainLists(bool fromDefinitions);
    // On the station screen the HUD is hidden 3 s later; elsewhere the panel moves up 300 units.
    void OffsetTestUIWhenInGame();
    Engine::SceneObject* HudCanvas() const noexcept { return _hudCanvas.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DebugTrainTrackController"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnSpawnButton();
    void OnWagonCountChanged(float value);
    void OnTrainSpeedChanged(float value);
    void OnLoadFromDefinitionsChanged(bool value);
    void OnLoopTrainsChanged(bool value);

    Engine::Ref<Engine::SceneObject> _hudCanvas;
    float _speedMultiplier = 1.0F;
    std::vector<Engine::Ref<Trainyard::TrainyardTrain>> _frameTrains;
};

} // namespace Game::Presentation::Debug
