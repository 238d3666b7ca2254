// The shipped sprite atlas gives every sprite name the client asks for (each sprite or icon
// column of the definitions, the code's well-known ids, the templates' own icons) a tile of its
// own that a player can tell apart: none shares its tile with another sprite and none is one plain
// colour; a backdrop, which texts are laid over, is its face and rim without a word. The committed
// atlas is what its bake makes of it, so a new definitions id without a new bake fails here.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Content/SpriteTiles.h"
#include "Content/Templates/Icons.h"
#include "Engine/SpriteAtlas.h"
#include "IconAtlasBake.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/RegionMarker.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapEventLocations.h"
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/PlayerTagComponentBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/SocialInvitePopupBehaviour.h"
#include "TestSupport/TemporaryFolder.h"

namespace Content {
namespace {

// CORVALE_SOURCE_DATA comes from the build and points at the data folder of the source tree, so
// the tests read the committed atlas itself and not a copy made while building. No test here may
// write below this path; the one that bakes works on copies.
const std::string AtlasFolder = std::string(CORVALE_SOURCE_DATA) + "/SpriteAtlases";
constexpr const char* Description = "MainSpriteAtlas.json";
constexpr const char* Picture = "MainSpriteAtlas.png";

// The sprite ids the code names itself.
std::vector<std::string> CodeSpriteIds() {
    using Ids = Definitions::UISpriteIds;
    // The list is kept by hand. An id that the code gains but this list lacks is checked only if
    // the definitions or the template icons also name it, so add new ones here. Order and repeats
    // don't matter, because the caller puts the result into a set.
    return {
        Ids::PlayerLevelRequirement.Id(),
        Ids::MissingId.Id(),
        Ids::PassengerIconId.Id(),
        Ids::BuildingIconId.Id(),
        Ids::GridIconId.Id(),
        Ids::AttributePowerId.Id(),
        Ids::AttributePassengerCapacityId.Id(),
        Ids::AttributeDurabilityId.Id(),
        Ids::AttributeFuelEfficiencyId.Id(),
        Ids::AttributeSpeedId.Id(),
        Ids::AttributeDiesel.Id(),
        Ids::AttributeSteam.Id(),
        Ids::AttributeElectric.Id(),
        Ids::HQMarkerCity.Id(),
        Ids::HQMarkerCampaign.Id(),
        Ids::HQMarkerFleet.Id(),
        Ids::HQMarkerHome.Id(),
        Ids::HQMarkerChallange.Id(),
        Ids::HQMarkerCompetition.Id(),
        Ids::HQMarkerCompantyValue.Id(),
        Ids::HQMarkerCompantyProfile.Id(),
        Ids::HQMarkerNews.Id(),
        Ids::TrainSpeedupId.Id(),
        Ids::BuildSpeedupId.Id(),
        Ids::FuelTimerId.Id(),
        Ids::UpgradeTimerId.Id(),
        Ids::MaintenanceTimerId.Id(),
        Ids::TrainTravelTimerId.Id(),
        Ids::AttributeWagonCargoId.Id(),
        Ids::ShopConsumableId.Id(),
        Ids::ShopDailyId.Id(),
        Ids::ShopEventId.Id(),
        Ids::ShopMoneyId.Id(),
        Ids::ShopGemId.Id(),
        Ids::GrainHopperId.Id(),
        Ids::OreHopperId.Id(),
        Ids::FlatcarId.Id(),
        Ids::TankCarId.Id(),
        Ids::LivestockId.Id(),
        Ids::ContainerId.Id(),
        Ids::BoxCarId.Id(),
        Ids::DepotAllId.Id(),
        Ids::DepotAllLocomotivesId.Id(),
        Ids::FuelStationDeliveryId.Id(),
        Ids::FuelStationBuildingIconId.Id(),
        Ids::WarehouseBuildingIconId.Id(),
        Ids::PassengerStationBuildingId.Id(),
        Ids::LocoDepotBuildingId.Id(),
        Ids::AutomatizationBuildingId.Id(),
        Ids::EraPassId.Id(),
        Ids::EventPassPremiumPassId.Id(),
        Ids::EventPassSuperPremiumPassId.Id(),
        Ids::WarehouseCapacityBoostId.Id(),
        Ids::FactoryWorkersBoostId.Id(),
        Ids::MoneyWarningId.Id(),
        Ids::DefaultConsumable.Id(),
        Ids::FuelConsumable.Id(),
        Ids::RepairKitConsumable.Id(),
        Ids::Workers.Id(),
        Ids::Passengers.Id(),
        Game::Presentation::AssetManager::UnknownSprite,
        Game::Presentation::UI::Markers::RegionMarker::MegaJobSprite,
        Game::Presentation::UI::Popups::MapEventLocationCardBehaviour::PlaceholderSprite,
        Game::Presentation::UI::Popups::SocialInvitePopupBehaviour::FriendsSprite,
        Game::Presentation::UI::Popups::PlayerTagComponentBehaviour::TagBackgroundSprite,
        Game::Presentation::UI::Popups::PlayerTagComponentBehaviour::TagAdditionalBackgroundSprite,
    };
}

// Reads a whole file as raw bytes. Binary mode keeps line endings as they are on disk, which the
// byte comparison of the baked files depends on.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The empty braces are the end-of-stream iterator, so the string takes everything up to the
    // end of the file, zero bytes included.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gathers the wanted names from three sources, looks each one up in the shipped atlas and judges
// its tile by its rectangle and its number of colours. Problems are collected and not asserted one
// by one, so a single run reports the complete list of names that need work.
TEST(IconAtlasTest, EveryNamedSpriteHasATileOfItsOwnThatIsNotOnePlainColour) {
    const auto atlas = Engine::SpriteAtlas::LoadFromFile(AtlasFolder + "/" + Description);
    const auto definitionIds = IconAtlasBake::DefinitionSpriteIds(CORVALE_FIXTURE_DEFINITIONS);
    // With no ids from the definitions the loop below would still pass for the other two sources,
    // and the largest promise of this test would go unchecked without notice.
    ASSERT_FALSE(definitionIds.empty());
    // A set, so a name that several sources ask for is looked up once. Otherwise its second visit
    // would be reported as sharing a tile with itself.
    std::set<std::string> names(definitionIds.begin(), definitionIds.end());
    for (const auto& id : CodeSpriteIds()) names.insert(id);
    // emplace builds the std::string from the string_view in place; insert would not compile here,
    // as that conversion is explicit.
    for (const std::string_view id : Templates::Icons::All) names.emplace(id);

    // The pictures that texts and controls are laid over, as the description marks them.
    std::set<std::string> backdrops;
    // The backdrop mark is read straight from the JSON. A sprite without the field counts as an
    // ordinary one.
    const nlohmann::json description = nlohmann::json::parse(ReadFile(std::filesystem::path(AtlasFolder) / Description));
    for (const auto& sprite : description["sprites"])
        if (sprite.value("backdrop", false)) backdrops.insert(sprite["name"].get<std::string>());
    // If no sprite carried the mark, the two-colour rule below would never run.
    EXPECT_FALSE(backdrops.empty());

    const auto& texture = *atlas->Texture();
    // Maps each exact rectangle to the first name that claimed it. The names come from a sorted
    // set, so the alphabetically first of several sharers is the owner and the later ones are
    // reported against it.
    std::map<std::tuple<float, float, float, float>, std::string> owners;
    std::vector<std::string> faults;
    for (const auto& name : names) {
        const auto sprite = atlas->GetSprite(name);
        if (sprite == nullptr) {
            faults.push_back(name + ": not in the atlas");
            // There is no rectangle to judge without a sprite, so the remaining checks are skipped
            // for this name only.
            continue;
        }
        const Engine::Rect& rect = sprite->rect;
        // emplace leaves an existing entry alone and returns it, so when added is false, owner
        // points to the name that already holds this rectangle.
        const auto [owner, added] = owners.emplace(std::make_tuple(rect.x, rect.y, rect.width, rect.height), name);
        if (!added) faults.push_back(name + ": shares its tile with " + owner->second);
        const auto colours = Testing::TileColours(texture, rect);
        // A face, its rim and a word drawn on them; a backdrop's face and rim without the word.
        if (backdrops.count(name) != 0) {
            // Exactly two colours are wanted here: one means the rim is lost, three or more mean
            // that something else, such as a word, is drawn where texts will lie.
            if (colours.size() != 2) faults.push_back(name + ": a backdrop's tile is not its face and rim alone");
        } else if (colours.size() < 3) {
            // An ordinary tile needs at least three colours. Face and rim alone give two and are
            // reported too, since nothing on such a tile tells it from its neighbours.
            faults.push_back(name + ": its tile is one plain colour");
        }
    }
    std::string list;
    for (const auto& fault : faults) list += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " sprite names without a tile of their own:" << list;

    // Frames stay nine-slice frames.
    const auto frame = atlas->GetSprite("button_frame");
    // An assertion and not an expectation, because the next lines dereference the sprite.
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(frame->border.x, 0.0F);
    EXPECT_GT(frame->border.w, 0.0F);
}

// Bakes copies of the committed description and picture with the current definition ids and
// expects the result to equal the committed pair byte for byte. This needs a bake that is
// repeatable: run on its own output with unchanged ids, it must change nothing.
TEST(IconAtlasTest, TheShippedAtlasIsWhatItsBakeMakes) {
    TestSupport::TemporaryFolder folder;
    // Both files keep their names in the temporary folder, and the bake gets the path of the
    // copied description, so the source tree stays untouched even when the results differ.
    for (const char* file : {Description, Picture})
        std::filesystem::copy_file(std::filesystem::path(AtlasFolder) / file, folder.Path() / file);
    const std::size_t count = IconAtlasBake::Bake((folder.Path() / Description).string(),
                                                  IconAtlasBake::DefinitionSpriteIds(CORVALE_FIXTURE_DEFINITIONS));
    // The number that the bake returns must be the number of sprites that the runtime loader finds
    // in the shipped description.
    EXPECT_EQ(count, Engine::SpriteAtlas::LoadFromFile(AtlasFolder + "/" + Description)->SpriteCount());
    EXPECT_EQ(ReadFile(folder.Path() / Description), ReadFile(std::filesystem::path(AtlasFolder) / Description))
        << "bake the atlas again: build/test/tools/IconAtlasBake/IconAtlasBake data/SpriteAtlases/" << Description
        << " build/test/data/data.sqlite";
    // Compared inside EXPECT_TRUE so that a difference doesn't print two binary pictures into the
    // test log, as EXPECT_EQ would.
    EXPECT_TRUE(ReadFile(folder.Path() / Picture) == ReadFile(std::filesystem::path(AtlasFolder) / Picture));
}

// Words that only tell the kind are dropped from either end: "hq_city_icon" loses both its first
// and its last word and leaves "City". The remaining words are joined by spaces with a capital at
// the start only. "icon" stays "Icon", as dropping it would leave no label, and "depot_all" has
// nothing to drop.
TEST(IconAtlasTest, ALabelIsTheNameWithoutItsKindInWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"icon_market", "Market"},        {"material_coal", "Coal"},
        {"hq_city_icon", "City"},         {"ui_icon_consumable_repair_kit", "Consumable repair kit"},
        {"loco_steam_asset", "Loco steam"}, {"icon", "Icon"},
        {"depot_all", "Depot all"},
    };
    for (const auto& [name, label] : cases) EXPECT_EQ(IconAtlasBake::Label(name), label) << name;
}

} // namespace
} // namespace Content
