#pragma once
// Places a driven joint Length beyond joint B on the line from A through B (a rod extended past
// its end). The joint stays when that point is not a number (A and B one above the other).
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"

namespace Game::Presentation::Train::Kinematics {

class KinematicConnection;
class KinematicTrain;

class KinematicConnectionFollower : public Engine::Cloneable<KinematicConnectionFollower> {
public:
    Engine::Ref<KinematicConnection> Connection;
    Engine::Ref<KinematicConnection> A;
    Engine::Ref<KinematicConnection> B;
    float Length = 0.0f;

    void Move();
    static Engine::Vector2 CalculatePointC(const Engine::Vector2& a, const Engine::Vector2& b, float length);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "KinematicConnectionFollower"; }

private:
    Engine::Ref<KinematicTrain> _kinematicTrain;
};

} // namespace Game::Presentation::Train::Kinematics
