// The presentation managers in a running session: once the game model is initialised the settings
// manager reports the player's settings, which the application sends as "player_settings"; the
// preferences are salted with the logged-in player's id.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Exception.h"

namespace CV2Application::Networking::Testing {
namespace {

class SessionPlayerSettingsTest : public SessionTest {};

TEST_F(SessionPlayerSettingsTest, TheSettingsRecordLeavesOnceTheModelIsInitialised) {
    Start();
    LogIn();
    ASSERT_TRUE(Await(Session().Finish()));
    // The model's initialised event, queued by the consent step, arrives with the next tick.
    app->TickUpdate();
    const auto sent = [this] {
        const auto names = Server().Telemetry().Names();
        return std::find(names.begin(), names.end(), "player_settings") != names.end();
    };
    ASSERT_TRUE(DriveUntil(sent));
    const auto events = Server().Telemetry().Events();
    const auto record =
        std::find_if(events.begin(), events.end(), [](const auto& event) { return event.Name == "player_settings"; });
    ASSERT_NE(record, events.end());
    const auto body = record->BodyJson();
    // Nothing stored yet: music and sounds on; confirmation reads off until the saved values load.
    EXPECT_EQ(body["Music"], true);
    EXPECT_EQ(body["Sound"], true);
    EXPECT_EQ(body["GemsConfirm"], false);
    EXPECT_EQ(body["BatterySaver"], false);
    EXPECT_EQ(body["NotificationCategory"], 1);
    EXPECT_FALSE(body.contains("DeviceId"));
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(), [](const auto& event) { return event.Name == "player_settings"; }),
        1);
}

TEST_F(SessionPlayerSettingsTest, PreferencesAreSaltedWithTheLoggedInPlayersIdAndRefusedBefore) {
    Start();
    auto* preferences = app->GetContext<Game::Presentation::PresentationContext>().Preferences();
    ASSERT_NE(preferences, nullptr);
    EXPECT_THROW(preferences->SetInt("volume", 3), System::InvalidOperationException);
    LogIn();
    EXPECT_EQ(preferences->SaltWithPid("volume"), "volume, Pid: player-1");
    preferences->SetInt("volume", 3);
    EXPECT_EQ(preferences->GetInt("volume", 0), 3);
}

} // namespace
} // namespace CV2Application::Networking::Testing
