#pragma once
// A key's text through the active localization service.
#include <string>
#include <string_view>

namespace Quarrowe::Common::Localization {

class StringExtensions {
public:
    StringExtensions() = delete;

    // NullReferenceException without an active service.
    static std::string Translate(std::string_view locaKey);
};

} // namespace Quarrowe::Common::Localization
