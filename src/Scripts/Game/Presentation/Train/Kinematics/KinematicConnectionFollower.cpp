/*
 * Computes a point on the extension of a rod and writes it to the driven joint. Move reads A and B
 * as they stand, so both must have moved already in the same frame; the train's sorted joint order
 * provides for this.
 */
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicConnectionFollower.h"

#include <cmath>

#include "Scripts/Game/Presentation/Train/Kinematics/KinematicConnection.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"

namespace Game::Presentation::Train::Kinematics {

// With a (0, 0), b (3, 4) and length 5, the slope is 4/3 and the step along x is 3, which gives
// (6, 8).
Engine::Vector2 KinematicConnectionFollower::CalculatePointC(const Engine::Vector2& a, const Engine::Vector2& b,
                                                             float length) {
    const float slope = (b.y - a.y) / (b.x - a.x);
    const float step = length / std::sqrt(slope * slope + 1.0f);
    // The sign carries the point on past b, away from a, whichever way the rod points.
    const float dx = a.x < b.x ? step : -step;
    return Engine::Vector2(b.x + dx, b.y + slope * dx);
}

void KinematicConnectionFollower::Move() {
    KinematicConnection* connection = Connection.Get();
    KinematicConnection* a = A.Get();
    KinematicConnection* b = B.Get();
    if (connection == nullptr || a == nullptr || b == nullptr) return;
    const Engine::Vector2 c = CalculatePointC(a->LocalPosition(), b->LocalPosition(), Length);
    // For a vertical line the slope is infinite and the step 0, and their product is not a number.
    if (std::isnan(c.x) || std::isnan(c.y)) return;
    connection->SetLocalPosition(c);
}

void KinematicConnectionFollower::RemapReferences(const Engine::ReferenceMap& map) {
    map(Connection);
    map(A);
    map(B);
    map(_kinematicTrain);
}

} // namespace Game::Presentation::Train::Kinematics
