/*
 * Has the shared tooltip manager open a population tooltip at this object's anchor, then fills the
 * instance it gets back.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PopulationInfoTooltipManager.h"

#include <typeinfo>

#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PopulationInfoTooltipBehaviour.h"

namespace Game::Presentation::SharedWidgets {

void PopulationInfoTooltipManager::Init() {
    PresentationContext* context = Context();
    Engine::UIRect* anchor = _tooltipPointRT.Get();
    // The context is tested first, because the last test already calls Services() on it.
    if (context == nullptr || anchor == nullptr || context->Services().TooltipManager == nullptr) return;
    auto* tooltip = dynamic_cast<PopulationInfoTooltipBehaviour*>(context->Services().TooltipManager->ShowTooltip(
        typeid(PopulationInfoTooltipBehaviour), anchor, Managers::TooltipTypeId::TypeId01,
        Managers::TooltipLocation::Auto));
    // The cast gives null for no tooltip or one of another type, and then nothing is filled.
    if (tooltip != nullptr) tooltip->Init(context->Services().GameModel);
}

} // namespace Game::Presentation::SharedWidgets
