#pragma once
// Marks a member for special drawing by tooling.
#include "Quarrowe.Common.Attributes/Attribute.h"

namespace Quarrowe::Common::Attributes {

class OverrideGUIAttribute : public Attribute, public INuvoAttribute {
public:
    OverrideGUIAttribute() = default;
};

} // namespace Quarrowe::Common::Attributes
