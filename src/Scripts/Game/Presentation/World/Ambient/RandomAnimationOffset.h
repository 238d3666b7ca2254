#pragma once
// Starts its object's looping clip at a random time of the clip, so that copies of one object do
// not move in step.
#include <string>

#include "Engine/Component.h"

namespace Game::Presentation::World {

class RandomAnimationOffset final : public Engine::Cloneable<RandomAnimationOffset> {
public:
    std::string TypeName() const override { return "RandomAnimationOffset"; }

protected:
    void Start() override;
};

} // namespace Game::Presentation::World
