/*
 * Passes a tooltip request from the manager to its scene behaviour and on to the UI kit's tooltip
 * manager, which the behaviour owns. Each step returns null when the next one is not there yet, so
 * callers must expect a null tooltip.
 */
#include "Scripts/Game/Presentation/Managers/TooltipManager.h"

namespace Game::Presentation::Managers {

void TooltipManagerBehaviour::Awake() {
    // Built from the templates and canvas as they stand now; setting either later does not rebuild
    // it. A copied behaviour starts without one and builds its own here.
    _uxLibTooltipManager =
        std::make_unique<Quarrowe::Common::UxLibrary::UXLibTooltipManager>(_tooltipTemplates, _tooltipCanvas);
}

Quarrowe::Common::UxLibrary::UXLibTooltip* TooltipManagerBehaviour::ShowTooltip(const std::type_index& tooltipType,
                                                                                Engine::UIRect* target,
                                                                                TooltipTypeId typeId,
                                                                                TooltipLocation location) {
    if (_uxLibTooltipManager == nullptr) return nullptr;
    return _uxLibTooltipManager->ShowTooltip(tooltipType, target, typeId, location);
}

Engine::Component* TooltipManager::ShowTooltip(const std::type_index& tooltipType, Engine::UIRect* target,
                                               TooltipTypeId typeId, TooltipLocation location) {
    TooltipManagerBehaviour* behaviour = ActiveBehaviour();
    if (behaviour == nullptr) return nullptr;
    return behaviour->ShowTooltip(tooltipType, target, typeId, location);
}

} // namespace Game::Presentation::Managers
