#pragma once
// Translations of the account screens, and the adapter over the game's localization service.
#include <string>
#include <string_view>

#include "Quarrowe.Common.Localization/ILocalization.h"
#include "System/FormatValue.h"

namespace Quarrowe::Common::NuvoId {

class INuvoIdLocalization {
public:
    virtual ~INuvoIdLocalization() = default;
    virtual std::string Translate(std::string_view translationCode) const = 0;
    virtual std::string Translate(std::string_view translationCode, const System::FormatValues& args) const = 0;
};

// Forwards both calls; the wrapped service must outlive the adapter.
class NuvoLocalizationAdapter final : public INuvoIdLocalization {
public:
    explicit NuvoLocalizationAdapter(const Localization::ILocalization& localization) : _localization(localization) {}
    std::string Translate(std::string_view translationCode) const override {
        return _localization.Translate(translationCode);
    }
    std::string Translate(std::string_view translationCode, const System::FormatValues& args) const override {
        return _localization.Translate(translationCode, &args);
    }

private:
    const Localization::ILocalization& _localization;
};

} // namespace Quarrowe::Common::NuvoId
