/*
 * Shows and hides the main holder; the flag is set first, so it changes even when there is no
 * holder to switch.
 */
#include "Quarrowe.Common.UxLibrary/Components/BaseUXLibComponent.h"

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

void BaseUXLibComponent::Show() {
    _isVisible = true;
    if (Engine::UIRect* holder = _mainHolder.Get()) holder->SceneObject()->SetActive(true);
}

void BaseUXLibComponent::Hide() {
    _isVisible = false;
    if (Engine::UIRect* holder = _mainHolder.Get()) holder->SceneObject()->SetActive(false);
}

} // namespace Quarrowe::Common::UxLibrary
