#pragma once
// A naming rule from member names to JSON keys (camel, Pascal or underscore case). The backend's
// own records keep their declared names; this is for peers whose keys follow another rule.
#include <cstdint>
#include <string>
#include <string_view>

namespace Quarrowe::Common::Backend {

enum class IdentifierCase : std::int32_t { Camel = 0, Pascal = 1, Underscore = 2 };

class CustomPropertyNamesContractResolver {
public:
    explicit CustomPropertyNamesContractResolver(IdentifierCase identifierCase) : Case(identifierCase) {}

    IdentifierCase Case;
    bool PreserveUnderscores = true;

    // RequestId: request_id (Underscore), requestId (Camel), RequestId (Pascal).
    std::string ResolvePropertyName(std::string_view propertyName) const;

    // URLValue gives urlValue, ID gives id; text not starting with an upper-case letter is kept.
    static std::string ToCamelCase(std::string_view s);

private:
    static std::string ChangeToUnderScoreCase(std::string_view name);
    std::string ChangeCase(std::string_view name) const;
};

} // namespace Quarrowe::Common::Backend
