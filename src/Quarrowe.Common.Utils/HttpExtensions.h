/*
 * Classifies HTTP status codes: 200 through 299 count as success, while 199 and 300 do not.
 */
#pragma once

namespace Quarrowe::Common::Utils {

class HttpExtensions {
public:
    HttpExtensions() = delete;

    static constexpr bool IsSuccessStatusCode(long statusCode) noexcept {
        return statusCode >= 200 && statusCode <= 299;
    }
};

} // namespace Quarrowe::Common::Utils
