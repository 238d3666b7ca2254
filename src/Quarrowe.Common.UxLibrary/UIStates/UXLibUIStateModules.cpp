/*
 * Does the entry work of the two modules that act on references directly instead of through
 * setters.
 */
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateModules.h"

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

void UXLibAlignUIStateModule::Enter() {
    for (const auto& ref : _layouts) {
        BaseUXLibLayout* layout = ref.Get();
        if (layout == nullptr) continue;
        if (_isLateAlign) {
            layout->LateAlign();
        } else {
            layout->Align();
        }
    }
}

// Modules enter after the state has shown its own rects, so a rect in both lists ends up inactive.
void UXLibDeactivateObjectsUIStateModule::Enter() {
    for (const auto& ref : _objectUIRects) {
        if (Engine::UIRect* rect = ref.Get()) rect->SceneObject()->SetActive(false);
    }
}

} // namespace Quarrowe::Common::UxLibrary
