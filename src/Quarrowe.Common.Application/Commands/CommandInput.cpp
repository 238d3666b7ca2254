#include "Quarrowe.Common.Application/Commands/CommandInput.h"

#include <nlohmann/json.hpp>

namespace Quarrowe::Common {

nlohmann::ordered_json CommandInput::ToJson() const {
    nlohmann::ordered_json json;
    if (_data != nullptr) _type->WriteJson(json, _data);
    return json;
}

} // namespace Quarrowe::Common
