#pragma once
// The localization service as presentation code uses it: the text of a key in the current
// language. The localization subsystem implements it; until then tests hand in a fake.
#include <string>
#include <string_view>

namespace Quarrowe::Common::Localization {

class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;

    virtual std::string Translate(std::string_view key) const = 0;
};

} // namespace Quarrowe::Common::Localization
