#pragma once
// A wagon's view: it turns its own wheels and shows the cargo of the material it carries. Below it
// sits one cargo object per material it can carry, named by the material id, plus cargo parts
// common to all materials; SetCargo shows those of the material and hides the others, and the
// relative load reaches only the shown ones.
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Train/RailroadVehicle.h"

namespace Game::Presentation::Train::Cargo {
class Cargo;
}

namespace Game::Presentation::Train {

class CargoRailroadVehicle : public Engine::Cloneable<CargoRailroadVehicle, RailroadVehicle> {
public:
    CargoRailroadVehicle() = default;
    CargoRailroadVehicle(const CargoRailroadVehicle& other)
        : Cloneable(other), _relativeLoad(other._relativeLoad), _materialId(other._materialId) {}

    bool IsCargoWagon() const override { return true; }
    // 0 empty, 1 full; values outside appear while the loading animation runs.
    float RelativeLoad() const override { return _relativeLoad; }
    void SetRelativeLoad(float relativeLoad) override;
    // The empty text shows only the cargo common to all materials.
    void SetCargo(const std::string& materialId) override;
    const std::string& MaterialId() const noexcept { return _materialId; }
    // Turns every wheel still alive by the distance; rebuilds the list when it is empty (turning
    // nothing then) or when a listed wheel has gone.
    void ApplyWheelRotation(float distance) override;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "CargoRailroadVehicle"; }

private:
    void CollectCargos();

    float _relativeLoad = 0.0f;
    std::vector<Engine::Ref<Cargo::Cargo>> _cargos;
    std::string _materialId;
};

} // namespace Game::Presentation::Train
