#pragma once
// A variant group: shows one of its children, drawn by weight (one weight per child, in child
// order). The building generators redraw the groups of every floor they build.
#include <string>
#include <vector>

#include "Engine/Component.h"

namespace Game::Presentation::World {

class RandomChildBasedOnWeight : public Engine::Cloneable<RandomChildBasedOnWeight> {
public:
    bool ApplyOnStart = false;
    bool ApplyOnEnable = false;
    std::vector<int> Weights;

    int ChosenChildIndex() const noexcept { return _chosenChildIndex; }
    void SetChosenChildIndex(int index) noexcept { _chosenChildIndex = index; }

    // Draws r from [0, sum of weights) over a pool holding child i Weights[i] times; a group whose
    // weights do not match its children, or sum to nothing, keeps its child and logs an error.
    void ApplyRandom();
    // Child k active exactly when k == index (none for an index outside the children).
    void SetIndex(int index);
    // What the editor's validation does: one weight of 1 for each child that has none.
    void PadWeights();

    std::string TypeName() const override { return "RandomChildBasedOnWeight"; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    int _chosenChildIndex = 0;
};

} // namespace Game::Presentation::World
