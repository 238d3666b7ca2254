#pragma once
// The trainyard manager's scene component: once a frame it calls its per-frame list with the
// frame's time step and out-of-focus false; when the game regains focus it replays the seconds
// spent away as calls of at most 0.016 s each with out-of-focus true. It holds the visible area of
// the current screen (the station's or the region's), against which train vehicles switch to the
// edge materials, and publishes it to the shaders as the global vector "_visible_area".
//
// The rail-point unlock tables by crane level are the station's (RailUnlockMaps), read there from
// the same settings.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "System/Delegate.h"
#include "System/Event.h"

namespace Game::Presentation::Managers {

class TrainyardManager;

class TrainyardManagerBehaviour final
    : public Engine::Cloneable<TrainyardManagerBehaviour, ManagerBehaviourBase<TrainyardManager>> {
public:
    static constexpr float CatchUpStep = 0.016f;
    // A second of steps (the longest a waiting train goes without looking again), and one more.
    static constexpr int SettleSteps = 64;
    static constexpr const char* VisibleAreaProperty = "_visible_area";
    static int VisibleAreaPropertyId();

    // Smallest and largest X, then Z, of the station's and the region's screens.
    Engine::Vector2 StationVisibleAreaX{-200.0f, 2200.0f};
    Engine::Vector2 StationVisibleAreaZ{0.0f, 800.0f};
    Engine::Vector2 RegionVisibleAreaX{-250.0f, 250.0f};
    Engine::Vector2 RegionVisibleAreaZ{-250.0f, 250.0f};
    // Set in the scene; a vehicle outside the visible area wears one of these.
    bool UseEdgeTransparency = false;
    bool UseEdgeCutout = false;
    std::shared_ptr<Engine::Material> TrainEdgeTransparentMaterial;
    std::shared_ptr<Engine::Material> TrainEdgeCutoutMaterial;
    // (smallest X, largest X, smallest Z, largest Z) of the current screen.
    Engine::Vector4 CurrentVisibleArea;
    // Set in the scene: the off-screen indicators of the fuel train and of the buildings.
    Engine::Ref<Engine::SceneObject> FuelOffscreenIndicatorTemplate;
    Engine::Ref<Engine::SceneObject> BuildUpgradeOffscreenIndicatorTemplate;
    Engine::Ref<Engine::SceneObject> NewOffscreenIndicatorTemplate;

    // (time step in seconds, out of focus).
    System::Action<float, bool> FrameUpdate;
    // A listener's answer to whether a catch-up step would change nothing now, whatever its time
    // step, or only what it looks at again within a second (a train waiting at a stop for its way
    // to clear, which only another train's move can do). The catch-up stops once SettleSteps steps
    // in a row end with every answer true: each waiting train has looked again since the last
    // change and found the same, so the steps left would each repeat them. Without an answer for
    // every listener on FrameUpdate it steps all the time away.
    void AddRestAnswer(System::Delegate<bool()> answer);
    void RemoveRestAnswer(const System::Delegate<bool()>& answer);

    TrainyardManagerBehaviour() = default;
    // A copy starts with an empty list and unregistered: the callbacks belong to the copied one.
    TrainyardManagerBehaviour(const TrainyardManagerBehaviour& other)
        : Cloneable(other), StationVisibleAreaX(other.StationVisibleAreaX),
          StationVisibleAreaZ(other.StationVisibleAreaZ), RegionVisibleAreaX(other.RegionVisibleAreaX),
          RegionVisibleAreaZ(other.RegionVisibleAreaZ), UseEdgeTransparency(other.UseEdgeTransparency),
          UseEdgeCutout(other.UseEdgeCutout), TrainEdgeTransparentMaterial(other.TrainEdgeTransparentMaterial),
          TrainEdgeCutoutMaterial(other.TrainEdgeCutoutMaterial), CurrentVisibleArea(other.CurrentVisibleArea),
          FuelOffscreenIndicatorTemplate(other.FuelOffscreenIndicatorTemplate),
          BuildUpgradeOffscreenIndicatorTemplate(other.BuildUpgradeOffscreenIndicatorTemplate),
          NewOffscreenIndicatorTemplate(other.NewOffscreenIndicatorTemplate) {}

    // The station's area when isStation, the region's otherwise; also the shaders' global.
    void SetTrainVisibleArea(bool isStation);
    void OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt);
    void OnGameGainedFocus(const Game::Other::GlobalGameEvents::GameGainedFocusEvent& evt);
    // The catch-up: calls of min(seconds left, 0.016) while seconds are left, until at rest.
    void ReplayTimeAway(float seconds);

    std::string TypeName() const override { return "TrainyardManagerBehaviour"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool AllAtRest() const;

    bool _focusRegistered = false;
    std::vector<System::Delegate<bool()>> _restAnswers;
};

} // namespace Game::Presentation::Managers
