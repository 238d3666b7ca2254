#pragma once
// One joint of a locomotive's linkage, kept in two dimensions in the frame of its body parent:
// (local z along the locomotive, local y up). Its MoveAxis flags give its kind: one flag a slider
// along that axis bound to dependency 1 by a rod of Length1; both flags a free joint on one of the
// intersections of two circles around its dependencies; no flag a joint driven by the followers
// and valves attached to it.
//
// A write that is not a number, or that lands more than 10 units from where the joint is, is
// refused with an error line and the joint stays.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Game::Presentation::Train::Kinematics {

class KinematicTrain;

class KinematicConnection : public Engine::Cloneable<KinematicConnection> {
public:
    static constexpr float MaxMoveDistance = 10.0f;

    struct Axis {
        bool x = false;
        bool y = false;
    };

    Axis MoveAxis;
    Engine::Ref<KinematicConnection> ConnectionDependency1;
    Engine::Ref<KinematicConnection> ConnectionDependency2;
    float Length1 = 0.0f;
    float Length2 = 0.0f;
    Engine::Color GizmoColor = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);

    bool IsSlider() const noexcept { return MoveAxis.x != MoveAxis.y; }
    bool IsFree() const noexcept { return MoveAxis.x && MoveAxis.y; }
    bool IsDriven() const noexcept { return !MoveAxis.x && !MoveAxis.y; }

    // (0, 0), with a warning, while the joint has no body parent.
    Engine::Vector2 LocalPosition();
    void SetLocalPosition(const Engine::Vector2& value);
    // No train was found above the joint.
    bool IsBroken() const noexcept { return _isBroken; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "KinematicConnection"; }

protected:
    void Start() override { LookUp(); }

private:
    void LookUp();

    float _length1 = 0.0f;
    float _length2 = 0.0f;
    Engine::Ref<Engine::Transform> _transform;
    Engine::Ref<Engine::Transform> _bodyParent;
    Engine::Ref<KinematicTrain> _kinematicTrain;
    bool _isBroken = false;
    bool _isMissingTrainReported = false;
};

} // namespace Game::Presentation::Train::Kinematics
