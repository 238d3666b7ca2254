/*
 * Checks the lookups behind the popup library: which classes get an id, how a request is built
 * from an object or from text, and how records pass through JSON. Most tests load a module into
 * the type mappings shared through PopupSystemContext, then ask for ids or build requests that
 * rely on them. The later tests drive a context of their own, without a manager, to cover instance
 * ids, duplicate templates, lazy loading and blockers. Bad input is judged twice, by the null or
 * unchanged result and by the line it leaves in the captured log.
 */
#include <limits>

#include "PopupTestSupport.h"

namespace PopupTests {
namespace {

class PopupRegistryTest : public PopupFixture {};

// A parameters class derived from another, with an id of its own.
struct SpecialWindowParameters : WindowParameters {
    // Hides the inherited id. Without this line SpecialWindowParameters::PopupId would still
    // compile but name "window", the id of the base.
    static constexpr std::string_view PopupId = "special_window";
};
// Repeats the id of its parameters class in PopupId(), so both ways of naming this popup agree.
class SpecialWindowPopup : public Engine::Cloneable<SpecialWindowPopup, Popup<SpecialWindowParameters, TestContext>> {
public:
    std::uint32_t Priority() const override { return PopupPriority::Low; }
    std::string PopupId() const override { return "special_window"; }

protected:
    void InitCloseButtons() override {}
    void OnOpen() override {}
};

TEST_F(PopupRegistryTest, TypeMappingsHoldEveryAnnotatedPopupAndLogTheRest) {
    PopupModule module = TestModule();
    // Each of the three additions lacks one thing the mapping needs: an id on the parameters, a
    // parameters base, or a category. They are mixed with the valid types of TestModule to show
    // that a bad entry does not stop the others from loading.
    module.AddPopup<UnnamedPopup>().AddPopup<BarePopup>().AddMetadata<PlainMetadata>();
    PopupSystemContext::LoadTypeMappings({module});

    const auto* registries = PopupSystemContext::Registries();
    ASSERT_NE(registries, nullptr);
    // The lookups return pointers, with null for an unknown type, so the expected hits are
    // dereferenced directly while the misses below are compared with nullptr.
    EXPECT_EQ(*PopupSystemContext::PopupIdOfPopup(typeid(TestPopup)), "window");
    EXPECT_EQ(*PopupSystemContext::PopupIdOfData(typeid(WindowParameters)), "window");
    EXPECT_EQ(PopupSystemContext::DataOfPopupId("window")->Type, std::type_index(typeid(WindowParameters)));
    EXPECT_EQ(*PopupSystemContext::CategoryOfMetadata(typeid(TraceMetadata)), "trace");
    // UnnamedPopup does return an id from PopupId(), yet it stays unmapped, because the mapping
    // goes by the id on its parameters class.
    EXPECT_EQ(PopupSystemContext::PopupIdOfPopup(typeid(UnnamedPopup)), nullptr);
    EXPECT_EQ(PopupSystemContext::PopupIdOfPopup(typeid(BarePopup)), nullptr);
    EXPECT_TRUE(log.Contains(
        "[Popups] No PopupDataAttribute found for 'UnnamedPopup' on data 'UnnamedParameters'. Skipping.."));
    EXPECT_TRUE(log.Contains("[Popups] Failed to match popup id to popup for 'BarePopup'."));
    EXPECT_TRUE(log.Contains("[Popups] Metadata type 'PlainMetadata' is missing PopupMetadataAttribute."));
}

TEST_F(PopupRegistryTest, ASecondLoadOfTheTypeMappingsChangesNothing) {
    PopupSystemContext::LoadTypeMappings({TestModule()});
    PopupModule other;
    // A popup the first load did not have. Had the second load replaced or extended the mappings,
    // its id would be found below.
    other.AddPopup<SpecialWindowPopup>();
    PopupSystemContext::LoadTypeMappings({other});
    EXPECT_EQ(PopupSystemContext::PopupIdOfPopup(typeid(SpecialWindowPopup)), nullptr);
    EXPECT_NE(PopupSystemContext::PopupIdOfPopup(typeid(TestPopup)), nullptr);
}

TEST_F(PopupRegistryTest, CreateFromDataUsesTheTypeOfTheDataAndWarnsWithoutAnId) {
    PopupModule module = TestModule();
    module.AddPopup<SpecialWindowPopup>();
    PopupSystemContext::LoadTypeMappings({module});

    // No id is passed. It comes from the type of the argument, so the derived struct must give
    // "special_window" and not the "window" of its base.
    const auto special = PopupParameters::Create(SpecialWindowParameters{});
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->PopupId, "special_window");
    // A request made from an object carries no JSON text.
    EXPECT_TRUE(special->SerializedData.empty());
    EXPECT_TRUE(special->Metadata.empty());

    // A type without an id gives a null request, so callers have to check the result before using
    // it.
    EXPECT_EQ(PopupParameters::Create(UnnamedParameters{}), nullptr);
    EXPECT_TRUE(log.Contains("[Popups] No popup found for parameters of type UnnamedParameters."));
}

TEST_F(PopupRegistryTest, MetadataIsAddedByCategoryAndBadRecordsLeaveTheRequestUnchanged) {
    PopupSystemContext::LoadTypeMappings({TestModule()});
    auto request = PopupParameters::Create("window", std::string("{}"));

    // The cast states that a list pointer is meant. A null list counts as nothing to add.
    request->AddMetadata(static_cast<const PopupMetadataList*>(nullptr));
    EXPECT_TRUE(request->Metadata.empty());

    // This record can be written as JSON but has no category, so the category is the one thing
    // that can fail.
    request->AddMetadata(PlainMetadata{});
    EXPECT_TRUE(request->Metadata.empty());
    EXPECT_TRUE(
        log.Contains("[Popups] No metadata category found for 'PlainMetadata'. Are you perhaps missing "
                     "PopupMetadataAttribute?"));

    // The reverse case: there is a category but no to_json, so the error is about writing the
    // record.
    request->AddMetadata(UnwritableMetadata{});
    EXPECT_TRUE(request->Metadata.empty());
    EXPECT_TRUE(log.Contains("[Popups] Can't serialize type 'UnwritableMetadata' to json. Type is not serializable!"));

    request->AddMetadata(PopupMetadataList{std::make_shared<TraceMetadata>("a", MetadataExecution::AfterOpen),
                                           std::make_shared<TraceMetadata>("b", MetadataExecution::AfterHide)});
    ASSERT_EQ(request->Metadata.size(), 2U);
    // The JSON holds just the label, as to_json of TraceMetadata writes nothing else. The
    // execution phase travels beside it in the stored record, taken from each record's
    // Execution().
    EXPECT_EQ(request->Metadata[0], (PopupMetadata{"trace", R"({"Label":"a"})", MetadataExecution::AfterOpen}));
    EXPECT_EQ(request->Metadata[1].Execution, MetadataExecution::AfterHide);
}

TEST_F(PopupRegistryTest, ParametersAndMetadataRoundTripThroughJson) {
    std::string json;
    ASSERT_TRUE(PopupUtils::TrySerialize(WindowParameters{7, "seven"}, json));
    // The exact text can be compared because ordered_json keeps the order of insertion. A plain
    // nlohmann::json sorts its keys and would put Text before Value.
    EXPECT_EQ(json, R"({"Value":7,"Text":"seven"})");
    WindowParameters read;
    ASSERT_TRUE(PopupUtils::TryDeserialize(json, read));
    EXPECT_EQ(read.Value, 7);
    EXPECT_EQ(read.Text, "seven");

    // Two phases are combined so that the comparison below also covers a value made of several
    // flags.
    const PopupMetadata stored{"trace", R"({"Label":"x"})",
                               MetadataExecution::BeforeOpen | MetadataExecution::AfterClose};
    ASSERT_TRUE(PopupUtils::TrySerialize(stored, json));
    PopupMetadata back;
    ASSERT_TRUE(PopupUtils::TryDeserialize(json, back));
    EXPECT_EQ(back, stored);
}

TEST_F(PopupRegistryTest, UnreadableJsonGivesTheDefaultAndLogsTheTextWithoutATag) {
    // Starts with values other than the defaults, so the checks can tell a reset object from one
    // left untouched.
    WindowParameters read{5, "kept"};
    // The text "x" is no integer, so get<int>() in from_json throws. The caller sees false and an
    // error in the log, not the exception.
    EXPECT_FALSE(PopupUtils::TryDeserialize(R"({"Value":"x"})", read));
    EXPECT_EQ(read.Value, 0);
    EXPECT_TRUE(read.Text.empty());
    const auto errors = log.Conditions(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1U);
    // A result of 0 from rfind with start 0 means the message begins with this text. The reason in
    // the middle is worded by the JSON library, so just the two ends are compared.
    EXPECT_EQ(errors[0].rfind("Failed to deserialize object of type 'WindowParameters'. Reason: ", 0), 0U);
    EXPECT_NE(errors[0].find(R"( | Json: {"Value":"x"})"), std::string::npos);
}

TEST_F(PopupRegistryTest, InstanceIdsRunFromOneAndSkipZeroAfterTheLargest) {
    PopupSystemContext context;
    EXPECT_EQ(context.GetNextInstanceId(), 1U);
    EXPECT_EQ(context.GetNextInstanceId(), 2U);
    EXPECT_EQ(context.GetNextInstanceId(), 3U);
    // One step past the largest value wraps to 0. Zero stands for "any instance" in calls such as
    // Close(id), so it must not be handed out, and the counter goes on to 1.
    context.InstanceCounter = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(context.GetNextInstanceId(), 1U);
}

TEST_F(PopupRegistryTest, DuplicateTemplatesKeepTheFirstLoaded) {
    AddTemplate({"window"});
    Engine::Resources::RegisterTemplate(std::string(PopupsFolder) + "/window_copy", [](Engine::SceneObject& root) {
        root.SetName("copy");
        // The popup keeps its default Id "window", so it clashes with the template above although
        // path and object name differ. Priority 5 marks the copy.
        root.AddComponent<TestPopup>()->PriorityValue = 5;
    });
    AddFader("dark", "DarkFader");
    // Faders are keyed by category, so a different name does not avoid the clash.
    AddFader("dark", "OtherDarkFader");
    PopupSystemContext context;
    context.Settings = Engine::Ref<PopupsSettings>(settings);
    context.LoadFaders();
    context.LoadPopups();

    ASSERT_EQ(context.Faders.size(), 1U);
    EXPECT_EQ(context.Faders.at("dark")->Name(), "DarkFader");
    ASSERT_EQ(context.Popups.size(), 1U);
    EXPECT_EQ(context.Popups.at("window")->Priority(), PopupPriority::Low);
    EXPECT_TRUE(log.Contains("[Popups] Duplicate popup background faders with id 'dark'. Skipping.."));
    EXPECT_TRUE(log.Contains("[Popups] Duplicate popup prefab with id 'window'. Skipping.."));
}

TEST_F(PopupRegistryTest, LazyLoadingLoadsATemplateOnFirstUseAndKeepsIt) {
    Engine::Resources::RegisterTemplate(
        "Lazy/First", [](Engine::SceneObject& root) { root.AddComponent<TestPopup>()->PriorityValue = 1; });
    Engine::Resources::RegisterTemplate(
        "Lazy/Second", [](Engine::SceneObject& root) { root.AddComponent<TestPopup>()->PriorityValue = 2; });
    // Lies in the popups folder, where an eager load would pick it up. The size check after
    // LoadPopups shows that it is left alone.
    AddTemplate({"window"});
    auto* lazy = Engine::Resources::Create<PopupsSettings>("TestSettings/Lazy");
    lazy->PopupsFolder = PopupsFolder;
    // Two paths for one id: the later wins. A path without a template fails like a missing path.
    lazy->PathReferences = {{"window", "Lazy/First"}, {"window", "Lazy/Second"}, {"empty", "Lazy/Nothing"}};
    // Has to follow the assignment of the list, since it works on the references set there.
    lazy->IndexPathReferences();

    PopupSystemContext context;
    context.Settings = Engine::Ref<PopupsSettings>(lazy);
    // A null entry as a marker: a size of 1 after LoadPopups means that it neither cleared the map
    // nor added to it.
    context.Popups.emplace("kept", Engine::Ref<Popup<>>());
    context.LoadPopups();
    EXPECT_EQ(context.Popups.size(), 1U) << "lazy loading leaves the map as it was";

    Engine::Ref<Popup<>> templ;
    ASSERT_TRUE(context.TryGetPopup("window", templ));
    // Priority 2 belongs to Lazy/Second, the later of the two paths.
    EXPECT_EQ(templ->Priority(), 2U);
    // Cached under its id: the next lookup finds it there.
    ASSERT_EQ(context.Popups.count("window"), 1U);
    EXPECT_EQ(context.Popups.at("window"), templ);
    // With the settings gone no path can be looked up, so the second lookup can succeed from the
    // map alone.
    context.Settings = Engine::Ref<PopupsSettings>();
    Engine::Ref<Popup<>> again;
    ASSERT_TRUE(context.TryGetPopup("window", again));
    EXPECT_EQ(again, templ);

    EXPECT_FALSE(context.TryGetPopup("empty", templ));
    EXPECT_FALSE(context.TryGetPopup("absent", templ));
    EXPECT_TRUE(log.Contains("[Popups] No popup with id 'empty' found."));
    EXPECT_TRUE(log.Contains("[Popups] No popup with id 'absent' found."));
}

struct Blocker final : IPopupBlocker {
    explicit Blocker(std::uint32_t priority) : value(priority) {}
    std::uint32_t Priority() const override { return value; }
    std::uint32_t value;
};

TEST_F(PopupRegistryTest, BlockersAreKeptOnceAndGiveTheirHighestPriority) {
    PopupSystemContext context;
    Blocker low(5);
    Blocker high(700);
    // Without blockers the highest priority is 0, which holds no request back.
    EXPECT_EQ(context.GetMaxBlockerPriority(), 0U);
    context.Register(&low);
    // The same pointer again. The size below must be 2, not 3, or a single Unregister would leave
    // a blocker behind.
    context.Register(&low);
    context.Register(&high);
    EXPECT_EQ(context.ExternalBlockers.size(), 2U);
    EXPECT_EQ(context.GetMaxBlockerPriority(), 700U);
    context.Unregister(&high);
    // The highest value is not remembered after its blocker leaves: 700 falls back to the 5 of the
    // one that remains.
    EXPECT_EQ(context.GetMaxBlockerPriority(), 5U);
}

} // namespace
} // namespace PopupTests
