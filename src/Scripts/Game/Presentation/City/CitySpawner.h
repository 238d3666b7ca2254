#pragma once
// Creates the city root from its template when its object is enabled, and, on a low-memory
// device, throws it away again when disabled (the grid is then rebuilt from the model at the next
// enabling).
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City {

class CitySpawner
    : public Engine::Cloneable<CitySpawner, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    CitySpawner() = default;
    CitySpawner(const CitySpawner&) = default;

    Engine::Ref<Engine::SceneObject> CityTemplate;

    // At the world origin, unrotated, under this object.
    void SpawnCity();
    void DestroyCity();
    Engine::SceneObject* CityInstance() const noexcept { return _cityInstance.Get(); }

    std::string TypeName() const override { return "CitySpawner"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::SceneObject> _cityInstance;
};

} // namespace Game::Presentation::City
