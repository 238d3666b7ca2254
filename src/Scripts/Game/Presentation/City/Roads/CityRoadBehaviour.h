#pragma once
// The root of the "CityRoad" template: one model per piece kind, of which only the shown kind's is
// active.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadVisualData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City::Roads {

class CityRoadBehaviour
    : public Engine::Cloneable<CityRoadBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    CityRoadBehaviour() = default;
    CityRoadBehaviour(const CityRoadBehaviour&) = default;

    // Parallel lists: Visuals[i] is the model of the piece Types[i].
    std::vector<City::CityRoadType> Types;
    std::vector<Engine::Ref<Engine::SceneObject>> Visuals;
    std::shared_ptr<CityRoadVisualData> Data;

    // Visuals[i] active exactly when Types[i] is the type; a model without a kind stays as it is.
    void SetType(City::CityRoadType type);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        for (auto& visual : Visuals) map(visual);
    }
    std::string TypeName() const override { return "CityRoadBehaviour"; }
};

} // namespace Game::Presentation::City::Roads
