/*
 * Maps true to 1 and false to 0, at compile time too.
 */
#pragma once

namespace Quarrowe::Common::Utils {

class BoolExtensions {
public:
    static constexpr int ToInt(bool value) noexcept { return value ? 1 : 0; }
};

} // namespace Quarrowe::Common::Utils
