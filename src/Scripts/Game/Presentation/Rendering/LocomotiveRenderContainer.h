#pragma once
// The render container that shows a locomotive or a passenger train's head. SetData asks the
// convoy pool for the train; once it arrives it stands at the container (or rolls in from
// PositionStart with IsAnimationEnabled) over a shadow stretched to its length, on the
// container's layer. Standing, it fakes motion: its wheels turn at a random speed, the rails
// scroll under it at half that speed and its smoke rises. Release gives the vehicles back to the
// pool; a train that arrives after a release goes straight back.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Utils/InfiniteMover.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "Scripts/Game/Presentation/Rendering/BaseRenderContainer.h"

namespace Game::Presentation::Train {
class RailroadVehicle;
namespace Kinematics {
class KinematicTrain;
}
} // namespace Game::Presentation::Train

namespace Game::Presentation::Rendering {

class LocomotiveRenderContainer final : public Engine::Cloneable<LocomotiveRenderContainer, BaseRenderContainer> {
public:
    QUARROWE_TYPE_NAME(LocomotiveRenderContainer, "Game.Presentation.Rendering.LocomotiveRenderContainer");
    using VehicleList = std::vector<std::shared_ptr<::Game::Model::Train::RailroadVehicleAssetData>>;

    // Set in the scene.
    Engine::Ref<Engine::Transform> CameraLookAtPoint;
    bool IsAnimationEnabled = false;
    float PositionStart = -15.0F;
    float PositionDuration = 2.0F;
    Engine::Ease PositionEase = Engine::Ease::OutSine;
    Engine::Vector2 LocomotiveWheelSpeed{1.0F, 1.0F};
    Engine::Ref<Quarrowe::Common::Utils::InfiniteMover> RailsMover;
    Engine::Ref<Engine::Transform> Shadow;
    Engine::Vector3 ShadowOffset;
    float ShadowExtraSize = 0.0F;
    std::string DebugLocomotiveId;
    bool DebugIsPassenger = false;

    LocomotiveRenderContainer() = default;
    // A copy shows no train.
    LocomotiveRenderContainer(const LocomotiveRenderContainer& other);

    void SetData(const std::string& definitionId, bool isPassengerTrain);
    void OnTrainLoaded(const std::vector<Engine::SceneObject*>& vehicles, const VehicleList& requested);
    static std::vector<Train::RailroadVehicle*> GetRailroadVehicles(const std::vector<Engine::SceneObject*>& vehicles);
    void OnTrainTweenUpdate() {}
    void OnTrainTweenCompleted() { _tween = Engine::Tween(); }
    void Release() override;
    // One more or one fewer container uses the gyroscope (the render-texture manager counts them);
    // NullReferenceException without a context or its manager.
    void StartUsingGyro();
    void StopUsingGyro();
    void DebugLoadLocomotive();

    const std::string& DefinitionId() const noexcept { return _definitionId; }
    bool IsWaitingForTrainToLoad() const noexcept { return _isWaitingForTrainToLoad; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Vehicles() const noexcept { return _vehicles; }
    float MoveDistanceLeft() const noexcept { return _moveDistanceLeft; }
    Train::Kinematics::KinematicTrain* KinematicTrain() const;

    std::string TypeName() const override { return "LocomotiveRenderContainer"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnDestroy() override;

private:
    // Reads the definition, chooses its probe and asks the convoy pool for its train.
    void RequestTrain(const std::string& definitionId, bool isPassengerTrain);
    // Stops the standing display's motion and hands the vehicles back to the pool.
    void ReturnVehicles();
    Train::Kinematics::KinematicTrain* FindKinematicTrain() const;

    bool _isWaitingForTrainToLoad = false;
    std::string _definitionId;
    std::vector<Engine::Ref<Train::RailroadVehicle>> _railroadVehicles;
    std::vector<Engine::Ref<Engine::SceneObject>> _vehicles;
    bool _isDataSet = false;
    float _moveDistanceLeft = 0.0F;
    Engine::Tween _tween;
    Engine::Ref<Train::Kinematics::KinematicTrain> _kinematicTrain;
};

} // namespace Game::Presentation::Rendering
