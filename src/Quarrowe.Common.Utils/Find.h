#pragma once
#include <string>

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::Utils {

class Find {
public:
    Find() = delete;

    // The first object of that name in the loaded scenes, in the engine's scene order (not the
    // scene kept across loads): each root in root order, then its descendants depth first. Inactive
    // objects are found too. Nullptr when there is none.
    static Engine::SceneObject* FindSceneObject(const std::string& name);
};

} // namespace Quarrowe::Common::Utils
