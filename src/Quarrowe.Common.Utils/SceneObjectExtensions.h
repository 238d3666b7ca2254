#pragma once
#include "Engine/SceneObject.h"

namespace Quarrowe::Common::Utils {

class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    // The object, then its descendants depth first, children in sibling order. A layer outside
    // 0..31 is logged and changes nothing. A missing object is a NullReferenceException.
    static void SetLayerRecursively(Engine::SceneObject* object, int layer);
};

} // namespace Quarrowe::Common::Utils
