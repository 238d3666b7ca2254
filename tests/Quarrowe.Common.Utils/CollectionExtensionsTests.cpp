/*
 * Checks helper functions for sequences, arrays, lists and sets, with most attention on null,
 * empty and out-of-range input. A null sequence is often accepted as empty, but some helpers throw
 * instead, and the tests fix which does which. GeneratedSequence counts the elements it produces,
 * showing how far a lazy sequence is read. The RandomPicks tests drive Engine::Random with
 * scripted results, so picks and shuffles have known outcomes and their draws can be counted. That
 * generator is shared state, which the fixture resets around each test.
 */
#include <array>
#include <forward_list>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>
#include <tsl/ordered_set.h>

#include "Engine/Random.h"
#include "Quarrowe.Common.Utils/ArrayExtensions.h"
#include "Quarrowe.Common.Utils/CollectionExtensions.h"
#include "Quarrowe.Common.Utils/EnumerableExtensions.h"
#include "Quarrowe.Common.Utils/HashSetExtensions.h"
#include "Quarrowe.Common.Utils/ListExtensions.h"
#include "System/Exception.h"

namespace {

using namespace Quarrowe::Common::Utils;

// An input sequence that produces its elements on demand and counts how many it produced.
class GeneratedSequence {
public:
    // Keeps a pointer to the caller's counter, which must outlive the sequence and its iterators.
    GeneratedSequence(int count, int& produced) : _count(count), _produced(&produced) {}

    // An element counts as produced when the iterator arrives at it, not when it is read. Calling
    // begin() on a sequence of five therefore adds one before any dereference, and a full pass
    // adds five.
    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        // Leaves the owner null, so such an iterator must be assigned from a real one before it is
        // advanced or compared.
        Iterator() = default;
        Iterator(const GeneratedSequence* owner) : _owner(owner) { Produce(); }
        int operator*() const { return _index; }
        Iterator& operator++() {
            ++_index;
            Produce();
            return *this;
        }
        // Returns nothing, which C++20 input iterators permit; a returned copy would suggest that
        // the old position can still be read.
        void operator++(int) { ++*this; }
        // The end is found by comparing with a sentinel, so no end iterator is built that could
        // disturb the count.
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

    private:
        bool AtEnd() const { return _index >= _owner->_count; }
        void Produce() {
            // Stepping past the last element must not count, and an empty sequence must stay at
            // zero.
            if (_index < _owner->_count) ++*_owner->_produced;
        }
        const GeneratedSequence* _owner = nullptr;
        int _index = 0;
    };

    // Each call starts again at index 0 and counts its elements anew.
    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    int _count;
    int* _produced;
};

class RandomPicks : public ::testing::Test {
protected:
    void SetUp() override {
        // Script, seed and draw count are global. Clearing a leftover script and reseeding gives
        // each test the same start, and the tests rely on the draw count being zero from here.
        Engine::Random::ClearScript();
        Engine::Random::InitState(7);
    }
    void TearDown() override { Engine::Random::ClearScript(); }
};

TEST(IsNullOrEmpty, CountsNullAsEmptyForEveryKindOfSequence) {
    const std::vector<int> empty;
    const std::vector<int> one{1};
    const std::shared_ptr<std::vector<int>> nullList;
    const std::optional<std::vector<int>> absent;
    const char* nullText = nullptr;
    const std::array<int, 0> emptyArray{};

    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(nullList));
    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(absent));
    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(nullText));
    // The literal is an array of one char, its terminator, so it must be treated as text and not
    // as an array with one element.
    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(""));
    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(std::string()));
    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(emptyArray));
    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(empty));
    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(&empty));
    // A forward_list has no size(), so the check must work without one.
    EXPECT_TRUE(EnumerableExtensions::IsNullOrEmpty(std::forward_list<int>()));

    EXPECT_FALSE(EnumerableExtensions::IsNullOrEmpty("a"));
    EXPECT_FALSE(EnumerableExtensions::IsNullOrEmpty(std::string("a")));
    EXPECT_FALSE(EnumerableExtensions::IsNullOrEmpty(one));
    EXPECT_FALSE(EnumerableExtensions::IsNullOrEmpty(std::make_shared<std::vector<int>>(one)));
    EXPECT_TRUE(EnumerableExtensions::NotNullOrEmpty(one));
    EXPECT_FALSE(EnumerableExtensions::NotNullOrEmpty(nullList));
}

TEST(IsNullOrEmpty, AsksALazySequenceForOneElementAtMost) {
    for (const int length : {0, 1, 5}) {
        SCOPED_TRACE(length);
        int produced = 0;
        const GeneratedSequence sequence(length, produced);
        EXPECT_EQ(EnumerableExtensions::IsNullOrEmpty(sequence), length == 0);
        // At most one, since getting the first element is enough to answer; for length 0 nothing
        // is produced.
        EXPECT_LE(produced, 1);
    }
}

TEST(EmptyIfNull, ArraysShareOneEmptyArrayAndListsGetAFreshOne) {
    const std::vector<int> items{1, 2};
    EXPECT_EQ(&ArrayExtensions::EmptyIfNull(&items), &items);
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(ArrayExtensions::EmptyIfNull(none).empty());
    // The empty array is one shared object, the same for both helpers, so equal addresses are
    // expected.
    EXPECT_EQ(&ArrayExtensions::EmptyIfNull(none), &EnumerableExtensions::EmptyIfNull(none));

    const auto list = std::make_shared<std::vector<int>>(items);
    EXPECT_EQ(ListExtensions::EmptyIfNull(list), list);
    // A list may be modified by its caller, so each null gets a new one: pushing 3 into the first
    // must not show in the second.
    const auto first = ListExtensions::EmptyIfNull<int>(nullptr);
    const auto second = ListExtensions::EmptyIfNull<int>(nullptr);
    first->push_back(3);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->empty());
}

TEST(Bounds, IsWithinBoundsAndTryGetAcceptOnlyIndicesInside) {
    const std::vector<std::string> items{"a", "b", "c"};
    for (const int index : {-1, 0, 2, 3, 100}) {
        SCOPED_TRACE(index);
        const bool inside = index >= 0 && index < 3;
        EXPECT_EQ(ArrayExtensions::IsWithinBounds(items, index), inside);
        EXPECT_EQ(ListExtensions::IsWithinBounds(items, index), inside);
        // A failed TryGet must overwrite this with an empty string, not leave it as it was.
        std::string item = "stale";
        EXPECT_EQ(ArrayExtensions::TryGet(items, index, item), inside);
        EXPECT_EQ(item, inside ? items[static_cast<std::size_t>(index)] : std::string());
    }
    EXPECT_THROW(ArrayExtensions::IsWithinBounds(static_cast<const std::vector<int>*>(nullptr), 0),
                 System::NullReferenceException);
}

TEST_F(RandomPicks, GetRandomDrawsOnceAndFailsOnAnEmptyArrayAfterTheDraw) {
    const std::array<int, 3> items{10, 20, 30};
    // The scripted 2 is used directly as the index, which picks 30.
    Engine::Random::SetScript({2});
    EXPECT_EQ(ArrayExtensions::GetRandom(items), 30);
    EXPECT_EQ(Engine::Random::DrawCount(), 1u);

    // Brings the draw count back to zero, so the count of 1 below belongs to the failing call
    // alone.
    Engine::Random::ClearScript();
    Engine::Random::InitState(7);
    const std::vector<int> empty;
    // The index is drawn before the empty array is noticed, so even the failing call moves the
    // generator on. The list version below checks first and draws nothing.
    EXPECT_THROW(ArrayExtensions::GetRandom(empty), System::IndexOutOfRangeException);
    EXPECT_EQ(Engine::Random::DrawCount(), 1u);
    EXPECT_THROW(ArrayExtensions::GetRandom(static_cast<const std::vector<int>*>(nullptr)),
                 System::NullReferenceException);
}

TEST_F(RandomPicks, RandomOfAnEmptyListIsTheDefaultWithoutADraw) {
    const std::vector<std::shared_ptr<int>> references;
    EXPECT_EQ(ListExtensions::Random(references), nullptr);
    const std::vector<int> numbers;
    EXPECT_EQ(ListExtensions::Random(numbers), 0);
    EXPECT_EQ(Engine::Random::DrawCount(), 0u);

    // A single element leaves no choice, yet still costs one draw; skipping it would shift the
    // results of later draws.
    const std::vector<int> one{42};
    EXPECT_EQ(ListExtensions::Random(one), 42);
    EXPECT_EQ(Engine::Random::DrawCount(), 1u);
}

TEST_F(RandomPicks, AnIndexOutsideTheSequenceFromTheGeneratorIsRefused) {
    const std::vector<int> items{1, 2};
    Engine::Random::SetScript({5});
    EXPECT_THROW(ListExtensions::Random(items), System::ArgumentOutOfRangeException);
    Engine::Random::SetScript({-1});
    EXPECT_THROW(ArrayExtensions::GetRandom(items), System::IndexOutOfRangeException);
    std::vector<int> shuffled{1, 2, 3};
    // The first draw for three elements may be 0 to 2, so 3 is refused before the first swap and
    // the list stays as it was.
    Engine::Random::SetScript({3, 0});
    EXPECT_THROW(ListExtensions::Shuffle(shuffled), System::ArgumentOutOfRangeException);
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3}));
}

TEST_F(RandomPicks, ShuffleDrawsOncePerUnfixedPositionFromTheBack) {
    std::vector<int> one{1};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{1});
    EXPECT_EQ(Engine::Random::DrawCount(), 0u);

    std::vector<int> two{1, 2};
    // Two elements need one draw; 0 swaps the last position with the first.
    Engine::Random::SetScript({0});
    ListExtensions::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    EXPECT_EQ(Engine::Random::ScriptRemaining(), 0u);

    // k = 1 swaps positions 3 and 1, k = 2 swaps 2 with itself, k = 0 swaps 1 and 0.
    std::vector<char> four{'a', 'b', 'c', 'd'};
    // Step by step, "abcd" becomes "adcb", stays so, and ends as "dacb".
    Engine::Random::SetScript({1, 2, 0});
    ListExtensions::Shuffle(four);
    EXPECT_EQ(std::string(four.begin(), four.end()), "dacb");
    EXPECT_EQ(Engine::Random::ScriptRemaining(), 0u);
}

TEST_F(RandomPicks, ShuffleKeepsEveryElement) {
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(items);
    // Eight elements take seven draws, because the last remaining position has no choice left.
    EXPECT_EQ(Engine::Random::DrawCount(), 7u);
    // A multiset ignores order but keeps repeats, so a lost or doubled element would show.
    std::multiset<int> seen(items.begin(), items.end());
    EXPECT_EQ(seen, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(IndexOf, AnswersTheFirstMatchAndReadsNoFurther) {
    const std::list<int> items{5, 7, 7};
    int asked = 0;
    EXPECT_EQ(CollectionExtensions::IndexOf(items,
                                            [&](int x) {
                                                ++asked;
                                                return x == 7;
                                            }),
              1);
    // The predicate sees 5 and the first 7; the second 7 is not examined.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(CollectionExtensions::IndexOf(items, [](int x) { return x == 9; }), -1);
}

TEST(IndexOf, NullsFailOnlyWhereTheyAreUsed) {
    const std::function<bool(int)> none;
    // With no elements the empty function is never called, so the answer is simply -1; one element
    // is enough to make it fail.
    EXPECT_EQ(CollectionExtensions::IndexOf(std::vector<int>{}, none), -1);
    EXPECT_THROW(CollectionExtensions::IndexOf(std::vector<int>{1}, none), System::NullReferenceException);
    EXPECT_THROW(CollectionExtensions::IndexOf(static_cast<const std::vector<int>*>(nullptr), [](int) { return true; }),
                 System::NullReferenceException);
}

TEST(HashSetRanges, AddAndRemoveRangesOverAnySet) {
    std::unordered_set<int> set{1, 2};
    // The 2 already present and the repeated 3 are skipped without an error, as is the absent 9 in
    // the removal below.
    HashSetExtensions::AddRange(set, std::vector<int>{2, 3, 3});
    EXPECT_EQ(set, (std::unordered_set<int>{1, 2, 3}));
    HashSetExtensions::RemoveRange(set, std::vector<int>{1, 9});
    EXPECT_EQ(set, (std::unordered_set<int>{2, 3}));

    tsl::ordered_set<std::string> ordered{"b"};
    HashSetExtensions::AddRange(ordered, std::vector<std::string>{"a", "b", "c"});
    // This set keeps insertion order, so "b" stays in front and the new items follow in the order
    // of the range.
    EXPECT_EQ(std::vector<std::string>(ordered.begin(), ordered.end()), (std::vector<std::string>{"b", "a", "c"}));

    const std::vector<int>* none = nullptr;
    // A null range leaves the set unchanged, whereas a null set throws, even though both are
    // passed as pointers.
    HashSetExtensions::AddRange(set, none);
    HashSetExtensions::RemoveRange(set, none);
    EXPECT_EQ(set, (std::unordered_set<int>{2, 3}));
    EXPECT_THROW(HashSetExtensions::AddRange(static_cast<std::set<int>*>(nullptr), std::vector<int>{1}),
                 System::NullReferenceException);
}

} // namespace
