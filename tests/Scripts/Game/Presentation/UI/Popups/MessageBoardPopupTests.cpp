/*
 * Opens the message board through the popup framework with a chosen message payload and checks the
 * order of its tabs, the content of its reading pane and the read commands it sends. Open loads
 * the models, starts the popups and returns the board on top; taps on its tabs then change the
 * current message, each followed by a Tick before the result is read. Reads are observed as
 * Message:Read commands in the recorded network traffic, which grows over the whole test, so later
 * checks compare against the reads sent so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/Message/MessageModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardTabBehaviour.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Quarrowe::Common::UxLibrary::UXLibTabButton;
using Strings = std::vector<std::string>;

// Built on the first call and kept for the rest of the process, which lets the fixture's Models
// hand it out by reference.
const Game::Model::ModelRegistry& NewsModels() {
    namespace M = Game::Model;
    static const M::ModelRegistry registry =
        M::ModelRegistry::Of<M::Player::PlayerModel, M::Era::EraModel, M::Warehouse::WarehouseModel, M::Boost::BoostModel,
                             M::Message::MessageModel>();
    return registry;
}

// news_a read and newest, news_b unread and oldest, news_c unread in between.
constexpr const char* ThreeMessages = R"({"Messages": [
    {"DefinitionId": "news_b", "ExpireAt": "2026-04-01T00:00:00Z", "GeneratedAt": "2026-01-20T00:00:00Z"},
    {"DefinitionId": "news_a", "ExpireAt": "2026-04-01T00:00:00Z", "ReadAt": "2026-02-01T00:00:00Z", "GeneratedAt": "2026-02-05T00:00:00Z"},
    {"DefinitionId": "news_c", "ExpireAt": "2026-04-01T00:00:00Z", "GeneratedAt": "2026-01-30T00:00:00Z"}]})";

// Narrows the building popup fixture to the models the board needs and uses the shipped templates,
// so the tab and pane fields read by the helpers come from the real layout.
class MessageBoardPopupTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    const Game::Model::ModelRegistry& Models() const override { return NewsModels(); }

    void SetUp() override {
        BuildingPopupsTest::SetUp();
        UseShippedTemplates();
    }

    // The order matters: the models are loaded before the popups start, and the Tick lets the
    // opening run before the top popup is fetched. The tests check the result for null before
    // using it.
    MessageBoardPopupBehaviour* Open(const std::string& messages) {
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"}, {"message", messages}});
        StartPopups();
        Popups().Open(MessageBoardPopupParameters{});
        Tick();
        return Top<MessageBoardPopupBehaviour>();
    }
    // Keeps the parameters in sending order and passes over other commands, so comparing the whole
    // list checks the order, the count and the absence of repeats.
    Strings MessageReads() const {
        Strings ids;
        for (const auto& command : network.sent) {
            if (command.Name == "Message:Read") ids.push_back(command.Parameters.dump());
        }
        return ids;
    }
    // The tabs under the list, in order: "<title> <date> <type state> <thumbnail state>".
    static Strings Tabs(MessageBoardPopupBehaviour& popup) {
        Strings rows;
        Engine::Transform* parent = popup._tabParent->Transform();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            Engine::SceneObject* object = parent->GetChild(i)->SceneObject();
            auto* tab = object->GetComponent<UXLibTabButton>();
            auto* board = object->GetComponent<MessageBoardTabBehaviour>();
            // One string per tab keeps title, date and both states together, for example
            // "[news_c_title] 01/30/2026 Video Default"; a mismatch then shows the whole row.
            rows.push_back(TextOf(tab->Text) + " " + PartText(*tab, 0) + " " + board->_stateManager->CurrentStateName() +
                           " " + board->_thumbnailStateManager->CurrentStateName());
        }
        return rows;
    }
    // Index is the position under the list, not a message id, and must be below the number of
    // tabs.
    static UXLibTabButton& TabAt(MessageBoardPopupBehaviour& popup, int index) {
        return *popup._tabParent->Transform()->GetChild(index)->SceneObject()->GetComponent<UXLibTabButton>();
    }
    // A missing component counts as not visible. ActiveSelf looks at the component's own object,
    // so a hidden parent does not show up here.
    static bool Visible(const Engine::Component* component) {
        return component != nullptr && component->SceneObject()->ActiveSelf();
    }
};

// news_a is the newest, of 5 February, yet comes last because it has been read. The unread pair is
// then ordered by date: news_c of 30 January before news_b of 20 January.
TEST_F(MessageBoardPopupTest, UnreadMessagesComeFirstNewestFirstAndOnlyTheShownOneIsMarkedRead) {
    MessageBoardPopupBehaviour* popup = Open(ThreeMessages);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "Default");
    EXPECT_EQ(popup->UsedTabIds(), (Strings{"news_c", "news_b", "news_a"}));
    EXPECT_EQ(Tabs(*popup), (Strings{"[news_c_title] 01/30/2026 Video Default", "[news_b_title] 01/20/2026 News Default",
                                     "[news_a_title] 02/05/2026 News Default"}));
    EXPECT_EQ(popup->CurrentTab(), "news_c");
    EXPECT_EQ(popup->_messageBehaviour->_titleText->Text(), "[news_c_title]");
    // Opening selects the first tab and counts as reading it, so one command is sent before any
    // tap; news_b stays unread until its own tab is tapped.
    EXPECT_EQ(MessageReads(), (Strings{R"({"MessageDefinitionId":"news_c"})"}));
    EXPECT_TRUE(TabAt(*popup, 0).IsSelected());

    Tap(TabAt(*popup, 2));
    Tick();
    EXPECT_EQ(popup->CurrentTab(), "news_a");
    EXPECT_EQ(popup->_messageBehaviour->_bodyText->Text(), "[news_a_body]");
    EXPECT_EQ(MessageReads().size(), 1U) << "a read message sends nothing";

    Tap(TabAt(*popup, 1));
    Tick();
    EXPECT_EQ(MessageReads(), (Strings{R"({"MessageDefinitionId":"news_c"})", R"({"MessageDefinitionId":"news_b"})"}));
}

TEST_F(MessageBoardPopupTest, ReopeningRebuildsTheTabsWithTheShownMessageNowAmongTheReadOnes) {
    MessageBoardPopupBehaviour* popup = Open(ThreeMessages);
    ASSERT_NE(popup, nullptr);
    Popups().Close(popup->PopupId(), popup->InstanceId(), false);
    // The closing gets its own frame before the next opening, and the popup is fetched again
    // afterwards because the earlier pointer belongs to the closed one.
    Tick();
    Popups().Open(MessageBoardPopupParameters{});
    Tick();
    popup = Top<MessageBoardPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    // Tabs left over from the first opening would make this 6.
    EXPECT_EQ(popup->_tabParent->Transform()->ChildCount(), 3) << "the old tabs are gone";
    // The first opening read news_c, which leaves news_b as the single unread message. Among the
    // read ones news_a of 5 February comes before news_c of 30 January.
    EXPECT_EQ(popup->UsedTabIds(), (Strings{"news_b", "news_a", "news_c"})) << "news_c is read now";
    EXPECT_EQ(popup->CurrentTab(), "news_b");
    // One read per opening: news_c from the first, news_b from the second.
    EXPECT_EQ(MessageReads(), (Strings{R"({"MessageDefinitionId":"news_c"})", R"({"MessageDefinitionId":"news_b"})"}));
}

TEST_F(MessageBoardPopupTest, WithoutMessagesTheBoardShowsItsEmptyStateAndNoTabs) {
    MessageBoardPopupBehaviour* popup = Open(R"({"Messages": []})");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_stateManager->CurrentStateName(), "NoMessage");
    EXPECT_EQ(popup->_tabParent->Transform()->ChildCount(), 0);
    EXPECT_TRUE(MessageReads().empty());
}

TEST_F(MessageBoardPopupTest, TheReadingPaneShowsOnlyTheLinksAndPictureTheMessageHas) {
    MessageBoardPopupBehaviour* popup = Open(ThreeMessages);
    ASSERT_NE(popup, nullptr);
    // The same pane is refilled on each tab change, so this reference stays in use over the taps
    // below, and parts shown for one message must be hidden again for the next.
    MessageBehaviour& pane = *popup->_messageBehaviour;
    // news_c: a video with its sprite and address, no picture, no web link.
    EXPECT_TRUE(Visible(pane._videoButton.Get()));
    EXPECT_FALSE(Visible(pane._bodyImage.Get()));
    EXPECT_FALSE(Visible(pane._visitWebButton.Get()));
    Tap(*pane._videoButton);
    // Stops the test here if nothing was opened, since back() on an empty list is undefined.
    ASSERT_FALSE(Engine::Application::OpenedUrls().empty());
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), "https://example.invalid/c.mp4");

    Tap(TabAt(*popup, 1));
    Tick();
    // news_b: a picture and a web link.
    EXPECT_FALSE(Visible(pane._videoButton.Get()));
    EXPECT_TRUE(Visible(pane._bodyImage.Get()));
    EXPECT_TRUE(Visible(pane._visitWebButton.Get()));
    EXPECT_EQ(pane._dateText->Text(), "01/20/2026");
    Tap(*pane._visitWebButton);
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), "https://example.invalid/b");
    // A visible image object alone does not prove the right picture, so the request recorded by
    // the asset loader is checked by name.
    EXPECT_NE(std::find(assets->loaded.begin(), assets->loaded.end(), "BodyImage picture_b"), assets->loaded.end());

    // news_a has neither video, picture nor link, so this tap shows that the parts news_b made
    // visible are cleared.
    Tap(TabAt(*popup, 2));
    Tick();
    EXPECT_FALSE(Visible(pane._videoButton.Get()));
    EXPECT_FALSE(Visible(pane._bodyImage.Get()));
    EXPECT_FALSE(Visible(pane._visitWebButton.Get()));
}

} // namespace
