/*
 * Checks the parts of the client that turn outside data into values: the clock synced to server
 * time, the JSON of responses, Base64Url, the expiry in a JWT and the stored remember-me token.
 * The clock and storage tests run on the engine fixture, the others need no engine state. A clock
 * test syncs at a known simulated time, runs a frame to move that time on, and then compares the
 * clock with an exact date.
 */
#include <gtest/gtest.h>

#include "Engine/Time.h"
#include "Quarrowe.Common.Backend/BackendTime.h"
#include "Quarrowe.Common.Backend/Login/LoginData.h"
#include "Quarrowe.Common.Backend/Storage/SimpleJwtToken.h"
#include "Quarrowe.Common.Backend/Storage/TokenStorage.h"
#include "TestSupport/EngineTest.h"

namespace BackendTests {
namespace {

using namespace Quarrowe::Common::Backend;
using System::DateTime;
using System::DateTimeKind;

class BackendTimeTest : public TestSupport::EngineTest {
protected:
    // Real time since start-up moves to seconds within the next frame.
    void At(double seconds) { RunFrame(seconds - Engine::Time::RealtimeSinceStartup()); }
    // A time of day a few seconds after 12:00:00 on one fixed UTC date, so that two results differ
    // by plain seconds.
    static DateTime Noon(int second, int millisecond = 0) {
        return DateTime(2026, 12, 20, 12, 0, second, millisecond, DateTimeKind::Utc);
    }
    BackendTime clock;
};

// Before the first sync the last time is MinValue. Synced to 12:00:00 at 100 s, the clock reads
// 12:00:30.5 at 130.5 s. The 5 s added afterwards come without a new frame, so the second read
// returns the same value.
TEST_F(BackendTimeTest, RunsOnFromTheLastSyncAndCachesPerFrame) {
    EXPECT_EQ(clock.GetLastTime(), DateTime::MinValue);
    At(100);
    clock.SyncTime(Noon(0));
    At(130.5);
    EXPECT_EQ(clock.GetTime(), Noon(30, 500));
    Clock().AdvanceRealTime(5);
    EXPECT_EQ(clock.GetTime(), Noon(30, 500));
}

// Both answers arrive when the clock reads 12:00:30.5. Against 12:00:28 it is 2.5 s ahead and
// keeps running from its own time, giving 31.5 a second later. Against 12:00:34 it is 3.5 s behind
// and jumps, giving 35. Simulated time runs on between the cases, hence the base.
TEST_F(BackendTimeTest, KeepsItsLeadOverABehindAnswerAndJumpsToAnAheadOne) {
    struct Case {
        int serverSecond;
        float delta;
        DateTime later;
    };
    for (const Case& c : {Case{28, 2.5f, Noon(31, 500)}, Case{34, -3.5f, Noon(35)}}) {
        SCOPED_TRACE(c.serverSecond);
        BackendTime time;
        At(Engine::Time::RealtimeSinceStartup() + 1);
        const double base = Engine::Time::RealtimeSinceStartup();
        time.SyncTime(Noon(0));
        At(base + 30.5);
        time.GetTime();
        time.SyncTime(Noon(c.serverSecond));
        EXPECT_EQ(time.CorrectionDelta(), c.delta);
        // The last time is the server's own answer, even where the clock keeps its lead.
        EXPECT_EQ(time.GetLastTime(), Noon(c.serverSecond));
        At(base + 31.5);
        EXPECT_EQ(time.GetTime(), c.later);
    }
}

// The text is compared whole, so the order of members counts. The 789 ms are cut off, not rounded
// up to 56 s, and the Error object is written although nothing set it.
TEST(BackendJsonTest, WritesMembersInOrderWithoutNullsAndDatesInWholeUtcSeconds) {
    ResponseData envelope;
    envelope.Success = true;
    envelope.Time = DateTime(2026, 12, 20, 13, 41, 55, 789, DateTimeKind::Utc);
    Json json;
    to_json(json, envelope);
    EXPECT_EQ(json.dump(), R"({"Success":true,"Time":"2026-12-20T13:41:55Z","Error":{"Code":0,"StatusCode":0}})");
}

TEST(BackendJsonTest, ReadsKeysIgnoringCase) {
    LoginResponse response;
    from_json(Json::parse(R"({"success":true,"TIME":"2026-12-20T13:41:55Z","data":{"profile":{"playerid":"p"}}})"),
              response);
    EXPECT_TRUE(response.Success);
    EXPECT_EQ(response.Time, DateTime(2026, 12, 20, 13, 41, 55, DateTimeKind::Utc));
    EXPECT_EQ(response.Data->Profile->PlayerId, "p");
}

// The codes include the neighbours of both fatal ranges, 2 to 5 and 10 to 13. Success overrides
// the code, and an unset Trace prints as nothing.
TEST(BackendJsonTest, ErrorTextAndFatalCodes) {
    ErrorData error;
    error.Message = "m";
    error.ErrorMessage = "e";
    error.Code = 5;
    EXPECT_EQ(error.ToString(), "Message: m, ErrorMessage: e, Code: 5, Trace: ");
    for (const std::int64_t code : {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 3001, 3002, 99}) {
        SCOPED_TRACE(code);
        ResponseData failed;
        failed.Error.Code = code;
        const bool fatal = (code >= 2 && code <= 5) || (code >= 10 && code <= 13);
        EXPECT_EQ(failed.IsFatalError(), fatal);
        failed.Success = true;
        EXPECT_FALSE(failed.IsFatalError());
    }
}

TEST(Base64UrlTest, RoundTripsWithoutFillOrStandardSigns) {
    // The first three bytes would be "+/+/" in standard Base64, so they need both replaced signs.
    // Lengths 0 to 5 cover every remainder of a division by three, where fill would otherwise
    // appear.
    const std::vector<std::uint8_t> bytes{0xFB, 0xFF, 0xBF, 0x00, 0x01};
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        SCOPED_TRACE(length);
        const std::span<const std::uint8_t> part(bytes.data(), length);
        const std::string text = Base64Url::Encode(part);
        EXPECT_EQ(text.find_first_of("=+/"), std::string::npos);
        EXPECT_EQ(Base64Url::DecodeBytes(text), std::vector<std::uint8_t>(part.begin(), part.end()));
    }
    // Five characters are one full group and a single character, which carries too few bits for a
    // byte.
    EXPECT_THROW(Base64Url::DecodeBytes(std::string("abcde")), System::FormatException);
    EXPECT_THROW(Base64Url::Encode(std::optional<std::string>()), System::ArgumentNullException);
}

// An exp that is text but no number gives the Unix epoch, while a missing exp gives a default
// DateTime. Only the payload is encoded here: "h" and "s" just fill the other two parts.
TEST(SimpleJwtTokenTest, ReadsTheExpiryInAnyNumberForm) {
    struct Case {
        const char* payload;
        DateTime validTo;
    };
    const DateTime minute = DateTime::UnixEpoch.AddSeconds(60);
    for (const Case& c : {Case{R"({"exp":60})", minute}, Case{R"({"exp":"60"})", minute},
                          Case{R"({"exp":"soon"})", DateTime::UnixEpoch}, Case{R"({"sub":"x"})", DateTime()}}) {
        SCOPED_TRACE(c.payload);
        const SimpleJwtToken token("h." + Base64Url::Encode(std::string(c.payload)) + ".s");
        EXPECT_TRUE(token.Payload().is_object());
        EXPECT_EQ(token.ValidTo(), c.validTo);
    }
    EXPECT_FALSE(SimpleJwtToken("a.b").RawHeader());
}

// The name exp is matched exactly, unlike the keys of a response, which are read ignoring case.
TEST(SimpleJwtTokenTest, APayloadThatIsNoObjectOrSpellsExpOtherwiseReadsNothing) {
    const SimpleJwtToken array("h." + Base64Url::Encode(std::string("[60]")) + ".s");
    EXPECT_TRUE(array.Payload().is_null());
    EXPECT_EQ(array.ValidTo(), DateTime());

    const SimpleJwtToken upper("h." + Base64Url::Encode(std::string(R"({"EXP":60})")) + ".s");
    EXPECT_TRUE(upper.Payload().is_object());
    EXPECT_EQ(upper.ValidTo(), DateTime());
}

class TokenStorageTest : public TestSupport::EngineTest {};

// Saving an empty token is not a way to delete: only DeleteToken removes the stored one, after
// which GetToken returns no value.
TEST_F(TokenStorageTest, AnEmptyTokenKeepsTheStoredOne) {
    RememberMeTokenPreferencesStorage storage;
    storage.SaveToken(std::string("real"));
    storage.SaveToken(std::string());
    EXPECT_EQ(storage.GetToken(), "real");
    storage.DeleteToken();
    EXPECT_FALSE(storage.GetToken());
}

} // namespace
} // namespace BackendTests
