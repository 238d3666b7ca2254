/*
 * Hands a key to LocalizationProvider, so the text comes from whichever service is active at the
 * call.
 */
#include "Quarrowe.Common.Localization/StringExtensions.h"

#include "Quarrowe.Common.Localization/LocalizationProvider.h"

namespace Quarrowe::Common::Localization {

std::string StringExtensions::Translate(std::string_view locaKey) { return LocalizationProvider::Translate(locaKey); }

} // namespace Quarrowe::Common::Localization
