#pragma once
// The store a client build is published in, as the backend's client information names it.
#include <cstdint>

namespace Quarrowe::Common::Backend {

enum class StoreType : std::int32_t { google_play = 1 };

} // namespace Quarrowe::Common::Backend
