/*
 * Checks the typed preference helpers by writing raw integers and reading them back as flags or
 * numbers, and the other way round. A flag is stored as an integer, and a default applies only
 * when the key is absent.
 */
#include <gtest/gtest.h>

#include "Engine/Preferences.h"
#include "Quarrowe.Common.Utils/PreferencesExt.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace UtilsTests {
namespace {

using Quarrowe::Common::Utils::PreferencesExt;

class PreferencesExtTest : public TestSupport::EngineTest {};

// A stored 2 reads as false even with a default of true: an existing key ignores the default, and
// any value tested other than 1 isn't true.
TEST_F(PreferencesExtTest, BoolIsTrueOnlyForOne) {
    Engine::Preferences::SetInt("one", 1);
    Engine::Preferences::SetInt("two", 2);
    Engine::Preferences::SetInt("zero", 0);
    EXPECT_TRUE(PreferencesExt::GetBool("one", false));
    EXPECT_FALSE(PreferencesExt::GetBool("two", true));
    EXPECT_FALSE(PreferencesExt::GetBool("zero", true));
    EXPECT_TRUE(PreferencesExt::GetBool("missing", true));
    EXPECT_FALSE(PreferencesExt::GetBool("missing", false));
}

// A stored 0 must come back as 0, not as 7, so presence of the key decides and not the value.
TEST_F(PreferencesExtTest, IntFallsBackToTheDefaultOnlyForAMissingKey) {
    Engine::Preferences::SetInt("stored", 0);
    EXPECT_EQ(PreferencesExt::GetInt("stored", 7), 0);
    EXPECT_EQ(PreferencesExt::GetInt("missing", 7), 7);
}

TEST_F(PreferencesExtTest, SetBoolStoresOneOrZeroAndLogsTheChange) {
    TestSupport::LogCapture log;
    PreferencesExt::SetBool("consent", true);
    // The fallback of -1 can't be confused with a stored 1 or 0, so it would expose a missing
    // write.
    EXPECT_EQ(Engine::Preferences::GetInt("consent", -1), 1);
    PreferencesExt::SetBool("consent", false);
    EXPECT_EQ(Engine::Preferences::GetInt("consent", -1), 0);
    EXPECT_EQ(log.Conditions(Engine::LogType::Log),
              (std::vector<std::string>{"Key 'consent' was set to True", "Key 'consent' was set to False"}));
    // Not saved: a new process would not see it.
    Engine::Preferences::ReloadFromDisk();
    EXPECT_FALSE(Engine::Preferences::HasKey("consent"));
}

} // namespace
} // namespace UtilsTests
