#pragma once
// One tunable of the table "game_settings", addressed by module and key. A missing setting is the
// shared Empty row, whose typed reads all give the caller's fallback.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"
#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "System/DateTime.h"
#include "System/Exception.h"

namespace Definitions {

class GameSettingDefinition final : public DefinitionBase {
public:
    QUARROWE_TYPE_NAME(GameSettingDefinition, "Definitions.GameSettingDefinition");
    static constexpr std::string_view TableName = "game_settings";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("module", &GameSettingDefinition::Module),
                          PrimaryKeyColumn("name", &GameSettingDefinition::Key),
                          MapColumn("value", &GameSettingDefinition::Value)};
    }

    std::string Module;
    std::string Key;
    std::string Value;

    // The one row every missing setting reads as.
    static const std::shared_ptr<const GameSettingDefinition>& Empty();

    // The fallback when Value is empty or does not parse (invariant culture).
    std::int32_t Get(std::int32_t defaultValue) const;
    float Get(float defaultValue) const;
    System::DateTime Get(System::DateTime defaultValue) const;
    // The fallback only when Value is empty.
    std::string Get(const std::string& defaultValue) const;
    std::string Get(const char* defaultValue) const { return Get(std::string(defaultValue)); }
    // Value read as JSON into T; the fallback when empty. JSON that is not valid for T throws
    // System::FormatException.
    template <class T>
    requires(!std::is_convertible_v<T, std::string_view>) T Get(T defaultValue)
    const;

    // 0, 0 and DateTime::MinValue when Value is empty or does not parse.
    std::int32_t ToInt() const;
    float ToFloat() const;
    System::DateTime ToDateTime() const;
    explicit operator std::int32_t() const { return ToInt(); }
    explicit operator float() const { return ToFloat(); }
    explicit operator System::DateTime() const { return ToDateTime(); }
};

template <class T>
requires(!std::is_convertible_v<T, std::string_view>) T GameSettingDefinition::Get(T defaultValue)
const {
    if (Value.empty()) return defaultValue;
    static const Quarrowe::Common::Backend::JsonParserPolymorph fallbackParser;
    const auto* parser = DefinitionBase::Parser() ? DefinitionBase::Parser() : &fallbackParser;
    try {
        const auto json = parser->Parse(Value);
        if (json.is_null()) return defaultValue;
        return json.template get<T>();
    } catch (const nlohmann::json::exception& error) {
        throw System::FormatException(std::string("Setting ") + Module + "/" + Key + ": " + error.what());
    }
}

} // namespace Definitions
