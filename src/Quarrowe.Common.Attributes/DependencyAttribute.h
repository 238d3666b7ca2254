#pragma once
// Marks a field or method as depending on another member.
#include <string>

#include "Quarrowe.Common.Attributes/Attribute.h"

namespace Quarrowe::Common::Attributes {

class DependencyAttribute : public Attribute, public INuvoAttribute {
public:
    explicit DependencyAttribute(std::string p_dependencyName, bool p_value = true)
        : _value(p_value), _dependencyName(std::move(p_dependencyName)) {}

    bool value() const noexcept { return _value; }
    const std::string& dependencyName() const noexcept { return _dependencyName; }

private:
    bool _value;
    std::string _dependencyName;
};

} // namespace Quarrowe::Common::Attributes
