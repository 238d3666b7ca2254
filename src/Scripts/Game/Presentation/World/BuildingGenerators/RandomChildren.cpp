/*
 * Activates a random set of distinct children and deactivates the rest: it draws how many, then
 * draws indexes until that many different ones are marked, and switches all children in one pass.
 */
#include "Scripts/Game/Presentation/World/BuildingGenerators/RandomChildren.h"

#include <algorithm>
#include <vector>

#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Game::Presentation::World {

void RandomChildren::ApplyRandom() {
    Engine::Transform* transform = Transform();
    const int childCount = transform->ChildCount();
    // The + 1 lets the maximum be drawn, since the integer Range excludes its upper bound: (0, 1)
    // gives 0 or 1.
    const int drawn = Engine::Random::Range(MinMaxCount.first, MinMaxCount.second + 1);
    // More than the children would never end the redraws below.
    const int count = std::clamp(drawn, 0, childCount);
    std::vector<bool> picked(static_cast<std::size_t>(childCount), false);
    for (int n = 0; n < count;) {
        const int index = Engine::Random::Range(0, childCount);
        // A child already marked costs a draw but does not count.
        if (picked[static_cast<std::size_t>(index)]) continue;
        picked[static_cast<std::size_t>(index)] = true;
        ++n;
    }
    for (int k = 0; k < childCount; ++k) transform->GetChild(k)->SceneObject()->SetActive(picked[static_cast<std::size_t>(k)]);
}

void RandomChildren::Validate() {
    MinMaxCount.first = std::max(MinMaxCount.first, 0);
    MinMaxCount.second = std::max(MinMaxCount.second, 1);
}

} // namespace Game::Presentation::World
