/*
 * Turns the text of a setting row into typed values, giving the caller's fallback when the text
 * cannot be used. The To methods go through the matching Get overload with a fixed fallback.
 */
#include "Scripts/Definitions/GameSettingDefinition.h"

#include "Quarrowe.Common.Utils/FormatExtensions.h"

namespace Definitions {

using Quarrowe::Common::Utils::FormatExtensions;

const std::shared_ptr<const GameSettingDefinition>& GameSettingDefinition::Empty() {
    // Built on the first call and shared from then on. Its texts are empty, so reads end in the
    // fallback.
    static const std::shared_ptr<const GameSettingDefinition> empty = std::make_shared<const GameSettingDefinition>();
    return empty;
}

std::int32_t GameSettingDefinition::Get(std::int32_t defaultValue) const {
    std::int32_t value = 0;
    // The parser writes into the local, which is returned only on success.
    return FormatExtensions::TryParseInt(Value, value) ? value : defaultValue;
}

float GameSettingDefinition::Get(float defaultValue) const {
    float value = 0;
    return FormatExtensions::TryParseFloat(Value, value) ? value : defaultValue;
}

System::DateTime GameSettingDefinition::Get(System::DateTime defaultValue) const {
    System::DateTime value;
    return FormatExtensions::TryParseDateTime(Value, value) ? value : defaultValue;
}

std::string GameSettingDefinition::Get(const std::string& defaultValue) const {
    // Text is not checked: a single space counts as a value.
    return Value.empty() ? defaultValue : Value;
}

std::int32_t GameSettingDefinition::ToInt() const { return Get(std::int32_t{0}); }

// The F matters: a plain 0.0 is a double and would pick the JSON template instead of the float
// overload.
float GameSettingDefinition::ToFloat() const { return Get(0.0F); }

System::DateTime GameSettingDefinition::ToDateTime() const { return Get(System::DateTime::MinValue); }

} // namespace Definitions
