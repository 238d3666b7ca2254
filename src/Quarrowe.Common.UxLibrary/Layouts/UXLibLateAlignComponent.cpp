/*
 * Runs a requested alignment once its frame countdown has ended, then reloads the countdown and
 * clears the request so the next one waits afresh.
 */
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibLateAlignComponent.h"

namespace Quarrowe::Common::UxLibrary {

void UXLibLateAlignComponent::LateUpdate() {
    BaseUXLibLayout* layout = Layout.Get();
    if (layout == nullptr || !layout->IsLateAlign) return;
    if (CountDelayedFrames != 0) {
        --_internalCounter;
        if (_internalCounter > 0) return;
    }
    layout->Align();
    _internalCounter = CountDelayedFrames;
    layout->IsLateAlign = false;
}

} // namespace Quarrowe::Common::UxLibrary
