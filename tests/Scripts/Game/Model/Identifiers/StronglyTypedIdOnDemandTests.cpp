// Identifiers read straight from the text against their from_json: the same id, or the read
// gives up where from_json throws.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"
#include "Quarrowe.Common.Backend/Json/OnDemandJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Identifiers {

// One text id, one number id and one optional id. Number starts at 5, so a member left untouched
// can be told from one that null has turned into WarehouseLevelId().
struct IdHolder {
    MaterialId Text;
    WarehouseLevelId Number{5};
    std::optional<MaterialId> Maybe;
};
QUARROWE_BACKEND_JSON(IdHolder, Text, Number, Maybe)

namespace {

using Quarrowe::Common::Backend::Json;
using Quarrowe::Common::Backend::OnDemandJson;

// Results are compared as written JSON, so the holder needs no equality operator and a mismatch
// prints both sides.
std::string Dump(const IdHolder& value) {
    Json j;
    to_json(j, value);
    return j.dump();
}

TEST(StronglyTypedIdOnDemand, ReadsIdsAsFromJsonDoes) {
    // The flag says whether TryRead must succeed. Number accepts -2147483648, the lowest 32-bit
    // value, and refuses 2147483648, one above the highest.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"Text":"gem","Number":12,"Maybe":"coal"})", true},
        {R"({"Text":42,"Number":"-7"})", true},
        {R"({"Text":18446744073709551615})", true},
        {R"({"Text":null,"Number":null,"Maybe":null})", true},
        {R"({"Number":-2147483648})", true},
        {R"({"Number":2147483648})", false},
        {R"({"Number":"twelve"})", false},
        {R"({"Number":1.0})", false},
        {R"({"Text":1.5})", false},
        {R"({"Text":true})", false},
        {R"({"Text":["gem"]})", false},
    };
    for (const auto& [text, readsOnDemand] : cases) {
        SCOPED_TRACE(text);
        IdHolder fast;
        const bool read = OnDemandJson::TryRead(text, fast);
        EXPECT_EQ(read, readsOnDemand);
        // Parsed outside the throw check below: the texts are all well-formed JSON, so a refusal
        // has to come from from_json and not from the parser.
        const Json parsed = Quarrowe::Common::Backend::JsonParserPolymorph().Parse(text);
        IdHolder usual;
        if (readsOnDemand) {
            from_json(parsed, usual);
            EXPECT_EQ(Dump(fast), Dump(usual));
        } else {
            EXPECT_ANY_THROW(from_json(parsed, usual));
        }
    }
}

} // namespace
} // namespace Game::Model::Identifiers
