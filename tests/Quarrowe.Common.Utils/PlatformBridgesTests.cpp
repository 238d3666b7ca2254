/*
 * Runs the sharing, locale, consent and settings helpers against a fake Android bridge that each
 * test sets up and then inspects. The fixture installs a new fake before each test and keeps a
 * shared handle to it, so a test can change the device's answers between calls and read back what
 * was asked. Failures are treated differently by each helper: sharing and consent let bridge
 * errors through, while the locale calls turn them into an empty result. Tests that need another
 * platform or a headless device replace those settings themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Application.h"
#include "Platform/AndroidBridge.h"
#include "Platform/FakeAndroidBridge.h"
#include "Platform/HeadlessAndroidBridge.h"
#include "Quarrowe.Common.Utils/IABTCF.h"
#include "Quarrowe.Common.Utils/Locale.h"
#include "Quarrowe.Common.Utils/NSUserDefaults.h"
#include "Quarrowe.Common.Utils/NativeUtils.h"
#include "TestSupport/EngineTest.h"

namespace UtilsTests {
namespace {

using Quarrowe::Common::Utils::IABTCF;
using Quarrowe::Common::Utils::Locale;
using Quarrowe::Common::Utils::NativeUtils;
using Quarrowe::Common::Utils::NSUserDefaults;

class PlatformBridgesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The engine reset leaves the application's facts alone.
        Engine::Application::ResetForTests();
        fake = std::make_shared<Platform::FakeAndroidBridge>();
        Platform::AndroidBridge::Install(fake);
    }
    // A test may have changed the platform, and the engine's own reset doesn't undo that, so the
    // application is reset here before the next test can see it.
    void TearDown() override {
        Engine::Application::ResetForTests();
        EngineTest::TearDown();
    }
    std::shared_ptr<Platform::FakeAndroidBridge> fake;
};

// The limit is exclusive: level 18 is refused and 19 is the first that can share.
TEST_F(PlatformBridgesTest, SharingNeedsAnSdkLevelAbove18) {
    fake->sdkLevel = 18;
    EXPECT_FALSE(NativeUtils::CanShareText());
    fake->sdkLevel = 19;
    EXPECT_TRUE(NativeUtils::CanShareText());
    EXPECT_EQ(NativeUtils::SdkVersion(), 19);
}

TEST_F(PlatformBridgesTest, ShareTextStartsAPlainTextChooserOnTheActivity) {
    NativeUtils::ShareText("Join me!");
    ASSERT_EQ(fake->shares.size(), 1U);
    const Platform::TextShare& share = fake->shares[0];
    EXPECT_EQ(share.action, "android.intent.action.SEND");
    EXPECT_EQ(share.type, "text/plain");
    EXPECT_EQ(share.text, "Join me!");
    EXPECT_TRUE(share.throughChooser);
    // The chooser is started without a title of its own, which is different from an empty title.
    EXPECT_EQ(share.chooserTitle, std::nullopt);
    EXPECT_EQ(share.startedOn, fake->activity);
}

// The completion is dropped on Android, so even an explicit OnShareTextComplete finds nothing to
// run. Callers can't wait for it there.
TEST_F(PlatformBridgesTest, OnAndroidTheShareCompletionIsNeverCalled) {
    int calls = 0;
    NativeUtils::ShareText("t", [&] { ++calls; });
    NativeUtils::OnShareTextComplete();
    EXPECT_EQ(calls, 0);
}

// The completion is stored by ShareText and given up once it has run, so a second report from the
// native side does nothing.
TEST_F(PlatformBridgesTest, WhereTheNativeSideReportsTheEndTheCompletionRunsOnce) {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    int calls = 0;
    NativeUtils::ShareText("t", [&] { ++calls; });
    NativeUtils::OnShareTextComplete();
    NativeUtils::OnShareTextComplete();
    EXPECT_EQ(calls, 1);
}

TEST_F(PlatformBridgesTest, ABridgeErrorWhileSharingReachesTheCaller) {
    fake->shareFails = true;
    EXPECT_THROW(NativeUtils::ShareText("t"), Platform::AndroidBridgeException);
    // The first failure is switched off again so that the second exception can come only from the
    // missing activity.
    fake->shareFails = false;
    fake->activity = {};
    EXPECT_THROW(NativeUtils::ShareText("t"), System::NullReferenceException);
}

TEST_F(PlatformBridgesTest, ApplicationContextIsAskedOfTheCurrentActivity) {
    EXPECT_EQ(NativeUtils::CurrentActivity(), fake->activity);
    EXPECT_EQ(NativeUtils::ApplicationContext(), fake->applicationContext);
}

// A failed read gives nullopt and no exception. Nothing is cached: the changed country is seen at
// once, and the four calls, the failed one included, make four reads.
TEST_F(PlatformBridgesTest, LocaleAsksEachTimeAndTurnsFailuresIntoNone) {
    fake->language = "de";
    fake->country = "AT";
    EXPECT_EQ(Locale::LanguageCode(), "de");
    EXPECT_EQ(Locale::GetCountryCode(), "AT");
    fake->language.reset();
    EXPECT_EQ(Locale::GetLanguageCode(), std::nullopt);
    fake->country = "CH";
    EXPECT_EQ(Locale::CountryCode(), "CH");
    EXPECT_EQ(fake->localeReads, 4);
}

TEST_F(PlatformBridgesTest, ConsentValuesAreReadFromTheDefaultSharedPreferences) {
    fake->sharedPreferences = {{"IABTCF_TCString", std::string("CPabc")},
                               {"IABTCF_CmpSdkID", 300},
                               {"IABTCF_CmpSdkVersion", 2},
                               {"IABTCF_gdprApplies", 1},
                               {"IABTCF_PolicyVersion", 4}};
    const IABTCF::Data data = IABTCF::GetData();
    EXPECT_EQ(data.tcString, "CPabc");
    EXPECT_EQ(data.cmpSdkId, 300);
    EXPECT_EQ(data.cmpSdkVersion, 2);
    EXPECT_EQ(data.gdprApplies, 1);
    EXPECT_EQ(data.policyVersion, 4);
    // The read order is part of the check: each key is read exactly once, in the order of the
    // fields.
    EXPECT_EQ(fake->preferenceReads,
              (std::vector<std::string>{"IABTCF_TCString", "IABTCF_CmpSdkID", "IABTCF_CmpSdkVersion",
                                        "IABTCF_gdprApplies", "IABTCF_PolicyVersion"}));
    // An ordered JSON object keeps keys as they were inserted, so the text comparison also fixes
    // the field order.
    EXPECT_EQ(nlohmann::ordered_json(data).dump(),
              R"({"tcString":"CPabc","cmpSdkId":300,"cmpSdkVersion":2,"gdprApplies":1,"policyVersion":4})");
}

// Unlike the locale calls, GetData doesn't swallow a bridge error, so callers must be ready for
// the exception.
TEST_F(PlatformBridgesTest, ABridgeErrorWhileReadingConsentReachesTheCaller) {
    fake->sharedPreferencesFail = true;
    EXPECT_THROW(IABTCF::GetData(), Platform::AndroidBridgeException);
}

// With null installed instead of the fake, every number reads as -1 and the string as nullopt, so
// a missing value can be told from a stored 0 or an empty string.
TEST_F(PlatformBridgesTest, AHeadlessDeviceHasNoConsentValues) {
    Platform::AndroidBridge::Install(nullptr);
    const IABTCF::Data data = IABTCF::GetData();
    EXPECT_EQ(data.tcString, std::nullopt);
    EXPECT_EQ(data.cmpSdkId, -1);
    EXPECT_EQ(data.cmpSdkVersion, -1);
    EXPECT_EQ(data.gdprApplies, -1);
    EXPECT_EQ(data.policyVersion, -1);
    EXPECT_EQ(nlohmann::ordered_json(data).dump(),
              R"({"tcString":null,"cmpSdkId":-1,"cmpSdkVersion":-1,"gdprApplies":-1,"policyVersion":-1})");
}

// Off Apple platforms the setters store nothing, so the getters return the caller's default, "d"
// and 9, even right after a set.
TEST_F(PlatformBridgesTest, AppleOnlyFormsGiveTheirDefaults) {
    EXPECT_EQ(NativeUtils::GetInfoPlistValue("CFBundleVersion"), "");
    NSUserDefaults::SetString("k", "v");
    NSUserDefaults::SetInt("n", 3);
    EXPECT_EQ(NSUserDefaults::GetString("k", "d"), "d");
    EXPECT_EQ(NSUserDefaults::GetInt("n", 9), 9);
}

} // namespace
} // namespace UtilsTests
