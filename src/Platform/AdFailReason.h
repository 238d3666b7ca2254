#pragma once
// Why the ads library could not show a rewarded ad.
#include "System/Enum.h"

namespace Platform {

enum class AdFailReason : int { None = 0, Unknown = 1, NoAdsToShow = 2, NoInternetConnection = 3, AdNotReady = 4 };
SYSTEM_ENUM(AdFailReason, None, Unknown, NoAdsToShow, NoInternetConnection, AdNotReady)

} // namespace Platform
