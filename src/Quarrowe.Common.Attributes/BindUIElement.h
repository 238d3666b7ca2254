#pragma once
// Marks a UI reference field or property for binding.
#include <string>

#include "Quarrowe.Common.Attributes/Attribute.h"

namespace Quarrowe::Common::Attributes {

class BindUIElement : public Attribute {
public:
    explicit BindUIElement(bool p_overwrite = false, std::string p_customName = "")
        : overwrite(p_overwrite), customName(std::move(p_customName)) {}

    // Bind even when the member already holds a value.
    const bool overwrite;
    // The name to look for instead of the member's own; empty for the member's own.
    const std::string customName;
};

class BindUIButton : public BindUIElement {
public:
    using BindUIElement::BindUIElement;
};

// For collections of UI elements.
class BindUIElements : public BindUIElement {
public:
    using BindUIElement::BindUIElement;
    bool Match(const MatchTarget& obj) const override { return obj.IsArray() || obj.IsList(); }
};

} // namespace Quarrowe::Common::Attributes
