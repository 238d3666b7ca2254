// Reward lists in their wire form: reading (absent, empty, case and category forms, errors) and
// writing, also inside a command input.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"
#include "Scripts/CV2Application/Serialization/RewardConverter.h"

namespace CV2Application::Serialization {
namespace {

using Definitions::ItemCategoryEnum;
using Game::Model::ValueObjects::Item;
using Game::Model::ValueObjects::ItemCollectionVO;
using Quarrowe::Common::Backend::Json;

// A command input made for these tests, so that a reward's wire form can be checked nested inside
// another object, both with a reward and without one.
struct CollectRewardInput {
    QUARROWE_COMMAND_INPUT(CollectRewardInput, "Tests.CollectRewardInput", JobId, Reward);
    std::int32_t JobId = 0;
    std::optional<ItemCollectionVO> Reward;
};

// Each case answers two separate questions: whether there is a reward at all, and whether that
// reward has a list. JSON null gives no reward, {} gives a reward without a list, and an empty
// array gives a reward with a list of no items.
TEST(RewardConverterTest, ReadsEveryFormOfAReward) {
    // Weight is 2 rather than 0, the weight of an item made without one, so a reader that skipped
    // the key would be noticed.
    const std::vector<Item> coal = {Item(ItemCategoryEnum::material, "coal", 3, true, 2)};
    struct Case {
        const char* name;
        const char* json;
        bool present;
        std::optional<std::vector<Item>> items; // none: the list is absent
    };
    const std::vector<Case> cases = {
        {"null is no reward", "null", false, std::nullopt},
        {"no Items key: an absent list", "{}", true, std::nullopt},
        {"Items null: an absent list", R"({"Items": null})", true, std::nullopt},
        {"an empty list", R"({"Items": []})", true, std::vector<Item>{}},
        {"as written", R"({"Items":[{"Id":1,"Value":"coal","Amount":3,"IsDoubleable":true,"Weight":2}]})", true, coal},
        {"the category by name",
         R"({"Items":[{"Id":"material","Value":"coal","Amount":3,"IsDoubleable":true,"Weight":2}]})", true, coal},
        {"keys in lower case",
         R"({"items":[{"id":"material","value":"coal","amount":3,"isdoubleable":true,"weight":2}]})", true, coal},
        {"unknown keys skipped",
         R"({"Other":5,"Items":[{"Id":1,"Value":"coal","Amount":3,"IsDoubleable":true,"Weight":2,"Extra":[1]}]})", true,
         coal},
        {"a category number outside the list is kept", R"({"Items":[{"Id":99,"Amount":1}]})", true,
         std::vector<Item>{Item(static_cast<ItemCategoryEnum>(99), "", 1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ItemCollectionVO> reward = RewardConverter::ReadJson(Json::parse(c.json));
        // This has to stop the test on a mismatch, because the lines below dereference the reward.
        ASSERT_EQ(reward.has_value(), c.present);
        if (!reward) continue;
        ASSERT_EQ(static_cast<bool>(reward->Items()), c.items.has_value());
        // IsEmpty gives the same answer for an absent list and for an empty one, so only the check
        // of Items() above tells the two apart.
        EXPECT_EQ(reward->IsEmpty(), !c.items || c.items->empty());
        if (c.items) {
            EXPECT_EQ(*reward->Items(), *c.items);
            // Weight is compared on its own, so a wrong weight is reported whether or not the
            // equality of Item looks at it.
            for (std::size_t i = 0; i < c.items->size(); ++i)
                EXPECT_EQ((*reward->Items())[i].Weight, (*c.items)[i].Weight);
        }
    }
}

// One bad item or a wrong outer shape must throw instead of giving a partial list. For a bad field
// the message names the field and shows the value as JSON text, which is why banana keeps its
// quotes in the expected message.
TEST(RewardConverterTest, AMalformedItemFailsTheWholeReadWithAnError) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (const Case c :
         {Case{R"({"Items":[{"Id":"banana"}]})", "Item.Id names no item category: \"banana\""},
          Case{R"({"Items":[{"Id":1,"Amount":"three"}]})", "Item.Amount is not a 32-bit whole number: \"three\""},
          Case{R"({"Items":{"Id":1}})", "Expected a JSON array."},
          Case{R"({"Items":[{"Id":1,"Value":{}}]})", "Item.Value is not a text: {}"},
          Case{R"([1,2])", "Expected a JSON object for ItemCollectionVO."}}) {
        SCOPED_TRACE(c.json);
        try {
            RewardConverter::ReadJson(Json::parse(c.json));
            // Reached only when the read returned normally; without it a reader that accepts the
            // bad text would pass unnoticed.
            ADD_FAILURE() << "read without an error";
        } catch (const System::FormatException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(RewardConverterTest, WritesTheReadingShapeWithTheCategoryAsItsNumber) {
    const ItemCollectionVO reward(std::vector<Item>{Item(ItemCategoryEnum::boost, "speed", 2, false, 5)});
    // Comparing the dumped text also fixes the key order and the compact layout, which a
    // comparison of parsed objects could miss.
    EXPECT_EQ(RewardConverter::WriteJson(reward).dump(),
              R"({"Items":[{"Id":16,"Value":"speed","Amount":2,"IsDoubleable":false,"Weight":5}]})");
    // No reward becomes JSON null, while a reward without a list becomes an object without the
    // Items key. These are the same two forms the reader tells apart.
    EXPECT_TRUE(RewardConverter::WriteJson(std::nullopt).is_null());
    EXPECT_EQ(RewardConverter::WriteJson(ItemCollectionVO()).dump(), "{}");
    const auto back = RewardConverter::ReadJson(RewardConverter::WriteJson(reward));
    // Both steps are checked before the dereference below: a missing reward, then a reward whose
    // list is absent.
    ASSERT_TRUE(back && back->Items());
    EXPECT_EQ(*back->Items(), *reward.Items());
}

// An absent Value is left out of the item, as the backend's settings leave out absent values; an
// empty one is written as it is.
TEST(RewardConverterTest, AnAbsentValueIsLeftOutAndAnEmptyOneWritten) {
    struct Case {
        const char* Name;
        const char* Read;
        const char* Written;
    };
    // Missing and null are read as the same absent value, so both are written without the key; the
    // keys IsDoubleable and Weight are missing from the input and are written with their defaults.
    const Case cases[] = {
        {"no Value", R"({"Items":[{"Id":13,"Amount":1}]})",
         R"({"Items":[{"Id":13,"Amount":1,"IsDoubleable":false,"Weight":0}]})"},
        {"a null Value", R"({"Items":[{"Id":13,"Value":null,"Amount":1}]})",
         R"({"Items":[{"Id":13,"Amount":1,"IsDoubleable":false,"Weight":0}]})"},
        {"an empty Value", R"({"Items":[{"Id":13,"Value":"","Amount":1}]})",
         R"({"Items":[{"Id":13,"Value":"","Amount":1,"IsDoubleable":false,"Weight":0}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto read = RewardConverter::ReadJson(Quarrowe::Common::Backend::Json::parse(c.Read));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(RewardConverter::WriteJson(read).dump(), c.Written);
        // Doubled, the item keeps its absent or empty value.
        ASSERT_NE(read->Items(), nullptr);
        // Multiplying gives a new item, so this checks that the value's absence is carried into
        // the copy and does not turn into an empty text.
        const ItemCollectionVO doubled(std::vector<Item>{(*read->Items())[0] * 2});
        // The expectation is taken from the Written text: the quoted key occurs there only in the
        // third case, so only that doubled item may have a Value.
        EXPECT_EQ(RewardConverter::WriteJson(doubled)["Items"][0].contains("Value"),
                  std::string(c.Written).find("\"Value\"") != std::string::npos);
    }
    // An item made without a value has none.
    EXPECT_EQ(RewardConverter::WriteJson(ItemCollectionVO(std::vector<Item>{Item()})).dump(),
              R"({"Items":[{"Id":0,"Amount":0,"IsDoubleable":false,"Weight":0}]})");
}

TEST(RewardConverterTest, ACommandInputCarriesItsRewardAsAnObjectWithItems) {
    // The item is made from three arguments; the expected text shows the other two falling back to
    // false and 0.
    CollectRewardInput input{7, ItemCollectionVO(std::vector<Item>{Item(ItemCategoryEnum::material, "coal", 4)})};
    const auto json = Quarrowe::Common::CommandInput::View(input).ToJson();
    EXPECT_EQ(json.dump(),
              R"({"JobId":7,"Reward":{"Items":[{"Id":1,"Value":"coal","Amount":4,"IsDoubleable":false,"Weight":0}]}})");
    // Without a reward the whole key disappears. RewardConverter alone would give null for it, so
    // leaving the key out is the work of the command input.
    input.Reward.reset();
    EXPECT_EQ(Quarrowe::Common::CommandInput::View(input).ToJson().dump(), R"({"JobId":7})");
}

// The bare list type and its optional both count as convertible, but neither a single Item nor a
// plain vector of items does.
TEST(RewardConverterTest, ConvertsRewardListsOnly) {
    EXPECT_TRUE(RewardConverter::CanConvert(typeid(ItemCollectionVO)));
    EXPECT_TRUE(RewardConverter::CanConvert(typeid(std::optional<ItemCollectionVO>)));
    EXPECT_FALSE(RewardConverter::CanConvert(typeid(Item)));
    EXPECT_FALSE(RewardConverter::CanConvert(typeid(std::vector<Item>)));
}

TEST(RewardConverterTest, SerializedRewardHandsItsListOver) {
    SerializedReward shape{std::vector<Item>{Item(ItemCategoryEnum::era, "1930", 1)}};
    // The shape is given up as an rvalue here and must not be read afterwards.
    const ItemCollectionVO reward = std::move(shape).ToItemCollection();
    ASSERT_TRUE(reward.Items());
    EXPECT_EQ(reward.Items()->size(), 1u);
    // A shape without a list must give a collection whose list is absent, not an empty one, in
    // line with reading {}.
    EXPECT_FALSE(SerializedReward{}.ToItemCollection().Items());
}

} // namespace
} // namespace CV2Application::Serialization
