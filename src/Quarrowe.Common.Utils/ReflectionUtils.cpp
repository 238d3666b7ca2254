/*
 * Shortens a dotted type name to its last part: "A.B.C" gives "C", and "A." gives an empty string.
 */
#include "Quarrowe.Common.Utils/ReflectionUtils.h"

namespace Quarrowe::Common::Utils {

std::string ReflectionUtils::GetTypeNameWithoutAssembly(std::string_view p_type) {
    const auto dot = p_type.rfind('.');
    return std::string(dot == std::string_view::npos ? p_type : p_type.substr(dot + 1));
}

} // namespace Quarrowe::Common::Utils
