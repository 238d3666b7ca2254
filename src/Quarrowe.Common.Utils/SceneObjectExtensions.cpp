/*
 * Gives a whole object tree one layer by recursion.
 */
#include "Quarrowe.Common.Utils/SceneObjectExtensions.h"

#include "Engine/Transform.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

void SceneObjectExtensions::SetLayerRecursively(Engine::SceneObject* object, int layer) {
    if (object == nullptr) throw System::NullReferenceException();
    object->SetLayer(layer);
    // Reading the layer back detects a refused value: 32 leaves the old layer, and the descent
    // stops before each child repeats the failure.
    if (object->Layer() != layer) return;
    const Engine::Transform* t = object->Transform();
    for (int i = 0; i < t->ChildCount(); ++i) SetLayerRecursively(t->GetChild(i)->SceneObject(), layer);
}

} // namespace Quarrowe::Common::Utils
