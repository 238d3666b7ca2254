#pragma once
// The floor generator of a residential city building's template: its upgrade floors are scene
// objects of which the first Floors() are shown.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"

namespace Game::Presentation::World {

class CityBuildingGenerator2 : public Engine::Cloneable<CityBuildingGenerator2> {
public:
    // Set on the template; none means the template has no upgrade floors to show.
    std::vector<Engine::Ref<Engine::SceneObject>> Upgrades;
    bool HasUpgrades = true;

    int Floors() const noexcept { return _floors; }

    // Shows floor(clamp(value, 0, 1) x the number of upgrade floors) floors.
    void SetRelativeFloors(float value) {
        if (!HasUpgrades) {
            Log::Error("CityBuildingGenerator2.SetRelativeFloors: the upgrade list is missing");
            return;
        }
        const float clamped = std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f);
        _floors = static_cast<int>(std::floor(clamped * static_cast<float>(Upgrades.size())));
        for (std::size_t i = 0; i < Upgrades.size(); ++i) {
            if (Engine::SceneObject* floor = Upgrades[i].Get()) floor->SetActive(static_cast<int>(i) < _floors);
        }
    }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(Upgrades); }
    std::string TypeName() const override { return "CityBuildingGenerator2"; }

private:
    int _floors = 0;
};

} // namespace Game::Presentation::World
