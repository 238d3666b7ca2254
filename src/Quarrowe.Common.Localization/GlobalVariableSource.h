#pragma once
// A selector source of the smart formatter: "{global.Name}" reads the integer stored under Name
// (exact case). The client adds no names itself; callers fill GlobalVariables.
#include <cstdint>
#include <map>
#include <string>

#include "Engine/Localization/SmartFormatter.h"

namespace Quarrowe::Common::Localization {

class GlobalVariableSource final : public Engine::ISelectorSource {
public:
    using Variables = std::map<std::string, std::int32_t, std::less<>>;

    // Adds "." to the formatter's selector operators.
    explicit GlobalVariableSource(Engine::SmartFormatter& formatter);

    Variables& GlobalVariables() noexcept { return _globalVariables->map; }
    bool TryEvaluateSelector(Engine::SelectorInfo& selectorInfo) override;

    // The default formatter with its one global source, which SmartTranslate formats with. Made
    // on first use; it lives for the process.
    static Engine::SmartFormatter& Formatter();
    static GlobalVariableSource& Default();

private:
    // The value "global" selects: the map, boxed once so a later selector can tell it is the map.
    struct VariablesValue {
        Variables map;
        std::string ToString() const { return {}; }
    };
    std::shared_ptr<VariablesValue> _globalVariables = std::make_shared<VariablesValue>();
    System::FormatValue _boxed;
};

} // namespace Quarrowe::Common::Localization
