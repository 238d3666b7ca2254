/*
 * Turns a configured unit list and a segment into one id for both ad getters.
 */
#include "Quarrowe.Common.Ads/AppLovinConfiguration.h"

namespace Quarrowe::Common::Ads {

std::string AppLovinConfiguration::Choose(const std::vector<AdUnitId>& units, const std::string& segment) {
    if (units.empty()) return {};
    if (!segment.empty()) {
        for (const auto& unit : units) {
            if (unit.segment == segment) {
                if (!unit.Id().empty()) return unit.Id();
                // The search ends at the first match, so a later unit with the same segment is not
                // tried.
                break;
            }
        }
    }
    return units.front().Id();
}

} // namespace Quarrowe::Common::Ads
