/*
 * Runs the provider over the headless loader, which reads a manifest and files from disk and
 * fetches remote content from a local test server. Local loads finish within simulated frames, but
 * remote ones take real time, so those tests run frames until the result is in or a wall-clock
 * limit passes. Most tests use the shipped catalog and depend on its entries; a few write a
 * manifest of their own to a temporary folder. The failure tests distinguish between a final
 * answer, a server that cannot be reached and no network at all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AssetProviderTestSupport.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/CatalogLoader/HeadlessCatalogLoader.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/Sprite.h"
#include "TestBackend/TestBackend.h"
#include "Engine/UI/Image.h"
#include "TestSupport/OversizedPng.h"
#include "TestSupport/TemporaryFolder.h"

namespace AssetProviderTests {
namespace {

using Engine::Catalog::HeadlessCatalogLoader;

// Unlike ProviderTest, this fixture installs its loader globally, and the provider picks it up
// from there. Install must therefore come before the provider is constructed.
class HeadlessCatalogLoaderTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        HeadlessCatalogLoader::Options options;
        options.ManifestPath = std::string(CORVALE_SOURCE_DATA) + "/Catalog/catalog.json";
        // Points remote entries at this test's own server. A property given to Initialize under
        // the same name takes the place of this value.
        options.BuiltInProperties = {{"CdnUrl", server.BaseUrl()}};
        options.RemoteTimeout = 10.0;
        loader = std::make_shared<HeadlessCatalogLoader>(options);
        Engine::Catalog::CatalogLoader::Install(loader);
        provider = std::make_unique<CatalogAssetProvider>();
    }
    void TearDown() override {
        provider.reset();
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        EngineTest::TearDown();
    }
    // With no properties given, the loader's built-in CdnUrl stays in force and remote loads go to
    // the test server.
    void Initialize(std::map<std::string, std::string> properties = {}) {
        AssetProviderConfiguration configuration;
        configuration.RuntimePropertyValues = std::move(properties);
        provider->Initialize(configuration);
        RunFrame();
    }
    template <class H>
    bool RunUntilSettled(const H& handle) {
        // The limit is in real time because the network does not follow the simulated clock. The
        // frames have zero length, so loads can finish without simulated time passing and setting
        // off a timed retry in the middle of the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (handle->IsLoading() && std::chrono::steady_clock::now() < deadline) RunFrame(0.0);
        // False means that the limit passed. True means only that loading ended, perhaps in
        // failure, so callers still check the outcome.
        return !handle->IsLoading();
    }
    std::shared_ptr<IAssetHandle<Engine::Sprite>> LoadSprite(const std::string& key) {
        // Retries are allowed while the handle is being set up, so the failure tests see the
        // status that the kind of failure leads to, not a general ban on retries.
        return provider->LoadAsset<Engine::Sprite>(key, [](IAssetHandle<Engine::Sprite>& h) { h.AllowRetry(true); });
    }

    // Declared first and so destroyed last: the server outlives the fixture's own pointers to the
    // loader and the provider.
    TestBackend::Server server;
    TestSupport::LogCapture log;
    std::shared_ptr<HeadlessCatalogLoader> loader;
    std::unique_ptr<CatalogAssetProvider> provider;
};

// The catalog steps have nothing to wait for: the provider's initialize and catalog update report
// inside the call that starts them, without a frame.
TEST_F(HeadlessCatalogLoaderTest, InitializeAndTheCatalogUpdateFinishWithoutAFrame) {
    // The loader's steps are checked directly first, then the same promise is checked through the
    // provider. No frame may be added to this test, as it would hide a step that finishes late.
    EXPECT_TRUE(loader->Initialize()->IsDone());
    const auto check = loader->CheckForCatalogUpdates();
    ASSERT_TRUE(check->IsDone());
    EXPECT_TRUE(check->Result<std::vector<std::string>>()->empty());
    const auto update = loader->UpdateCatalogs({"main"}, false);
    ASSERT_TRUE(update->IsDone());
    EXPECT_EQ(*update->Result<std::vector<std::string>>(), std::vector<std::string>{"main"});

    // An empty optional stands for a callback that has not run, which a plain bool could not tell
    // from a failure.
    std::optional<bool> initialized;
    provider->Initialize(AssetProviderConfiguration{}, [&](bool success, std::exception_ptr) { initialized = success; });
    EXPECT_EQ(initialized, true);
    std::optional<bool> updated;
    provider->UpdateCatalogs([&](bool success, bool, std::exception_ptr) { updated = success; });
    EXPECT_EQ(updated, true);
}

TEST_F(HeadlessCatalogLoaderTest, LoadsASpriteFromDiskAndKeepsItsBundleUntilReleased) {
    Initialize();
    EXPECT_TRUE(provider->Exists<Engine::Sprite>(std::string("Icons/coin")));
    // The type is part of the lookup: a key that exists as a sprite is not found as a text.
    EXPECT_FALSE(provider->Exists<Engine::TextAsset>(std::string("Icons/coin")));
    auto handle = LoadSprite("Icons/coin");
    // Even a file on disk is not delivered inside the call; the handle stays in loading until a
    // frame has run.
    EXPECT_TRUE(handle->IsLoading());
    RunFrame();
    ASSERT_TRUE(handle->IsLoaded());
    ASSERT_NE(handle->Asset(), nullptr);
    EXPECT_EQ(handle->Asset()->size.x, 6.0F);
    EXPECT_EQ(handle->Asset()->texture->GetPixel(0, 0), Engine::Color32(250, 200, 0, 255));
    EXPECT_EQ(loader->LoadedBundleNames(), (std::vector<std::string>{"icons"}));
    // This was the only handle using the bundle, so its release must unload it at once, without a
    // frame.
    handle->Release();
    EXPECT_TRUE(loader->LoadedBundleNames().empty());
}

TEST_F(HeadlessCatalogLoaderTest, LoadsTextsAndTemplates) {
    // The prototype is built by this registered function, which gives it the name checked below,
    // so the registration has to come before the load.
    Engine::Templates::Register("Fallbacks/Station", [](Engine::SceneObject& root) { root.SetName("Station"); });
    Initialize();
    auto text = provider->LoadAsset<Engine::TextAsset>(std::string("Texts/credits"));
    auto prototype = provider->LoadAsset<Engine::SceneObject>(std::string("Fallbacks/Station"));
    RunFrame();
    ASSERT_TRUE(text->IsLoaded());
    // The text arrives just as it is in the file, with its final line break.
    EXPECT_EQ(text->Asset()->Text(), "Made by the Corvale team.\n");
    ASSERT_TRUE(prototype->IsLoaded());
    EXPECT_EQ(prototype->Asset()->Name(), "Station");
}

TEST_F(HeadlessCatalogLoaderTest, AudioClipsHaveTheirLengthAndBackgroundFlagAndNeedNoContent) {
    Initialize();
    auto click = provider->LoadAsset<Engine::AudioClip>(std::string("ui_click"));
    auto music = provider->LoadAsset<Engine::AudioClip>(std::string("Music/Theme0"));
    EXPECT_FALSE(provider->Exists<Engine::AudioClip>(std::string("Icons/coin")));
    RunFrame();
    ASSERT_TRUE(click->IsLoaded());
    EXPECT_EQ(click->Asset()->Name(), "ui_click");
    EXPECT_FLOAT_EQ(click->Asset()->Length(), 0.3F);
    EXPECT_FALSE(click->Asset()->LoadInBackground());
    ASSERT_TRUE(music->IsLoaded());
    EXPECT_FLOAT_EQ(music->Asset()->Length(), 150.0F);
    EXPECT_TRUE(music->Asset()->LoadInBackground());
    // The two clips come from different bundles, and both bundles must be gone once both handles
    // are released.
    EXPECT_EQ(loader->LoadedBundleNames().size(), 2U);
    click->Release();
    music->Release();
    EXPECT_TRUE(loader->LoadedBundleNames().empty());
}

TEST_F(HeadlessCatalogLoaderTest, AnEntryNamingAFileOutsideTheCatalogIsIgnored) {
    // A catalog of the test's own beside a file it may serve.
    TestSupport::TemporaryFolder folder;
    { std::ofstream(folder.Path() / "credits.txt") << "ours"; }
    {
        // The stream is a temporary, so the manifest is written out and closed at the end of the
        // statement, before a loader reads it. The first entry climbs out of the folder; the
        // second names a file beside the manifest.
        std::ofstream(folder.Path() / "catalog.json")
            << R"({"catalogs": ["main"], "entries": [
                 {"key": "Escapes/secret", "type": "TextAsset", "file": "../../etc/passwd"},
                 {"key": "Texts/credits", "type": "TextAsset", "file": "credits.txt"}]})";
    }
    HeadlessCatalogLoader::Options options;
    options.ManifestPath = (folder.Path() / "catalog.json").string();
    Engine::Catalog::CatalogLoader::Install(std::make_shared<HeadlessCatalogLoader>(options));
    // The provider made in SetUp uses the loader installed at that time, so a new one is needed to
    // pick up this catalog.
    provider = std::make_unique<CatalogAssetProvider>();
    Initialize();
    EXPECT_TRUE(log.Contains("The catalog entry Escapes/secret names a file outside the catalog; it is ignored."));
    EXPECT_FALSE(provider->Exists<Engine::TextAsset>(std::string("Escapes/secret")));
    // The ignored entry behaves like an unknown key, and its load fails in the usual way. The
    // entry after it still loads, so one bad entry does not cost the rest of the catalog.
    auto handle = provider->LoadAsset<Engine::TextAsset>(std::string("Escapes/secret"));
    auto credits = provider->LoadAsset<Engine::TextAsset>(std::string("Texts/credits"));
    RunFrame();
    EXPECT_TRUE(handle->IsFailed());
    ASSERT_TRUE(credits->IsLoaded());
    EXPECT_EQ(credits->Asset()->Text(), "ours");
}

TEST_F(HeadlessCatalogLoaderTest, TheShippedCatalogLoadsWithoutAWarning) {
    Initialize();
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // warnings themselves.
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning), std::vector<std::string>{});
}

TEST_F(HeadlessCatalogLoaderTest, LoadsRemoteContentFromTheContentServer) {
    Initialize();
    auto handle = LoadSprite("Offers/spring");
    ASSERT_TRUE(RunUntilSettled(handle));
    ASSERT_TRUE(handle->IsLoaded());
    EXPECT_EQ(handle->Asset()->size.x, 8.0F);
    // The count is asserted before the first request is read, and it also shows that one load
    // makes exactly one request.
    ASSERT_EQ(server.RequestsTo("Sprites").size(), 1U);
    EXPECT_EQ(server.RequestsTo("Sprites")[0].Path, "/Sprites/offer_spring.png");
}

// A small file that would decode to 1 GiB of texels is refused from its header: the image falls
// back as for any failed load, and the refusal is warned of once.
TEST_F(HeadlessCatalogLoaderTest, APictureTooLargeForATextureFallsBackWithOneWarning) {
    // At one bit per pixel the file stays small, but decoded it would need 16384 x 16384 x 4 =
    // 1073741824 bytes.
    const std::vector<std::uint8_t> png = TestSupport::BlackOneBitPng(16384, 16384);
    // The handler reads the picture through a reference, so the bytes must stay alive until the
    // request has been answered.
    server.SetHandler("Sprites", [&png](const TestBackend::RecordedRequest&) {
        return TestBackend::Reply{200, std::string(png.begin(), png.end()), "image/png"};
    });
    Initialize();
    auto* image = Engine::SceneObject::Create("Offer")->AddComponent<Engine::Image>();
    const auto loading = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(1, 1), Engine::Rect(0, 0, 1, 1), {});
    const auto fallback = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(1, 1), Engine::Rect(0, 0, 1, 1), {});
    provider->LoadSprite(image, "Offers/spring", loading, fallback);
    // The wait watches the image because LoadSprite is given no callback here. If the limit
    // passes, the image still shows the loading sprite and the next check fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (image->Sprite() == loading && std::chrono::steady_clock::now() < deadline) RunFrame(0.0);
    EXPECT_EQ(image->Sprite(), fallback);
    const auto warnings = log.Conditions(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1U) << testing::PrintToString(warnings);
    EXPECT_NE(warnings[0].find("16384 x 16384 pixels (1073741824 bytes decoded)"), std::string::npos) << warnings[0];
}

TEST_F(HeadlessCatalogLoaderTest, AMissingRemoteFileIsAFinalFailure) {
    Initialize();
    auto handle = LoadSprite("Offers/missing");
    ASSERT_TRUE(RunUntilSettled(handle));
    EXPECT_TRUE(handle->IsFailed());
    // The server did answer, with a 404, so trying again would not help: the handle is final
    // although its retries were allowed. The log reports it with RetryNo 0.
    EXPECT_EQ(handle->RetryStatus(), RetryFlags::NotAvailable);
    EXPECT_TRUE(log.Contains("AssetHandle Offers/missing failed. RetryNo: 0. Retry: NotAvailable."));
    EXPECT_TRUE(log.Contains("HTTP/1.1 404"));
}

TEST_F(HeadlessCatalogLoaderTest, AnUnreachableServerIsRetriedAfterTime) {
    // The runtime property replaces the built-in content server with a closed port.
    Initialize({{"CdnUrl", "http://127.0.0.1:1"}});
    auto handle = LoadSprite("Offers/spring");
    ASSERT_TRUE(RunUntilSettled(handle));
    EXPECT_TRUE(handle->IsFailed());
    // Nothing answered at this address, which may be temporary, so the handle is queued with the
    // retryer instead of being given up.
    EXPECT_EQ(handle->RetryStatus(), RetryFlags::RetryAfterTime);
    EXPECT_EQ(provider->Retryer()->WaitingCount(), 1U);
    // The message about a final failure must not appear while a retry is still due.
    EXPECT_FALSE(log.Contains("failed. RetryNo"));
}

TEST_F(HeadlessCatalogLoaderTest, WithoutANetworkTheLoadWaitsForReconnection) {
    Initialize();
    // Set before the load starts, so the loader gives up without sending anything, as the empty
    // request list below confirms.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto handle = LoadSprite("Offers/spring");
    ASSERT_TRUE(RunUntilSettled(handle));
    EXPECT_EQ(handle->RetryStatus(), RetryFlags::RetryAfterInternetConnectionIsRestored);
    EXPECT_TRUE(server.RequestsTo("Sprites").empty());
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // These frames give the retryer time to notice the connection and start the load again. A
    // handle waiting for a retry does not count as loading, so without them RunUntilSettled would
    // return at once with the old failure.
    RunFrames(70);
    ASSERT_TRUE(RunUntilSettled(handle));
    EXPECT_TRUE(handle->IsLoaded());
}

TEST_F(HeadlessCatalogLoaderTest, DownloadsDependenciesOnceAndThenHasNothingToDownload) {
    Initialize();
    auto size = provider->CalculateDownloadSize(std::vector<Quarrowe::Common::AssetProvider::KeyOrEvaluator>{
        std::string("Offers/spring"), std::string("Icons/coin")});
    RunFrame();
    std::int64_t bytes = 0;
    EXPECT_TRUE(size->TryGetDownloadSize(bytes));
    EXPECT_EQ(bytes, 200);
    auto download = provider->DownloadAsset(std::string("Offers/spring"));
    // Two handles are active at first, the size query and the download. The download leaves the
    // list when it finishes, so a count of one marks its end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (provider->ActiveHandleCount() > 1 && std::chrono::steady_clock::now() < deadline) RunFrame(0.0);
    EXPECT_EQ(provider->ActiveHandleCount(), 1U);
    auto again = provider->CalculateDownloadSize(std::string("Offers/spring"), nullptr);
    RunFrame();
    // Zero bytes is reported as false, but the value is still written: bytes held 200 from the
    // first query and must now be 0.
    EXPECT_FALSE(again->TryGetDownloadSize(bytes));
    EXPECT_EQ(bytes, 0);
}

TEST_F(HeadlessCatalogLoaderTest, AMissingManifestIsAnEmptyCatalog) {
    HeadlessCatalogLoader::Options options;
    options.ManifestPath = "/nonexistent/catalog.json";
    // Constructing the loader must not throw when there is no manifest; lookups then simply find
    // nothing.
    HeadlessCatalogLoader empty(options);
    EXPECT_TRUE(empty.Entries().empty());
    EXPECT_FALSE(empty.Locate("Icons/coin", "Sprite"));
}

TEST_F(HeadlessCatalogLoaderTest, AnEntryWhoseFileIsAFolderFailsAsAMissingFileDoes) {
    TestSupport::TemporaryFolder folder;
    // On some platforms a folder can be opened like a file and fails only when it is read, so
    // checking that the path opens would not be enough.
    std::filesystem::create_directory(folder.Path() / "Texts");
    {
        // The inner block closes the stream, so the manifest is complete on disk before the loader
        // is built.
        std::ofstream manifest(folder.Path() / "catalog.json");
        manifest << R"({"catalogs": ["main"], "entries": [
            {"key": "Texts/missing", "type": "TextAsset", "file": "Texts/none.txt"},
            {"key": "Texts/folder", "type": "TextAsset", "file": "Texts"}]})";
    }
    HeadlessCatalogLoader::Options options;
    options.ManifestPath = (folder.Path() / "catalog.json").string();
    const auto local = std::make_shared<HeadlessCatalogLoader>(options);
    for (const char* key : {"Texts/missing", "Texts/folder"}) {
        SCOPED_TRACE(key);
        Engine::Catalog::OperationPtr operation;
        // The call itself must not throw; the failure has to arrive through the operation, with
        // the same text for both entries.
        ASSERT_NO_THROW(operation = local->LoadAsset(key, "TextAsset"));
        RunFrame();
        ASSERT_TRUE(operation->IsDone());
        EXPECT_EQ(operation->Status(), Engine::Catalog::LoaderOperationStatus::Failed);
        EXPECT_NE(operation->ErrorMessage().find("Could not find file"), std::string::npos)
            << operation->ErrorMessage();
    }

    // A manifest path or a content catalog that names a folder is no catalog either.
    HeadlessCatalogLoader::Options folderManifest;
    folderManifest.ManifestPath = folder.Path().string();
    std::unique_ptr<HeadlessCatalogLoader> none;
    ASSERT_NO_THROW(none = std::make_unique<HeadlessCatalogLoader>(folderManifest));
    EXPECT_TRUE(none->Entries().empty());
    Engine::Catalog::OperationPtr catalog;
    // Here too the call returns an operation that fails, and no exception reaches the caller.
    ASSERT_NO_THROW(catalog = local->LoadContentCatalog((folder.Path() / "Texts").string(), ""));
    RunFrame();
    EXPECT_EQ(catalog->Status(), Engine::Catalog::LoaderOperationStatus::Failed);
}

} // namespace
} // namespace AssetProviderTests
