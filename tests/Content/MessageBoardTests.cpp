// The news board in the booted client: its tabs stand in their scroll down the left side, one per
// message of the player, and the message's texts in the reading pane's scroll.
#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/ScrollRect.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupParameters.h"

namespace Content {
namespace {

using Game::Presentation::UI::Popups::MessageBoardPopupBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

class MessageBoardTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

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
    ASSERT_TRUE(board->_tabsScrollRect && board->_tabParent);
    EXPECT_EQ(board->_tabsScrollRect->Content(), board->_tabParent->Transform()) << "the tabs stand outside the scroll";
    EXPECT_EQ(board->_tabParent->Transform()->ChildCount(), 2) << "one tab per message of the player";
    auto& pane = *board->_messageBehaviour;
    ASSERT_TRUE(pane._contentScrollRect && pane._verticalLayout);
    EXPECT_EQ(pane._bodyText->Transform()->Parent(), pane._verticalLayout->Transform()) << "the text does not scroll";

}

} // namespace
} // namespace Content
