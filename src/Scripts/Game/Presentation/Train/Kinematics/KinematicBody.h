#pragma once
// A rod between two joints: it sits on joint A and turns about its local x axis so that it points
// from A to B, measured against the angle it had between them when it started.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Game::Presentation::Train::Kinematics {

class KinematicConnection;

class KinematicBody : public Engine::Cloneable<KinematicBody> {
public:
    Engine::Ref<KinematicConnection> A;
    Engine::Ref<KinematicConnection> B;
    bool DebugLog = false;

    // Measures the angle between the joints as the rod's rest angle (done when the rod starts).
    void MeasureAngleOffset();
    void Move();
    // Turns the rod about the midpoint of its joints around its own right axis.
    void RotateAround(float angle);
    static float NormalizeAngle(float angle);
    float AngleOffset() const noexcept { return _angleOffset; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "KinematicBody"; }

protected:
    void Start() override { MeasureAngleOffset(); }

private:
    float _angleOffset = 0.0f;
};

} // namespace Game::Presentation::Train::Kinematics
