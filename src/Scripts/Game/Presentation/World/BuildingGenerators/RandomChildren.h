#pragma once
// A random subset of its children shown: a count drawn from MinMaxCount, then that many distinct
// children.
#include <string>
#include <utility>

#include "Engine/Component.h"

namespace Game::Presentation::World {

class RandomChildren : public Engine::Cloneable<RandomChildren> {
public:
    // (min, max), both included when drawn.
    std::pair<int, int> MinMaxCount{0, 1};

    // A count asked for beyond the children shows them all.
    void ApplyRandom();
    // What the editor's validation does: min at least 0, max at least 1.
    void Validate();

    std::string TypeName() const override { return "RandomChildren"; }
};

} // namespace Game::Presentation::World
