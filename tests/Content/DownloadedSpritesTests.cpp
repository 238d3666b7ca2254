// The downloaded sprite cache in the booted client: a "#" sprite id asked of the game's asset
// manager shows a placeholder at once, then the picture the content route serves, kept on disk.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/Application.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "TestSupport/OversizedPng.h"

namespace Content {
namespace {

class DownloadedSpritesTest : public Testing::BootedGameTest {};

TEST_F(DownloadedSpritesTest, AHashSpriteShowsAPlaceholderThenTheServedPictureWhichStaysOnDisk) {
    // The content server is the test backend, whose content route serves data/Sprites.
    WriteConfig("<cdnUrl>" + Server().BaseUrl() + "</cdnUrl>");
    Engine::SceneManager::LoadScene("AppScene");
    ASSERT_TRUE(DriveUntil([this] {
        return !states.empty() && (states.back() == BootState::GameSceneLoaded || states.back() == BootState::FatalError);
    }));
    ASSERT_EQ(states.back(), BootState::GameSceneLoaded);
    const std::size_t before = Server().RequestsTo("Sprites").size();
    Engine::SceneObject* object = Engine::SceneObject::Create("Avatar");
    auto* image = object->AddComponent<Engine::Image>();
    Presentation().Assets().LoadSprite(image, "#avatar_default", false);
    ASSERT_NE(image->Sprite(), nullptr);
    EXPECT_EQ(image->Sprite()->name.rfind("ReferenceSprite ", 0), 0u) << image->Sprite()->name;

    ASSERT_TRUE(DriveUntil([&] {
        return image->Sprite() != nullptr && image->Sprite()->name.rfind("ReferenceSprite ", 0) != 0;
    })) << "the picture never replaced the placeholder; requests " << Server().RequestsTo("Sprites").size() << "; log: " << [&] {
        std::string lines;
        for (const auto& record : log.Records()) lines += record.condition + " | ";
        return lines;
    }();
    EXPECT_EQ(Server().RequestsTo("Sprites").size(), before + 1);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Engine::Application::PersistentDataPath()) /
                                        "DownloadedTextures" / "avatar_default.png"));

    // Asked again, the picture comes from memory without a request.
    Engine::SceneObject* second = Engine::SceneObject::Create("Avatar2");
    auto* again = second->AddComponent<Engine::Image>();
    Presentation().Assets().LoadSprite(again, "#avatar_default", false);
    EXPECT_EQ(again->Sprite(), image->Sprite());
    EXPECT_EQ(Server().RequestsTo("Sprites").size(), before + 1);
}

// A served picture too large for a texture (a small file of 16384 x 16384 one-bit pixels, 1 GiB
// decoded) is refused before its texels are taken: the placeholder stays, as after a failed
// download, nothing is kept on disk, and one warning says why.
TEST_F(DownloadedSpritesTest, APictureTooLargeForATextureKeepsThePlaceholderWithOneWarning) {
    const std::vector<std::uint8_t> png = TestSupport::BlackOneBitPng(16384, 16384);
    Server().SetHandler("Sprites", [&png](const TestBackend::RecordedRequest&) {
        return TestBackend::Reply{200, std::string(png.begin(), png.end()), "image/png"};
    });
    WriteConfig("<cdnUrl>" + Server().BaseUrl() + "</cdnUrl>");
    Engine::SceneManager::LoadScene("AppScene");
    ASSERT_TRUE(DriveUntil([this] {
        return !states.empty() && (states.back() == BootState::GameSceneLoaded || states.back() == BootState::FatalError);
    }));
    ASSERT_EQ(states.back(), BootState::GameSceneLoaded);
    const auto refusals = [this] {
        std::vector<std::string> found;
        for (const auto& record : log.Records())
            if (record.condition.find("more than a texture may take") != std::string::npos)
                found.push_back(record.condition);
        return found;
    };
    Engine::SceneObject* object = Engine::SceneObject::Create("Poster");
    auto* image = object->AddComponent<Engine::Image>();
    Presentation().Assets().LoadSprite(image, "#huge_poster", false);
    ASSERT_NE(image->Sprite(), nullptr);
    const auto placeholder = image->Sprite();
    ASSERT_TRUE(DriveUntil([&] { return !refusals().empty(); }));
    RunFrames(5);
    ASSERT_EQ(refusals().size(), 1u);
    EXPECT_NE(refusals()[0].find("16384 x 16384 pixels (1073741824 bytes decoded)"), std::string::npos);
    EXPECT_EQ(image->Sprite(), placeholder);
    std::size_t warnings = 0;
    for (const auto& line : log.Conditions(Engine::LogType::Warning))
        if (line.find("huge_poster") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1u) << "one warning";
    for (const auto& line : log.Conditions(Engine::LogType::Error))
        EXPECT_EQ(line.find("huge_poster"), std::string::npos) << line;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Engine::Application::PersistentDataPath()) /
                                         "DownloadedTextures" / "huge_poster.png"));
}

} // namespace
} // namespace Content
