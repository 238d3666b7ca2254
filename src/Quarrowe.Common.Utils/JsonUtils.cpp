/*
 * Gives the JSON templates one compiled place to log errors, tagged "JsonUtils" only when asked.
 */
#include "Quarrowe.Common.Utils/JsonUtils.h"

#include "Quarrowe.Common.Logger/Log.h"

namespace Quarrowe::Common::Utils::Detail {

void LogJsonError(std::string_view message, bool tagged) {
    if (tagged) {
        Log::Error(message, "JsonUtils");
    } else {
        Log::Error(message);
    }
}

} // namespace Quarrowe::Common::Utils::Detail
