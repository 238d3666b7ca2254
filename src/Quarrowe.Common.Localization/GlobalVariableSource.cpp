/*
 * Answers a selector such as {global.Score} in two steps: "global" yields the boxed map, and the
 * name after the dot is then looked up in that same map. The process-wide source is added to the
 * default formatter on first use.
 */
#include "Quarrowe.Common.Localization/GlobalVariableSource.h"

namespace Quarrowe::Common::Localization {

// _boxed shares the map _globalVariables already holds, so that member must stay declared first.
GlobalVariableSource::GlobalVariableSource(Engine::SmartFormatter& formatter)
    : _boxed(std::shared_ptr<const VariablesValue>(_globalVariables)) {
    formatter.AddSelectorOperators(".");
}

bool GlobalVariableSource::TryEvaluateSelector(Engine::SelectorInfo& selectorInfo) {
    if (selectorInfo.CurrentValue.SameAs(_boxed) && selectorInfo.SelectorOperator == ".") {
        const auto found = _globalVariables->map.find(selectorInfo.SelectorText);
        if (found != _globalVariables->map.end()) {
            selectorInfo.Result = found->second;
            return true;
        }
    }
    // A name missing from the map also gets here, so an unknown {global.Score} ends in false.
    if (selectorInfo.SelectorText == "global") {
        selectorInfo.Result = _boxed;
        return true;
    }
    return false;
}

Engine::SmartFormatter& GlobalVariableSource::Formatter() {
    // Called for its effect: it makes sure the source is added before the formatter is handed out.
    Default();
    return Engine::SmartFormatter::Default();
}

GlobalVariableSource& GlobalVariableSource::Default() {
    static GlobalVariableSource& source =
        static_cast<GlobalVariableSource&>(Engine::SmartFormatter::Default().AddSource(
            std::make_unique<GlobalVariableSource>(Engine::SmartFormatter::Default())));
    return source;
}

} // namespace Quarrowe::Common::Localization
