/*
 * Checks that PreferencesManager stores values per player by adding the player's id to the key,
 * and that its behaviour runs delayed actions. Tests write through the manager and read the
 * engine's store directly, or the reverse, to pin both the key and the stored form. The id comes
 * from a callback, so a test can change the player or take the id away while the manager lives.
 */
#include "Scripts/Game/Presentation/Managers/PreferencesManager.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManagerBehaviour.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Presentation {
namespace {

// A small record for Save and Load. The JSON library finds the two friend functions by the
// argument's type, and reading throws when either field is absent.
struct Badges {
    static constexpr bool IsSerializable = true;
    int Seen = 0;
    std::vector<std::string> Ids;
    friend void to_json(nlohmann::json& j, const Badges& b) { j = {{"Seen", b.Seen}, {"Ids", b.Ids}}; }
    friend void from_json(const nlohmann::json& j, Badges& b) {
        j.at("Seen").get_to(b.Seen);
        j.at("Ids").get_to(b.Ids);
    }
};

class PreferencesManagerTest : public TestSupport::EngineTest {
protected:
    PreferencesManager ForPlayer(std::optional<std::string>* id) {
        // The callback keeps the pointer, not the id, so a later change of the variable counts at
        // the next call; the variable must outlive the manager.
        return PreferencesManager([id] { return *id; });
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::optional<std::string> playerId = std::string("p-17");
};

TEST_F(PreferencesManagerTest, KeysAreSaltedWithThePlayerIdAndSeparatePlayers) {
    PreferencesManager preferences = ForPlayer(&playerId);
    preferences.SetInt("GameNotificationPrefsData", 4);
    EXPECT_EQ(Engine::Preferences::GetInt("GameNotificationPrefsData, Pid: p-17", -1), 4);
    EXPECT_FALSE(Engine::Preferences::HasKey("GameNotificationPrefsData"));

    // Same manager, new id: the lookup now uses another key, finds nothing and gives the default
    // of -1.
    playerId = "p-18";
    EXPECT_EQ(preferences.GetInt("GameNotificationPrefsData", -1), -1);
}

TEST_F(PreferencesManagerTest, ACallBeforeLoginIsRefusedAndTouchesNothing) {
    std::optional<std::string> none;
    PreferencesManager preferences = ForPlayer(&none);
    EXPECT_THROW(preferences.SetBool("k", true), System::InvalidOperationException);
    EXPECT_THROW((void)preferences.GetString("k"), System::InvalidOperationException);
    // Saving null means deleting, and that is refused without a player too. The type is spelled
    // out because nullptr does not tell it.
    EXPECT_THROW(preferences.Save<int>("k", nullptr), System::InvalidOperationException);
    // An empty id counts as no player, just like a missing one.
    std::optional<std::string> empty = std::string();
    EXPECT_THROW(ForPlayer(&empty).GetInt("k", 0), System::InvalidOperationException);
}

TEST_F(PreferencesManagerTest, TypedValuesUseTheStoreForms) {
    PreferencesManager preferences = ForPlayer(&playerId);
    EXPECT_TRUE(preferences.GetBool("flag", true));
    preferences.SetBool("flag", true);
    EXPECT_EQ(Engine::Preferences::GetInt("flag, Pid: p-17", 0), 1);
    // A stored 2 reads as false although the default is true: the default serves only when the key
    // is absent.
    Engine::Preferences::SetInt("flag, Pid: p-17", 2);
    EXPECT_FALSE(preferences.GetBool("flag", true)) << "only 1 reads true";
    EXPECT_EQ(preferences.GetString("name"), "");
    preferences.SetString("name", "Ada");
    EXPECT_EQ(preferences.GetString("name"), "Ada");
    preferences.Delete("name");
    EXPECT_FALSE(Engine::Preferences::HasKey("name, Pid: p-17"));
}

TEST_F(PreferencesManagerTest, RecordsRoundTripAndANullSaveDeletesTheSaltedKey) {
    PreferencesManager preferences = ForPlayer(&playerId);
    Badges badges{3, {"a", "b"}};
    preferences.Save("badges", &badges);
    Badges loaded = preferences.Load("badges", Badges{});
    EXPECT_EQ(loaded.Seen, 3);
    EXPECT_EQ(loaded.Ids, (std::vector<std::string>{"a", "b"}));

    preferences.Save<Badges>("badges", nullptr);
    EXPECT_FALSE(Engine::Preferences::HasKey("badges, Pid: p-17"));
    // The default carries 9 to tell it from the saved 3, so a leftover record would show.
    EXPECT_EQ(preferences.Load("badges", Badges{9, {}}).Seen, 9);
}

TEST_F(PreferencesManagerTest, UnreadableJsonLoadsTheDefault) {
    PreferencesManager preferences = ForPlayer(&playerId);
    // SetString and Load salt the key alike, so Load meets this broken text and must not throw.
    preferences.SetString("badges", "{not json");
    EXPECT_EQ(preferences.Load("badges", Badges{5, {}}).Seen, 5);
}

TEST_F(PreferencesManagerTest, PreferencesSurviveARestartOfTheProcess) {
    {
        PreferencesManager preferences = ForPlayer(&playerId);
        preferences.SetInt("level", 12);
        Engine::Preferences::Save();
    }
    // Reading the store back from disk drops what was only in memory, so the 12 below must have
    // been saved.
    Engine::Preferences::ReloadFromDisk();
    PreferencesManager again = ForPlayer(&playerId);
    EXPECT_EQ(again.GetInt("level", 0), 12);
}

TEST_F(PreferencesManagerTest, TheBehaviourRegistersAtStartAndRunsOnlyTheLastDelayedAction) {
    PreferencesManager preferences = ForPlayer(&playerId);
    auto* behaviour = Engine::SceneObject::Create("Preferences")->AddComponent<PreferencesManagerBehaviour>();
    behaviour->SetManager(&preferences);
    // Setting the manager does not register the behaviour; that waits for its first frame.
    EXPECT_EQ(preferences.Behaviour(), nullptr);
    RunFrame();
    ASSERT_EQ(preferences.Behaviour(), behaviour);

    std::vector<int> ran;
    behaviour->ExecuteAfter([&] { ran.push_back(1); }, 2);
    RunFrame(0.4);
    behaviour->ExecuteAfter([&] { ran.push_back(2); }, 2);
    RunFrame(0.4);
    behaviour->ExecuteAfter([&] { ran.push_back(3); }, 2);
    // The calls come at 0, 0.4 and 0.8 seconds, and each restarts the 2 second wait. These frames
    // reach 1.9 seconds after the last call, and the next two pass the mark at 2.1.
    RunFrames(19, 0.1);
    EXPECT_TRUE(ran.empty()) << "1.9 s after the last call";
    RunFrames(2, 0.1);
    EXPECT_EQ(ran, std::vector<int>{3});
    // Three more seconds show that the action does not repeat and that the replaced ones do not
    // run late.
    RunFrames(30, 0.1);
    EXPECT_EQ(ran, std::vector<int>{3});
}

TEST_F(PreferencesManagerTest, ADelayedActionIsLostWhenTheBehaviourIsDisabled) {
    auto* behaviour = Engine::SceneObject::Create("Preferences")->AddComponent<PreferencesManagerBehaviour>();
    RunFrame();
    bool ran = false;
    behaviour->ExecuteAfter([&] { ran = true; }, 1);
    behaviour->SetEnabled(false);
    // Enabling again must not revive the action, though the 2 seconds that follow are twice its
    // delay.
    behaviour->SetEnabled(true);
    RunFrames(20, 0.1);
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace Game::Presentation
