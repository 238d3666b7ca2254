/*
 * Checks how PlayerPresenter turns player events into commands, tutorial signals and popups.
 * Events go in through the bus and AdvanceTo moves the clock, since level up requests and notices
 * come on later ticks while the tutorial is told immediately. The notices pass through a real
 * ForcedPopupManager, so the tests also depend on its rules about the active screen and its
 * pacing.
 */
#include "Scripts/Game/Presentation/Managers/PlayerPresenter.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PresentationStandIns.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopupParameters.h"

namespace {

using namespace PresentationStandIns;
using Game::Model::Player::PlayerEvents;
using Game::Model::ValueObjects::Item;
using Game::Model::ValueObjects::ItemCollectionVO;
using Game::Presentation::Managers::ForcedPopupManager;
using Game::Presentation::Managers::PlayerPresenter;
using Game::Presentation::Tutorial::TutorialEvents;
using Game::Presentation::UI::Popups::PlayerLevelUpPopupParameters;
using ::testing::ElementsAre;

class PlayerPresenterTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        forced = std::make_unique<ForcedPopupManager>(s);
        forced->PostInit();
        // The presenter is given a plain pointer to the popup manager, so that one is built first
        // and must live longer.
        presenter = std::make_unique<PlayerPresenter>(s, forced.get());
        presenter->PostInit();
        TutorialEvents::PlayerLevelUp += LevelHandler();
    }
    void TearDown() override {
        // The event does not belong to the fixture, so a handler left on it would point to a
        // destroyed test. A newly bound handler removes the earlier one because both name the same
        // method and object.
        TutorialEvents::PlayerLevelUp -= LevelHandler();
        presenter->Dispose();
        forced->Dispose();
        presenter.reset();
        forced.reset();
        PresentationTest::TearDown();
    }
    static PlayerEvents::PlayerLeveledUpEvent LeveledUp(std::int32_t level, std::vector<Item> rewards) {
        return {level, std::make_shared<const ItemCollectionVO>(std::move(rewards))};
    }

    std::unique_ptr<ForcedPopupManager> forced;
    std::unique_ptr<PlayerPresenter> presenter;
    void OnLevel(std::int32_t level) { levels.push_back(level); }
    System::Event<std::int32_t>::Handler LevelHandler() {
        return System::Event<std::int32_t>::Handler::Bind<&PlayerPresenterTest::OnLevel>(this);
    }
    std::vector<std::int32_t> levels;
};

TEST_F(PlayerPresenterTest, AChangeOfTheLevelPointsAsksForTheNextLevelOnTheNextTickOnceForTheTick) {
    // Inside the command that pays the points nothing is asked yet.
    bus.Trigger(PlayerEvents::PlayerLevelPointsChangedEvent{});
    // Two changes within one tick must lead to a single command, as the first expectation after
    // the tick shows.
    bus.Trigger(PlayerEvents::PlayerLevelPointsChangedEvent{});
    EXPECT_TRUE(commands.processed.empty());
    AdvanceTo(0.25);
    EXPECT_THAT(commands.Names(), ElementsAre("PlayerLevelUpInput"));
    // The pending mark has to be cleared once the command is sent, or this later change would be
    // lost.
    bus.Trigger(PlayerEvents::PlayerLevelPointsChangedEvent{});
    AdvanceTo(0.5);
    EXPECT_THAT(commands.Names(), ElementsAre("PlayerLevelUpInput", "PlayerLevelUpInput"));
    // Reaching a level asks for nothing by itself.
    bus.Trigger(LeveledUp(2, {}));
    AdvanceTo(1.0);
    EXPECT_EQ(commands.processed.size(), 2u);
}

TEST_F(PlayerPresenterTest, AnAskPendingWhenThePresenterIsDisposedIsDropped) {
    bus.Trigger(PlayerEvents::PlayerLevelPointsChangedEvent{});
    // TearDown disposes the presenter again, so Dispose has to accept a second call.
    presenter->Dispose();
    AdvanceTo(0.5);
    EXPECT_TRUE(commands.processed.empty());
}

TEST_F(PlayerPresenterTest, EachLevelReachedTellsTheTutorialAtOnceAndQueuesItsNoticeWithItsRewards) {
    screens.active = Game::Presentation::Managers::ScreenEnum::Map;
    const Item gems{Definitions::ItemCategoryEnum::material, "gem", 5};
    bus.Trigger(LeveledUp(2, {gems}));
    bus.Trigger(LeveledUp(3, {}));
    // Checked before the clock moves: the tutorial signal does not wait for the notice or for the
    // Station screen.
    EXPECT_THAT(levels, ElementsAre(2, 3));
    // The notices wait while the player is off the station, then come one a second, in order.
    AdvanceTo(5.0);
    EXPECT_TRUE(popups.OpenedWith<PlayerLevelUpPopupParameters>().empty());
    screens.active = Game::Presentation::Managers::ScreenEnum::Station;
    // In these 1.5 seconds only the notice for level 2 opens; the one for level 3 stays queued
    // while that popup is open.
    AdvanceTo(6.5);
    auto opened = popups.OpenedWith<PlayerLevelUpPopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Level, 2);
    ASSERT_EQ(opened[0].Rewards.size(), 1u);
    EXPECT_EQ(opened[0].Rewards[0].Value, "gem");
    EXPECT_EQ(opened[0].Rewards[0].Amount, 5);
    // Closing the first popup makes room for the second, which has opened by 8.0.
    popups.CloseAll();
    AdvanceTo(8.0);
    // The list keeps popups already closed, so the new notice is the second entry.
    opened = popups.OpenedWith<PlayerLevelUpPopupParameters>();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].Level, 3);
    EXPECT_TRUE(opened[1].Rewards.empty());
}

} // namespace
