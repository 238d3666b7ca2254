#include "Quarrowe.Common.Utils/InvertObjectActivityBehaviour.h"

namespace Quarrowe::Common::Utils {

void InvertObjectActivityBehaviour::OnEnable() { SetAll(false); }
void InvertObjectActivityBehaviour::OnDisable() { SetAll(true); }

void InvertObjectActivityBehaviour::SetAll(bool active) {
    // A copy: switching an object may run hooks that edit the list.
    const auto objects = InvertObjects;
    for (const auto& object : objects) object->SetActive(active);
}

} // namespace Quarrowe::Common::Utils
