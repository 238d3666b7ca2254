/*
 * Exercises the values that surround a command: the CommandInput wrapper, the descriptors and JSON
 * of the records it holds, the command attribute and the validation result. The sample records go
 * into the wrapper as a view, a box or a shared pointer, and come out through ToJson, Type and
 * TryGet. The descriptor returned by Type is compared by address, so it acts as the identity of a
 * record type.
 */
#include "Quarrowe.Common.Application/Commands/ICommandInputData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/TestCommands.h"
#include "Quarrowe.Common.Application/Commands/ValidationResult.h"

namespace {

using namespace CommandTests;

struct Answers {
    std::string Age;
    std::optional<std::string> Gender;
    // The JSON library finds this by argument-dependent lookup when Answers is a member of another
    // record; Answers itself has no command descriptor.
    friend void to_json(nlohmann::ordered_json& json, const Answers& a) {
        // A default JSON value is null, so it is made an object before any member is written.
        json = nlohmann::ordered_json::object();
        Quarrowe::Common::Detail::WriteInputMember(json, "Age", a.Age);
        Quarrowe::Common::Detail::WriteInputMember(json, "Gender", a.Gender);
    }
};

struct SurveyAnswerInput {
    // The order of this list decides the order of the JSON keys; Zeta comes before Alpha to show
    // that they are not sorted.
    QUARROWE_COMMAND_INPUT(SurveyAnswerInput, "Game.Model.Player.PlayerAnswerDemographicSurveyInput", Zeta, Answers,
                           Missing, Alpha, Shared, Tags);
    int Zeta{};
    ::Answers Answers;
    std::optional<int> Missing;
    double Alpha{};
    std::shared_ptr<std::string> Shared;
    std::vector<int> Tags;
};

struct TimedInput {
    QUARROWE_COMMAND_INPUT(TimedInput, "Game.Model.TimedInput");
    // Read through the wrapper's IncludeDebugData; a record without this constant, such as
    // TransactionInput, reports false.
    static constexpr bool IncludeDebugData = true;
};

// Records declared in the class and defined apart, as headers of the game declare theirs.
struct DeclaredInput {
    QUARROWE_COMMAND_INPUT_DECLARE(DeclaredInput, "Game.Model.DeclaredInput");
    std::optional<int> Missing;
    std::vector<int> Tags;
};
// The list reverses the order of declaration, and the JSON follows the list: Tags comes before
// Missing.
QUARROWE_COMMAND_INPUT_DEFINE(DeclaredInput, Tags, Missing);

class DeclaredBase : public ICommandInputData {
public:
    QUARROWE_COMMAND_REFERENCE_INPUT_DECLARE(DeclaredBase, "Game.Model.DeclaredBase");
    std::string Answer;
};
class DeclaredDerived : public DeclaredBase {
public:
    QUARROWE_COMMAND_REFERENCE_INPUT_DECLARE(DeclaredDerived, "Game.Model.DeclaredDerived");
    std::string Detail;
};
QUARROWE_COMMAND_INPUT_DEFINE(DeclaredBase, Answer);
// The derived record names the inherited Answer in its own list, ahead of Detail.
QUARROWE_COMMAND_INPUT_DEFINE(DeclaredDerived, Answer, Detail);

TEST(CommandInputTest, JsonWritesMembersInTheOrderGivenAndLeavesNullsOut) {
    // Missing, Shared and the nested Gender stay unset here, and their keys are left out instead
    // of being written as null.
    SurveyAnswerInput input{.Zeta = 3, .Answers = {.Age = "25-34"}, .Alpha = 0.5, .Tags = {1, 2}};
    EXPECT_EQ(CommandInput::View(input).ToJson().dump(),
              R"({"Zeta":3,"Answers":{"Age":"25-34"},"Alpha":0.5,"Tags":[1,2]})");

    // A present zero is not an absent value: the optional now holds 0, so the key appears. Shared
    // is written as the string it points to.
    input.Missing = 0;
    input.Shared = std::make_shared<std::string>("s");
    EXPECT_EQ(CommandInput::View(input).ToJson().dump(),
              R"({"Zeta":3,"Answers":{"Age":"25-34"},"Missing":0,"Alpha":0.5,"Shared":"s","Tags":[1,2]})");
}

TEST(CommandInputTest, ADeclaredRecordWritesAndDescribesItselfAsAnInlineOne) {
    DeclaredInput value{.Tags = {1, 2}};
    EXPECT_EQ(CommandInput::View(value).ToJson().dump(), R"({"Tags":[1,2]})");
    value.Missing = 0;
    EXPECT_EQ(CommandInput::Box(value).ToJson().dump(), R"({"Tags":[1,2],"Missing":0})");
    EXPECT_EQ(InputTypeOf<DeclaredInput>.Name, "DeclaredInput");
    EXPECT_TRUE(InputTypeOf<DeclaredInput>.IsValueRecord);

    auto derived = std::make_shared<DeclaredDerived>();
    derived->Answer = "yes";
    derived->Detail = "often";
    // The pointer's static type is the base, yet the descriptor and the JSON below come from the
    // object's concrete type.
    CommandInput reference = std::shared_ptr<DeclaredBase>(derived);
    EXPECT_EQ(reference.Type(), &InputTypeOf<DeclaredDerived>);
    EXPECT_FALSE(reference.Type()->IsValueRecord);
    EXPECT_EQ(reference.ToJson().dump(), R"({"Answer":"yes","Detail":"often"})");
    EXPECT_EQ(CommandInput(std::make_shared<DeclaredBase>()).ToJson().dump(), R"({"Answer":""})");
}

TEST(CommandInputTest, ARecordWithoutMembersIsAnEmptyObjectAndTheAbsentInputIsNull) {
    // A record with nothing to write still gives an object, which keeps it distinct from the
    // absent input, written as JSON null.
    EXPECT_EQ(CommandInput::Box(UnregisteredInput{}).ToJson().dump(), "{}");
    EXPECT_TRUE(CommandInput().ToJson().is_null());
}

TEST(CommandInputTest, AReferenceRecordWritesItsConcreteTypesMembers) {
    auto detailed = std::make_shared<DetailedSurveyInput>();
    detailed->Answer = "yes";
    detailed->Detail = "often";
    CommandInput input = std::shared_ptr<SurveyInput>(detailed);
    EXPECT_EQ(input.Type(), &InputTypeOf<DetailedSurveyInput>);
    EXPECT_EQ(input.ToJson().dump(), R"({"Answer":"yes","Detail":"often"})");
    EXPECT_EQ(input.TryGet<SurveyInput>().get(), detailed.get());
    // Asking for a more derived type than the object has gives null instead of an exception.
    EXPECT_EQ(CommandInput(std::make_shared<SurveyInput>()).TryGet<DetailedSurveyInput>(), nullptr);
}

// A class of a record hierarchy that does not name itself counts as its nearest named base; its
// base sits at an offset, which the JSON writer must respect.
struct Padding {
    virtual ~Padding() = default;
    // Takes up room ahead of the SurveyInput base, so a pointer to the whole object and a pointer
    // to that base differ.
    long pad[4]{};
};
class UnnamedSurveyInput : public Padding, public SurveyInput {};

TEST(CommandInputTest, AnUnnamedDerivedRecordWritesAsItsNamedBase) {
    auto unnamed = std::make_shared<UnnamedSurveyInput>();
    // Writing through an unadjusted pointer would read the padding as if it were the string, so a
    // long, recognisable text makes the right offset visible.
    unnamed->Answer = std::string(40, 'a');
    CommandInput input = std::shared_ptr<SurveyInput>(unnamed);
    EXPECT_EQ(input.Type(), &InputTypeOf<SurveyInput>);
    EXPECT_EQ(input.ToJson().dump(), R"({"Answer":")" + std::string(40, 'a') + R"("})");
    // The static_cast moves the pointer to the SurveyInput part, the address that TryGet has to
    // return.
    EXPECT_EQ(input.TryGet<SurveyInput>().get(), static_cast<SurveyInput*>(unnamed.get()));
}

TEST(CommandInputTest, ACopiedViewOwnsItsRecord) {
    CommandInput kept;
    {
        TransactionInput record{.Id = std::string(40, 'q')};
        CommandInput view = CommandInput::View(record);
        // Copying the view takes a copy of the record. The change on the next line and the end of
        // the block therefore leave kept with its 40 letters.
        kept = view;
        record.Id = "changed";
    }
    ASSERT_NE(kept.TryGet<TransactionInput>(), nullptr);
    EXPECT_EQ(kept.TryGet<TransactionInput>()->Id, std::string(40, 'q'));
    EXPECT_EQ(kept.TryGet<JobCompleteInput>(), nullptr);
}

TEST(CommandInputTest, DescriptorsCarryNamesAndTheDebugDataMarker) {
    // A constexpr reference needs an object with static storage, so the descriptor's address stays
    // valid for the whole run.
    constexpr const CommandInputTypeInfo& info = InputTypeOf<TransactionInput>;
    EXPECT_EQ(info.FullName, "Game.Model.Payments.ConsumeTransaction+TransactionInput");
    // The short name drops the namespace and also the enclosing class before the plus sign.
    EXPECT_EQ(info.Name, "TransactionInput");
    EXPECT_TRUE(info.IsValueRecord);
    EXPECT_FALSE(InputTypeOf<SurveyInput>.IsValueRecord);
    EXPECT_FALSE(CommandInput::Box(TransactionInput{}).IncludeDebugData());
    EXPECT_TRUE(CommandInput::Box(TimedInput{}).IncludeDebugData());
    EXPECT_FALSE(CommandInput().IncludeDebugData());
}

TEST(CommandAttributeTest, TheThreeFormsAndTheSettableFlags) {
    constexpr CommandAttribute local;
    // Without a command name the attribute means local execution. The static_asserts also require
    // that attributes can be built and read at compile time.
    static_assert(local.IsExecutedLocally() && local.CommandName().empty() && local.CommandInputDataType() == nullptr);
    constexpr CommandAttribute named = CommandAttribute("Game:Sleep").SetSendImmediately(true);
    static_assert(!named.IsExecutedLocally() && named.SendImmediately() && !named.IsAsync());
    EXPECT_EQ(named.CommandName(), "Game:Sleep");
    constexpr CommandAttribute typed =
        CommandAttribute("Location:Disable", InputTypeOf<JobCompleteInput>).SetIsAsync(true);
    static_assert(!typed.IsExecutedLocally() && typed.IsAsync() && !typed.SendImmediately());
    EXPECT_EQ(typed.CommandInputDataType(), &InputTypeOf<JobCompleteInput>);
    // Setting a flag does not supply a name, so the command stays local.
    constexpr CommandAttribute localAsync = CommandAttribute().SetIsAsync(true);
    static_assert(localAsync.IsExecutedLocally());
}

TEST(ValidationResultTest, EqualityAndHashFollowTheCode) {
    EXPECT_EQ(ValidationResult(0), ValidationResult::Pass);
    EXPECT_TRUE(ValidationResult(0).Equals(ValidationResult::Pass));
    EXPECT_EQ(ValidationResult(0).GetHashCode(), 0);
    // A bare integer is not a ValidationResult, so Equals refuses it even though the code is also
    // 0.
    EXPECT_FALSE(ValidationResult(0).Equals(0));
    EXPECT_NE(ValidationResult(9800), ValidationResult(9810));
    EXPECT_EQ(std::hash<ValidationResult>{}(ValidationResult(9800)), std::hash<std::int32_t>{}(9800));
    // Zero is the one passing code; negative codes and the smallest 32-bit value fail just as
    // positive ones do.
    for (int code : {0, 1, -1, 9800, INT32_MIN}) {
        SCOPED_TRACE(code);
        ValidationResult result(code);
        EXPECT_EQ(result.IsPass(), code == 0);
        EXPECT_EQ(result.IsFail(), code != 0);
        EXPECT_EQ(result.GetHashCode(), code);
    }
}

} // namespace
