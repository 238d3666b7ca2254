#pragma once
#include <cstdint>

#include "System/TimeSpan.h"

namespace Quarrowe::Common::Backend {

enum class LogMode : std::int32_t { None = 0, Basic = 1, Verbose = 2 };

// Made and owned by the facade, shared by reference with the senders.
class BackendConfiguration {
public:
    std::int32_t CommandsCollectionSize = 20;
    System::TimeSpan CommandsAutoSendTime = System::TimeSpan::FromSeconds(3);
    std::int32_t CommandsCollectionRetryCount = 5;
    Backend::LogMode LogMode = Backend::LogMode::Basic;
};

} // namespace Quarrowe::Common::Backend
