/*
 * Recomputes the active state on each call: with a true and b false the object is hidden, and a
 * forced true for a drops b's wish and shows it.
 */
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectVisibilityController.h"

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

void UXLibObjectVisibilityController::SetActive(bool isActive, const std::string& key, bool isForce) {
    if (isForce) _visibilityStates.clear();
    _visibilityStates[key] = isActive;
    bool all = true;
    for (const auto& [name, wish] : _visibilityStates) all = all && wish;
    SceneObject()->SetActive(all);
}

} // namespace Quarrowe::Common::UxLibrary
