#pragma once
// The backend's JSON type by name, for headers that only declare conversions or functions taking
// or returning JSON. Code that builds or reads JSON includes BackendJson.h, which has the whole
// type and the backend's conventions.
#include <nlohmann/json_fwd.hpp>

namespace Quarrowe::Common::Backend {

using Json = nlohmann::ordered_json;

} // namespace Quarrowe::Common::Backend
