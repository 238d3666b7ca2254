/*
 * Checks dictionaries that map each key to a shared collection, and a dictionary that stores
 * itself as two parallel lists. Adding a value, or calling Get, creates the collection for a
 * missing key, while the indexer and TryGetValue do not. Because collections are held through
 * shared pointers, references and copies see later changes, and several tests compare addresses to
 * prove it. The serializable dictionary writes its lists in OnBeforeSerialize and rebuilds its
 * entries from them in OnAfterDeserialize.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Utils/CollectionDictionary.h"
#include "Quarrowe.Common.Utils/EqualityComparer.h"
#include "Quarrowe.Common.Utils/HashSetDictionary.h"
#include "Quarrowe.Common.Utils/ListDictionary.h"
#include "Quarrowe.Common.Utils/SerializableDictionary.h"
#include "System/Exception.h"

namespace {

using namespace Quarrowe::Common::Utils;
using Quarrowe::Common::Attributes::SerializableDictionary;

TEST(ListDictionary, AddCreatesTheCollectionAndGetHandsOutTheLiveOne) {
    ListDictionary<int, std::string> map;
    map.Add(1, std::string("a"));
    map.Add(1, std::string("a"));
    map.Add(2, std::string("b"));
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map[1], (std::vector<std::string>{"a", "a"}));

    // Get returns a reference into the map, so the change is visible through the indexer without
    // storing anything back.
    map.Get(2).push_back("c");
    EXPECT_EQ(map[2], (std::vector<std::string>{"b", "c"}));
    std::shared_ptr<std::vector<std::string>> found;
    ASSERT_TRUE(map.TryGetValue(2, found));
    // Equal addresses show that TryGetValue shares the stored collection rather than copying it.
    EXPECT_EQ(found.get(), &map[2]);

    // Asking for key 3 creates it, which is why the count rises from 2 to 3.
    EXPECT_TRUE(map.Get(3).empty());
    EXPECT_TRUE(map.ContainsKey(3));
    EXPECT_EQ(map.Count(), 3);
}

TEST(ListDictionary, MissingKeysFailOnlyForTheIndexerRead) {
    ListDictionary<int, int> map;
    EXPECT_THROW(map[5], System::KeyNotFoundException);
    // Starts non-null, so the check below proves that a failed lookup resets the output.
    std::shared_ptr<std::vector<int>> found = std::make_shared<std::vector<int>>();
    EXPECT_FALSE(map.TryGetValue(5, found));
    EXPECT_EQ(found, nullptr);
    // Neither failed lookup may have created the key as a side effect.
    EXPECT_FALSE(map.ContainsKey(5));
}

TEST(ListDictionary, RemovingAValueOfAMissingKeyLeavesTheKeyWithAnEmptyCollection) {
    ListDictionary<int, int> map;
    map.Add(1, 10);
    // Returns false as nothing was removed, yet key 7 now exists with an empty collection. Code
    // that counts keys after such a call must expect this.
    EXPECT_FALSE(map.Remove(7, 10));
    EXPECT_TRUE(map.ContainsKey(7));
    EXPECT_EQ(map.Count(), 2);

    EXPECT_TRUE(map.Remove(1, 10));
    // Taking out the last value keeps the key; the one-argument Remove below is what drops the key
    // itself.
    EXPECT_TRUE(map.ContainsKey(1));
    EXPECT_TRUE(map[1].empty());
    EXPECT_FALSE(map.Remove(1, 10));

    EXPECT_TRUE(map.Remove(1));
    EXPECT_FALSE(map.Remove(1));
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
}

TEST(ListDictionary, RemoveTakesTheFirstOccurrenceOnly) {
    ListDictionary<std::string, int> map;
    for (const int value : {1, 2, 1}) map.Add("k", value);
    EXPECT_TRUE(map.Remove("k", 1));
    // From 1, 2, 1 the leading 1 goes and the later one stays, leaving 2, 1.
    EXPECT_EQ(map["k"], (std::vector<int>{2, 1}));
}

TEST(CollectionDictionary, StoringACollectionReplacesTheEarlierOne) {
    CollectionDictionary<int, std::vector<int>, int> map;
    map.Add(1, 5);
    auto replacement = std::make_shared<std::vector<int>>(std::vector<int>{8, 9});
    // Passing a collection instead of a value selects the overload that stores it. The map then
    // holds this very object, and the earlier collection with its 5 is gone.
    map.Add(1, replacement);
    EXPECT_EQ(&map[1], replacement.get());
    map.Set(1, std::make_shared<std::vector<int>>());
    EXPECT_TRUE(map[1].empty());
}

TEST(CollectionDictionary, AStoredNullCollectionFailsWhereItWouldBeUsed) {
    CollectionDictionary<int, std::vector<int>, int> map;
    map.Set(1, nullptr);
    std::shared_ptr<std::vector<int>> found = std::make_shared<std::vector<int>>();
    // A key with a null collection counts as present: the lookup succeeds and hands out null.
    // Failure comes at the calls below that need a real collection, and neither Add nor Get
    // replaces the null with a new one.
    EXPECT_TRUE(map.TryGetValue(1, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_THROW(map[1], System::NullReferenceException);
    EXPECT_THROW(map.Add(1, 2), System::NullReferenceException);
    EXPECT_THROW(map.Get(1), System::NullReferenceException);
}

TEST(CollectionDictionary, CopiesShareTheirCollectionsWithTheSource) {
    ListDictionary<int, int> source;
    source.Add(1, 1);
    CollectionDictionary<int, std::vector<int>, int> copy(source);
    // The copy has its own key table but points to the same vectors. Appending to key 1 shows up
    // in the source, while the new key 2 does not.
    copy.Get(1).push_back(2);
    copy.Add(2, 3);
    EXPECT_EQ(source[1], (std::vector<int>{1, 2}));
    EXPECT_FALSE(source.ContainsKey(2));
}

TEST(CollectionDictionary, KeyComparerDecidesWhichKeysAreOne) {
    CollectionDictionary<std::string, std::vector<int>, int> map(OrdinalIgnoreCaseComparer());
    map.Add("Rail", 1);
    map.Add("RAIL", 2);
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map["rail"], (std::vector<int>{1, 2}));

    // A copy under the default (case-sensitive) equality keeps the one key it was given.
    CollectionDictionary<std::string, std::vector<int>, int> copy(map);
    // The stored key keeps the spelling that was added first, so under case-sensitive equality
    // only that spelling is found.
    EXPECT_TRUE(copy.ContainsKey("Rail"));
    EXPECT_FALSE(copy.ContainsKey("rail"));
    // The extra parentheses keep the commas of the template arguments from splitting the macro's
    // argument.
    EXPECT_THROW((CollectionDictionary<int, std::vector<int>, int>(-1)), System::ArgumentOutOfRangeException);
}

TEST(CollectionDictionary, KeysAndValuesAreLiveViews) {
    ListDictionary<int, int> map;
    // Both views are taken while the map is empty, so seeing the later entries proves they are not
    // snapshots.
    const auto keys = map.Keys();
    const auto values = map.Values();
    map.Add(3, 30);
    map.Add(4, 40);
    // Collected into a std::set because the test does not rely on the order of the keys.
    EXPECT_EQ(std::set<int>(keys.begin(), keys.end()), (std::set<int>{3, 4}));
    int total = 0;
    for (const auto& collection : values) total += collection->front();
    EXPECT_EQ(total, 70);
    int pairs = 0;
    // Each value was chosen as ten times its key, so 30 / 10 must meet key 3 and 40 / 10 key 4,
    // giving two matching pairs.
    for (const auto& [key, collection] : map) pairs += key == static_cast<int>(collection->front() / 10) ? 1 : 0;
    EXPECT_EQ(pairs, 2);
}

TEST(HashSetDictionary, ValueComparerAppliesToEverySetItCreates) {
    // The empty braces leave key equality at its default; the last argument is the comparer handed
    // to each new set.
    HashSetDictionary<int, std::string> map(0, {}, OrdinalIgnoreCaseComparer());
    map.Add(1, std::string("Coal"));
    map.Add(1, std::string("COAL"));
    map.Add(2, std::string("coal"));
    EXPECT_EQ(map[1].size(), 1u);
    // A duplicate under the comparer is dropped, so the first spelling remains.
    EXPECT_EQ(*map[1].begin(), "Coal");
    EXPECT_TRUE(map.Remove(2, std::string("CoAl")));

    HashSetDictionary<int, std::string> plain;
    plain.Add(1, std::string("Coal"));
    plain.Add(1, std::string("COAL"));
    EXPECT_EQ(plain[1].size(), 2u);
}

TEST(HashSetDictionary, CopiesKeepTheSourceSetsButCreateWithTheirOwnComparer) {
    HashSetDictionary<int, std::string> source(0, {}, OrdinalIgnoreCaseComparer());
    source.Add(1, std::string("a"));
    // Copying does not carry over the value comparer. The shared set for key 1 still ignores case
    // and refuses "A", but the set created for key 2 uses the default equality and keeps both
    // spellings.
    HashSetDictionary<int, std::string> copy(source);
    copy.Add(1, std::string("A"));
    EXPECT_EQ(source[1].size(), 1u);
    copy.Add(2, std::string("b"));
    copy.Add(2, std::string("B"));
    EXPECT_EQ(copy[2].size(), 2u);
}

TEST(SerializableDictionary, StoresItsEntriesAsParallelListsInMapOrder) {
    SerializableDictionary<int, std::string> map;
    map.emplace(3, "c");
    map.emplace(1, "a");
    map.emplace(2, "b");
    // Leftover content, which must be replaced rather than appended to.
    map.SerializedKeys() = {9};
    map.OnBeforeSerialize();
    EXPECT_EQ(map.SerializedKeys(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(map.SerializedValues(), (std::vector<std::string>{"c", "a", "b"}));
}

TEST(SerializableDictionary, LoadsFromTheListsAndStopsAtTheFirstBadPosition) {
    // Loading walks the keys by position. Surplus values are ignored, a repeated key fails at its
    // second position, and a key without a value fails there: keys 1, 2, 3 with the single value
    // "x" load 1 and then throw.
    struct Case {
        std::vector<int> keys;
        std::vector<std::string> values;
        std::vector<std::pair<int, std::string>> loaded;
        enum { None, Duplicate, Short } failure;
    };
    const std::vector<Case> cases{
        {{1, 2}, {"x", "y"}, {{1, "x"}, {2, "y"}}, Case::None},
        {{1, 2}, {"x", "y", "z"}, {{1, "x"}, {2, "y"}}, Case::None},
        {{1, 1}, {"x", "y"}, {{1, "x"}}, Case::Duplicate},
        {{1, 2, 3}, {"x"}, {{1, "x"}}, Case::Short},
        {{}, {"x"}, {}, Case::None},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        SerializableDictionary<int, std::string> map;
        // This entry must be gone afterwards even when loading throws, so clearing comes before
        // the first failure.
        map.emplace(100, "old");
        map.SerializedKeys() = c.keys;
        map.SerializedValues() = c.values;
        switch (c.failure) {
        case Case::None: map.OnAfterDeserialize(); break;
        case Case::Duplicate: EXPECT_THROW(map.OnAfterDeserialize(), System::ArgumentException); break;
        case Case::Short: EXPECT_THROW(map.OnAfterDeserialize(), System::ArgumentOutOfRangeException); break;
        }
        // Also checked after an exception: entries loaded before the bad position remain, so a
        // failed load leaves a partly filled map.
        EXPECT_EQ((std::vector<std::pair<int, std::string>>(map.begin(), map.end())), c.loaded);
        EXPECT_EQ(map.SerializedKeys(), c.keys);
    }
}

} // namespace
