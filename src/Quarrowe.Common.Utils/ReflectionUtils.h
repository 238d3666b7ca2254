#pragma once
// Name helpers over type names. There is no lookup of a type by its name outside the registries:
// a text never chooses a type to create.
#include <string>
#include <string_view>

namespace Quarrowe::Common::Utils {

class ReflectionUtils {
public:
    ReflectionUtils() = delete;

    // The text after the last "." (the whole text when there is none).
    static std::string GetTypeNameWithoutAssembly(std::string_view p_type);
};

} // namespace Quarrowe::Common::Utils
