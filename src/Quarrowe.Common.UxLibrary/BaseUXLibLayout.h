#pragma once
// The UI kit's layouts own a component's children and arrange them on Align. Only the contract
// exists here: the base arranges nothing and counts its alignments, so callers can be observed.
#include "Engine/Component.h"

namespace Quarrowe::Common::UxLibrary {

class BaseUXLibLayout : public Engine::Cloneable<BaseUXLibLayout> {
public:
    virtual void Align() { ++_alignCount; }
    int AlignCount() const noexcept { return _alignCount; }
    std::string TypeName() const override { return "BaseUXLibLayout"; }

private:
    int _alignCount = 0;
};

} // namespace Quarrowe::Common::UxLibrary
