#pragma once
// Marks a method to be offered as a button.
#include <optional>
#include <string>

#include "Quarrowe.Common.Attributes/Attribute.h"
#include "System/Enum.h"

namespace Quarrowe::Common::Attributes {

enum class EButtonEnableMode : int { Always = 0, Editor = 1, Playmode = 2 };
SYSTEM_ENUM(EButtonEnableMode, Always, Editor, Playmode)

class ButtonAttribute : public Attribute, public INuvoAttribute {
public:
    // Absent text and label: the method's own name is shown.
    explicit ButtonAttribute(std::optional<std::string> p_text = std::nullopt,
                             std::optional<std::string> p_label = std::nullopt,
                             EButtonEnableMode p_enabledMode = EButtonEnableMode::Always)
        : label(std::move(p_label)), text(std::move(p_text)), selectedEnableMode(p_enabledMode) {}

    std::optional<std::string> label;
    std::optional<std::string> text;
    EButtonEnableMode selectedEnableMode;
};

} // namespace Quarrowe::Common::Attributes
