#pragma once
// Shows the UI kit's tooltips of a requested class and kind next to a UI element, through its
// scene behaviour, which builds the UI kit's tooltip manager from the scene's templates and canvas
// when the engine creates it. Without a registered behaviour nothing is shown.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Quarrowe.Common.UxLibrary/Tooltip/UXLibTooltipManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"

namespace Game::Presentation::Managers {

class TooltipManager;

class TooltipManagerBehaviour final
    : public Engine::Cloneable<TooltipManagerBehaviour, ManagerBehaviourBase<TooltipManager>> {
public:
    TooltipManagerBehaviour() = default;
    TooltipManagerBehaviour(const TooltipManagerBehaviour& other)
        : Cloneable(other), _tooltipTemplates(other._tooltipTemplates), _tooltipCanvas(other._tooltipCanvas) {}

    // Set in the scene, before the engine creates the component.
    void SetTooltipTemplates(std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTooltip>> templates) {
        _tooltipTemplates = std::move(templates);
    }
    void SetTooltipCanvas(Engine::Ref<Engine::Transform> canvas) { _tooltipCanvas = std::move(canvas); }

    // Null before the engine created the component.
    Quarrowe::Common::UxLibrary::UXLibTooltip* ShowTooltip(const std::type_index& tooltipType, Engine::UIRect* target,
                                                           TooltipTypeId typeId, TooltipLocation location);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_tooltipTemplates);
        map(_tooltipCanvas);
    }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTooltip>> _tooltipTemplates;
    Engine::Ref<Engine::Transform> _tooltipCanvas;
    std::unique_ptr<Quarrowe::Common::UxLibrary::UXLibTooltipManager> _uxLibTooltipManager;
};

class TooltipManager final : public ManagerBase<TooltipManagerBehaviour>, public ITooltipManager {
public:
    QUARROWE_TYPE_NAME(TooltipManager, "Game.Presentation.Managers.TooltipManager");

    Engine::Component* ShowTooltip(const std::type_index& tooltipType, Engine::UIRect* target, TooltipTypeId typeId,
                                   TooltipLocation location) override;
    template <class T>
    T* ShowTooltip(Engine::UIRect* target, TooltipTypeId typeId, TooltipLocation location) {
        return dynamic_cast<T*>(ShowTooltip(typeid(T), target, typeId, location));
    }
};

} // namespace Game::Presentation::Managers
