// The automatic game reloader in the booted client against the test backend: the first return to
// the game, before it ever lost the focus, wakes the session up (never restarts it) and tells the
// backend the smallest 32-bit integer of seconds away.
#include <string>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/EngineCore.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Content {
namespace {

class GameReloaderInTheClientTest : public Testing::BootedGameTest {};

TEST_F(GameReloaderInTheClientTest, TheFirstReturnBeforeAnyFocusLossSendsTheWakeUpWithTheSmallestWholeNumber) {
    BootToGame();
    if (HasFatalFailure()) return;
    Quarrowe::CorvaleApplication* before = Testing::BootedApplication();
    Engine::EngineCore::DeliverFocus(true);
    nlohmann::ordered_json wakeUp;
    ASSERT_TRUE(PlayUntil(
        [&] {
            for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
                for (const auto& command : collection.value("Commands", nlohmann::ordered_json::array())) {
                    if (command.value("Command", std::string()) == "Game:WakeUp") wakeUp = command;
                }
            }
            return !wakeUp.is_null();
        },
        20))
        << "the wake-up never reached the backend";
    EXPECT_EQ(wakeUp["Parameters"]["SecondsAfterCameBack"].get<double>(), -2147483648.0);
    EXPECT_EQ(Testing::BootedApplication(), before) << "the first return restarts nothing";
}

} // namespace
} // namespace Content
