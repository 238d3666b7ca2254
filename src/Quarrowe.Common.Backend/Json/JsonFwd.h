#pragma once
// The backend's JSON type by name, for headers that only declare conversions or functions taking
// or returning JSON. Code that builds or reads JSON includes BackendJson.h, which has the whole
// type and the backend's conventions.
//
// A record's header declares its conversions, in the record's namespace:
//   struct EndpointData { std::string Name; std::string Url; };
//   QUARROWE_BACKEND_JSON_DECLARE(EndpointData);
// and one source file, in the same namespace, defines them over the members (BackendJson.h):
//   QUARROWE_BACKEND_JSON_DEFINE(EndpointData, Name, Url)
#include <nlohmann/json_fwd.hpp>

namespace Quarrowe::Common::Backend {

using Json = nlohmann::ordered_json;

} // namespace Quarrowe::Common::Backend

// to_json and from_json of a record, defined by QUARROWE_BACKEND_JSON_DEFINE in one source file.
#define QUARROWE_BACKEND_JSON_DECLARE(Type)                                \
    void to_json(::Quarrowe::Common::Backend::Json& j, const Type& value); \
    void from_json(const ::Quarrowe::Common::Backend::Json& j, Type& value)
