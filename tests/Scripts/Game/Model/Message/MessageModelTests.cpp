/*
 * Runs the message model and its read command against a block of four messages with a controlled
 * clock. The fixture loads the block, fetches the model from the context and counts read-status
 * events, which separates a silent change on the model from one made through the command. A test
 * has to call Load first, because the model pointer is null until then. Definitions are looked up
 * separately and passed back to the model when it picks the first unread message.
 */
#include "Scripts/Game/Model/Message/MessageModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../SmallModelsFixture.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MessageDefinition.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Message/MessageReadCommand.h"
#include "Scripts/Game/Model/Message/MessagesEvents.h"
#include "System/Exception.h"
#include "System/TimeSpan.h"

namespace Game::Model::Message {
namespace {

using Identifiers::NewsMessageId;
using Quarrowe::Common::Backend::Json;

// Models() hands this out by reference, so the registry is a function-local static: built on first
// use and alive for the rest of the run.
const ModelRegistry& MessageModels() {
    static const ModelRegistry registry = ModelRegistry::Of<MessageModel>();
    return registry;
}

// news_a read, news_b and news_c unread, news_x without a definition row.
constexpr const char* Block = R"({"Messages": [
    {"DefinitionId": "news_a", "ExpireAt": "2026-04-01T00:00:00Z", "ReadAt": "2026-02-01T00:00:00Z", "GeneratedAt": "2026-01-10T00:00:00Z"},
    {"DefinitionId": "news_b", "ExpireAt": "2026-04-01T00:00:00Z", "GeneratedAt": "2026-01-20T00:00:00Z"},
    {"DefinitionId": "news_x", "ExpireAt": "2026-04-01T00:00:00Z", "ReadAt": null, "GeneratedAt": "2026-01-25T00:00:00Z"},
    {"DefinitionId": "news_c", "ExpireAt": "2026-04-01T00:00:00Z", "GeneratedAt": "2026-01-30T00:00:00Z"}]})";

class MessageModelTest : public Testing::SmallModelsTest {
protected:
    // Read times set before a test moves `now` equal this value exactly.
    static inline const System::DateTime Start{2026, 3, 1, 12, 0, 0};

    System::DateTime StartTime() const override { return Start; }
    const ModelRegistry& Models() const override { return MessageModels(); }

    // Hides the base class's Load and files the block under "message". The handler is registered
    // after loading, so the counter covers just what the test itself triggers.
    void Load(const std::string& block) {
        SmallModelsTest::Load(Blocks({{"message", block}}));
        model = context->Get<MessageModel>();
        context->EventAggregator()->Register<MessagesEvents::MessagesReadStatusChangesEvent>(
            Quarrowe::Common::MakeHandler<&MessageModelTest::OnReadStatusChanged>(this));
    }
    void OnReadStatusChanged(const MessagesEvents::MessagesReadStatusChangesEvent&) { ++statusChanges; }

    // Looked up from the model's current messages. An id without a row yields no entry, so the
    // result can be shorter than the message list: four messages in Block give three definitions.
    std::vector<std::shared_ptr<const ::Definitions::MessageDefinition>> Definitions() {
        return ::Definitions::MessageDefinitionExtension::GetDefinitionsById(*context->Definitions(),
                                                                             model->GetMessages());
    }
    static std::vector<std::string> Ids(const std::vector<MessageData>& messages) {
        std::vector<std::string> ids;
        for (const auto& message : messages) ids.push_back(message.DefinitionId.Id());
        return ids;
    }

    MessageModel* model = nullptr;
    int statusChanges = 0;
};

TEST_F(MessageModelTest, LoadsTheBackendBlockInItsOrder) {
    Load(Block);
    ASSERT_EQ(model->GetMessages().size(), 4u);
    EXPECT_EQ(Ids(model->GetMessages()), (std::vector<std::string>{"news_a", "news_b", "news_x", "news_c"}));
    EXPECT_EQ(model->GetGeneratedAt(NewsMessageId("news_b")), System::DateTime(2026, 1, 20));
    EXPECT_FALSE(model->IsMessageUnread(NewsMessageId("news_a")));
    // news_x has an explicit null as its ReadAt, which counts as unread just like the absent field
    // of news_b.
    EXPECT_TRUE(model->IsMessageUnread(NewsMessageId("news_x")));
    EXPECT_EQ(model->GetMessages()[0].ReadAt, System::DateTime(2026, 2, 1));
}

TEST_F(MessageModelTest, WithoutItsBlockThereAreNoMessages) {
    Load("");
    EXPECT_TRUE(model->GetMessages().empty());
    EXPECT_TRUE(model->GetUnreadMessages().empty());
    EXPECT_TRUE(Definitions().empty());
}

TEST_F(MessageModelTest, UnreadFirstThenTheFirstDefinition) {
    Load(Block);
    const auto definitions = Definitions();
    ASSERT_EQ(definitions.size(), 3u) << "the message without a row has no definition";
    EXPECT_EQ(definitions[1]->VisitUrl, "https://example.invalid/b");
    EXPECT_EQ(definitions[2]->VideoSprite, "video_sprite_c");
    EXPECT_EQ(definitions[0]->AvailableFrom, System::DateTime(2026, 1, 1));

    EXPECT_EQ(Ids(model->GetUnreadMessages()), (std::vector<std::string>{"news_b", "news_x", "news_c"}));
    // The choice runs over the definitions, not the messages. news_a is read, so news_b comes
    // first, then news_c. Once those are read it falls back to the first definition, news_a, even
    // though news_x is still unread, because news_x has no definition to be chosen by.
    EXPECT_EQ(model->GetFirstUnreadMessage(definitions), NewsMessageId("news_b"));
    model->SetMessageAsRead(NewsMessageId("news_b"));
    EXPECT_EQ(model->GetFirstUnreadMessage(definitions), NewsMessageId("news_c"));
    model->SetMessageAsRead(NewsMessageId("news_c"));
    EXPECT_EQ(model->GetFirstUnreadMessage(definitions), NewsMessageId("news_a"));
    EXPECT_EQ(Ids(model->GetUnreadMessages()), (std::vector<std::string>{"news_x"}));
    EXPECT_EQ(statusChanges, 0) << "the model itself raises no event";
}

TEST_F(MessageModelTest, ReadingAgainOverwritesTheReadTime) {
    Load(Block);
    model->SetMessageAsRead(NewsMessageId("news_a"));
    EXPECT_EQ(model->GetMessages()[0].ReadAt, Start);
    // Five minutes on, the second read has to move the stored time from 12:00 to 12:05. A model
    // that kept the first read time would fail here.
    now = Start + System::TimeSpan::FromMinutes(5);
    model->SetMessageAsRead(NewsMessageId("news_a"));
    EXPECT_EQ(model->GetMessages()[0].ReadAt, now);
}

TEST_F(MessageModelTest, AnUnknownIdIsOutOfRangeAndChangesNothing) {
    Load(Block);
    const NewsMessageId unknown("news_nowhere");
    EXPECT_THROW(model->IsMessageUnread(unknown), System::ArgumentOutOfRangeException);
    EXPECT_THROW(model->GetGeneratedAt(unknown), System::ArgumentOutOfRangeException);
    EXPECT_THROW(model->SetMessageAsRead(unknown), System::ArgumentOutOfRangeException);
    // A default-constructed id is treated like an unknown one.
    EXPECT_THROW(model->IsMessageUnread(NewsMessageId()), System::ArgumentOutOfRangeException);
    // Still news_b, news_x and news_c: the failed calls marked nothing.
    EXPECT_EQ(model->GetUnreadMessages().size(), 3u);

    // Through the command the same exception leaves Process, before anything is sent or an event
    // is raised.
    EXPECT_THROW(context->CommandProcessor().Process(MessageReadCommandInput{unknown}),
                 System::ArgumentOutOfRangeException);
    EXPECT_TRUE(network.sent.empty());
    EXPECT_EQ(statusChanges, 0);
}

TEST_F(MessageModelTest, FirstUnreadOfAnEmptyListIsTheEmptySequenceError) {
    Load(Block);
    // The fallback to the first definition needs at least one entry, so an empty list throws even
    // while messages are unread.
    EXPECT_THROW(model->GetFirstUnreadMessage({}), System::InvalidOperationException);
}

TEST_F(MessageModelTest, TheReadCommandMarksRaisesAndGoesToTheBackend) {
    Load(Block);
    context->CommandProcessor().Process(MessageReadCommandInput{NewsMessageId("news_c")});
    EXPECT_FALSE(model->IsMessageUnread(NewsMessageId("news_c")));
    // news_c is the fourth message of the block, hence index 3.
    EXPECT_EQ(model->GetMessages()[3].ReadAt, Start);
    // Raised by the command, since the model's own SetMessageAsRead is silent, and already
    // delivered when Process returns.
    EXPECT_EQ(statusChanges, 1);
    EXPECT_EQ(network.Lines(), (std::vector<std::string>{R"(Message:Read {"MessageDefinitionId":"news_c"})"}));
}

} // namespace
} // namespace Game::Model::Message
