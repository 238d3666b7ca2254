/*
 * Switches the scene objects of a list of rects on or off, skipping references that resolve to no
 * rect.
 */
#include "Quarrowe.Common.UxLibrary/UIStates/BasicUIStateManager.h"

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

void SetObjectsActive(const std::vector<Engine::Ref<Engine::UIRect>>& rects, bool active) {
    for (const Engine::Ref<Engine::UIRect>& ref : rects) {
        if (Engine::UIRect* rect = ref.Get()) rect->SceneObject()->SetActive(active);
    }
}

} // namespace Quarrowe::Common::UxLibrary
