#include "Quarrowe.Common.AssetProvider/KeyEvaluator.h"

namespace Quarrowe::Common::AssetProvider {

bool TryEvaluateKey(const KeyOrEvaluator& keyEvaluator, std::string& key) {
    if (const auto* text = std::get_if<std::string>(&keyEvaluator)) {
        key = *text;
        return true;
    }
    if (const auto* reference = std::get_if<KeyEvaluatorPtr>(&keyEvaluator); reference != nullptr && *reference) {
        if (auto runtimeKey = (*reference)->RuntimeKey()) {
            key = *runtimeKey;
            return (*reference)->RuntimeKeyIsValid();
        }
    }
    key.clear();
    return false;
}

} // namespace Quarrowe::Common::AssetProvider
