#pragma once
#include <functional>
#include <map>
#include <string>

#include "System/CancellationToken.h"
#include "System/Task.h"

namespace Quarrowe::Common::AssetProvider {

struct AssetProviderConfiguration {
    using Predicate = std::function<System::Task<bool>(System::CancellationToken)>;

    float MaxWaitTimeForBundlesToUnload = 5.0F;
    int MaxRetryCount = 4;
    float MinRetryDelay = 2.0F;
    float RetryCheckInterval = 1.0F;
    bool AllowMemoryToBeReleased = true;
    bool AllowStorageToBeCleared = true;
    bool AllowAfterTimeRetries = true;
    bool AllowAfterInternetReconnectedRetries = true;
    Predicate OnBeforeMemoryIsReleased;
    Predicate OnBeforeStorageIsCleared;
    std::map<std::string, std::string> RuntimePropertyValues;
};

} // namespace Quarrowe::Common::AssetProvider
