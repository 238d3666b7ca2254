/*
 * Guards a set of codes with one mutex. Add tests and inserts under a single lock, so of several
 * threads adding the same new code only one gets true.
 */
#include "Quarrowe.Common.Localization/MissedCodes.h"

namespace Quarrowe::Common::Localization {

bool MissedCodes::Contains(std::string_view code) const {
    std::lock_guard guard(_lock);
    return _codes.find(code) != _codes.end();
}

bool MissedCodes::Add(std::string_view code) {
    std::lock_guard guard(_lock);
    return _codes.emplace(code).second;
}

void MissedCodes::Clear() {
    std::lock_guard guard(_lock);
    _codes.clear();
}

} // namespace Quarrowe::Common::Localization
