#pragma once
#include "Quarrowe.Common.Attributes/OverrideGUIAttribute.h"

namespace Quarrowe::Common::Attributes {

// Drawn read-only.
class ReadOnlyAttribute : public OverrideGUIAttribute {
public:
    ReadOnlyAttribute() = default;
};

} // namespace Quarrowe::Common::Attributes
