/*
 * Enters and leaves a state in the same order, rects first and then modules, so the modules run
 * when the rects' active flags have already changed.
 */
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"

namespace Quarrowe::Common::UxLibrary {

void UXLibUIState::Enter() {
    SetObjectsActive(_uiRectObjects, true);
    for (const auto& ref : _stateModules) {
        if (BaseUXLibUIStateModule* module = ref.Get()) module->Enter();
    }
}

void UXLibUIState::Exit() {
    SetObjectsActive(_uiRectObjects, false);
    for (const auto& ref : _stateModules) {
        if (BaseUXLibUIStateModule* module = ref.Get()) module->Exit();
    }
}

} // namespace Quarrowe::Common::UxLibrary
