/*
 * Picks one child of the object by weight and deactivates its siblings. ApplyRandom, run from
 * Start or OnEnable when the matching flag is set or called directly, checks the weights, draws an
 * index and passes it to SetIndex, which records it and switches the children. VariantRegistry
 * reads the recorded index right after a draw to file the group.
 */
#include "Scripts/Game/Presentation/World/BuildingGenerators/RandomChildBasedOnWeight.h"

#include <numeric>

#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingGenerator.h"
#include "System/String.h"

namespace Game::Presentation::World {

void RandomChildBasedOnWeight::Start() {
    if (ApplyOnStart) ApplyRandom();
}

void RandomChildBasedOnWeight::OnEnable() {
    if (ApplyOnEnable) ApplyRandom();
}

void RandomChildBasedOnWeight::ApplyRandom() {
    const int childCount = Transform()->ChildCount();
    const int weightCount = static_cast<int>(Weights.size());
    if (childCount != weightCount) {
        if (const auto* building = GetComponentInParent<CityBuildingGenerator>(true)) {
            Log::Error(System::String::Format("Child count: {0} is not equal to Weights count: {1}, on: {2} on building: {3}",
                                              childCount, weightCount, SceneObject()->Name(),
                                              building->SceneObject()->Name()));
        } else {
            Log::Error(System::String::Format("Child count: {0} is not equal to Weights count: {1}, on: {2}", childCount,
                                              weightCount, SceneObject()->Name()));
        }
        // Both early returns leave _chosenChildIndex untouched, so a caller that reads it
        // afterwards gets the previous index.
        return;
    }
    // Weights {2, 0, 1} give the pool {0, 0, 2}: child 0 is drawn two times in three and child 1
    // never. A negative weight adds nothing, like zero.
    std::vector<int> pool;
    for (int i = 0; i < weightCount; ++i) {
        for (int n = 0; n < Weights[static_cast<std::size_t>(i)]; ++n) pool.push_back(i);
    }
    // Weights that sum to nothing leave no child to draw.
    if (pool.empty()) {
        Log::Error(System::String::Format("RandomChildBasedOnWeight: the weights of {0} sum to 0", SceneObject()->Name()));
        return;
    }
    // The integer Range leaves out its upper bound, so r is a valid pool position.
    const int r = Engine::Random::Range(0, static_cast<int>(pool.size()));
    SetIndex(pool[static_cast<std::size_t>(r)]);
}

void RandomChildBasedOnWeight::SetIndex(int index) {
    _chosenChildIndex = index;
    Engine::Transform* transform = Transform();
    for (int k = 0; k < transform->ChildCount(); ++k) transform->GetChild(k)->SceneObject()->SetActive(k == index);
}

void RandomChildBasedOnWeight::PadWeights() {
    while (static_cast<int>(Weights.size()) < Transform()->ChildCount()) Weights.push_back(1);
}

} // namespace Game::Presentation::World
