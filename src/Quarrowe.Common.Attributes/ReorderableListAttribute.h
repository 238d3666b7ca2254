#pragma once
#include "Quarrowe.Common.Attributes/OverrideGUIAttribute.h"

namespace Quarrowe::Common::Attributes {

// Drawn as a list whose entries can be reordered.
class ReorderableListAttribute : public OverrideGUIAttribute {
public:
    ReorderableListAttribute() = default;
};

} // namespace Quarrowe::Common::Attributes
