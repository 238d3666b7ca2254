// The game's telemetry as the test backend receives it: the load-time steps of a boot in order,
// every record type under its wire name with its keys, the shop-visit pair, "tcf_consent", the
// advertising identifier after the consent step, and the Unix timestamp form.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/AdvertisingIdPlugin.h"
#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Quarrowe.Common.EventTracking/DwhService.h"
#include "Scripts/CV2Application/Services/Cv3DwhEventTracking.h"
#include "Scripts/CV2Application/Services/Events/GameDwhEvents.h"
#include "System/WallClock.h"
#include "TestSupport/LogCapture.h"

namespace CV2Application::Services {
namespace {

using namespace Events;
using Quarrowe::Common::EventTracking::DwhEventBase;
using Quarrowe::Common::EventTracking::DwhService;
using TestBackend::Json;

// Returns the top-level keys in the order the JSON object holds them. The tests compare the result
// with ordered lists, so moving a key fails them just as dropping one does. An object without keys
// gives an empty vector.
std::vector<std::string> KeysOf(const Json& json) {
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Runs the tracking against the test backend with a wall clock that moves only when a test moves
// it. Tests send through Tracking() and then look at what Received() returns.
class GameTelemetryTest : public BackendTests::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // 2026-05-04 10:20:30.250 UTC, local time two hours ahead.
        clock = System::WallClock::UseManual(System::DateTime(2026, 5, 4, 10, 20, 30, 250, System::DateTimeKind::Utc),
                                             System::TimeSpan::FromHours(2));
    }
    // The tracking goes first because its service sends to the server of the base fixture.
    void TearDown() override {
        tracking.reset();
        BackendTest::TearDown();
    }

    // Builds the tracking on first use and keeps it for the rest of the test. A test can therefore
    // let time pass or install a plugin before it exists, and state such as the open shop visit
    // lasts from one call to the next.
    Cv3DwhEventTracking& Tracking() {
        if (!tracking) {
            auto service = std::make_shared<DwhService>(Server().Url("dwh_events"), nullptr);
            tracking = std::make_unique<Cv3DwhEventTracking>(service);
        }
        return *tracking;
    }
    std::vector<TestBackend::TelemetryEndpoints::Event> Received() {
        // Both conditions are needed: a record may still wait in the queue, or may have left it
        // while its send is still running. Reading the server's list earlier could miss records.
        Drive(
            [&] { return !Tracking().DwhService().IsSendInProgress() && Tracking().DwhService().QueuedCount() == 0; });
        return Server().Telemetry().Events();
    }

    Engine::ConsoleCapture quiet;
    std::shared_ptr<System::ManualWallClock> clock;
    std::unique_ptr<Cv3DwhEventTracking> tracking;
};

TEST_F(GameTelemetryTest, TheBootsLoadTimeStepsArriveInOrderWithTheBackDatedStartFirst) {
    // Lets 2.5 seconds pass before the tracking is first used. The same 2.5 comes back below as
    // the Time of the first step sent and as the distance between the first two timestamps.
    RunFrame(2.5);
    const std::vector<LoadStep> boot = {
        LoadStep::ApplicationInitFinished, LoadStep::LoadStartSceneStarted,  LoadStep::GetEndpointsStarted,
        LoadStep::GetEndpointsFinished,    LoadStep::LoginStarted,           LoadStep::LoginFinished,
        LoadStep::LoadStartSceneFinished,  LoadStep::LoadDefinitionsStarted, LoadStep::StartGameStarted,
        LoadStep::LoadDefinitionsFinished, LoadStep::StartGameFinished,      LoadStep::LoadInitialDataStarted,
        LoadStep::LoadInitialDataFinished, LoadStep::LoadGameSceneStarted,   LoadStep::LoadGameSceneFinished};
    // Fifteen steps are sent, but sixteen records are expected: the tracking itself puts
    // ApplicationInitStarted in front.
    for (LoadStep step : boot) Tracking().SendLoadTimeEvent(LoadAction::Preloader, step);

    const auto events = Received();
    // Must stop the test on a mismatch, since the loop indexes expected with the positions of
    // events and the checks after it read the first two records.
    ASSERT_EQ(events.size(), boot.size() + 1);
    std::vector<std::string> expected = {"ApplicationInitStarted"};
    for (LoadStep step : boot) expected.push_back(System::Enum::ToString(step));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(events[i].Name, "load_time");
        const Json body = events[i].BodyJson();
        EXPECT_EQ(KeysOf(body),
                  (std::vector<std::string>{"Action", "StepName", "StepOrder", "IsFinal", "Time", "Timestamp"}));
        EXPECT_EQ(body["Action"], "Preloader");
        EXPECT_EQ(body["StepName"], expected[i]);
        // StepOrder stays 0 in each of these records, so the sequence is proved by the order of
        // arrival and not by this key.
        EXPECT_EQ(body["StepOrder"], 0);
        // The final step is not the last one sent: four more steps, from LoadInitialDataStarted to
        // LoadGameSceneFinished, follow StartGameFinished and are not final.
        EXPECT_EQ(body["IsFinal"], expected[i] == "StartGameFinished");
    }
    const Json first = events[0].BodyJson();
    const Json second = events[1].BodyJson();
    // Both times can be held exactly in binary, so comparing them for equality is sound.
    EXPECT_EQ(first["Time"], 0.0);
    EXPECT_EQ(second["Time"], 2.5);
    // Local time, seven fractional digits, no offset: the start is 2.5 s before the next record.
    EXPECT_EQ(first["Timestamp"], "2026-05-04T12:20:27.7500000");
    EXPECT_EQ(second["Timestamp"], "2026-05-04T12:20:30.2500000");
}

TEST_F(GameTelemetryTest, AStepNameSuffixFollowsAnUnderscore) {
    // The suffix has an underscore of its own, which must pass through unchanged after the joining
    // one.
    Tracking().SendLoadTimeEvent(LoadAction::LoadRegion, LoadStep::LoadRegionStarted, std::string("region_3"));
    const auto events = Received();
    // Only one record arrives here: a tracking whose first step is LoadRegionStarted does not add
    // the ApplicationInitStarted record seen in the boot test.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].BodyJson()["StepName"], "LoadRegionStarted_region_3");
    EXPECT_EQ(events[0].BodyJson()["Action"], "LoadRegion");
}

// One row for each record or shop-open variant; the rows are sent in table order and matched with
// the received records by position.
TEST_F(GameTelemetryTest, EveryRecordTypeGoesOutUnderItsWireNameWithItsKeys) {
    struct Case {
        // Passed along with the record when it is sent, and in the shop_open rows also the Type
        // expected in the body. It is not the name on the wire, which is compared with wireName.
        const char* record;
        // A function and not a finished record, so each record is made in the loop that sends it,
        // while the fixture's clock is in place.
        std::function<std::shared_ptr<const DwhEventBase>()> make;
        const char* wireName;
        std::vector<std::string> keys;
    };
    // Nine values for the nine keys of the VideoAdLoad row. The lambda there captures this by
    // value, so the stored function has its own copy.
    Platform::AdInfo ad{"max", "admob", "unit-1", "REWARDED", "USD", 0.0125, "exact", "shop", "DE"};
    // The checks after the loop pick rows by position: 2, 4, 5, 7 and 14, counted from 0.
    // Inserting or moving a row before the last of these means changing those numbers too. The key
    // lists show what happens to unset members: PlayerSettingsEvent leaves out its unset DeviceId,
    // while DwhAuthorizationEvent lists DeviceId although the row sets only Action.
    const std::vector<Case> cases = {
        {"AppsFlyerIdObtainedEvent",
         [] { return std::make_shared<AppsFlyerIdObtainedEvent>("af-1"); },
         "appsflyer_id_obtained",
         {"AppsFlyerId"}},
        {"AppsFlyerEvent",
         [] { return std::make_shared<AppsFlyerEvent>("af-1", "{\"c\":1}"); },
         "appsflyer",
         {"AppsFlyerId", "ConversionData"}},
        {"DwhAuthorizationEvent",
         [] {
             auto e = std::make_shared<DwhAuthorizationEvent>();
             e->Action = DwhAuthorizationEvent::PresentedAction;
             return e;
         },
         "tracking_authorization",
         {"Action", "DeviceId"}},
        {"FpsEvent", [] { return std::make_shared<FpsEvent>(); }, "fps_counter", {"scene", "fps", "settings"}},
        {"NotificationActionEvent",
         [] {
             return NotificationActionEvent::CreateStart(
                 System::DateTime(2026, 1, 1, 0, 0, 0, System::DateTimeKind::Utc), "", "daily");
         },
         "notification_action",
         {"Action", "ActionTime", "MessageId", "Ref"}},
        {"PlayerSettingsEvent",
         [] { return std::make_shared<PlayerSettingsEvent>(); },
         "player_settings",
         {"Music", "Sound", "Language", "GemsConfirm", "BatterySaver", "DefinitionVersion", "NotificationsAllowed",
          "NotificationCategory"}},
        {"TutorialStepEvent",
         [] { return TutorialStepEvent::Create("intro", "12_talk_3", "v2"); },
         "tutorial_step",
         {"Type", "TypeIndex", "Action", "Step", "TutorialVersion"}},
        {"VideoAdLoad",
         [ad] { return std::make_shared<VideoAdLoad>(ad); },
         "video_ad_load",
         {"MediationNetwork", "NetworkName", "AdUnit", "AdFormat", "Currency", "Revenue", "RevenuePrecision",
          "Placement", "Country"}},
        {"VideoAdStateEvent",
         [] { return std::make_shared<VideoAdStateEvent>("shop", "loaded", 0); },
         "video_ads",
         {"Placement", "Action", "ErrorCode"}},
        {"SpecialOfferEvent",
         [] { return std::make_shared<SpecialOfferEvent>(4, "shown"); },
         "special_offer",
         {"OfferId", "Action"}},
        {"OpenJobEvent", [] { return std::make_shared<OpenJobEvent>(9); }, "open_job", {"JobLocationId"}},
        {"OfferWallStateEvent",
         [] { return std::make_shared<OfferWallStateEvent>("hud", "Opened", 0); },
         "offer_wall",
         {"Placement", "Action", "ErrorCode"}},
        {"InitializeMinieventEvent",
         [] { return std::make_shared<InitializeMinieventEvent>("ev-1"); },
         "initialize_minievent",
         {"EventId"}},
        {"DailyOfferPresentedEvent",
         [] { return std::make_shared<DailyOfferPresentedEvent>(); },
         "present_daily_offer",
         {}},
        {"FloatingNotificationEvent",
         [] { return FloatingNotificationEvent::Presented("ship_arrived"); },
         "floating_notification",
         {"Action", "Type"}},
        {"ShopCloseEvent",
         [] { return std::make_shared<ShopCloseEvent>("market", 10); },
         "shop_close",
         {"Type", "Duration"}},
        {"sale",
         [] { return ShopOpenEvent::CreateSale({"r"}, {1}); },
         "shop_open",
         {"Type", "ReferenceIds", "OfferIds"}},
        {"daily_offer", [] { return ShopOpenEvent::CreateDailyOffer(); }, "shop_open", {"Type"}},
        {"containers",
         [] {
             return ShopOpenEvent::CreateContainers({1, 2});
         },
         "shop_open",
         {"Type", "Ids"}},
        {"gem_offer", [] { return ShopOpenEvent::CreateGemOffer({"g"}); }, "shop_open", {"Type", "ReferenceIds"}},
        {"gold_offer", [] { return ShopOpenEvent::CreateGoldOffer({3}); }, "shop_open", {"Type", "Ids"}},
        {"dispatchers",
         [] { return ShopOpenEvent::CreateDispatcher({1}, {"d"}, 2); },
         "shop_open",
         {"Type", "TemporaryIds", "ReferenceIds", "PermanentLevel"}},
        {"event_shop", [] { return ShopOpenEvent::CreateEventShop(5); }, "shop_open", {"Type", "EventId"}},
        {"market", [] { return ShopOpenEvent::CreateMarket("m-1"); }, "shop_open", {"Type", "MarketId"}},
        {"mini_shop_gem",
         [] { return ShopOpenEvent::CreateMiniShopGemOffer({"g"}); },
         "shop_open",
         {"Type", "ReferenceIds"}},
        {"special_offer", [] { return ShopOpenEvent::CreateSpecialOffer("s"); }, "shop_open", {"Type", "ReferenceId"}},
        {"event_rewards",
         [] { return ShopOpenEvent::CreateEventRewards({"e"}); },
         "shop_open",
         {"Type", "ReferenceIds"}},
        {"container_detail", [] { return ShopOpenEvent::CreateContainerDetail(6); }, "shop_open", {"Type", "Id"}},
        {"special_offer_container_detail",
         [] { return ShopOpenEvent::CreateSpecialOfferContainerDetail("s"); },
         "shop_open",
         {"Type", "ReferenceId"}},
        {"daily_offer_container_detail",
         [] { return ShopOpenEvent::CreateDailyOfferContainerDetail(2); },
         "shop_open",
         {"Type", "Slot"}},
        {"event_container_detail",
         [] { return ShopOpenEvent::CreateEventContainerDetail(5, 1); },
         "shop_open",
         {"Type", "EventId", "Slot"}},
        {"event_pass_detail",
         [] { return ShopOpenEvent::CreateEventPassDetail("p"); },
         "shop_open",
         {"Type", "ReferenceId"}},
        {"ep_offer_detail",
         [] { return ShopOpenEvent::CreateEPOfferDetail("p"); },
         "shop_open",
         {"Type", "ReferenceId"}},
    };
    for (const auto& c : cases) Tracking().Send(c.make(), c.record);

    const auto events = Received();
    // Each send must give exactly one record; a lost or doubled one would shift the positions used
    // from here on.
    ASSERT_EQ(events.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].record);
        EXPECT_EQ(events[i].Name, cases[i].wireName);
        const Json body = events[i].BodyJson();
        EXPECT_EQ(KeysOf(body), cases[i].keys);
        // One side is turned into a std::string so that the characters are compared; two plain
        // char pointers would be compared by address.
        if (cases[i].wireName == std::string("shop_open")) {
            // The factory fixes the Type; the case names it.
            EXPECT_EQ(body["Type"], cases[i].record);
        }
    }
    // Fixed values the records carry.
    EXPECT_EQ(events[2].BodyJson()["Action"], "preseneted");
    EXPECT_EQ(events[4].BodyJson()["Action"], "start");
    // The start of 2026 in UTC is 20454 days after the epoch, and 20454 times 86400 seconds is
    // 1767225600. The date goes out as a number, not as a date text.
    EXPECT_EQ(events[4].BodyJson()["ActionTime"], 1767225600.0);
    // A setting that is off is still written as false and not left out.
    EXPECT_EQ(events[5].BodyJson()["BatterySaver"], false);
    // The revenue must come back as the same double, with no rounding to cents on the way.
    EXPECT_EQ(events[7].BodyJson()["Revenue"], 0.0125);
    EXPECT_EQ(events[14].BodyJson()["Action"], "presented");
}

// A record of plain members writes its body straight into the kept text, byte for byte as its
// JSON masked and written compactly; whatever that path does not handle (texts that need escapes,
// masking or repair, numbers JSON writes as null) falls back to the JSON, and the body is the same.
TEST(GameTelemetryBodyTest, ARecordsWrittenBodyIsItsMaskedJsonByteForByte) {
    // The secrets are static state shared by the whole process, so the test starts from an empty
    // set and clears its own entry again at the end.
    Quarrowe::Common::Backend::BackendLog::ResetSecretsForTests();
    // Registered so that the case whose scene contains this text needs masking and has to leave
    // the direct path.
    Quarrowe::Common::Backend::BackendLog::AddSecret("s3cr3t-value");
    // The flag says whether WriteBody is expected to handle the record by itself; false means that
    // it declines and the body comes from the JSON.
    struct Case {
        std::shared_ptr<const DwhEventBase> record;
        bool written;
    };
    // The scene text often decides the path. Valid multi-byte UTF-8 is written directly, but
    // broken sequences are not: C3 followed by a parenthesis lacks its continuation byte, C0 AF is
    // an overlong slash, ED A0 80 encodes the surrogate D800, and E2 98 stops one byte short of a
    // three-byte character.
    const auto fps = [](std::string scene, float value, std::int32_t settings) {
        auto record = std::make_shared<FpsEvent>();
        record->scene = std::move(scene);
        record->fps = value;
        record->settings = settings;
        return record;
    };
    // The device id is optional: one case leaves it empty and one sets it, and both must stay on
    // the direct path with the same bytes as the JSON.
    const auto settings = [](std::optional<std::string> deviceId, std::string language) {
        auto record = std::make_shared<PlayerSettingsEvent>();
        record->DeviceId = std::move(deviceId);
        record->Music = true;
        record->Language = std::move(language);
        record->DefinitionVersion = "12";
        record->NotificationCategory = -3;
        return record;
    };
    // Mixes texts, a whole number, a flag and a float in one record, so that the separators and
    // the form of each kind are compared together.
    const auto loadTime = [](float time) {
        auto record = std::make_shared<LoadTimeEvent>();
        record->Action = "finished";
        record->StepName = "Login";
        record->StepOrder = 7;
        record->IsFinal = true;
        record->Time = time;
        record->Timestamp = "2026-05-04T12:20:30.2500000";
        return record;
    };
    Platform::AdInfo ad;
    ad.Platform = "max";
    ad.Revenue = 0.0125;
    // The float cases cover forms where two number writers easily differ: negative zero, a tiny
    // value, one close to the largest float, and 123456789, which a float can only hold as
    // 123456792. NaN and infinity have no JSON number form, so they must be declined. The settings
    // value 2147483647 is the largest 32-bit signed integer.
    const std::vector<Case> cases = {
        {fps("Station", 59.7F, 2), true},
        {fps("", 60.0F, 0), true},
        {fps("Region_r1", -0.0F, -1), true},
        {fps("Region_r1", 1.0e-7F, 2147483647), true},
        {fps("Region_r1", 3.4e38F, 1), true},
        {fps("Region_r1", 123456789.0F, 1), true},
        {fps("Zürich ☃ 𝄞", 0.1F, 1), true},
        {fps("say \"hi\"", 1.0F, 1), false},
        {fps("back\\slash", 1.0F, 1), false},
        {fps("line\nbreak", 1.0F, 1), false},
        {fps("bad \xC3(", 1.0F, 1), false},
        {fps("overlong \xC0\xAF", 1.0F, 1), false},
        {fps("surrogate \xED\xA0\x80", 1.0F, 1), false},
        {fps("cut \xE2\x98", 1.0F, 1), false},
        {fps("holds s3cr3t-value here", 1.0F, 1), false},
        {fps("Station", std::numeric_limits<float>::quiet_NaN(), 1), false},
        {fps("Station", std::numeric_limits<float>::infinity(), 1), false},
        {settings(std::nullopt, "de"), true},
        {settings("device-1", "en"), true},
        {loadTime(12.345F), true},
        {loadTime(0.0F), true},
        {std::make_shared<VideoAdLoad>(ad), true},
        {std::make_shared<DailyOfferPresentedEvent>(), true},
        {std::make_shared<AppsFlyerIdObtainedEvent>("af-1"), true},
        // A record with a writer of its own goes through its JSON.
        {NotificationActionEvent::CreateStart(System::DateTime(2026, 1, 1, 0, 0, 0, System::DateTimeKind::Utc), "",
                                              "daily"),
         false},
    };
    // Declared outside the loop on purpose: each case finds the previous body in it, so text that
    // was appended to or only partly overwritten would show.
    std::string kept;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Quarrowe::Common::EventTracking::EventData data = cases[i].record;
        // The one-argument form gives the reference text that both other ways of writing are
        // measured against.
        const std::string expected = DwhService::SerializeEventData(data);
        // Starts with unrelated text, so a writer that appends or leaves a tail behind fails the
        // comparison, above all for the record without any keys.
        std::string written = "left over from an earlier, longer body";
        EXPECT_EQ(cases[i].record->WriteBody(written), cases[i].written) << i << ": " << expected;
        // After a declined write the content of the string is not looked at, so nothing may rely
        // on it.
        if (cases[i].written) {
            EXPECT_EQ(written, expected) << i;
        }
        // The two-argument form has to give the reference text in every case, whether the direct
        // path took the record or declined it.
        DwhService::SerializeEventData(data, kept);
        EXPECT_EQ(kept, expected) << i;
    }
    // Without this the registered secret would go on masking text in tests that run later in the
    // same process.
    Quarrowe::Common::Backend::BackendLog::ResetSecretsForTests();
}

// Only the shop-open variants share a name; every listed class carries one.
TEST_F(GameTelemetryTest, TheGamesRecordListRegistersEveryClassUnderItsAnnotation) {
    // A fault of another kind, or a clash over another name, fails here. The loop does not demand
    // that a fault exists, so it would also pass with an empty list.
    for (const auto& fault : Tracking().Events().Faults()) {
        SCOPED_TRACE(std::string(fault.Type.ClassName));
        EXPECT_EQ(fault.Kind, Quarrowe::Common::Utils::RegistrationFaultKind::SameName);
        EXPECT_EQ(fault.Name, "shop_open");
    }
    std::string name;
    // The name comes back through the last argument, and the return value tells whether one was
    // found.
    EXPECT_TRUE(Tracking().TryGetEventName<LoadTimeEvent>(false, name));
    EXPECT_EQ(name, "load_time");
    EXPECT_TRUE(Tracking().TryGetEventName<Quarrowe::Common::EventTracking::AdvertisingIdEvent>(false, name));
    EXPECT_EQ(name, "device_ad_id_obtained");
}

// The number before the first underscore becomes the TypeIndex and the number after the last one
// the Step; a part that is not a number counts as 0. So 12_talk_3 gives 12 and 3, and a_b_9 gives
// 0 and 9.
TEST_F(GameTelemetryTest, TutorialTriggerIdsGiveTypeIndexAndStep) {
    struct Case {
        const char* id;
        std::int32_t typeIndex;
        std::int32_t step;
    };
    // The id 7 has no underscore: its number is used as the TypeIndex only, and Step stays 0. In
    // 5_ nothing follows the underscore, so Step is 0 as well.
    for (const Case c : {Case{"12_talk_3", 12, 3}, Case{"7", 7, 0}, Case{"intro", 0, 0}, Case{"4_x_end", 4, 0},
                         Case{"a_b_9", 0, 9}, Case{"5_", 5, 0}}) {
        const auto event = TutorialStepEvent::Create("group", c.id, "1");
        EXPECT_EQ(event->TypeIndex, c.typeIndex) << c.id;
        EXPECT_EQ(event->Step, c.step) << c.id;
        // The action keeps the whole id, including parts that gave no number.
        EXPECT_EQ(event->Action, c.id);
    }
}

TEST_F(GameTelemetryTest, TwoShopOpensInARowGiveOpenCloseOpenWithTheFirstVisitsDuration) {
    // No shop is open yet, so this close must send nothing; otherwise the list of names below
    // would begin with shop_close.
    Tracking().SendShopClose();
    Tracking().SendShopOpen(ShopOpenEvent::CreateMarket("m-1"));
    // A tick is 100 nanoseconds, so 10,000 of them make a millisecond.
    clock->Advance(System::TimeSpan::FromTicks(12'349'000)); // 1234.9 ms: truncated
    // Opening a second shop closes the first one by itself: the shop_close for the market is sent
    // before this shop_open.
    Tracking().SendShopOpen(ShopOpenEvent::CreateGemOffer({"g-1"}));
    clock->Advance(System::TimeSpan::FromMilliseconds(50));
    Tracking().SendShopClose();
    // The visit has already ended, so the repeated close adds no record.
    Tracking().SendShopClose();

    const auto events = Received();
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"shop_open", "shop_close", "shop_open", "shop_close"}));
    ASSERT_EQ(events.size(), 4u);
    // A close record takes its Type from the visit that it ends, not from the shop that is opened
    // next.
    EXPECT_EQ(events[1].BodyJson(), (Json{{"Type", "market"}, {"Duration", 1234}}));
    // The duration is 50 and not 1284, because each open starts its own measurement.
    EXPECT_EQ(events[3].BodyJson(), (Json{{"Type", "gem_offer"}, {"Duration", 50}}));
    // Closing clears the remembered visit, which is what makes a further close do nothing.
    EXPECT_FALSE(Tracking().LastEvent().has_value());
}

TEST_F(GameTelemetryTest, TcfConsentIsSentUnderItsFixedNameWithTheFiveKeys) {
    using Quarrowe::Common::Utils::IABTCF;
    Tracking().SendTCFConsent(IABTCF::Data("CP-tc", 300, 2, 1, 4));
    // The text is absent here and the numbers are all -1. The absent text loses its key, while -1
    // is written like any other number, so four keys remain.
    Tracking().SendTCFConsent(IABTCF::Data(std::nullopt, -1, -1, -1, -1));
    const auto events = Received();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "tcf_consent");
    EXPECT_EQ(
        events[0].BodyJson(),
        (Json{
            {"tcString", "CP-tc"}, {"cmpSdkId", 300}, {"cmpSdkVersion", 2}, {"gdprApplies", 1}, {"policyVersion", 4}}));
    EXPECT_EQ(KeysOf(events[1].BodyJson()),
              (std::vector<std::string>{"cmpSdkId", "cmpSdkVersion", "gdprApplies", "policyVersion"}));
}

TEST_F(GameTelemetryTest, TheAdvertisingIdentifierLeavesOnlyAfterTheConsentStep) {
    auto plugin = std::make_shared<Platform::FakeAdvertisingIdPlugin>();
    // The fake answers without waiting, so a request made too early would show up at once in the
    // request count.
    plugin->AnswerImmediately(Platform::FakeAdvertisingIdPlugin::Answer{"gaid-1", false, ""});
    Platform::AdvertisingIdPlugin::Install(plugin);

    // Asked for before the consent step has ended: the wish is remembered, but the plugin must not
    // be asked yet.
    Tracking().SendAdvertisingIdentifier();
    // Called only to let the tracking run until it is idle; the result is not needed, since the
    // server's list is checked directly below.
    Received();
    EXPECT_EQ(plugin->RequestCount(), 0);
    EXPECT_TRUE(Server().Telemetry().Events().empty());

    // Ending the step is enough to carry out the earlier request; SendAdvertisingIdentifier is not
    // called again.
    Tracking().OnConsentStepEnded();
    // Waits for the record to reach the server first. Received alone could return at once, because
    // the queue is also empty before the identifier has been handed over.
    Drive([&] { return !Server().Telemetry().Events().empty(); });
    const auto events = Received();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "device_ad_id_obtained");
    const Json body = events[0].BodyJson();
    EXPECT_EQ(body["Id"], "gaid-1");
    // The flag in the plugin's answer is false and the record says true: the two have opposite
    // meanings.
    EXPECT_EQ(body["TrackingEnabled"], true);
    EXPECT_EQ(body["Platform"], Engine::ToString(Engine::Application::Platform()));
}

// Here the consent step ends before the identifier is asked for, the reverse of the test above, so
// the request need not be held back.
TEST_F(GameTelemetryTest, AFailedAdvertisingIdentifierIsLoggedAndSendsNothing) {
    // Created before the calls, so that it is already there when the error is logged.
    TestSupport::LogCapture log;
    auto plugin = std::make_shared<Platform::FakeAdvertisingIdPlugin>();
    plugin->AnswerImmediately(Platform::FakeAdvertisingIdPlugin::Answer{"", true, "no play services"});
    Platform::AdvertisingIdPlugin::Install(plugin);
    Tracking().OnConsentStepEnded();
    Tracking().SendAdvertisingIdentifier();
    // The failure leaves no record to wait for, so the log line serves as the sign that the
    // plugin's answer was handled. Checking for an empty list before that would prove nothing.
    Drive([&] { return log.Contains("GetAdvertisingIdentifier failed! error=no play services"); });
    EXPECT_TRUE(log.Contains("GetAdvertisingIdentifier failed! error=no play services"));
    EXPECT_TRUE(Received().empty());
}

TEST(UnixTimestampConverterTest, DatesBecomeSecondsSinceTheEpochInUtc) {
    struct Case {
        const char* name;
        System::DateTime value;
        double seconds;
    };
    using System::DateTime;
    using System::DateTimeKind;
    // Sets local time two hours ahead of UTC, so the result for the local date does not depend on
    // the machine's own time zone.
    auto clock =
        System::WallClock::UseManual(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc), System::TimeSpan::FromHours(2));
    // The local case is 02:00:10 on the first day; taking off the two hours leaves 10 seconds. The
    // unspecified date gets no such shift: 10957 days times 86400 seconds is 946684800.
    for (const Case c :
         {Case{"epoch", DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc), 0.0},
          Case{"with fraction", DateTime(1970, 1, 1, 0, 0, 1, 500, DateTimeKind::Utc), 1.5},
          Case{"local time is turned into UTC", DateTime(1970, 1, 1, 2, 0, 10, DateTimeKind::Local), 10.0},
          Case{"unspecified is taken as UTC", DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Unspecified), 946684800.0}}) {
        EXPECT_EQ(UnixTimestampConverter::WriteJson(c.value), Json(c.seconds)) << c.name;
    }
    // A date may also come as JSON text, and its own offset is applied: 02:00 at +02:00 is
    // midnight UTC, which is 1704067200.
    EXPECT_EQ(UnixTimestampConverter::WriteJson(Json("2024-01-01T02:00:00+02:00")), Json(1704067200.0));
    // This test has no fixture to put the clock back, and the manual clock would otherwise stay in
    // force for later tests.
    System::WallClock::Reset();
}

TEST(UnixTimestampConverterTest, ItsErrorsNameTheFault) {
    try {
        // One second before the epoch, the nearest whole second that must be refused; the epoch
        // itself is accepted and gives 0.
        UnixTimestampConverter::WriteJson(System::DateTime(1969, 12, 31, 23, 59, 59, System::DateTimeKind::Utc));
        ADD_FAILURE() << "no error before the epoch";
    } catch (const System::Exception& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot convert date value that is before Unix epoch of 00:00:00 UTC on 1 January 1970.");
    }
    // A number, a text that is no date and an object all end in the same message. Text as such is
    // not refused, since the test above converts a date text.
    for (const Json& notADate : {Json(12), Json("tomorrow"), Json::object()}) {
        try {
            UnixTimestampConverter::WriteJson(notADate);
            ADD_FAILURE() << notADate;
        } catch (const System::Exception& e) {
            EXPECT_STREQ(e.what(), "Expected date object value.");
        }
    }
    // The conversion goes one way only: even 0.0, the number written for the epoch itself, cannot
    // be read back.
    EXPECT_THROW(UnixTimestampConverter::ReadJson(Json(0.0)), System::NotSupportedException);
}

} // namespace
} // namespace CV2Application::Services
