/*
 * Keeps the material on a scene component and has the manager look that component up on each
 * request, storing no copy of its own. A material replaced on the component is therefore what the
 * next request returns.
 */
#pragma once
// Materials shared by many UI elements: the grayscale UI material (a locked resource's image).
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Managers {

// Declared ahead because the behaviour's base takes the manager as a template argument, while the
// manager's base takes the behaviour.
class SharedMaterialManager;

class SharedMaterialManagerBehaviour final
    : public Engine::Cloneable<SharedMaterialManagerBehaviour, ManagerBehaviourBase<SharedMaterialManager>> {
public:
    const std::shared_ptr<Engine::Material>& GrayscaleUIMaterial() const noexcept { return _grayscaleUIMaterial; }
    // Set in the scene.
    void SetGrayscaleUIMaterial(std::shared_ptr<Engine::Material> material) {
        _grayscaleUIMaterial = std::move(material);
    }
    std::string TypeName() const override { return "SharedMaterialManagerBehaviour"; }

private:
    std::shared_ptr<Engine::Material> _grayscaleUIMaterial;
};

class SharedMaterialManager final : public ManagerBase<SharedMaterialManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(SharedMaterialManager, "Game.Presentation.Managers.SharedMaterialManager");

    // Null while no behaviour is registered.
    std::shared_ptr<Engine::Material> GrayscaleUIMaterial() const {
        const SharedMaterialManagerBehaviour* behaviour = ActiveBehaviour();
        // The result is a copy, so the caller shares ownership of the material; it is also null
        // when the registered behaviour was given none.
        return behaviour != nullptr ? behaviour->GrayscaleUIMaterial() : nullptr;
    }
};

} // namespace Game::Presentation::Managers
