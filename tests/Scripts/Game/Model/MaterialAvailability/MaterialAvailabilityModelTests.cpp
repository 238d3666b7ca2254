/*
 * Checks the list of unlocked materials and what is derived from it: finding a material by tag and
 * turning reward segments into items. Each test loads a model block, or none, and then queries
 * Materials(). Later unlocks go through the command, so the tests see the order the command leaves
 * in the list. That order matters, because the front entry counts as the newest and wins a tag
 * lookup.
 */
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../SmallModelsFixture.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Game/Model/CommandOutput.h"

namespace Game::Model::MaterialAvailability {
namespace {

using Identifiers::MaterialId;

class MaterialAvailabilityModelTest : public Testing::SmallModelsTest {
protected:
    std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const auto& id : Materials().Data().Materials) ids.push_back(id.Id());
        return ids;
    }
    // Executes the command directly instead of through the context's processor, so that its output
    // can be compared.
    void Unlock(const std::string& id) {
        const MaterialAvailabilityUnlockInput input{MaterialId(id)};
        EXPECT_EQ(static_cast<Quarrowe::Common::ICommand<GameModelContext>&>(unlock).Execute(
                      context, Quarrowe::Common::CommandInput::View(input)),
                  CommandOutput::Server());
    }
    MaterialAvailabilityUnlockCommand unlock;
};

TEST_F(MaterialAvailabilityModelTest, WithoutABlockNothingIsUnlocked) {
    Load();
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Materials().IsMaterialUnlocked(MaterialId("coal")));
}

TEST_F(MaterialAvailabilityModelTest, ATagResolvesToTheNewestUnlockedMaterialCarryingIt) {
    // diesel and coal both carry "energy"; money carries "currency".
    Load(R"({"Type": "material_availability", "Data": {"Materials": ["diesel", "coal"]}})");
    // Both materials carry the tag, so position decides: diesel at index 0 beats coal at index 1.
    EXPECT_EQ(Materials().GetLatestMaterialByTag("energy"), MaterialId("diesel"));
    Unlock("money");
    Unlock("coal"); // already listed: stays where it is
    // money went to the front of [diesel, coal]. The second unlock of coal neither moved nor
    // duplicated it, so "energy" still resolves to diesel.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"money", "diesel", "coal"}));
    EXPECT_EQ(Materials().GetLatestMaterialByTag("currency"), MaterialId("money"));
    EXPECT_EQ(Materials().GetLatestMaterialByTag("energy"), MaterialId("diesel"));
    // Exact match: an empty tag of coal's "raw;;energy" is a tag too.
    EXPECT_EQ(Materials().GetLatestMaterialByTag(""), MaterialId("coal"));
    EXPECT_TRUE(Materials().IsMaterialUnlocked(MaterialId("coal")));
}

TEST_F(MaterialAvailabilityModelTest, ATagNoUnlockedMaterialCarriesLogsAndGivesNoId) {
    Load(R"({"Type": "material_availability", "Data": {"Materials": ["coal"]}})");
    // A miss gives an id without a value plus a log line, not an exception.
    EXPECT_FALSE(Materials().GetLatestMaterialByTag("premium").HasValue());
    EXPECT_TRUE(log.Contains("Missing any material for tag 'premium'"));
}

TEST_F(MaterialAvailabilityModelTest, AnUnlockedIdWithoutARowIsTheDefinitionsError) {
    Load(R"({"Type": "material_availability", "Data": {"Materials": ["no_such_material"]}})");
    // Tags are read from the definition, so a listed id without a row throws instead of being
    // skipped.
    EXPECT_THROW(Materials().GetLatestMaterialByTag("raw"), ::Definitions::DefinitionNotFoundException);
}

TEST_F(MaterialAvailabilityModelTest, SegmentsBecomeMaterialItemsInOrder) {
    Load(R"({"Type": "material_availability", "Data": {"Materials": ["diesel", "coal"]}})");
    const auto segments = Quarrowe::Common::Backend::Json::parse(R"({"Items": [
        {"Type": "tag", "Amount": 3, "Value": "energy"},
        {"Type": "other", "Amount": 9, "Value": "money"},
        {"Type": "id", "Amount": 5, "Value": "money"},
        {"Type": "tag", "Amount": 7, "Value": "premium"}]})")
                              .get<ValueObjects::SegmentedMaterialVO>();
    // Traced: "energy" resolves to diesel, the newer carrier, with amount 3. The "other" segment
    // is skipped. The id segment gives money with 5 although money is not unlocked. "premium" has
    // no carrier and adds no item.
    const auto items = Materials().ConvertToItemCollectionVO(segments);
    ASSERT_TRUE(items.Items());
    EXPECT_EQ(*items.Items(), (std::vector<ValueObjects::Item>{ValueObjects::Item(MaterialId("diesel"), 3),
                                                               ValueObjects::Item(MaterialId("money"), 5)}));
}

} // namespace
} // namespace Game::Model::MaterialAvailability
