// The shipped blocks the test backend serves, read through the game's registered block types
// straight from the text and through the JSON library's value: the same blocks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/JsonReader.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataConverter.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Backend/Json/OnDemandJson.h"
#include "Scripts/Game/Model/InitialData.h"
#include "TestBackend/InitialDataRoutes.h"

namespace Game::Model {
namespace {

using Quarrowe::Common::Backend::InitialDataConverter;
using Quarrowe::Common::Backend::InitialDataResponse;
using Quarrowe::Common::Backend::Json;
using Quarrowe::Common::Backend::OnDemandJson;

// Each envelope's name, record type and block as written by its registered type.
std::vector<std::string> Describe(const InitialDataResponse& answer) {
    std::vector<std::string> lines;
    const InitialDataConverter::Map map = InitialDataConverter::CurrentMap();
    for (const auto& envelope : answer.Data.value()) {
        std::string line = envelope->Type.value_or("<none>") + " " + envelope->InitialDataType().name();
        const auto type = map.find(envelope->Type.value_or(""));
        // An unregistered type, or one without a Write function, leaves the line without its JSON
        // part instead of failing here; the test notices it by looking for '{'.
        if (type != map.end() && type->second->Write != nullptr) {
            Json j;
            type->second->Write(j, *envelope);
            line += " " + j.dump();
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(InitialDataOnDemandTest, ReadsEveryShippedBlockAsTheUsualReadDoes) {
    const InitialData registration;
    const std::vector<Json> blocks = TestBackend::InitialDataEndpoints::BlocksFromFolder(CORVALE_INITIAL_DATA);
    // With few or no blocks the loops below would pass while comparing next to nothing.
    ASSERT_GT(blocks.size(), 20U);
    std::vector<std::string> texts;
    // One compact answer holds the blocks together, then each block gets an answer of its own,
    // indented by two spaces. So whitespace is covered too, and a failure points at a single
    // block.
    texts.push_back(Json{{"Success", true}, {"Time", "2026-03-10T10:00:00Z"}, {"Data", blocks}}.dump());
    for (const Json& block : blocks) texts.push_back(Json{{"Success", true}, {"Data", Json::array({block})}}.dump(2));
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 200));
        InitialDataResponse fast;
        ASSERT_TRUE(OnDemandJson::TryRead(text, fast));
        InitialDataResponse usual;
        from_json(Engine::JsonReader::Parse<Json>(text), usual);
        const std::vector<std::string> read = Describe(fast);
        EXPECT_EQ(read, Describe(usual));
        // Equal lines alone could hide a block that neither read turned into JSON.
        for (const std::string& line : read) EXPECT_NE(line.find('{'), std::string::npos) << line;
    }
}

} // namespace
} // namespace Game::Model
