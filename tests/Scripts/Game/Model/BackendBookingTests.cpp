// Every command of the game that reaches the backend is booked by the test backend in the player's
// state, or is one that changes nothing the backend keeps of the player: the test backend is the
// record of what the player did across a restart, as the real backend is.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Player/PlayerProfileCommands.h"
#include "TestBackend/PlayerState.h"
#include "TestBackend/Plays.h"
#include "TestBackend/TestBackend.h"
#include "TestSupport/FixturePaths.h"

namespace Game::Model {
namespace {

// The commands of the game whose sending changes nothing the backend keeps of the player, each
// with why.
const std::map<std::string, std::string>& ChangingNothing() {
    static const std::string wizardStep =
        "a step of the dispatch wizard: the client keeps the choice until the wizard's Complete books the dispatch whole";
    static const std::string railHeld = "a rail held for a train of the running scene, which lays its rails afresh at each start";
    static const std::string asksTheBackend =
        "asks the backend; the client changes nothing until a server command of the answer does, and the test backend "
        "answers none";
    static const std::map<std::string, std::string> table = {
        {"Game:Sleep", "the session pauses; nothing of the player changes"},
        {"Game:WakeUp", "the session goes on; nothing of the player changes"},
        {"CargoJobDispatchingWizard:SetupJobDefinition", wizardStep},
        {"CargoJobDispatchingWizard:SetupRail", wizardStep},
        {"CargoJobDispatchingWizard:SetupTrain", wizardStep},
        {"PassengerJobDispatchingWizard:SetupJobDefinition", wizardStep},
        {"PassengerJobDispatchingWizard:SetupRail", wizardStep},
        {"PassengerJobDispatchingWizard:SetupTrain", wizardStep},
        {"Job:DispatchTrain", "the client changes nothing with it; the dispatch is booked by the wizard's Complete"},
        {"CargoCrane:ReserveRail", railHeld},
        {"PassengerStation:ReserveRail", railHeld},
        {"SocialInvite:GenerateLink", "asks for an invite link, which the answer's server command carries; the reward is "
                                      "the client's own"},
        {"SpecialOffer:Present", "tells that an offer was shown; the client changes nothing with it and reads nothing of it "
                                 "back"},
        {"AdCrate:Spawn", asksTheBackend},
        {"Event:Start", asksTheBackend},
        {"Event:Join", asksTheBackend},
        {"Market:Refresh", asksTheBackend},
        {"DailyTasks:Regenerate", asksTheBackend},
        {"LocomotiveMegaJob:Unlock", asksTheBackend},
        {"LocomotiveMegaJob:SpeedUpWithVideoAd", asksTheBackend},
        {"WagonMegaJob:Unlock", asksTheBackend},
        {"WagonMegaJob:Dispatch", asksTheBackend},
        {"MegaJobWagon:SpeedUp", asksTheBackend},
        {"MegaJobWagon:Collect", asksTheBackend},
    };
    return table;
}

TEST(BackendBookingTest, EveryCommandOfTheGameIsBookedByTheTestBackendOrChangesNothingItKeeps) {
    TestBackend::Options options;
    options.DefinitionsFile = TestSupport::FixturePaths::Definitions();
    options.InitialDataFolder = TestSupport::FixturePaths::InitialData();
    TestBackend::PlayerState players;
    TestBackend::Plays plays(players, {options.DefinitionsFile});
    TestBackend::Server server(options);
    plays.Install(server);
    const std::vector<std::string> bookedList = players.Booked();
    const std::set<std::string> booked(bookedList.begin(), bookedList.end());

    std::set<std::string> sent;
    std::vector<std::string> unbooked;
    for (const auto& entry : GameModelContext::Commands().Types()) {
        const std::string name(entry.Annotation.Attribute.CommandName());
        // A command without a wire name stays in the client.
        if (name.empty()) continue;
        sent.insert(name);
        if (!booked.contains(name) && !ChangingNothing().contains(name))
            unbooked.push_back(name);
    }
    for (const std::string& name : unbooked) ADD_FAILURE() << name << " is neither booked nor named as changing nothing";
    for (const auto& [name, why] : ChangingNothing()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(sent.contains(name)) << "no command of the game";
        EXPECT_FALSE(booked.contains(name)) << "booked, yet named as changing nothing";
        EXPECT_FALSE(why.empty());
    }
    // The requests of their own the game sends (the facade's SendApiCommandAsync) are the account's.
    for (const std::string_view name :
         {Player::PlayerNameSetInput::AsyncCommand.CommandName(),
          Player::PlayerChangeHeadquartersLogoCommandInput::AsyncCommand.CommandName()}) {
        SCOPED_TRACE(std::string(name));
        sent.insert(std::string(name));
        EXPECT_TRUE(booked.contains(std::string(name)));
    }
    // The test backend books no command the game does not send.
    for (const std::string& name : booked) EXPECT_TRUE(sent.contains(name)) << name << " is no command of the game";
}

} // namespace
} // namespace Game::Model
