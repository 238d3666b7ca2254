#pragma once
// The cargo crane over the unload rails. One mover per crane rail drives one crane: a wagon's cargo
// action slides the carriage to the wagon, turns the tower to grab and plays the load or unload
// animation so that it ends with the wagon's cargo time; a claimed crate on a platform beside the
// rail draws the carriage and turns the tower towards the platform; a train done on the rail sends
// the crane slowly back to its rest. Presentation only: events in, tweens and animator triggers out.
#include <string>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Scripts/Game/Model/CrateAd/CrateEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"

namespace Game::Presentation::Trainyard {

enum class CargoCraneAnimDirection : int { Left = 0, Right = 1 };

class CargoCraneUnloadBehaviour final
    : public Engine::Cloneable<CargoCraneUnloadBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* LoadTrigger = "Load";
    static constexpr const char* UnLoadTrigger = "UnLoad";
    static constexpr float GrabAngle = 90.0F;
    static constexpr float RestAngle = 60.0F;
    static constexpr float PlatformBelowAngle = 120.0F;

    // Width of the carriage along x; its centre keeps half of it inside the mover's area.
    float CraneSize = 5.0F;
    // From the carriage along +x to the point it works on.
    float CraneArmOffset = 10.0F;
    // The side the tower turns to; Left negates every tower angle.
    CargoCraneAnimDirection AnimDirection = CargoCraneAnimDirection::Right;
    Engine::Ref<Engine::Animator> Animator;
    Engine::Ref<Engine::Transform> CraneTower;

    // Unloading a wagon fires "Load", loading one fires "UnLoad".
    void StartCraneUnloadAnimation();
    void StartCraneLoadAnimation();
    // The grab turn (active) or back to rest; nothing when the tower already stands so.
    void RotateCrane(bool active, float craneRotateTime);
    // Towards a crate platform beside the rail; the grab state stays as it is.
    void RotateCraneToPlatform(bool isPlatformAbove, float craneRotateTime);

    bool IsRotated() const noexcept { return _isRotated; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Animator);
        map(CraneTower);
    }
    std::string TypeName() const override { return "CargoCraneUnloadBehaviour"; }

private:
    void TurnTower(float angle, float seconds);

    bool _isRotated = false;
};

class CargoCraneMoverBehaviour final
    : public Engine::Cloneable<CargoCraneMoverBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // Longest carriage move towards a wagon or crate.
    static constexpr float MOVE_DURATION = 0.8F;
    // The crane's load or unload animation.
    static constexpr float ANIM_DURATION = 1.2F;
    static constexpr float ROTATE_DURATION = 1.0F;
    // The way back to rest, move and turn.
    static constexpr float RESET_DURATION = 4.0F;

    // The crane rail served; compared as text with the events' rail ids.
    std::string RailId = "1";
    // Length along world x the carriage may cover, centred on the mover's world x.
    float AreaSize = 20.0F;
    Engine::Ease MoveEaseType = Engine::Ease::InOutCubic;
    Engine::Ref<CargoCraneUnloadBehaviour> CargoCraneUnload;

    // The crane's world x when the mover woke.
    float BaseXPosition() const noexcept { return _baseXPosition; }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(CargoCraneUnload); }
    std::string TypeName() const override { return "CargoCraneMoverBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnWagonCargoActionStarted(const Train::TrainEvents::WagonCargoActionStartedEvent& evt);
    void OnTrainUnloadCompleted(const Train::TrainEvents::TrainUnloadCompletedEvent& evt);
    void OnTrainLoadCompleted(const Train::TrainEvents::TrainLoadCompletedEvent& evt);
    void OnCrateClaimed(const Game::Model::CrateAd::CrateEvents::CrateClaimedEvent& evt);

    // The carriage's target for a point x, or false when the point lies outside the area.
    bool TargetFor(float x, float& target) const;
    // Replaces any running carriage move with one to x.
    Engine::Tween MoveTo(float x, float seconds);
    void StartAnimation(bool isUnload);
    void ResetPosition();

    float _baseXPosition = 0.0F;
    bool _registered = false;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Trainyard
