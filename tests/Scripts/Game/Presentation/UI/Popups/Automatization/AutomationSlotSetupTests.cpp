#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Identifiers/TrainReference.h"
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomationSlotSetup.h"

namespace {

namespace Ids = Game::Model::Identifiers;
using Game::Presentation::UI::Popups::AutomationSlotSetup;

// The new setup both automation location popups keep, over the cargo line's locomotives and the
// passenger line's trains.
template <class TSetup>
class AutomationSlotSetupTest : public ::testing::Test {
protected:
    using Slot = typename TSetup::SlotMap::value_type::first_type;
    using Train = typename TSetup::SlotMap::value_type::second_type;

    static std::vector<std::string> Names(const std::vector<Train>& trains) {
        std::vector<std::string> names;
        for (const auto& train : trains) names.push_back(train.Id());
        return names;
    }

    // Slot "s1" saved with train "a", slot "s2" saved empty; "b" and "c" free.
    TSetup Started() const {
        TSetup setup;
        setup.Reset({Train("b"), Train("c")});
        setup.AddSaved(Slot("s1"), Train("a"));
        setup.AddSaved(Slot("s2"), Train());
        return setup;
    }
};

using Members = ::testing::Types<AutomationSlotSetup<Ids::CargoAutomationLineSlotId, Ids::LocomotiveReferenceId>,
                                 AutomationSlotSetup<Ids::PassengerAutomationLineSlotId, Ids::PassengerTrainReferenceId>>;
TYPED_TEST_SUITE(AutomationSlotSetupTest, Members);

TYPED_TEST(AutomationSlotSetupTest, APutTrainLeavesTheFreeListAndTheSameTrainAgainTakesItOut) {
    using Slot = typename TestFixture::Slot;
    using Train = typename TestFixture::Train;
    auto setup = this->Started();
    EXPECT_FALSE(setup.HasUnsavedChanges());
    EXPECT_TRUE(setup.Put(Slot("s2"), Train("b")));
    EXPECT_EQ(setup.TrainOn(Slot("s2")).Id(), "b");
    EXPECT_EQ(TestFixture::Names(setup.Available()), (std::vector<std::string>{"c"}));
    EXPECT_TRUE(setup.HasUnsavedChanges());
    // The same train into its own slot comes out, back to the free list once.
    EXPECT_FALSE(setup.Put(Slot("s2"), Train("b")));
    EXPECT_FALSE(setup.TrainOn(Slot("s2")).HasValue());
    EXPECT_EQ(TestFixture::Names(setup.Available()), (std::vector<std::string>{"c", "b"}));
    EXPECT_FALSE(setup.HasUnsavedChanges());
}

TYPED_TEST(AutomationSlotSetupTest, AnotherTrainReplacesTheSavedOneWhichIsFreedAndANewSlotIsAppended) {
    using Slot = typename TestFixture::Slot;
    using Train = typename TestFixture::Train;
    auto setup = this->Started();
    EXPECT_TRUE(setup.Put(Slot("s1"), Train("c")));
    EXPECT_EQ(TestFixture::Names(setup.Available()), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(setup.HasUnsavedChanges());
    EXPECT_TRUE(setup.Put(Slot("s3"), Train("a")));
    ASSERT_EQ(setup.Slots().size(), 3U);
    EXPECT_EQ(setup.Slots()[2].first.Id(), "s3");
    // An unknown slot holds no train; the sum counts the filled slots only.
    EXPECT_FALSE(setup.TrainOn(Slot("s9")).HasValue());
    const std::map<std::string, int> values{{"a", 5}, {"b", 7}, {"c", 11}};
    EXPECT_EQ(setup.Sum([&](const Train& train) { return values.at(train.Id()); }), 16);
    setup.SortAvailable([&](const Train& train) { return values.at(train.Id()); });
    EXPECT_EQ(TestFixture::Names(setup.Available()), (std::vector<std::string>{"b"}));
    // A reset forgets the slots and the saved setup.
    setup.Reset({Train("a"), Train("c")});
    EXPECT_TRUE(setup.Slots().empty());
    EXPECT_FALSE(setup.HasUnsavedChanges());
    setup.SortAvailable([&](const Train& train) { return values.at(train.Id()); });
    EXPECT_EQ(TestFixture::Names(setup.Available()), (std::vector<std::string>{"c", "a"}));
}

} // namespace
