/*
 * Shows one entry of Lods and hides the rest, with the position in the list as the level number.
 */
#pragma once
// A level-of-detail switch: one scene object per level, only the chosen one shown.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"

namespace Game::Presentation::World {

class BuildingLod : public Engine::Cloneable<BuildingLod> {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> Lods;

    // An index outside the list, such as -1, hides every level. An empty entry is skipped but
    // keeps its number, so the levels after it do not shift.
    void SetLod(int lodIndex) {
        for (std::size_t k = 0; k < Lods.size(); ++k) {
            if (Engine::SceneObject* lod = Lods[k].Get()) lod->SetActive(static_cast<int>(k) == lodIndex);
        }
    }
    void SetLod0() { SetLod(0); }
    void SetLod1() { SetLod(1); }

    std::string TypeName() const override { return "BuildingLod"; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Lods); }
};

} // namespace Game::Presentation::World
