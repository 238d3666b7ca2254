#pragma once
// How a failed asset load may be retried.
#include <string>

namespace Quarrowe::Common::AssetProvider {

enum class RetryFlags : int {
    NotAvailable = 0,
    RetryAfterTime = 1,
    RetryAfterInternetConnectionIsRestored = 2,
    RetryAfterMemoryIsReleased = 4,
    RetryAfterStorageIsCleared = 8,
    Any = 15,
};
constexpr RetryFlags operator|(RetryFlags a, RetryFlags b) noexcept {
    return static_cast<RetryFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RetryFlags operator&(RetryFlags a, RetryFlags b) noexcept {
    return static_cast<RetryFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasAny(RetryFlags value, RetryFlags flags) noexcept {
    return (value & flags) != RetryFlags::NotAvailable;
}
// The flags' names joined by ", " ("RetryAfterTime, RetryAfterMemoryIsReleased"); "Any" for all
// four, "NotAvailable" for none.
std::string ToString(RetryFlags flags);

} // namespace Quarrowe::Common::AssetProvider
