#pragma once
// Query strings of links: parsing into a map and appending one parameter.
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

namespace Quarrowe::Common::Utils {

class UriExtensions {
public:
    using QueryMap = tsl::ordered_map<std::string, std::string>;

    UriExtensions() = delete;

    // The parameters of the query part of uri (from the first "?" up to a "#" fragment), in order:
    // "?" or "&", a name of letters, digits and "_" (and "." after the first character), "=", and
    // a value of one or more characters up to the next "?" or "&". Nothing is unescaped; a
    // parameter without "=" or with an empty value is skipped. A name that occurs twice throws
    // ArgumentException: callers that parse links from outside catch it.
    static const QueryMap ParseQueryString(std::string_view uri);

    // url + ("&" when url contains "?", else "?") + name + "=" + value, with name and value
    // percent-encoded (every byte but letters, digits and "-._~"), so that neither can add
    // parameters or cut the URL.
    static std::string AppendQueryParam(std::string_view url, std::string_view name, std::string_view value);
};

} // namespace Quarrowe::Common::Utils
