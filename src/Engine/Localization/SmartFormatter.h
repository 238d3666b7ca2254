#pragma once
// Template formatting with named selectors. A placeholder is "{selectors[:format]}"; "{{" and "}}"
// are literal braces. The selectors are split at the parser's operators (none until a source adds
// some, "." for paths); a first selector of digits picks that argument, any other selector is
// evaluated on the current value, which starts as the first argument. Each selector asks the
// sources in order, the general member lookup last; a selector no source resolves, or an index
// beyond the arguments, is a FormatException. The result is written with the format as String::Format
// writes an argument.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "System/FormatValue.h"

namespace Engine {

// A value with named members, for templates that select by name ("{Player.Name}").
struct SmartObject {
    std::map<std::string, System::FormatValue, std::less<>> Members;
    std::string ToString() const { return {}; }
};

struct SelectorInfo {
    const System::FormatValue& CurrentValue;
    std::string_view SelectorText;
    // The operator written before the selector; empty for the first.
    std::string_view SelectorOperator;
    System::FormatValue Result;
};

class ISelectorSource {
public:
    virtual ~ISelectorSource() = default;
    virtual bool TryEvaluateSelector(SelectorInfo& selectorInfo) = 0;
};

class SmartFormatter {
public:
    SmartFormatter() = default;

    // The instance text lookups use.
    static SmartFormatter& Default();

    std::string Format(std::string_view format, std::span<const System::FormatValue> args) const;

    // Consulted in the order added, all before the member lookup. The formatter owns them.
    ISelectorSource& AddSource(std::unique_ptr<ISelectorSource> source);
    // Characters that split a selector path.
    void AddSelectorOperators(std::string_view operators);
    const std::string& SelectorOperators() const noexcept { return _operators; }

private:
    System::FormatValue Evaluate(std::string_view selectors, std::span<const System::FormatValue> args) const;

    std::vector<std::unique_ptr<ISelectorSource>> _sources;
    std::string _operators;
};

} // namespace Engine
