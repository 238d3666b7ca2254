/*
 * Runs SpriteDownloadManager against a test web server and follows a sprite id from the request,
 * through the placeholder handed out at once, to the downloaded picture, its copy on disk and
 * later requests served from memory. The tests build a manager on the fixture's URL, fetch sprites
 * and, where a download is expected, drive engine frames until none is running, because results
 * arrive during frames and not inside the fetch call. Outcomes are read from outside the manager:
 * the Image on a scene object, the server's record of requests, the cache folder and the captured
 * log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/ImageConversion.h"
#include "Engine/SceneObject.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/Image.h"
#include "Scripts/Game/Presentation/Managers/AssetManagers/SpriteDownloadManager.h"
#include "TestBackend/TestBackend.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace PresentationTests {
namespace {

using Game::Presentation::SpriteDownloadManager;

// Binary mode keeps the bytes unaltered, which a signature check needs. A file that cannot be
// opened yields an empty vector and not an error, since the stream iterator is then at its end
// from the start.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class SpriteDownloadManagerTest : public TestSupport::EngineTest {
protected:
    // The last segment has to match the "Sprites" route that SetHandler and RequestsTo name below;
    // otherwise replaced replies and request counts would no longer concern the manager's traffic.
    std::string BaseUrl() const { return server.BaseUrl() + "/Sprites"; }
    // Frames until the manager has no download running (real time bounds the wait).
    bool RunUntilIdle(const SpriteDownloadManager& manager) {
        // A steady clock is used because a transfer takes real time, however much engine time the
        // frames simulate.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (manager.RunningDownloads() > 0 && std::chrono::steady_clock::now() < deadline) RunFrame();
        // The loop ends on idle or on the deadline, so the state is read once more to tell them
        // apart. Callers assert on the result, which stops a test that timed out.
        return manager.RunningDownloads() == 0;
    }
    std::size_t SpriteRequests() const { return server.RequestsTo("Sprites").size(); }
    // Builds a path without touching the disk, so a made-up id such as "x" is enough to reach the
    // cache folder through parent_path().
    std::filesystem::path CacheFile(const std::string& id) const {
        return std::filesystem::path(Engine::Application::PersistentDataPath()) / "DownloadedTextures" / (id + ".png");
    }

    // As a fixture member the server outlives the managers, which are locals of the test bodies.
    TestBackend::Server server;
    TestSupport::LogCapture log;
};

// The manager is never told about the image. The placeholder links them: the image shows it, and
// the finished download replaces it there.
TEST_F(SpriteDownloadManagerTest, AFirstRequestShowsAPlaceholderThenThePictureFadesIn) {
    SpriteDownloadManager manager(BaseUrl());
    auto* image = Engine::SceneObject::Create("Avatar")->AddComponent<Engine::Image>();
    auto placeholder = manager.FetchSprite("offer_spring");
    ASSERT_NE(placeholder, nullptr);
    // rfind with start position 0 can match only at the beginning, so this is a "starts with"
    // check.
    EXPECT_EQ(placeholder->name.rfind("ReferenceSprite ", 0), 0U);
    EXPECT_EQ(placeholder->name, "ReferenceSprite " + std::to_string(placeholder->instanceId));
    // Has to happen before frames run, so that the image already shows the placeholder when the
    // download ends.
    image->SetSprite(placeholder);
    ASSERT_TRUE(RunUntilIdle(manager));
    ASSERT_NE(image->Sprite(), placeholder);
    EXPECT_EQ(image->Sprite()->size.x, 8.0F);
    // Set to transparent black, then tweened to opaque white over one second.
    EXPECT_LT(image->Color().a, 0.1F);
    // The 70 frames must add up to more than the one second of the tween for the colour to reach
    // its end value.
    RunFrames(70);
    EXPECT_NEAR(image->Color().a, 1.0F, 1e-5F);
    EXPECT_NEAR(image->Color().r, 1.0F, 1e-5F);
    // Written as a PNG, with no temporary file left.
    EXPECT_TRUE(Engine::ImageConversion::IsPng(ReadFile(CacheFile("offer_spring"))));
    // Counts whatever lies in the cache folder, so a leftover beside the picture would give 2. It
    // also needs the folder to be empty when the test starts.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(CacheFile("x").parent_path()))
        ++files;
    EXPECT_EQ(files, 1U);
    // From memory the next time, without a request.
    const std::size_t requests = SpriteRequests();
    // The same pointer as the image's sprite shows that the downloaded sprite was kept, not loaded
    // a second time.
    EXPECT_EQ(manager.FetchSprite("offer_spring"), image->Sprite());
    EXPECT_EQ(SpriteRequests(), requests);
}

// The inner scope destroys the first manager, and its memory with it, so the second one can find
// the picture only on disk or on the server.
TEST_F(SpriteDownloadManagerTest, AfterARestartTheSpriteComesFromDiskWithoutARequest) {
    {
        SpriteDownloadManager first(BaseUrl());
        first.FetchSprite("offer_spring");
        ASSERT_TRUE(RunUntilIdle(first));
    }
    ASSERT_EQ(SpriteRequests(), 1U);
    // The server's picture changes; the disk copy still wins.
    server.SetHandler("Sprites", [](const TestBackend::RecordedRequest&) {
        TestBackend::Reply reply;
        // If the second manager did ask the server, it would get an error and no picture, so the
        // size check below could not pass by way of a new download.
        reply.Status = 500;
        return reply;
    });
    SpriteDownloadManager second(BaseUrl());
    auto sprite = second.FetchSprite("offer_spring");
    // No frame has run since the fetch, so the disk copy was loaded inside the call itself and no
    // placeholder was needed.
    EXPECT_EQ(second.RunningDownloads(), 0U);
    EXPECT_EQ(sprite->size.x, 8.0F);
    EXPECT_TRUE(log.Contains("Sprite loaded from disk Id=offer_spring"));
    EXPECT_EQ(SpriteRequests(), 1U);
}

TEST_F(SpriteDownloadManagerTest, AFailedDownloadRunsItsActionsInOrderAndALaterRequestDownloadsAgain) {
    SpriteDownloadManager manager(BaseUrl());
    auto placeholder = manager.FetchSprite("no_such_sprite");
    std::vector<int> order;
    // Error actions are registered under the placeholder that the fetch returned, not under the
    // sprite id.
    manager.RegisterSpriteDownloadErrorCallback(placeholder, [&] { order.push_back(1); });
    manager.RegisterSpriteDownloadErrorCallback(placeholder, [&] { order.push_back(2); });
    ASSERT_TRUE(RunUntilIdle(manager));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The newline in the expected text pins the end of the message: nothing may follow the id.
    EXPECT_TRUE(log.Contains("Can not download sprite. Id=no_such_sprite\n"));
    // Registered after the download: never run.
    manager.RegisterSpriteDownloadErrorCallback(placeholder, [&] { order.push_back(3); });
    manager.FetchSprite("no_such_sprite");
    ASSERT_TRUE(RunUntilIdle(manager));
    // Two requests for two fetches: a failure is not remembered as an answer for the id.
    EXPECT_EQ(SpriteRequests(), 2U);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(std::filesystem::exists(CacheFile("no_such_sprite")));
}

// The server answers, but with an HTML page. This must count as a failed download: the action runs
// once, the image keeps its placeholder and nothing is cached.
TEST_F(SpriteDownloadManagerTest, ABodyThatIsNotAPngIsRefusedAndLeavesNoFile) {
    server.SetHandler("Sprites", [](const TestBackend::RecordedRequest&) {
        TestBackend::Reply reply;
        reply.Body = "<html>Service unavailable</html>";
        reply.ContentType = "text/html";
        return reply;
    });
    SpriteDownloadManager manager(BaseUrl());
    auto* image = Engine::SceneObject::Create("Avatar")->AddComponent<Engine::Image>();
    auto placeholder = manager.FetchSprite("offer_spring");
    image->SetSprite(placeholder);
    int failures = 0;
    manager.RegisterSpriteDownloadErrorCallback(placeholder, [&] { ++failures; });
    ASSERT_TRUE(RunUntilIdle(manager));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(image->Sprite(), placeholder);
    EXPECT_FALSE(std::filesystem::exists(CacheFile("offer_spring")));
    // is_empty throws for a missing path, so this also requires the cache folder to exist although
    // no picture was stored.
    EXPECT_TRUE(std::filesystem::is_empty(CacheFile("x").parent_path()));
}

TEST_F(SpriteDownloadManagerTest, IdsThatAreNotPlainFileNamesAreRefusedForTheFileAndTheUrl) {
    // Where "../evil" would land: DownloadedTextures/../evil.png resolves to evil.png directly
    // under the data path.
    const std::filesystem::path outside = std::filesystem::path(Engine::Application::PersistentDataPath()) / "evil.png";
    // The id with an embedded zero needs its explicit length of 3; built from the literal alone it
    // would end at the zero and become the valid id "a".
    const std::vector<std::string> ids = {"../evil", "a/b", "a\\b",      "..",   ".",   std::string("a\0b", 3),
                                          "a:b",     "a*b", "a?b",       "a\"b", "a<b", "a|b",
                                          "",        "a b", "x%2F..%2Fy"};
    SpriteDownloadManager manager(BaseUrl());
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(SpriteDownloadManager::IsValidSpriteId(id));
        auto sprite = manager.FetchSprite(id);
        // A refused id still yields a sprite, so callers need no null check for it.
        EXPECT_NE(sprite, nullptr);
    }
    EXPECT_EQ(manager.RunningDownloads(), 0U);
    // Gives a request that was merely postponed some frames to show up before the count is read.
    RunFrames(3);
    EXPECT_EQ(SpriteRequests(), 0U);
    EXPECT_FALSE(std::filesystem::exists(outside));
    // A dot inside a name is accepted, although "." and ".." on their own are refused above.
    for (const char* id : {"offer_spring", "avatar-1", "A_b.c"})
        EXPECT_TRUE(SpriteDownloadManager::IsValidSpriteId(id));
}

// No frame runs between the two fetches, so the second finds nothing in memory or on disk yet and
// starts its own download with its own placeholder.
TEST_F(SpriteDownloadManagerTest, TwoRequestsBeforeTheFirstEndsDownloadTwiceAndKeepTheFirstSprite) {
    SpriteDownloadManager manager(BaseUrl());
    auto first = manager.FetchSprite("offer_spring");
    auto second = manager.FetchSprite("offer_spring");
    EXPECT_NE(first, second);
    ASSERT_TRUE(RunUntilIdle(manager));
    EXPECT_EQ(SpriteRequests(), 2U);
    auto kept = manager.FetchSprite("offer_spring");
    EXPECT_NE(kept, first);
    // Repeated fetches settle on one sprite even though two downloads finished for the id.
    EXPECT_EQ(manager.FetchSprite("offer_spring"), kept);
}

TEST_F(SpriteDownloadManagerTest, AnInactiveImageKeepsThePlaceholder) {
    SpriteDownloadManager manager(BaseUrl());
    auto* object = Engine::SceneObject::Create("Hidden");
    auto* image = object->AddComponent<Engine::Image>();
    auto placeholder = manager.FetchSprite("offer_spring");
    image->SetSprite(placeholder);
    // Deactivated after it received the placeholder, so its being inactive is what keeps the
    // picture from being swapped in. The download itself still runs to its end.
    object->SetActive(false);
    ASSERT_TRUE(RunUntilIdle(manager));
    EXPECT_EQ(image->Sprite(), placeholder);
}

} // namespace
} // namespace PresentationTests
