#include "Quarrowe.Common.AssetProvider/RetryFlags.h"

namespace Quarrowe::Common::AssetProvider {

std::string ToString(RetryFlags flags) {
    if (flags == RetryFlags::NotAvailable) return "NotAvailable";
    if (flags == RetryFlags::Any) return "Any";
    static constexpr std::pair<RetryFlags, const char*> names[] = {
        {RetryFlags::RetryAfterTime, "RetryAfterTime"},
        {RetryFlags::RetryAfterInternetConnectionIsRestored, "RetryAfterInternetConnectionIsRestored"},
        {RetryFlags::RetryAfterMemoryIsReleased, "RetryAfterMemoryIsReleased"},
        {RetryFlags::RetryAfterStorageIsCleared, "RetryAfterStorageIsCleared"},
    };
    std::string text;
    int rest = static_cast<int>(flags);
    for (const auto& [flag, name] : names) {
        if (HasAny(flags, flag)) {
            if (!text.empty()) text += ", ";
            text += name;
            rest &= ~static_cast<int>(flag);
        }
    }
    if (rest != 0) {
        if (!text.empty()) text += ", ";
        text += std::to_string(rest);
    }
    return text;
}

} // namespace Quarrowe::Common::AssetProvider
