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
// A record declared by hand that reads itself straight from the text (OnDemandJson.h) also
// declares read_json(OnDemandJson&, Record&) beside its from_json; one without it is read from
// the JSON library's value of its own text.
#include <nlohmann/json_fwd.hpp>

namespace Quarrowe::Common::Backend {

using Json = nlohmann::ordered_json;

class OnDemandJson;

// A record that reads itself straight from the text, with the same results as its from_json.
template <class T>
concept ReadsOnDemand = requires(OnDemandJson& j, T& value) {
    read_json(j, value);
};

} // namespace Quarrowe::Common::Backend

// to_json, from_json and read_json of a record, defined by QUARROWE_BACKEND_JSON_DEFINE in one
// source file.
#define QUARROWE_BACKEND_JSON_DECLARE(Type)                                  \
    void to_json(::Quarrowe::Common::Backend::Json& j, const Type& value);   \
    void from_json(const ::Quarrowe::Common::Backend::Json& j, Type& value); \
    void read_json(::Quarrowe::Common::Backend::OnDemandJson& j, Type& value)
