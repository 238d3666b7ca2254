/*
 * Pins down the arithmetic, comparison, text and JSON behaviour of the small value types for
 * rewards, prices and materials. The tests share no state; two helpers build items and material
 * lists, and results are compared as whole values. Several collections share their list between
 * copies, so many tests also look at the source object after an operation to show whether it was
 * changed.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/MaterialData.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/ValueObjects/LocomotiveStats.h"
#include "Scripts/Game/Model/ValueObjects/MaterialExtensions.h"
#include "Scripts/Game/Model/ValueObjects/MaterialGroup.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"
#include "Scripts/Game/Model/ValueObjects/PackPrice.h"
#include "Scripts/Utils/TimeSpanUtils.h"

namespace {

using namespace Game::Model::ValueObjects;
using Definitions::ItemCategoryEnum;
using Game::Model::Identifiers::MaterialId;
using Json = Quarrowe::Common::Backend::Json;

// The flag takes part in equality, so an expected Mat("gem", 10) also demands that the result is
// not doubleable.
Item Mat(const char* id, int amount, bool doubleable = false) { return Item(MaterialId(id), amount, doubleable); }

// Keeps order and repeated ids, so a list may name the same material twice.
std::vector<Material> Materials(std::initializer_list<std::pair<const char*, int>> entries) {
    std::vector<Material> result;
    for (const auto& [id, amount] : entries) result.emplace_back(MaterialId(id), amount);
    return result;
}

TEST(Item, ArithmeticNeedsTheSameKind) {
    const Item sum = Mat("gem", 2, true) + Mat("gem", 3, true);
    EXPECT_EQ(sum, Mat("gem", 5, true));
    // Multiplying by a number scales the amount and keeps the flag.
    EXPECT_EQ((Mat("gem", 4, true) * 3), Mat("gem", 12, true));
    // Written as try and catch because the message text is compared too; EXPECT_THROW checks only
    // the type. Here the two items differ in nothing but the flag.
    try {
        (void)(Mat("gem", 1, true) + Mat("gem", 1, false));
        ADD_FAILURE() << "no exception";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "You can't add ItemVO with different ItemType or Value");
    }
    EXPECT_THROW((void)(Mat("gem", 1) + Mat("money", 1)), System::InvalidOperationException);
}

TEST(Item, EqualityIgnoresTheWeight) {
    EXPECT_EQ(Item(ItemCategoryEnum::boost, "b", 5, false, 1), Item(ItemCategoryEnum::boost, "b", 5, false, 9));
    // Equal items need equal hashes, or hashed containers would treat them as different keys. The
    // weight therefore has to stay out of the hash as well.
    EXPECT_EQ(Item(ItemCategoryEnum::boost, "b", 5, false, 1).GetHashCode(),
              Item(ItemCategoryEnum::boost, "b", 5, false, 9).GetHashCode());
    EXPECT_NE(Mat("gem", 5), Mat("gem", 5, true));
}

TEST(Item, TextForms) {
    EXPECT_EQ(Mat("gem", 5, true).ToString(), "5x material/gem d:True");
    // The text depends on the category: a locomotive shows 1 although the amount is 4, a boost
    // reads its amount as seconds (3600 is one hour), and a material gets its digits grouped in
    // threes.
    EXPECT_EQ(Item(ItemCategoryEnum::locomotive, "loco", 4).GetItemAmountText(), "1");
    EXPECT_EQ(Item(ItemCategoryEnum::boost, "b", 3600).GetItemAmountText(),
              Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromHours(1)));
    EXPECT_EQ(Mat("money", 1234567).GetItemAmountText(), "1 234 567");
}

TEST(Item, ConvertsToAndFromMaterial) {
    const Material material = Mat("gem", 7).ToMaterial();
    EXPECT_EQ(material, Material(MaterialId("gem"), 7));
    // An item of another category gives a default Material and no exception, so callers have to
    // check the result.
    EXPECT_EQ(Item(ItemCategoryEnum::wagon, "w", 3).ToMaterial(), Material());
    EXPECT_EQ(Item(Material(MaterialId("coal"), 2)), Mat("coal", 2));
}

TEST(ItemJson, ReadsNamesNumbersAndNumericBooleans) {
    // Reading accepts small or capital first letters in field names, a category as name or number,
    // and a boolean as 0 or as the text "1".
    const auto item =
        Json::parse(R"({"id":"Material","value":"gem","amount":5,"isDoubleable":"1","weight":2})").get<Item>();
    EXPECT_EQ(item, Mat("gem", 5, true));
    // Needs its own check because the comparison above does not see the weight.
    EXPECT_EQ(item.Weight, 2);
    EXPECT_EQ(Json::parse(R"({"Id":16,"Value":"b","Amount":60,"IsDoubleable":0})").get<Item>(),
              Item(ItemCategoryEnum::boost, "b", 60));
    // Writing has one form only: capitalised names, the category as a number and a real boolean.
    EXPECT_EQ(Json(Mat("gem", 5, true)).dump(), R"({"Id":1,"Value":"gem","Amount":5,"IsDoubleable":true,"Weight":0})");
}

TEST(ItemJson, MalformedItemsThrow) {
    // In order: an unknown category name, text as amount, a fractional amount, a word as boolean,
    // and an array where an object is expected. Each has to surface as FormatException, whichever
    // step notices it.
    for (const char* text :
         {R"({"Id":"nothing"})", R"({"Amount":"five"})", R"({"Amount":1.5})", R"({"IsDoubleable":"yes"})", R"([1])"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Json::parse(text).get<Item>(), System::FormatException);
    }
}

TEST(ItemCollectionVO, ListJsonAndAbsentList) {
    const auto collection = Json::parse(R"({"Items":[{"Id":1,"Value":"gem","Amount":5}]})").get<ItemCollectionVO>();
    // Fatal on purpose, since the next line dereferences the list.
    ASSERT_TRUE(collection.Items());
    EXPECT_EQ(*collection.Items(), std::vector<Item>{Mat("gem", 5)});
    // A null list stays absent and does not become an empty vector; callers can tell the two
    // apart.
    EXPECT_FALSE(Json::parse(R"({"Items":null})").get<ItemCollectionVO>().Items());
    EXPECT_EQ(Json(collection).dump(),
              R"({"Items":[{"Id":1,"Value":"gem","Amount":5,"IsDoubleable":false,"Weight":0}]})");
}

TEST(ItemCollectionVO, AnItemOfCategoryNoneGivesAnEmptyCollection) {
    const ItemCollectionVO collection(Item(ItemCategoryEnum::none, "", 0));
    EXPECT_TRUE(collection.IsEmpty());
    EXPECT_FALSE(collection.Items());
    EXPECT_FALSE(collection.CanBeDoubled());
    // Without a list the methods differ: IsEmpty, CanBeDoubled and Multiply cope, while GetDouble
    // and HasMaterial throw. Callers have to check before using the latter two.
    EXPECT_THROW(collection.GetDouble(), System::Exception);
    EXPECT_THROW(collection.HasMaterial(MaterialId("gem")), System::NullReferenceException);
    EXPECT_FALSE(collection.Multiply(3).Items());
}

TEST(ItemCollectionVO, GetDoubleDoublesOnlyDoubleableItems) {
    const ItemCollectionVO reward({Mat("gem", 5, true), Mat("money", 3)});
    const ItemCollectionVO doubled = reward.GetDouble();
    // The doubled item loses its flag, so a second GetDouble would not raise it again. Money 3 is
    // not doubleable and passes through unchanged.
    EXPECT_EQ(*doubled.Items(), (std::vector<Item>{Mat("gem", 10), Mat("money", 3)}));
    EXPECT_EQ(*reward.Items(), (std::vector<Item>{Mat("gem", 5, true), Mat("money", 3)}));
}

TEST(ItemCollectionVO, FloatMultiplicationRounds) {
    const ItemCollectionVO price({Mat("gem", 5), Mat("money", 7)});
    auto amounts = [](const ItemCollectionVO& c) {
        std::vector<int> result;
        for (const Item& item : *c.Items()) result.push_back(item.Amount);
        return result;
    };
    // Halves go to the even neighbour: 5 * 0.5 = 2.5 becomes 2, and 7 * 0.5 = 3.5 becomes 4. Floor
    // gives 2 and 3, ceiling 3 and 4.
    EXPECT_EQ(amounts(price.MultiplyFRound(0.5F)), (std::vector<int>{2, 4}));
    EXPECT_EQ(amounts(price.MultiplyFFloor(0.5F)), (std::vector<int>{2, 3}));
    EXPECT_EQ(amounts(price.MultiplyFCeiling(0.5F)), (std::vector<int>{3, 4}));
    EXPECT_EQ(amounts(price.Multiply(3)), (std::vector<int>{15, 21}));
}

TEST(ItemCollectionVO, AddItemsMergesAndKeepsTheRest) {
    const ItemCollectionVO held({Mat("gem", 5, true), Mat("money", 1)});
    // Matching ignores the doubleable flag, and the merged item comes out without it: 5 + 2 = 7.
    EXPECT_EQ(*held.AddItems({Mat("gem", 2)}).Items(), (std::vector<Item>{Mat("gem", 7), Mat("money", 1)}));
    // Each added item is merged with the held amount on its own: 5 + 2 = 7 and 5 + 1 = 6, as two
    // entries.
    EXPECT_EQ(*held.AddItems({Mat("gem", 2), Mat("gem", 1)}).Items(),
              (std::vector<Item>{Mat("gem", 7), Mat("gem", 6), Mat("money", 1)}));
    // The flag is dropped even when there is nothing to merge with.
    EXPECT_EQ(*ItemCollectionVO().AddItems({Mat("coal", 2, true)}).Items(), std::vector<Item>{Mat("coal", 2)});
    EXPECT_EQ(*held.Items(), (std::vector<Item>{Mat("gem", 5, true), Mat("money", 1)}));
}

TEST(ItemCollectionVO, AddItemsCarriesOverOneHeldItemOfEachKindNotYetInTheResult) {
    const ItemCollectionVO held({Mat("money", 1), Mat("coal", 4), Mat("money", 2)});
    // Added items come first, then held ones whose kind is not in the result yet. Money 1 and coal
    // 4 are carried over; money 2 is left out because money is present by then.
    EXPECT_EQ(*held.AddItems({Mat("gem", 2)}).Items(),
              (std::vector<Item>{Mat("gem", 2), Mat("money", 1), Mat("coal", 4)}));
    // The merge takes the first matching held item: 5 + 1 = 6. Neither held money entry is carried
    // over afterwards.
    EXPECT_EQ(*held.AddItems({Mat("money", 5)}).Items(), (std::vector<Item>{Mat("money", 6), Mat("coal", 4)}));
}

TEST(ItemCollectionVO, CopiesShareTheListForRemoveButNotForClearItems) {
    ItemCollectionVO original({Mat("money", 3), Mat("gem", 2)});
    ItemCollectionVO copy = original;
    // Remove writes into the shared list, so the original also drops from 3 to 2.
    copy.Remove(Mat("money", 1));
    EXPECT_EQ(original.GetMaterialAmount(MaterialId("money")), 2);

    // ClearItems only detaches this copy; the original keeps both entries.
    copy.ClearItems();
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(original.Items()->size(), 2U);
}

TEST(ItemCollectionVO, RemovingMoreThanHeldThrowsAndChangesNothing) {
    ItemCollectionVO price({Mat("money", 3)});
    price.Remove(Mat("money", 3));
    // An entry that reaches zero stays in the list with amount 0.
    EXPECT_EQ(*price.Items(), std::vector<Item>{Mat("money", 0)});

    ItemCollectionVO other({Mat("money", 3, true)});
    try {
        // Asks for 4 of 3. The held item is found although its flag differs, and the amount is
        // tested before it is written, so the list is intact after the exception.
        other.Remove(Mat("money", 4));
        ADD_FAILURE() << "no exception";
    } catch (const System::Exception& error) {
        EXPECT_STREQ(error.what(), "ItemCollectionVO, YOU CANT HAVE AMOUNT LESS THAN 0!");
    }
    EXPECT_EQ(*other.Items(), std::vector<Item>{Mat("money", 3, true)});
    // Removing something that is not held does nothing and does not throw.
    other.Remove(Mat("nothing", 1));
    EXPECT_EQ(*other.Items(), std::vector<Item>{Mat("money", 3, true)});
}

TEST(ItemCollectionVO, MaterialQueries) {
    const ItemCollectionVO reward({Mat("gem", 2), Item(ItemCategoryEnum::boost, "gem", 9), Mat("gem", 3)});
    // Sums all material entries, 2 + 3 = 5. The boost with the same value "gem" is not counted
    // because its category differs.
    EXPECT_EQ(reward.GetMaterialAmount(MaterialId("gem")), 5);
    EXPECT_TRUE(reward.HasItems(ItemCategoryEnum::boost));
    EXPECT_TRUE(reward.HasItemsExcept(ItemCategoryEnum::material));
    EXPECT_FALSE(ItemCollectionVO({Mat("gem", 1)}).HasItemsExcept(ItemCategoryEnum::material));
    std::unordered_set<MaterialId> ids;
    // Fills the caller's set, where the two gem entries become one id.
    reward.GetMaterialIds(ids);
    EXPECT_EQ(ids, std::unordered_set<MaterialId>{MaterialId("gem")});
}

TEST(Material, ArithmeticNeedsTheSameId) {
    EXPECT_EQ(Material(MaterialId("gem"), 2) + Material(MaterialId("gem"), 3), Material(MaterialId("gem"), 5));
    // Multiplies the two amounts, 2 * 3 = 6, under the same id rule as addition.
    EXPECT_EQ(Material(MaterialId("gem"), 2) * Material(MaterialId("gem"), 3), Material(MaterialId("gem"), 6));
    try {
        (void)(Material(MaterialId("gem"), 1) * Material(MaterialId("money"), 1));
        ADD_FAILURE() << "no exception";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "You can't multiply MaterialVO with different Article Id");
    }
    // A default Material has a different id, so it cannot serve as a neutral start value for a
    // sum.
    EXPECT_THROW((void)(Material(MaterialId("gem"), 1) + Material()), System::InvalidOperationException);
    EXPECT_EQ(Material(MaterialId("gem"), 4).ToString(), "4x Material/gem");
    EXPECT_FALSE(Material().IsValid());
    EXPECT_FALSE(Material(MaterialId(""), 1).IsValid());
}

TEST(MaterialExtensions, FreeMaterialsAndRemainingAmounts) {
    // Id 17 is free even with amount 5, while gem is free only at amount 0.
    EXPECT_TRUE(MaterialExtensions::IsFree(Material(MaterialId("17"), 5)));
    EXPECT_TRUE(MaterialExtensions::IsFree(Material(MaterialId("gem"), 0)));
    EXPECT_FALSE(MaterialExtensions::IsFree(Material(MaterialId("gem"), 1)));
    EXPECT_TRUE(MaterialExtensions::IsFreeWithVideo(Material(MaterialId("16"), 1)));

    const auto missing = Materials({{"gem", 2}});
    // Subtracts the first list from the second by id: gem 5 - 2 = 3, and coal passes through
    // because the first list does not name it. A null first list subtracts nothing.
    EXPECT_EQ(MaterialExtensions::CalculateRemainingMaterials(&missing, Materials({{"gem", 5}, {"coal", 3}})),
              Materials({{"gem", 3}, {"coal", 3}}));
    EXPECT_EQ(MaterialExtensions::CalculateRemainingMaterials(nullptr, Materials({{"gem", 5}})),
              Materials({{"gem", 5}}));
}

TEST(MaterialItems, AddItemsKeepsOnlyTheGivenMaterials) {
    const MaterialItems held(Materials({{"gem", 5}, {"money", 1}}));
    // Unlike the item collection, held entries that are not in the argument are not carried over,
    // so money disappears. The boost is skipped because it is no material.
    EXPECT_EQ(*held.AddItems(std::vector<Item>{Mat("gem", 2), Item(ItemCategoryEnum::boost, "b", 1)}).Items,
              Materials({{"gem", 7}}));
    EXPECT_EQ(*held.Multiply(2).Items, Materials({{"gem", 10}, {"money", 2}}));
    EXPECT_EQ(*held.MultiplyFCeiling(0.5F).Items, Materials({{"gem", 3}, {"money", 1}}));
    // The result can be dereferenced even here; it is a list without entries.
    EXPECT_TRUE(MaterialItems(MaterialList()).Multiply(2).Items->empty());
}

TEST(MaterialItems, EmptinessLooksAtTheFirstEntryOrAtAll) {
    const MaterialItems items(Materials({{"gem", 0}, {"money", 4}}));
    // Gem 0 comes first, so IsEmpty is true; the second check also sees money 4. The order of the
    // entries therefore matters to IsEmpty.
    EXPECT_TRUE(items.IsEmpty());
    EXPECT_FALSE(items.IsEmptyOrZeroItems());
    EXPECT_TRUE(MaterialItems(Materials({{"gem", 0}})).IsEmptyOrZeroItems());
}

TEST(MaterialItems, RemoveSharesTheListAndRefusesNegativeAmounts) {
    auto list = std::make_shared<std::vector<Material>>(Materials({{"money", 3}}));
    MaterialItems items(list);
    // The object works on the caller's list and does not copy it: 3 - 1 = 2 is visible outside.
    // The next removal asks for 3 of 2 and throws before writing.
    items.Remove(Material(MaterialId("money"), 1));
    EXPECT_EQ(*list, Materials({{"money", 2}}));
    EXPECT_THROW(items.Remove(Material(MaterialId("money"), 3)), System::Exception);
    EXPECT_EQ(*list, Materials({{"money", 2}}));
}

TEST(MaterialGroup, SumsByIdInInsertionOrder) {
    MaterialGroup group;
    group.Add(Materials({{"gem", 2}, {"coal", 3}, {"gem", 1}}));
    // Both gem entries add up to 3, at the position where gem first appeared.
    EXPECT_EQ(group.ToArray(), Materials({{"gem", 3}, {"coal", 3}}));
    group.Multiply(0.5F);
    // 3 * 0.5 = 1.5 becomes 2 for both materials.
    EXPECT_EQ(group.ToArray(), Materials({{"gem", 2}, {"coal", 2}}));
    group.RemoveAll(MaterialId("gem"));
    std::vector<Material> walked;
    for (const Material& m : group) walked.push_back(m);
    EXPECT_EQ(walked, Materials({{"coal", 2}}));
}

TEST(MaterialData, SortsByLargerAmountThenById) {
    auto definition = [](const char* id) {
        auto row = std::make_shared<Definitions::MaterialDefinition>();
        row->IdRaw = id;
        return row;
    };
    std::vector<Game::Model::MaterialData> entries{{definition("b"), 5}, {definition("c"), 9}, {definition("a"), 5}};
    // A negative result means "comes first": 9 before 5, and for equal amounts the smaller id. An
    // entry compared with itself has to give 0, because std::sort needs a strict ordering.
    std::sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) { return x.CompareTo(&y) < 0; });
    EXPECT_EQ(entries[0].MaterialId.Id(), "c");
    EXPECT_EQ(entries[1].MaterialId.Id(), "a");
    EXPECT_EQ(entries[2].MaterialId.Id(), "b");
    EXPECT_EQ(entries[0].CompareTo(nullptr), 1);
    EXPECT_EQ(entries[0].CompareTo(&entries[0]), 0);
}

TEST(PackPrice, MaterialOrStorePurchase) {
    EXPECT_TRUE(PackPrice(Material(MaterialId("gem"), 5)).IsValid());
    EXPECT_FALSE(PackPrice(Material(MaterialId("gem"), 5)).IsInAppPurchase());
    // A payment reference makes the price a store purchase; a material alone does not, and a price
    // with neither is invalid.
    const PackPrice store(Game::Model::Identifiers::PaymentReferenceId("offer_market", "o", 1, 3));
    EXPECT_TRUE(store.IsInAppPurchase());
    EXPECT_FALSE(PackPrice().IsValid());
    EXPECT_EQ(LocomotiveStatFuelCost(4).ToString(), "Fuel Efficiency");
    // The constructor argument is not the level: 4 still gives level 1.
    EXPECT_EQ(LocomotiveStatFuelCost(4).Level, 1);
}

} // namespace
