/*
 * Drives the asset manager against a fake catalog loader and a hand-stepped engine, checking which
 * sprite, clip or text appears at once and which after a frame. The base fixture builds one
 * manager and one image. Derived fixtures add a managed image, or swap in a manager with
 * definitions and a UI component. Most tests start a load, look at the immediate state, run
 * frames, then look at the final state and at the number of handles still active. That number
 * shows whether releasing, replacing, disposing or destroying gave the catalog sprite back.
 */
#include <gtest/gtest.h>
#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/CatalogLoader/FakeCatalogLoader.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/SpriteAtlas.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/CV2Application/ManagedImage.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "System/Task.h"
#include "TestSupport/TemporaryFolder.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/MaterialSpriteManager.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace PresentationTests {
namespace {

using Game::Presentation::AssetManager;
using Game::Presentation::ManagedImage;

// Tests assert exact counts of warnings, errors and catalog loads, so an additional message or
// load during setup or a test body can break a test that looks unrelated.
class AssetManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The atlas is read from the source data, so ids used below, such as material_money and
        // material_unknown, must exist in that JSON file.
        Engine::Resources::Register(AssetManager::MainSpriteAtlasDir,
                                    Engine::SpriteAtlas::LoadFromFile(std::string(CORVALE_SOURCE_DATA) +
                                                                      "/SpriteAtlases/MainSpriteAtlas.json"));
        // A small stand-alone sprite in a resource folder. A provider given the folder
        // Sprites/Flags finds it as "$Flags/de", while the manager built below has no such folder
        // and treats the same id differently.
        auto flag = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(3, 2), Engine::Rect(0, 0, 3, 2),
                                           Engine::Vector2(0.5F, 0.5F));
        flag->name = "de";
        Engine::Resources::Create<Engine::SpriteResource>("Sprites/Flags/de", flag);
        loader = std::make_shared<Engine::Catalog::FakeCatalogLoader>();
        // No definitions are passed, so material lookups in tests on this fixture take the
        // unknown-material path. The loader is shared with the fixture, which lets tests read its
        // counters and change its behaviour after the manager has been built.
        assets = std::make_unique<AssetManager>("http://127.0.0.1:9", nullptr, loader);
        assets->AssetProvider().Initialize();
        RunFrame();
        image = Engine::SceneObject::Create("Icon")->AddComponent<Engine::Image>();
    }
    void TearDown() override {
        // The manager goes first, while the engine that its images and handles belong to is still
        // up.
        assets.reset();
        EngineTest::TearDown();
    }

    TestSupport::LogCapture log;
    std::shared_ptr<Engine::Catalog::FakeCatalogLoader> loader;
    std::unique_ptr<AssetManager> assets;
    // A plain pointer to a component of a scene object. Tests that destroy that object must not
    // use the pointer afterwards.
    Engine::Image* image = nullptr;
};

TEST_F(AssetManagerTest, TheMissingSpritesComeFromTheMainAtlasAndTheLoadingSpriteIsTransparent) {
    ASSERT_NE(assets->MissingSprite(), nullptr);
    EXPECT_EQ(assets->MissingSprite()->name, "missing");
    EXPECT_EQ(assets->MissingMaterial()->name, "material_unknown");
    const auto& loading = assets->LoadingSprite();
    ASSERT_NE(loading->texture, nullptr);
    EXPECT_EQ(loading->texture->Width(), 4);
    EXPECT_EQ(loading->texture->Height(), 4);
    // All 16 texels have zero alpha, so an image waiting for its sprite shows nothing instead of a
    // placeholder picture.
    for (const auto& texel : loading->texture->GetPixels32()) EXPECT_EQ(texel, Engine::Color32(0, 0, 0, 0));
    EXPECT_EQ(assets->CdnUrl(), "http://127.0.0.1:9/Sprites");
}

TEST_F(AssetManagerTest, TheSpriteProviderResolvesEachIdForm) {
    // This provider is built directly, apart from the manager, to give it a resource folder. The
    // last part of the folder path becomes the loader's name: "Sprites/Flags" answers ids that
    // start with "$Flags/".
    Game::Presentation::SpriteProvider provider(AssetManager::MainSpriteAtlasDir, "http://127.0.0.1:9/Sprites",
                                                {"Sprites/Flags"});
    struct Case {
        std::string id;
        std::string name; // empty: not found
    };
    // The first character picks the source: none means the atlas, "$" a named resource folder, "#"
    // a download. "$Flags/fr" reaches a known loader that lacks the sprite, while "$Nope/de" fails
    // earlier because no loader has that name. A download id counts as found straight away, with a
    // reference sprite standing in.
    const std::vector<Case> cases = {
        {"material_money", "material_money"},
        {"no_such_atlas_sprite", ""},
        {"$Flags/de", "de"},
        {"$Flags/fr", ""},
        {"$Nope/de", ""},
        {"#bad/id", "ReferenceSprite"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Game::Presentation::SpriteProvider::SpritePtr sprite;
        const bool found = provider.TryGetSprite(c.id, sprite);
        EXPECT_EQ(found, !c.name.empty());
        if (found) {
            // Compares just the beginning, so a name that continues after the expected text still
            // matches.
            EXPECT_EQ(sprite->name.substr(0, c.name.size()), c.name);
        }
    }
    EXPECT_TRUE(
        log.Contains("SpriteProvider.FetchSpriteFromSources error: MainSpriteAtlas is missing sprite: "
                     "no_such_atlas_sprite"));
    EXPECT_TRUE(log.Contains("Sprite 'fr could not be found in path 'Sprites/Flags'"));
    EXPECT_TRUE(
        log.Contains("[SpriteProvider] No sprite loader named Nope exists. Please add it to AssetManager as an "
                     "argument to SpriteProvider"));
    // Found or not, an answer other than a download is cached: the atlas miss is reported once.
    provider.GetSprite("no_such_atlas_sprite");
    // The count stays at one after the repeated request, which also shows that the two "$" misses
    // are not logged as warnings.
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning).size(), 1U);
    // Download ids are not cached here: each asks the download cache anew.
    EXPECT_NE(provider.GetSprite("#bad/id"), provider.GetSprite("#bad/id"));
    // A folder path without a slash has no last part to serve as a loader name, so construction
    // throws.
    EXPECT_THROW(Game::Presentation::SpriteProvider(AssetManager::MainSpriteAtlasDir, "", {"NoSlash"}),
                 System::ArgumentException);
}

TEST_F(AssetManagerTest, LoadSpriteShowsAtlasSpritesAtOnceAndCatalogSpritesAfterLoading) {
    struct Case {
        std::string id;
        bool nativeSize;
        std::string now;
        std::string later;
        // Loads started by this row alone, taken as the difference in the loader's running total.
        int catalogLoads;
    };
    // Must be set before the load starts. The id still counts as one catalog load, which then ends
    // in the missing sprite.
    loader->SetMissing("Icons/gone");
    // For "Icons/coin" the atlas has no match, so the image shows LoadingSprite, one catalog load
    // starts, and the next frame brings the sprite. "material_money" is in the atlas, so its name
    // is the same before and after the frame and the catalog is not asked.
    const std::vector<Case> cases = {
        {"material_money", true, "material_money", "material_money", 0},
        {"Icons/coin", false, "LoadingSprite", "Icons/coin", 1},
        {"Icons/gone", false, "LoadingSprite", "missing", 1},
        {"$Flags/de", false, "LoadingSprite", "$Flags/de", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A new image per row, so no sprite or handle bound by an earlier row can affect the
        // result.
        Engine::UIRect* rect = Engine::UIRect::Create("I");
        Engine::Image* target = rect->SceneObject()->AddComponent<Engine::Image>();
        const int before = loader->TotalLoads();
        assets->LoadSprite(target, c.id, c.nativeSize);
        EXPECT_EQ(target->Sprite()->name, c.now);
        RunFrame();
        EXPECT_EQ(target->Sprite()->name, c.later);
        EXPECT_EQ(loader->TotalLoads() - before, c.catalogLoads);
        // The atlas's sprites are 64-texel tiles.
        if (c.nativeSize) {
            EXPECT_EQ(rect->SizeDelta().x, 64.0F);
        }
    }
    // The manager registers no loader: "$" ids are reported and go on to the catalog.
    EXPECT_TRUE(log.Contains("No sprite loader named Flags exists."));
    // Each missing atlas sprite is reported once, then answered from the cache.
    assets->LoadSprite(image, "Icons/gone");
    // The two are the atlas misses of Icons/coin and Icons/gone from the table. Loading Icons/gone
    // again just above adds none.
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning).size(), 2U);
}

TEST_F(AssetManagerTest, AnEmptyIdClearsTheImageAndReleasesItsCatalogSprite) {
    assets->LoadSprite(image, "Icons/coin");
    // Taken before the image is cleared, because the test needs the handle itself to see what
    // releasing does to it.
    auto handle = assets->CatalogProvider().SpriteHandleOf(image);
    ASSERT_NE(handle, nullptr);
    assets->LoadSprite(image, "");
    EXPECT_EQ(image->Sprite(), nullptr);
    // No frame has run since the load began, so the release hits a load still in progress. The
    // handle then reads as failed and does not stay pending.
    EXPECT_TRUE(handle->IsFailed());
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 0U);
}

TEST_F(AssetManagerTest, AnAtlasSpriteReplacesABoundCatalogSprite) {
    assets->LoadSprite(image, "Icons/coin");
    // Lets the catalog load finish, so a sprite already shown is replaced here, not a pending one
    // as in the test before.
    RunFrame();
    assets->LoadSprite(image, "material_money");
    EXPECT_EQ(image->Sprite()->name, "material_money");
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 0U);
}

TEST_F(AssetManagerTest, AMaterialWithoutDefinitionShowsTheUnknownMaterial) {
    // The manager has no definitions, so any material id would end here. The error names the id to
    // make the gap traceable.
    assets->LoadMaterialSprite(image, Game::Model::Identifiers::MaterialId("nothing"));
    EXPECT_EQ(image->Sprite()->name, "material_unknown");
    EXPECT_TRUE(log.Contains("[AssetManager] There is no definition for article id=nothing"));
}

TEST_F(AssetManagerTest, GetSpriteFallsBackToTheMissingId) {
    EXPECT_EQ(assets->GetSprite("material_money", "missing")->name, "material_money");
    // The second argument is itself a sprite id, looked up when the first fails.
    // GetSpriteOrDefault below takes a ready sprite instead and hands back that same object.
    EXPECT_EQ(assets->GetSprite("nope", "missing")->name, "missing");
    auto fallback = std::make_shared<Engine::Sprite>(Engine::Sprite{"fallback"});
    EXPECT_EQ(assets->GetSpriteOrDefault("nope", fallback), fallback);
}

TEST_F(AssetManagerTest, DisposeReleasesTheProvidersHandles) {
    assets->LoadSprite(image, "Icons/coin");
    // Disposes while the load is still pending: both the manager's handle and the loader's held
    // operation must be gone. TearDown then destroys the manager, so destruction after Dispose has
    // to work too.
    assets->Dispose();
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 0U);
    EXPECT_EQ(loader->HeldOperations(), 0);
}

TEST_F(AssetManagerTest, BuildingFallbacksByKindAndFootprint) {
    auto* behaviour = Engine::SceneObject::Create("Assets")->AddComponent<Game::Presentation::AssetManagerBehaviour>();
    auto make = [](const char* name) { return Engine::SceneObject::CreatePrototype(name); };
    behaviour->_residentialBuilding2x2FallbackTemplate = make("r2x2");
    behaviour->_residentialBuilding2x3FallbackTemplate = make("r2x3");
    behaviour->_residentialBuilding3x2FallbackTemplate = make("r3x2");
    behaviour->_serviceBuilding2x2FallbackTemplate = make("s2x2");
    behaviour->_serviceBuilding2x3FallbackTemplate = make("s2x3");
    behaviour->_serviceBuilding3x2FallbackTemplate = make("s3x2");
    struct Case {
        bool residential;
        int x, y;
        const char* name;
    };
    // Sizes are x by y, so 2, 3 and 3, 2 choose different templates. A footprint with no template
    // of its own falls back to the 2x2 service building, even for a residential one: residential 3
    // by 3 gives "s2x2", as does service 1 by 9.
    const Case cases[] = {{true, 2, 2, "r2x2"},  {true, 2, 3, "r2x3"},  {true, 3, 2, "r3x2"},  {true, 3, 3, "s2x2"},
                          {false, 2, 2, "s2x2"}, {false, 2, 3, "s2x3"}, {false, 3, 2, "s3x2"}, {false, 1, 9, "s2x2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.residential ? " residential" : " service"));
        EXPECT_EQ(behaviour->GetBuildingFallbackTemplate(c.residential, c.x, c.y)->Name(), c.name);
    }
    behaviour->_locomotiveFallbackTemplate = make("Loco");
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    Engine::SceneObject* loco = behaviour->InstantiateLocomotiveFallback(parent->Transform());
    ASSERT_NE(loco, nullptr);
    EXPECT_EQ(loco->Transform()->Parent(), parent->Transform());
    // No wagon template was assigned, and the result is null, not an exception, so callers have to
    // check for it.
    EXPECT_EQ(behaviour->InstantiateWagonFallback(parent->Transform()), nullptr);
}

TEST_F(AssetManagerTest, PrecachedAssetsLiveFromStartToDestruction) {
    auto* behaviour = Engine::SceneObject::Create("Assets")->AddComponent<Game::Presentation::AssetManagerBehaviour>();
    behaviour->_precacheAssetReferences = {
        std::make_shared<Quarrowe::Common::AssetProvider::AssetReference>("Music/0"),
        std::make_shared<Quarrowe::Common::AssetProvider::AssetReference>("Sfx/click")};
    assets->Register(behaviour);
    // Gives the component time to start and its two loads time to finish.
    RunFrames(2);
    // An assertion that stops the test, since the next line indexes into the list.
    ASSERT_EQ(behaviour->PrecacheHandles().size(), 2U);
    EXPECT_TRUE(behaviour->PrecacheHandles()[0]->IsLoaded());
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 2U);
    Engine::Object::Destroy(behaviour->SceneObject());
    // The count is read after a frame, which lets the destruction and the release of both handles
    // take effect.
    RunFrame();
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 0U);
}

TEST_F(AssetManagerTest, AMaterialSpriteIsLoadedOnceAndCachedAsShown) {
    Game::Presentation::MaterialSpriteManager materials(*assets);
    const Game::Model::Identifiers::MaterialId money("money");
    // Before a behaviour is registered there is no image to load into, so the answer is null. That
    // null is not cached: the same id gives a sprite once Register has been called.
    EXPECT_EQ(materials.GetMaterialSprite(money), nullptr);
    auto* behaviour =
        Engine::SceneObject::Create("Materials")->AddComponent<Game::Presentation::MaterialSpriteManagerBehaviour>();
    behaviour->TempImage = behaviour->SceneObject()->AddComponent<Engine::Image>();
    materials.Register(behaviour);
    auto first = materials.GetMaterialSprite(money);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "material_unknown");
    EXPECT_EQ(materials.GetMaterialSprite(money), first);
    // Two successful lookups but one error about the missing definition, because the second was
    // answered from the cache.
    EXPECT_EQ(log.Conditions(Engine::LogType::Error).size(), 1U);
}

class ManagedImageTest : public AssetManagerTest {
protected:
    // Attaches the component to the image's own scene object, so switching that object off and on
    // drives it. Init has to come before SetSpriteId. Tests that need a sprite already bound call
    // LoadSprite first; naming the same id here does not load it a second time. The scene object
    // owns the returned pointer.
    ManagedImage* Managed(const std::string& spriteId) {
        auto* managed = image->SceneObject()->AddComponent<ManagedImage>();
        managed->Init(assets.get(), image);
        managed->SetSpriteId(spriteId, false);
        return managed;
    }
};

TEST_F(ManagedImageTest, DisabledAndEnabledWithoutAReleaseKeepsItsSprite) {
    assets->LoadSprite(image, "Icons/coin");
    RunFrame();
    ManagedImage* managed = Managed("Icons/coin");
    image->SceneObject()->SetActive(false);
    image->SceneObject()->SetActive(true);
    // Enabling does not load directly. It queues the image, and ReloadImages works through the
    // queue.
    EXPECT_EQ(assets->PendingReloads(), 1U);
    assets->ReloadImages();
    EXPECT_EQ(assets->PendingReloads(), 0U);
    EXPECT_FALSE(managed->ShouldLoadOnEnable());
    // Still the first load: the sprite was not released while disabled, so the queued reload finds
    // nothing to fetch.
    EXPECT_EQ(loader->LoadCount("Icons/coin"), 1);
    EXPECT_EQ(image->Sprite()->name, "Icons/coin");
}

TEST_F(ManagedImageTest, AReleasedSpriteLoadsAgainOnTheNextEnable) {
    assets->LoadSprite(image, "Icons/coin");
    RunFrame();
    ManagedImage* managed = Managed("Icons/coin");
    image->SceneObject()->SetActive(false);
    EXPECT_FALSE(managed->IsEnabled());
    // Gives up the sprite while the image is disabled, which is what makes the next enable fetch
    // it again.
    managed->UnloadSprite();
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 0U);
    image->SceneObject()->SetActive(true);
    assets->ReloadImages();
    RunFrame();
    // One load from the start of the test and one after the release.
    EXPECT_EQ(loader->LoadCount("Icons/coin"), 2);
    EXPECT_EQ(image->Sprite()->name, "Icons/coin");
}

TEST_F(ManagedImageTest, AnImageDestroyedWhileShownReleasesItsSprite) {
    assets->LoadSprite(image, "Icons/coin");
    RunFrame();
    Managed("Icons/coin");
    Engine::Object::Destroy(image->SceneObject());
    RunFrame();
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 0U);
}

TEST_F(ManagedImageTest, AnImageThatOutlivesTheAssetManagerDoesNotReachIt) {
    Managed("Icons/coin");
    // Destroys the manager while the managed image still holds the pointer passed to Init.
    // Destroying the image must then not go through that pointer. The later reset in TearDown
    // finds an empty pointer and does nothing.
    assets.reset();
    Engine::Object::Destroy(image->SceneObject());
    RunFrame();
    // There is no value to compare: the test passes if the destruction above completes.
    SUCCEED();
}

TEST_F(ManagedImageTest, TheSceneComponentReloadsQueuedImagesEveryFrame) {
    auto* behaviour = Engine::SceneObject::Create("Assets")->AddComponent<Game::Presentation::AssetManagerBehaviour>();
    // Registration connects the component to the manager, so this test does not call ReloadImages
    // itself.
    assets->Register(behaviour);
    ManagedImage* managed = Managed("Icons/coin");
    image->SceneObject()->SetActive(false);
    managed->UnloadSprite();
    image->SceneObject()->SetActive(true);
    EXPECT_EQ(assets->PendingReloads(), 1U);
    // This frame empties the queue and starts the load; the next one lets the catalog finish it.
    RunFrame();
    EXPECT_EQ(assets->PendingReloads(), 0U);
    RunFrame();
    EXPECT_EQ(image->Sprite()->name, "Icons/coin");
}

// Clips load through the asset manager for the sound and music managers; their completion is
// reported on the main thread after the load call has returned, also when the catalog finishes
// inside it.
TEST_F(AssetManagerTest, AClipLoadReportsItsCompletionOnlyAfterTheLoadCallReturned) {
    struct Case {
        const char* name;
        // Frames until the fake loader completes. With 0 it finishes inside the load call, the
        // case where a callback could run too early.
        int frames;
        bool fails;
    };
    const Case cases[] = {{"at once", 0, false}, {"next frame", 1, false}, {"failing at once", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = std::string("Sfx/") + c.name;
        loader->SetCompletionFrames(key, c.frames);
        // The length and the flag come back through Length() and LoadInBackground() on the loaded
        // clip.
        loader->SetAudioClip(key, 2.5F, true);
        if (c.fails) loader->FailAlways(key, {Engine::Catalog::FakeCatalogLoader::FailureKind::Other, "broken"});
        int reports = 0;
        Game::Presentation::AudioClipHandlePtr reported;
        auto handle = assets->LoadAudioClip(key, [&](const Game::Presentation::AudioClipHandlePtr& done) {
            ++reports;
            reported = done;
        });
        // Must hold for 0 frames as well: a caller can store the returned handle before its
        // callback runs.
        EXPECT_EQ(reports, 0);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(handle->Key(), key);
        RunFrames(2);
        EXPECT_EQ(reports, 1);
        // The callback receives the same handle the call returned, so a caller can compare them to
        // recognise its own load.
        EXPECT_EQ(reported, handle);
        EXPECT_TRUE(handle->IsDone());
        EXPECT_EQ(handle->Succeeded(), !c.fails);
        if (!c.fails) {
            ASSERT_NE(handle->Result(), nullptr);
            EXPECT_FLOAT_EQ(handle->Result()->Length(), 2.5F);
            EXPECT_TRUE(handle->Result()->LoadInBackground());
        }
        // Released twice on purpose. The second call must change nothing, and afterwards the
        // handle reports neither success nor a clip.
        handle->Release();
        handle->Release();
        EXPECT_FALSE(handle->Succeeded());
        EXPECT_EQ(handle->Result(), nullptr);
    }
    // Covers all three handles, so a failed load has to give up its place too.
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 0U);
}

// A language that shows each key in brackets.
class BracketLanguage final : public Quarrowe::Common::Localization::ILocalization {
public:
    bool IsInitialized() const override { return true; }
    System::Task<void> Initialize() override { co_return; }
    // Returns a reference, so the list is a member and not a local.
    const std::vector<std::string>& AvailableLocales() const override { return _locales; }
    std::optional<std::string> SelectedLocale() const override { return "en"; }
    bool SetSelectedLocale(const std::string&) override { return false; }
    void RegisterLanguageChangedEvent(const LanguageChanged&) override {}
    void UnregisterLanguageChangedEvent(const LanguageChanged&) override {}
    std::string GetCurrentLanguageFilePath() const override { return {}; }
    std::string GetFallbackLanguageFilePath() const override { return {}; }
    Engine::Font* GetCurrentLanguageDefaultFont() const override { return nullptr; }
    std::optional<std::string> InverseTranslate(std::string_view) const override { return std::nullopt; }
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
    // Format values are ignored, so an expected text is just the key in brackets, whatever
    // arguments the manager passes.
    std::string Translate(std::string_view key, const System::FormatValues*) const override { return Translate(key); }
    std::string SmartTranslate(std::string_view key, const System::FormatValues*) const override {
        return Translate(key);
    }
    void OverrideKey(const std::string&, const std::string&) override {}
    void OverrideFallbackKey(const std::string&, const std::string&) override {}
    bool ShowTranslationCodes() const override { return false; }
    void SetShowTranslationCodes(bool) override {}
    void Dispose() override {}

private:
    std::vector<std::string> _locales{"en"};
};

class LoadItemTest : public AssetManagerTest {
protected:
    void SetUp() override {
        // The base setup builds a manager without definitions, which is replaced further down. Its
        // loader, image and registered atlas stay in use.
        AssetManagerTest::SetUp();
        // A copy of the definitions with one consumable material, which the fixture lacks.
        const std::string copy = (folder.Path() / "data.sqlite").string();
        // The insert below writes to the file, so it works on a copy and leaves the shared fixture
        // as it was.
        std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy);
        {
            // The inner scope closes this connection before GameDefinitions opens the same file.
            SQLite::Database database(copy, SQLite::OPEN_READWRITE);
            database.exec(
                "INSERT INTO material (id, type, name_loca_key, sprite_id, hidden, max_gem_price) "
                "VALUES ('wrench', 'Consumable', 'material_wrench', 'icon_wrench', 0, 0)");
        }
        definitions = std::make_unique<Definitions::GameDefinitions>("1", copy);
        // The manager gets a plain pointer to the definitions, so they must outlive it. TearDown
        // therefore resets the manager first.
        assets = std::make_unique<AssetManager>("http://127.0.0.1:9", definitions.get(), loader);
        assets->AssetProvider().Initialize();
        // Supplies the sprite id for items that do not take theirs from a definition row: value
        // "coal" becomes "Icons/coal".
        assets->SetItemVisuals([](const Game::Model::ValueObjects::Item& item) {
            Game::Presentation::ItemVisualData visuals;
            visuals.SpriteId = "Icons/" + item.Value;
            return visuals;
        });
        RunFrame();
        auto* object = Engine::SceneObject::Create("Item");
        component = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        component->Image = object->AddComponent<Engine::Image>();
        component->Text = Engine::SceneObject::Create("Label")->AddComponent<Engine::TextComponent>();
        layout = object->AddComponent<CountingLayout>();
        component->Layout = layout;
        // The provider is given the address of a fixture member, so TearDown has to make it forget
        // the instance before the fixture is destroyed.
        Quarrowe::Common::Localization::LocalizationProvider::SetActiveInstance(&language);
    }
    void TearDown() override {
        Quarrowe::Common::Localization::LocalizationProvider::ForgetInstance(&language);
        assets.reset();
        definitions.reset();
        AssetManagerTest::TearDown();
    }

    // Declared before the definitions and so destroyed after them, since the database copy lives
    // in this folder.
    TestSupport::TemporaryFolder folder;
    BracketLanguage language;
    std::unique_ptr<Definitions::GameDefinitions> definitions;
    // A row that counts its alignments.
    class CountingLayout
        : public Engine::Cloneable<CountingLayout, Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> {
    public:
        void Align() override {
            ++alignCount;
            UXLibHorizontalLayout::Align();
        }
        int alignCount = 0;
    };

    Quarrowe::Common::UxLibrary::UXLibBasicComponent* component = nullptr;
    // The same object as the component's layout, kept under its own type so that tests can read
    // alignCount.
    CountingLayout* layout = nullptr;
};

TEST_F(LoadItemTest, TheImageAndTextFollowTheItemsCategory) {
    using Category = ::Definitions::ItemCategoryEnum;
    struct Case {
        Category category;
        const char* value;
        std::int32_t amount;
        const char* sprite;
        // Null means the text is whatever the item's own GetItemAmountText returns.
        const char* text;
    };
    // An ordinary material shows its amount with grouped digits, 1500 as "1 500", while a
    // consumable one shows "5x". Vehicles and buildings take sprite and name from their definition
    // row and ignore the amount: the locomotive row has 3, yet just its name appears. The two
    // passes share a value and a sprite but differ in their text key. Boost has an empty value,
    // which leaves the bare prefix "Icons/".
    const Case cases[] = {
        {Category::material, "coal", 1500, "Icons/coal", "1 500"},
        {Category::material, "wrench", 5, "Icons/wrench", "5x"},
        {Category::locomotive, "loco_steam_1", 3, "loco_steam_asset", "[loco_steam_name]"},
        {Category::passenger_train, "pt_steam_1", 1, "pt_steam_asset", "[pt_steam_name]"},
        {Category::wagon, "hopper_large", 2, "hopper_large_asset", "[hopper_large_name]"},
        {Category::residential_building, "res_small", 1, "res_small_asset", "[building_res_small]"},
        {Category::service_building, "svc_park", 1, "svc_park_asset", "[building_svc_park]"},
        {Category::event_pass, "pass", 1, "Icons/pass", "[GUI313]"},
        {Category::era_pass, "pass", 1, "Icons/pass", "[GUI320]"},
        {Category::boost, "", 7, "Icons/", nullptr},
    };
    int alignments = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " of category " + std::to_string(static_cast<int>(c.category)));
        Game::Model::ValueObjects::Item item;
        item.Id = c.category;
        item.Value = c.value;
        item.Amount = c.amount;
        assets->LoadItem(component, item, true);
        // One component serves all rows, so the frames let a catalog sprite replace the one left
        // by the previous row.
        RunFrames(2);
        ASSERT_NE(component->Image->Sprite(), nullptr);
        EXPECT_EQ(component->Image->Sprite()->name, c.sprite);
        EXPECT_EQ(component->Text->Text(), c.text != nullptr ? std::string(c.text) : item.GetItemAmountText());
        // Exactly one alignment per LoadItem call; the frames in between add none.
        EXPECT_EQ(layout->alignCount, ++alignments);
    }
}

// With definitions, a material and a UI sprite id show the sprite their row names (from the atlas,
// at once).
TEST_F(LoadItemTest, MaterialAndUISpriteLookupsShowTheirRowsSprite) {
    // Hides the fixture's image of the same name: this is the component's own.
    Engine::Image* image = component->Image.Get();
    assets->LoadMaterialSprite(image, Game::Model::Identifiers::MaterialId("plank"));
    ASSERT_NE(image->Sprite(), nullptr);
    // The name comes from the material's row. LoadItem above would show a material through the
    // visuals callback instead, under "Icons/".
    EXPECT_EQ(image->Sprite()->name, "icon_plank");
    assets->LoadSprite(image, Game::Model::Identifiers::UISpriteId("attribute_speed"));
    ASSERT_NE(image->Sprite(), nullptr);
    EXPECT_EQ(image->Sprite()->name, "sprite_speed");
    EXPECT_EQ(log.Conditions(Engine::LogType::Error).size(), 0U);
}

TEST_F(LoadItemTest, WithoutAlignTheLayoutStaysAndAComponentWithoutTextIsRefused) {
    Game::Model::ValueObjects::Item item;
    item.Id = ::Definitions::ItemCategoryEnum::material;
    item.Value = "coal";
    item.Amount = 2;
    assets->LoadItem(component, item, false);
    // Skipping the alignment does not skip the content: the text below is set all the same.
    EXPECT_EQ(layout->alignCount, 0);
    EXPECT_EQ(component->Text->Text(), "2");
    // An empty reference. LoadItem throws for it just as it does for a null component, and does
    // not quietly leave the text out.
    component->Text = Engine::Ref<Engine::TextComponent>();
    EXPECT_THROW(assets->LoadItem(component, item, true), System::NullReferenceException);
    EXPECT_THROW(assets->LoadItem(nullptr, item, true), System::NullReferenceException);
}

} // namespace
} // namespace PresentationTests
