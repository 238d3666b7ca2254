// The tutorial's pieces on their own: the row's parameter lists, the factory's report of an
// unknown kind, the condition language, the tutorial model and its commands, the delayed call and
// the element-name guard.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Tutorial/Definitions/TutorialDefinition.h"
#include "Scripts/Game/Model/Tutorial/TutorialSessionData.h"
#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialAction.h"
#include "Scripts/Game/Presentation/Tutorial/ConditionExpression.h"
#include "Scripts/Game/Presentation/Tutorial/Triggers/TutorialTrigger.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialCondition.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialFactory.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/StringUtils.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace Game::Presentation::Tutorial {
namespace {

// The order of the columns is kept but not their numbers: "fourth" sits in p4 and arrives as the
// second parameter. An action therefore cannot tell which cell a value came from.
TEST(TutorialDefinitionTest, EmptyCellsDoNotHoldTheirPlaceInEitherList) {
    ::Definitions::TutorialDefinition row;
    row.p2 = "second";
    row.p4 = "fourth";
    row.p15 = "last";
    row.t2 = "only";
    EXPECT_EQ(row.ActionParameters(), (std::vector<std::string>{"second", "fourth", "last"}));
    EXPECT_EQ(row.TriggerParameters(), (std::vector<std::string>{"only"}));

    ::Definitions::TutorialDefinition empty;
    empty.p1 = " ";
    EXPECT_TRUE(empty.TriggerParameters().empty());
    // A cell of white space is kept: only an empty cell is dropped.
    EXPECT_EQ(empty.ActionParameters(), (std::vector<std::string>{" "}));
}

// The reason is read off the class name, which is the cell's text plus a suffix. The suffix tells
// action from trigger, a bare suffix means an empty cell, and a space is reported ahead of a wrong
// name. The template argument plays no part: trigger names are put to the action factory here.
TEST(TutorialFactoryTest, AnUnknownKindIsReportedWithTheReasonAndTheRowId) {
    struct Case {
        // Without one of the two suffixes there is no reason to give, and the message keeps two
        // spaces before the id, as the last case expects.
        const char* ClassName;
        const char* Expected;
    };
    const Case cases[] = {
        {"EnableGroup TutorialAction",
         "TutorialFactory.CreateFromDefinition: Type \"EnableGroup TutorialAction\" not found. Definition problem - "
         "CONTAINS EMPTY SPACE! (1_1)"},
        {"TutorialAction",
         "TutorialFactory.CreateFromDefinition: Type \"TutorialAction\" not found. Definition problem - EMPTY ACTION! "
         "(1_1)"},
        {"TutorialTrigger",
         "TutorialFactory.CreateFromDefinition: Type \"TutorialTrigger\" not found. Definition problem - EMPTY "
         "TRIGGER! (1_1)"},
        {"EnabelGroupTutorialAction",
         "TutorialFactory.CreateFromDefinition: Type \"EnabelGroupTutorialAction\" not found. Definition problem - "
         "WRONG ACTION: \"EnabelGroup\" (1_1)"},
        {"ButonClickedTutorialTrigger",
         "TutorialFactory.CreateFromDefinition: Type \"ButonClickedTutorialTrigger\" not found. Definition problem - "
         "WRONG TRIGGER: \"ButonClicked\" (1_1)"},
        {"Something", "TutorialFactory.CreateFromDefinition: Type \"Something\" not found.  (1_1)"},
    };
    for (const Case& c : cases) {
        // Names the case in the output when an expectation in the loop fails.
        SCOPED_TRACE(c.ClassName);
        EXPECT_EQ(TutorialFactory<TutorialAction>::NotFoundMessage(c.ClassName, "1_1"), c.Expected);
    }
}

// A difference in the case of one letter is enough to miss, and a miss gives null, not an
// exception.
TEST(TutorialFactoryTest, KindsAreFoundByTheirExactClassNameOnly) {
    TutorialFactory<TutorialTrigger> triggers;
    TutorialFactory<TutorialAction> actions;
    EXPECT_NE(triggers.CreateFromDefinition("ButtonClickedTutorialTrigger", "1"), nullptr);
    EXPECT_NE(actions.CreateFromDefinition("EnableGroupTutorialAction", "1"), nullptr);
    EXPECT_EQ(triggers.CreateFromDefinition("buttonClickedTutorialTrigger", "1"), nullptr);
    EXPECT_EQ(actions.GetType("enableGroupTutorialAction"), nullptr);
    // Every kind of each list is made under its own name.
    for (const auto& kind : TutorialKinds<TutorialTrigger>()) {
        SCOPED_TRACE(std::string(kind.ClassName));
        const auto made = triggers.CreateFromDefinition(std::string(kind.ClassName), "1");
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->TypeName(), kind.ClassName);
        // A kind is looked up by the cell's text plus this suffix, so a class named otherwise
        // could not be reached from a row.
        EXPECT_TRUE(kind.ClassName.ends_with("TutorialTrigger"));
    }
    for (const auto& kind : TutorialKinds<TutorialAction>()) {
        SCOPED_TRACE(std::string(kind.ClassName));
        const auto made = actions.CreateFromDefinition(std::string(kind.ClassName), "1");
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->TypeName(), kind.ClassName);
        EXPECT_TRUE(kind.ClassName.ends_with("TutorialAction"));
    }
}

// The condition language against a table of values.
TEST(ConditionExpressionTest, ExpressionsEvaluateAgainstTheTable) {
    struct Case {
        const char* Text;
        std::optional<bool> Valid;  // none: an error
    };
    // The values are level 3, trains 1 and fuel 0.25, so relative_fuel * 4 is 1 and (3 + 1) / 2 is
    // 2. A number as the whole result is just not valid, while a number as an operand of && is an
    // error. Words and signs mix freely, and a single = compares.
    const Case cases[] = {
        {"player_level >= 3", true},
        {"player_level > 3", false},
        {"player_level == 3 && cargo_trains < 2", true},
        {"player_level = 3 and not (cargo_trains != 1)", true},
        {"relative_fuel < 0.5 || player_level == 0", true},
        {"relative_fuel * 4 == 1", true},
        {"cargo_trains % -1 == 0", true},
        {"7 % 3 == 1", true},
        {"(player_level + 1) / 2 == 2", true},
        {"-player_level < 0", true},
        {"true", true},
        {"player_level", false},      // the number 3: not valid
        {"cargo_trains % 0 == 0", std::nullopt},
        {"unknown_value > 1", std::nullopt},
        {"player_level >", std::nullopt},
        {"(player_level > 1", std::nullopt},
        {"player_level && true", std::nullopt},
    };
    auto table = std::make_shared<ConditionParameters>();
    (*table)["player_level"] = std::int32_t{3};
    (*table)["cargo_trains"] = std::int32_t{1};
    (*table)["relative_fuel"] = 0.25F;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TutorialCondition condition;
        // Init has to accept malformed text such as "player_level >" without throwing. The error
        // is expected from IsValid below.
        condition.Init(c.Text);
        // This test binds no supplier of a table, so the values are given to each condition
        // directly.
        condition.AddParameter("player_level", std::int32_t{3});
        condition.AddParameter("cargo_trains", std::int32_t{1});
        condition.AddParameter("relative_fuel", 0.25F);
        if (c.Valid) {
            EXPECT_EQ(condition.IsValid(), *c.Valid);
        } else {
            EXPECT_THROW(condition.IsValid(), System::Exception);
        }
    }
}

// Every binary operator: its level binds tighter than the one before it, joins left to right and
// leaves the operators of other levels to them ("<>" is inequality, never "<" then ">").
struct BinaryOperatorCase {
    const char* Text;
    // The type counts as well as the number: whole-number arithmetic is expected as std::int64_t,
    // but a division as a floating value even when it comes out even, as in 20 / 4 / 5.
    ConditionExpression::Value Expected;
};

class ConditionOperatorTest : public ::testing::TestWithParam<BinaryOperatorCase> {};

TEST_P(ConditionOperatorTest, EvaluatesAtItsOwnLevel) {
    // The expressions are made of literals, so no table of values is needed.
    ConditionExpression expression(GetParam().Text);
    EXPECT_EQ(expression.Evaluate(), GetParam().Expected);
}

// The chains are picked so that grouping from the right would show: 10 - 4 - 3 would be 9 instead
// of 3, 20 / 4 / 5 would be 25 instead of 1, and 17 % 5 * 2 would be 7 instead of 4.
INSTANTIATE_TEST_SUITE_P(
    EveryOperator, ConditionOperatorTest,
    ::testing::Values(BinaryOperatorCase{"false || true && false", false}, BinaryOperatorCase{"false or true", true},
                      BinaryOperatorCase{"true AND false", false}, BinaryOperatorCase{"1 == 1 && 2 = 2", true},
                      BinaryOperatorCase{"1 != 2", true}, BinaryOperatorCase{"1 <> 1", false},
                      BinaryOperatorCase{"1 < 2 == true", true}, BinaryOperatorCase{"2 <= 2", true},
                      BinaryOperatorCase{"3 > 2", true}, BinaryOperatorCase{"2 >= 3", false},
                      BinaryOperatorCase{"10 - 4 - 3", std::int64_t{3}}, BinaryOperatorCase{"2 + 3 * 4", std::int64_t{14}},
                      BinaryOperatorCase{"20 / 4 / 5", 1.0}, BinaryOperatorCase{"17 % 5 * 2", std::int64_t{4}},
                      BinaryOperatorCase{"1.5 + 1", 2.5}));

// A value added for one evaluation stays in the shared table for every later condition.
TEST(TutorialConditionTest, AnAddedValueStaysInTheSharedTable) {
    auto shared = std::make_shared<ConditionParameters>();
    // Hands out the same table at each call, so that both conditions below work on one object.
    struct Supplier : System::TrackedObject {
        std::shared_ptr<ConditionParameters> table;
        std::shared_ptr<ConditionParameters> Get() { return table; }
    } supplier;
    supplier.table = shared;
    using Slot = FunctionSlot<std::shared_ptr<ConditionParameters>>;
    const auto handler = Slot::Handler::Bind<&Supplier::Get>(&supplier);
    // The slot is static and the supplier lives on this test's stack, so the handler has to come
    // off before the test ends.
    TutorialEvents::GetConditionParameters += handler;

    TutorialCondition adding;
    adding.Init("current_train_durability < 50");
    // 40 is below 50, so the condition holds. The value is written to the supplier's table, not to
    // a copy kept by this condition.
    adding.AddParameter("current_train_durability", std::int32_t{40});
    EXPECT_TRUE(adding.IsValid());
    // This condition is never given the value itself and can only find it in the shared table.
    TutorialCondition reading;
    reading.Init("current_train_durability == 40");
    EXPECT_TRUE(reading.IsValid());
    EXPECT_EQ(std::get<std::int32_t>(shared->at("current_train_durability")), 40);

    TutorialEvents::GetConditionParameters -= handler;
    EXPECT_TRUE(TutorialEvents::GetConditionParameters.IsEmpty());
    // Without a supplier the condition keeps the last table it was given.
    EXPECT_TRUE(reading.IsValid());
}

// The first key is spelt with a small e and is still read, while writing uses the capital. The
// second "g2" is dropped, as the groups form a set.
TEST(TutorialModelDataTest, TheBlockReadsItsGroupsAndTheFirstSessionFlag) {
    using Quarrowe::Common::Backend::Json;
    Game::Model::Tutorial::TutorialSessionData data =
        Json::parse(R"({"enabledGroups": ["g2", "g5", "g2"], "IsAlreadyUsed": true})")
            .get<Game::Model::Tutorial::TutorialSessionData>();
    EXPECT_EQ(std::vector<std::string>(data.EnabledGroups.begin(), data.EnabledGroups.end()),
              (std::vector<std::string>{"g2", "g5"}));
    EXPECT_TRUE(data.IsAlreadyUsed);
    Json written = data;
    EXPECT_EQ(written.dump(), R"({"EnabledGroups":["g2","g5"],"IsAlreadyUsed":true})");

    // Missing keys are no error: they leave an empty set and a false flag, which is the block of a
    // new player.
    const auto empty = Json::object().get<Game::Model::Tutorial::TutorialSessionData>();
    EXPECT_TRUE(empty.EnabledGroups.empty());
    EXPECT_FALSE(empty.IsAlreadyUsed);
}

// Empty text counts as a hit, so a blank name is caught by the same check. A space inside is
// allowed, and the no-break space, two bytes in UTF-8, is recognised at the end.
TEST(TutorialStringUtilsTest, WhitespaceAtEitherEndIsFound) {
    EXPECT_TRUE(StringUtils::StartsOrEndsWithWhitespace(""));
    EXPECT_TRUE(StringUtils::StartsOrEndsWithWhitespace(" button"));
    EXPECT_TRUE(StringUtils::StartsOrEndsWithWhitespace("button "));
    EXPECT_TRUE(StringUtils::StartsOrEndsWithWhitespace("button\t"));
    EXPECT_TRUE(StringUtils::StartsOrEndsWithWhitespace("button\xC2\xA0"));
    EXPECT_FALSE(StringUtils::StartsOrEndsWithWhitespace("main button"));
    EXPECT_FALSE(StringUtils::StartsOrEndsWithWhitespace("b"));
}

// The base supplies the engine frames on which delayed calls run. The trigger test further down
// uses it too.
class DelayedCallTest : public TestSupport::EngineTest {};

TEST_F(DelayedCallTest, ARunIsNeverInsideToAndAKilledOneNeverComes) {
    int calls = 0;
    // Even with no delay the call waits for the next frame, so a caller can store the returned
    // tween before its function runs.
    DelayedCall::To([&] { ++calls; }, 0.0F);
    EXPECT_EQ(calls, 0);
    RunFrame();
    EXPECT_EQ(calls, 1);

    int killed = 0;
    Engine::Tween tween = DelayedCall::To([&] { ++killed; }, 1.0F);
    // Half a second, so the call is killed halfway through its delay. The 2 s after the kill would
    // have been ample for it to come.
    RunFrames(10, 0.05);
    tween.Kill(false);
    RunFrames(40, 0.05);
    EXPECT_EQ(killed, 0);

    int completed = 0;
    Engine::Tween early = DelayedCall::To([&] { ++completed; }, 5.0F);
    // Completing early runs the function at once. The 10 s that follow pass the original 5 s and
    // must not run it again.
    early.Complete(true);
    EXPECT_EQ(completed, 1);
    RunFrames(10, 1.0);
    EXPECT_EQ(completed, 1);
}

// A trigger whose registration fails after it subscribed lets go of its subscription when it is
// disposed, and only once.
class FailingTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(FailingTrigger)

protected:
    void Register() override {
        // The subscription comes before the throw on purpose, so that the object is left half
        // registered.
        ListenChannel<&FailingTrigger::OnClicked>(TutorialEvents::ButtonClicked);
        throw System::FormatException("bad parameter");
    }

private:
    void OnClicked(const std::string&) { ++clicks; }

public:
    // Public so that the test can see whether a click still gets through.
    int clicks = 0;
};

TEST_F(DelayedCallTest, ATriggerThatFailsToRegisterLetsGoOnDispose) {
    // The channel is static, so the test measures against the count it finds instead of assuming
    // zero.
    const std::size_t before = TutorialEvents::ButtonClicked.Count();
    ::Definitions::TutorialDefinition row;
    row.Id = "1";
    row.Group = "g";
    // No limit on the runs, so a click that fails to arrive is not explained by a spent count.
    row.TriggerCount = -1;
    auto trigger = std::make_unique<FailingTrigger>();
    // Init lets the error through to its caller and does not undo the subscription, which is why
    // the count is one higher afterwards.
    EXPECT_THROW(trigger->Init(row, nullptr, [] {}), System::FormatException);
    EXPECT_EQ(TutorialEvents::ButtonClicked.Count(), before + 1);
    trigger->Dispose();
    // The second call must find nothing left to release, and the count has to stop at its starting
    // value.
    trigger->Dispose();
    EXPECT_EQ(TutorialEvents::ButtonClicked.Count(), before);
    TutorialEvents::ButtonClicked("x");
    // The event raised after the disposal did not reach the trigger, though the object still
    // exists.
    EXPECT_EQ(trigger->clicks, 0);

    // One never disposed lets go of the channel when it goes.
    auto other = std::make_unique<FailingTrigger>();
    EXPECT_THROW(other->Init(row, nullptr, [] {}), System::FormatException);
    // Destroyed without Dispose, so the destructor alone has to release the subscription.
    // Otherwise the static channel would keep a handler for an object that is gone.
    other.reset();
    EXPECT_EQ(TutorialEvents::ButtonClicked.Count(), before);
}

} // namespace
} // namespace Game::Presentation::Tutorial
