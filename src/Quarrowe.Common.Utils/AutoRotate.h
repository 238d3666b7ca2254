#pragma once
// Spins its object: LocalSpeed about its own axes, then GlobalSpeed about the world axes, in
// degrees per second.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"

namespace Quarrowe::Common::Utils {

class AutoRotate : public Engine::Cloneable<AutoRotate> {
public:
    Engine::Vector3 LocalSpeed;
    Engine::Vector3 GlobalSpeed;

    std::string TypeName() const override { return "AutoRotate"; }

protected:
    void Update() override;
};

} // namespace Quarrowe::Common::Utils
