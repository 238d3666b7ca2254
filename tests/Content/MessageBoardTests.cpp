// The news board in the booted client: its tabs stand in their scroll down the left side, one per
// message of the player, and the message's texts in the reading pane's scroll.
#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/ScrollRect.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardTabBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupParameters.h"

namespace Content {
namespace {

using Game::Presentation::UI::Popups::MessageBoardPopupBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

// Opens the news board through the client's own popup service and looks into the real popup. The
// boot comes first, since Open needs the running presentation, and any change to the backend's
// initial data has to be made before that boot.
class MessageBoardTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // Returns null when the popup does not reach the Open state in time or is of another type than
    // expected, so callers assert the result before using it.
    MessageBoardPopupBehaviour* Open() {
        Presentation().Services().NewPopups->Open(Game::Presentation::UI::Popups::MessageBoardPopupParameters{});
        const auto open = [] {
            auto* popup = PopupManager::Instance().Get("news");
            return popup != nullptr && popup->State() == PopupState::Open;
        };
        if (!DriveUntil(open)) return nullptr;
        return dynamic_cast<MessageBoardPopupBehaviour*>(PopupManager::Instance().Get("news"));
    }
};

TEST_F(MessageBoardTest, TheTabsAndTheMessageStandInTheirScrolls) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    MessageBoardPopupBehaviour* board = Open();
    ASSERT_NE(board, nullptr);
    // Both references are checked first, as the lines below dereference them.
    ASSERT_TRUE(board->_tabsScrollRect && board->_tabParent);
    // A scroll rect moves just its content object, so the parent of the tabs must be that very
    // object for the tabs to scroll.
    EXPECT_EQ(board->_tabsScrollRect->Content(), board->_tabParent->Transform()) << "the tabs stand outside the scroll";
    EXPECT_EQ(board->_tabParent->Transform()->ChildCount(), 2) << "one tab per message of the player";
    auto& pane = *board->_messageBehaviour;
    ASSERT_TRUE(pane._contentScrollRect && pane._verticalLayout);
    EXPECT_EQ(pane._bodyText->Transform()->Parent(), pane._verticalLayout->Transform()) << "the text does not scroll";

}

// Each tab's mark shows while its own message is unread: the board opens on the newest unread
// message and reads it, so its tab's mark goes while the other unread message's stays.
TEST_F(MessageBoardTest, ATabsMarkShowsWhileItsMessageIsUnread) {
    // Part gives a copy here, since auto drops any reference. The edit therefore has no effect
    // until SetPart writes it back, and that must happen before the boot.
    auto& initialData = Server().InitialData();
    auto blocks = initialData.Part("1");
    for (auto& block : blocks) {
        if (block.value("Type", "") != "message") continue;
        // Without "ReadAt" a message counts as unread. Erasing a key that is not there does
        // nothing, so messages already unread pass through unchanged.
        for (auto& message : block["Data"]["Messages"]) message.erase("ReadAt");
    }
    initialData.SetPart("1", blocks);
    BootToGame();
    if (HasFatalFailure()) return;
    auto* badges = Presentation().GameNotificationsManager();
    ASSERT_NE(badges, nullptr);
    using Code = Game::Presentation::Managers::GameNotificationTypeEnum;
    std::int32_t count = 0;
    // The unread state is awaited before the board is opened, because opening it reads news_a and
    // the starting count of 2 would be lost.
    ASSERT_TRUE(DriveUntil([&] { return badges->IsActiveGameNotificationType(Code::MESSAGES_UNSEEN, "news_a", count); }));
    EXPECT_EQ(count, 2) << "both messages unread";
    MessageBoardPopupBehaviour* board = Open();
    ASSERT_NE(board, nullptr);
    // Asserted so that the child indices 0 and 1 used below exist.
    ASSERT_EQ(board->_tabParent->Transform()->ChildCount(), 2);
    // Looks the mark up anew on each call and gives null for a child without the tab behaviour.
    const auto markOf = [&](int tab) {
        auto* behaviour = board->_tabParent->Transform()->GetChild(tab)->SceneObject()
                              ->GetComponent<Game::Presentation::UI::Popups::MessageBoardTabBehaviour>();
        return behaviour != nullptr ? behaviour->_notification.Get() : nullptr;
    };
    ASSERT_NE(markOf(0), nullptr);
    ASSERT_NE(markOf(1), nullptr);
    // The newest (news_a) is shown first and read; news_b stays unread.
    ASSERT_TRUE(DriveUntil([&] { return !badges->IsActiveGameNotificationType(Code::MESSAGES_UNSEEN, "news_a", count); }));
    // The tab's mark is awaited apart from the manager's state, as it may follow some frames
    // later.
    ASSERT_TRUE(DriveUntil([&] { return !markOf(0)->IsAnyNotificationActive(); }));
    EXPECT_TRUE(badges->IsActiveGameNotificationType(Code::MESSAGES_UNSEEN, "news_b", count));
    EXPECT_TRUE(markOf(1)->IsAnyNotificationActive()) << "the unread message's tab";
}

} // namespace
} // namespace Content
