#pragma once
// Keeps only the yaw of its object's rotation, so the object stands upright.
#include <string>

#include "Engine/Component.h"

namespace Quarrowe::Common::Utils {

class AlignUp : public Engine::Cloneable<AlignUp> {
public:
    // Euler angles become (0, y, 0).
    void Align();

    std::string TypeName() const override { return "AlignUp"; }

protected:
    void Start() override { Align(); }
};

} // namespace Quarrowe::Common::Utils
