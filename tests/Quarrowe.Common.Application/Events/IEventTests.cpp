/*
 * Checks the type descriptions that TypeOf hands out for event records: full name, kind, interface
 * list, assignability and default factory. One parameterised suite runs the same assertions over
 * the player records, and the plain tests cover interfaces, object records, a non-event and a
 * record outside the player group. Descriptors are compared by address throughout, so the tests
 * rely on TypeOf returning the same object each time it is asked about a type.
 */
#include "Quarrowe.Common.Application/Events/IEvent.h"

#include <gtest/gtest.h>

#include <string>

#include "Quarrowe.Common.Application/Events/TestEvents.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"

namespace {

using namespace Quarrowe::Common;
using Game::Model::Player::PlayerEvents;

struct PlayerRow {
    // Borrowed from TypeOf, so the row never frees it.
    const EventTypeInfo* type;
    const char* fullName;
};

class PlayerEventTypes : public ::testing::TestWithParam<PlayerRow> {};

TEST_P(PlayerEventTypes, AreValueRecordsOfThePlayerInterfaceThenIEvent) {
    const EventTypeInfo& type = *GetParam().type;
    EXPECT_EQ(type.FullName, GetParam().fullName);
    EXPECT_EQ(type.Kind, EventTypeKind::Value);
    // Fatal on purpose, because the next two lines index the list.
    ASSERT_EQ(type.Interfaces.size(), 2u);
    // Entries are functions that return a descriptor, hence the call before taking the address.
    // Order counts too: the player interface comes first and IEvent second.
    EXPECT_EQ(&type.Interfaces[0](), &TypeOf<PlayerEvents::IPlayerEvent>());
    EXPECT_EQ(&type.Interfaces[1](), &TypeOf<IEvent>());
    EXPECT_TRUE(TypeOf<PlayerEvents::IPlayerEvent>().IsAssignableFrom(type));
    EXPECT_TRUE(TypeOf<IEvent>().IsAssignableFrom(type));
}

INSTANTIATE_TEST_SUITE_P(All, PlayerEventTypes,
                         ::testing::Values(PlayerRow{&TypeOf<PlayerEvents::PlayerNameChangedEvent>(),
                                                     "Game.Model.Player.PlayerEvents+PlayerNameChangedEvent"},
                                           PlayerRow{&TypeOf<PlayerEvents::PlayerLeveledUpEvent>(),
                                                     "Game.Model.Player.PlayerEvents+PlayerLeveledUpEvent"},
                                           PlayerRow{&TypeOf<PlayerEvents::PlayerLevelPointsChangedEvent>(),
                                                     "Game.Model.Player.PlayerEvents+PlayerLevelPointsChangedEvent"},
                                           PlayerRow{&TypeOf<PlayerEvents::PlayerCompanyLogoChangedEvent>(),
                                                     "Game.Model.Player.PlayerEvents+PlayerCompanyLogoChangedEvent"},
                                           PlayerRow{&TypeOf<PlayerEvents::PlayerPayerChangedEvent>(),
                                                     "Game.Model.Player.PlayerEvents+PlayerPayerChangedEvent"},
                                           PlayerRow{
                                               &TypeOf<PlayerEvents::PlayerDemographicSurveyCompleteEvent>(),
                                               "Game.Model.Player.PlayerEvents+PlayerDemographicSurveyCompleteEvent"},
                                           PlayerRow{&TypeOf<PlayerEvents::DebugTextsToggledEvent>(),
                                                     "Game.Model.Player.PlayerEvents+DebugTextsToggledEvent"}),
                         [](const ::testing::TestParamInfo<PlayerRow>& info) {
                             // The record's own name, so a failure says which one.
                             std::string name = info.param.fullName;
                             // Test names may hold only letters, digits and underscores, so the
                             // dotted prefix and the plus sign must go:
                             // "Game.Model.Player.PlayerEvents+PlayerLeveledUpEvent" becomes
                             // "PlayerLeveledUpEvent".
                             return name.substr(name.find('+') + 1);
                         });

TEST(EventTypeInfo, InterfacesAndOtherTypesAcceptOnlyWhatImplementsThem) {
    const auto& player = TypeOf<PlayerEvents::IPlayerEvent>();
    EXPECT_EQ(player.Kind, EventTypeKind::Interface);
    // Assignability also holds between two interfaces, not just from a record to an interface.
    EXPECT_TRUE(TypeOf<IEvent>().IsAssignableFrom(player));
    EXPECT_FALSE(player.IsAssignableFrom(TypeOf<BusTests::Ping>()));
    EXPECT_FALSE(TypeOf<IEvent>().IsAssignableFrom(TypeOf<BusTests::NotAnEvent>()));
    EXPECT_EQ(TypeOf<BusTests::Shared>().Kind, EventTypeKind::Object);
    // Tagged needs an int to be constructed, so it has no default factory. Code that wants a
    // default must test this pointer before calling it.
    EXPECT_EQ(TypeOf<BusTests::Tagged>().CreateDefault, nullptr);
    EXPECT_FALSE(TypeOf<BusTests::NotAnEvent>().IsEvent());
}

TEST(EventTypeInfo, OtherRecordsImplementIEventAlone) {
    const auto& focus = TypeOf<Game::Other::GlobalGameEvents::GameGainedFocusEvent>();
    EXPECT_EQ(focus.FullName, "Game.Other.GlobalGameEvents+GameGainedFocusEvent");
    ASSERT_EQ(focus.Interfaces.size(), 1u);
    EXPECT_EQ(&focus.Interfaces[0](), &TypeOf<IEvent>());
    EXPECT_FALSE(TypeOf<PlayerEvents::IPlayerEvent>().IsAssignableFrom(focus));
}

TEST(EventTypeInfo, ValueRecordsStayAggregatesWithEmptyDefaults) {
    // Designated initialisers compile only for aggregates, so giving the record a constructor
    // would break the build here.
    PlayerEvents::PlayerLeveledUpEvent leveled{.Level = 4};
    EXPECT_EQ(leveled.Level, 4);
    // The factory returns a type-erased AnyEvent, and As gives back the typed record to read its
    // default Status.
    AnyEvent made = TypeOf<PlayerEvents::PlayerNameChangedEvent>().CreateDefault();
    EXPECT_EQ(made.As<PlayerEvents::PlayerNameChangedEvent>().Status,
              PlayerEvents::PlayerNameChangedEvent::StatusEnum::Ok);
}

} // namespace
