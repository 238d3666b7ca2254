// The weekly tasks' vehicle showcase in the booted client with its own popup manager: a milestone
// not yet reached whose reward is a locomotive the player owns opens the depot's showcase of that
// locomotive with the player's own locomotive in it.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/Object.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksRewardBehaviour.h"

namespace Content {
namespace {

using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace UIP = Game::Presentation::UI::Popups;

class WeeklyShowcaseTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }
};

TEST_F(WeeklyShowcaseTest, AnUnreachedLocomotiveMilestoneShowsThePlayersOwnLocomotiveInTheDepot) {
    // The cargo road's player owns "loco_ref_1", a loco_steam_1: the showcase task's milestone at
    // 10 rewards that locomotive, and the week's progress is 0.
    auto blocks = CargoRoadBlocks();
    blocks.emplace_back("weekly_task", nlohmann::ordered_json::parse(
                                           R"({"DefinitionId": "weekly_showcase", "Progress": 0, "AvailableTo": "2030-01-01T00:00:00Z"})"));
    ReplaceBlocks(blocks);
    BootToGame();
    if (HasFatalFailure()) return;
    WaitForHud();
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(UIP::WeeklyTasksPopupParameters{});
    const auto milestone = []() -> UIP::WeeklyTasksRewardBehaviour* {
        for (auto* card : Engine::Object::FindObjectsOfType<UIP::WeeklyTasksRewardBehaviour>()) {
            if (card->SceneObject()->ActiveInHierarchy()) return card;
        }
        return nullptr;
    };
    ASSERT_TRUE(PlayUntil([&] { return milestone() != nullptr; }, 10)) << "the weekly tasks show no milestone";
    ASSERT_TRUE(milestone()->_claimButton->Click());
    const auto detail = []() -> UIP::LocomotiveDetailPopupBehaviour* {
        auto* popup = PopupManager::Instance().Get<UIP::LocomotiveDetailPopupBehaviour>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    };
    ASSERT_TRUE(PlayUntil([&] { return detail() != nullptr; }, 20)) << "the depot's showcase did not open";
    const auto& entries = detail()->Entries();
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_NE(entries.front().LocomotiveDefinition, nullptr);
    EXPECT_EQ(entries.front().LocomotiveDefinition->Id().Id(), "loco_steam_1");
    EXPECT_TRUE(entries.front().IsShowcase);
    EXPECT_EQ(entries.front().LocomotiveReferenceId.Id(), "loco_ref_1") << "the player's own locomotive";
}

} // namespace
} // namespace Content
