#pragma once
// Marks a class whose script is hidden from tooling.
#include "Quarrowe.Common.Attributes/Attribute.h"

namespace Quarrowe::Common::Attributes {

class HideScriptAttribute : public Attribute, public INuvoAttribute {
public:
    HideScriptAttribute() = default;
};

} // namespace Quarrowe::Common::Attributes
