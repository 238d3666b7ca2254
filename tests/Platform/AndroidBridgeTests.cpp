/*
 * Exercises the access point for Android calls through its headless and fake implementations. The
 * headless bridge answers from a settings object, returns the caller's default for stored
 * preferences and records text shares instead of opening a chooser. The fake holds preferences
 * that a test fills in and throws where a stored value has the wrong type. One bridge at a time
 * sits in a process-wide slot, which Install swaps and an engine reset returns to a headless one.
 * Context calls need the activity first, since the context is obtained from it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Platform/AndroidBridge.h"
#include "Platform/FakeAndroidBridge.h"
#include "Platform/HeadlessAndroidBridge.h"
#include "TestSupport/EngineTest.h"

namespace PlatformTests {
namespace {

using Platform::AndroidBridge;
using Platform::HeadlessAndroidBridge;

class AndroidBridgeTest : public TestSupport::EngineTest {};

TEST_F(AndroidBridgeTest, HeadlessIsADeviceOnWhichNothingWasStored) {
    HeadlessAndroidBridge bridge;
    EXPECT_EQ(bridge.SdkLevel(), 33);
    const Platform::AndroidObject activity = bridge.CurrentActivity();
    EXPECT_FALSE(activity.IsNull());
    const Platform::AndroidObject context = bridge.ApplicationContext(activity);
    // With nothing stored, the answer is the default passed in, whether that is nullopt, a string
    // or -1.
    EXPECT_EQ(bridge.GetSharedPreferenceString(context, "IABTCF_TCString", std::nullopt), std::nullopt);
    EXPECT_EQ(bridge.GetSharedPreferenceString(context, "k", "d"), "d");
    EXPECT_EQ(bridge.GetSharedPreferenceInt(context, "IABTCF_gdprApplies", -1), -1);
    EXPECT_EQ(bridge.LocaleLanguage(), "en");
    EXPECT_EQ(bridge.LocaleCountry(), "US");
    // Without a package name in the settings, the bridge reports the application's own identifier.
    EXPECT_EQ(bridge.PackageIdentifier(), Engine::Application::Identifier());
    EXPECT_FALSE(bridge.DeviceUniqueIdentifier().empty());
    // A second, separately built bridge must give the same identifier, so it can't be a random
    // value per instance.
    EXPECT_EQ(bridge.DeviceUniqueIdentifier(), HeadlessAndroidBridge().DeviceUniqueIdentifier());
}

TEST_F(AndroidBridgeTest, HeadlessAnswersFromItsSettingsAndRecordsShares) {
    Platform::HeadlessAndroidSettings settings;
    settings.sdkLevel = 18;
    settings.language = "fr";
    settings.country = "CA";
    settings.deviceUniqueIdentifier = "device-1";
    settings.packageIdentifier = "com.example.app";
    HeadlessAndroidBridge bridge(settings);
    EXPECT_EQ(bridge.SdkLevel(), 18);
    EXPECT_EQ(bridge.LocaleLanguage(), "fr");
    EXPECT_EQ(bridge.LocaleCountry(), "CA");
    EXPECT_EQ(bridge.DeviceUniqueIdentifier(), "device-1");
    EXPECT_EQ(bridge.PackageIdentifier(), "com.example.app");

    // Sharing only appends to Shares(), which lets the test read back the text and its MIME type.
    bridge.StartTextShareChooser(bridge.CurrentActivity(), "hi");
    ASSERT_EQ(bridge.Shares().size(), 1U);
    EXPECT_EQ(bridge.Shares()[0].text, "hi");
    EXPECT_EQ(bridge.Shares()[0].type, "text/plain");
    // A null activity throws instead of being ignored, so a caller must pass the object from
    // CurrentActivity().
    EXPECT_THROW(bridge.StartTextShareChooser({}, "hi"), System::NullReferenceException);
    EXPECT_THROW(bridge.ApplicationContext({}), System::NullReferenceException);
}

TEST_F(AndroidBridgeTest, DerivedDeviceIdentifiersAreStableAndHideTheMachineId) {
    // The derived identifier is 32 characters, like the input, but must differ from it. Equal
    // inputs give equal results, and changing only the last character gives another identifier.
    const std::string id = Platform::DeriveDeviceIdentifier("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(id.size(), 32U);
    EXPECT_EQ(id, Platform::DeriveDeviceIdentifier("0123456789abcdef0123456789abcdef"));
    EXPECT_NE(id, "0123456789abcdef0123456789abcdef");
    EXPECT_NE(id, Platform::DeriveDeviceIdentifier("0123456789abcdef0123456789abcdee"));
    EXPECT_EQ(Platform::DeriveDeviceIdentifier(""), "n/a");
}

TEST_F(AndroidBridgeTest, InstallReplacesTheBridgeAndAResetPutsTheHeadlessOneBack) {
    EXPECT_NE(std::dynamic_pointer_cast<HeadlessAndroidBridge>(AndroidBridge::Current()), nullptr);
    auto fake = std::make_shared<Platform::FakeAndroidBridge>();
    // Install hands back the bridge it displaces, which here is still the headless default.
    auto previous = AndroidBridge::Install(fake);
    EXPECT_NE(std::dynamic_pointer_cast<HeadlessAndroidBridge>(previous), nullptr);
    EXPECT_EQ(AndroidBridge::Current(), fake);
    Engine::ResetForTests();
    EXPECT_NE(std::dynamic_pointer_cast<HeadlessAndroidBridge>(AndroidBridge::Current()), nullptr);
    // The fake goes in again because the reset has just removed it; otherwise the null install
    // below would replace a headless bridge and prove nothing.
    AndroidBridge::Install(fake);
    AndroidBridge::Install(nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<HeadlessAndroidBridge>(AndroidBridge::Current()), nullptr);
}

// Preferences keep the type they were stored with. Reading the string "s" as an int, or the int
// "n" as a string, throws, and the caller's default is not used as a fallback. The default is for
// missing keys, so code that reads a preference has to handle the exception as well.
TEST_F(AndroidBridgeTest, FakeFailsLikeTheDevice) {
    Platform::FakeAndroidBridge fake;
    fake.sharedPreferences["s"] = std::string("text");
    fake.sharedPreferences["n"] = 5;
    const auto context = fake.ApplicationContext(fake.CurrentActivity());
    EXPECT_EQ(fake.GetSharedPreferenceInt(context, "n", -1), 5);
    EXPECT_THROW(fake.GetSharedPreferenceInt(context, "s", -1), Platform::AndroidBridgeException);
    EXPECT_THROW(fake.GetSharedPreferenceString(context, "n", std::nullopt), Platform::AndroidBridgeException);
    // An unset country makes the getter throw.
    fake.country.reset();
    EXPECT_THROW(fake.LocaleCountry(), Platform::AndroidBridgeException);
}

} // namespace
} // namespace PlatformTests
