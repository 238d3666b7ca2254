/*
 * Checks how property names become JSON keys. A table runs each name through a resolver set to one
 * case rule and one underscore setting, and a second test calls the static camel-case conversion
 * directly, with no resolver to set up.
 */
#include <gtest/gtest.h>

#include "Quarrowe.Common.Backend/Json/CustomPropertyNamesContractResolver.h"

namespace BackendTests {
namespace {

using Quarrowe::Common::Backend::CustomPropertyNamesContractResolver;
using Quarrowe::Common::Backend::IdentifierCase;

TEST(CustomPropertyNamesContractResolverTest, ResolvesNamesByCase) {
    struct Case {
        IdentifierCase identifierCase;
        bool preserveUnderscores;
        const char* name;
        const char* key;
    };
    for (const Case& c : {
             Case{IdentifierCase::Underscore, true, "RequestId", "request_id"},
             Case{IdentifierCase::Underscore, true, "UserID", "user_i_d"},
             Case{IdentifierCase::Underscore, true, "ID", "id"},
             Case{IdentifierCase::Camel, true, "request_id", "request_Id"},
             Case{IdentifierCase::Camel, false, "request_id", "requestId"},
             Case{IdentifierCase::Camel, true, "RequestId", "requestId"},
             Case{IdentifierCase::Pascal, true, "requestId", "RequestId"},
             Case{IdentifierCase::Pascal, false, "player_id", "PlayerId"},
         }) {
        SCOPED_TRACE(c.name);
        CustomPropertyNamesContractResolver resolver(c.identifierCase);
        resolver.PreserveUnderscores = c.preserveUnderscores;
        EXPECT_EQ(resolver.ResolvePropertyName(c.name), c.key);
    }
}

TEST(CustomPropertyNamesContractResolverTest, CamelCasesTheLeadingCapitals) {
    // The run of leading capitals is lowered up to the one that starts the next word: the V of
    // URLValue stays, as a lower-case letter follows it.
    EXPECT_EQ(CustomPropertyNamesContractResolver::ToCamelCase("URLValue"), "urlValue");
    EXPECT_EQ(CustomPropertyNamesContractResolver::ToCamelCase("ID"), "id");
    EXPECT_EQ(CustomPropertyNamesContractResolver::ToCamelCase("Name"), "name");
    EXPECT_EQ(CustomPropertyNamesContractResolver::ToCamelCase("name"), "name");
    EXPECT_EQ(CustomPropertyNamesContractResolver::ToCamelCase(""), "");
}

} // namespace
} // namespace BackendTests
