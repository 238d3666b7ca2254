#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/CatalogLoader/FakeCatalogLoader.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/SpriteAtlas.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/CV2Application/ManagedImage.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/MaterialSpriteManager.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace PresentationTests {
namespace {

using Game::Presentation::AssetManager;
using Game::Presentation::ManagedImage;

class AssetManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::Register(AssetManager::MainSpriteAtlasDir,
                                    Engine::SpriteAtlas::LoadFromFile(std::string(CORVALE_SOURCE_DATA) +
                                                                      "/SpriteAtlases/MainSpriteAtlas.json"));
        auto flag = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(3, 2), Engine::Rect(0, 0, 3, 2),
                                           Engine::Vector2(0.5F, 0.5F));
        flag->name = "de";
        Engine::Resources::Create<Engine::SpriteResource>("Sprites/Flags/de", flag);
        loader = std::make_shared<Engine::Catalog::FakeCatalogLoader>();
        assets = std::make_unique<AssetManager>("http://127.0.0.1:9", nullptr, loader);
        assets->AssetProvider().Initialize();
        RunFrame();
        image = Engine::SceneObject::Create("Icon")->AddComponent<Engine::Image>();
    }
    void TearDown() override {
        assets.reset();
        EngineTest::TearDown();
    }

    TestSupport::LogCapture log;
    std::shared_ptr<Engine::Catalog::FakeCatalogLoader> loader;
    std::unique_ptr<AssetManager> assets;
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
    for (const auto& texel : loading->texture->GetPixels32()) EXPECT_EQ(texel, Engine::Color32(0, 0, 0, 0));
    EXPECT_EQ(assets->CdnUrl(), "http://127.0.0.1:9/Sprites");
}

TEST_F(AssetManagerTest, TheSpriteProviderResolvesEachIdForm) {
    Game::Presentation::SpriteProvider provider(AssetManager::MainSpriteAtlasDir, "http://127.0.0.1:9/Sprites",
                                                {"Sprites/Flags"});
    struct Case {
        std::string id;
        std::string name; // empty: not found
    };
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
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning).size(), 1U);
    // Download ids are not cached here: each asks the download cache anew.
    EXPECT_NE(provider.GetSprite("#bad/id"), provider.GetSprite("#bad/id"));
    EXPECT_THROW(Game::Presentation::SpriteProvider(AssetManager::MainSpriteAtlasDir, "", {"NoSlash"}),
                 System::ArgumentException);
}

TEST_F(AssetManagerTest, LoadSpriteShowsAtlasSpritesAtOnceAndCatalogSpritesAfterLoading) {
    struct Case {
        std::string id;
        bool nativeSize;
        std::string now;
        std::string later;
        int catalogLoads;
    };
    loader->SetMissing("Icons/gone");
    const std::vector<Case> cases = {
        {"material_money", true, "material_money", "material_money", 0},
        {"Icons/coin", false, "LoadingSprite", "Icons/coin", 1},
        {"Icons/gone", false, "LoadingSprite", "missing", 1},
        {"$Flags/de", false, "LoadingSprite", "$Flags/de", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Engine::UIRect* rect = Engine::UIRect::Create("I");
        Engine::Image* target = rect->SceneObject()->AddComponent<Engine::Image>();
        const int before = loader->TotalLoads();
        assets->LoadSprite(target, c.id, c.nativeSize);
        EXPECT_EQ(target->Sprite()->name, c.now);
        RunFrame();
        EXPECT_EQ(target->Sprite()->name, c.later);
        EXPECT_EQ(loader->TotalLoads() - before, c.catalogLoads);
        if (c.nativeSize) {
            EXPECT_EQ(rect->SizeDelta().x, 8.0F);
        }
    }
    // The manager registers no loader: "$" ids are reported and go on to the catalog.
    EXPECT_TRUE(log.Contains("No sprite loader named Flags exists."));
    // Each missing atlas sprite is reported once, then answered from the cache.
    assets->LoadSprite(image, "Icons/gone");
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning).size(), 2U);
}

TEST_F(AssetManagerTest, AnEmptyIdClearsTheImageAndReleasesItsCatalogSprite) {
    assets->LoadSprite(image, "Icons/coin");
    auto handle = assets->CatalogProvider().SpriteHandleOf(image);
    ASSERT_NE(handle, nullptr);
    assets->LoadSprite(image, "");
    EXPECT_EQ(image->Sprite(), nullptr);
    EXPECT_TRUE(handle->IsFailed());
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 0U);
}

TEST_F(AssetManagerTest, AnAtlasSpriteReplacesABoundCatalogSprite) {
    assets->LoadSprite(image, "Icons/coin");
    RunFrame();
    assets->LoadSprite(image, "material_money");
    EXPECT_EQ(image->Sprite()->name, "material_money");
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 0U);
}

TEST_F(AssetManagerTest, AMaterialWithoutDefinitionShowsTheUnknownMaterial) {
    assets->LoadMaterialSprite(image, Game::Model::Identifiers::MaterialId("nothing"));
    EXPECT_EQ(image->Sprite()->name, "material_unknown");
    EXPECT_TRUE(log.Contains("[AssetManager] There is no definition for article id=nothing"));
}

TEST_F(AssetManagerTest, GetSpriteFallsBackToTheMissingId) {
    EXPECT_EQ(assets->GetSprite("material_money", "missing")->name, "material_money");
    EXPECT_EQ(assets->GetSprite("nope", "missing")->name, "missing");
    auto fallback = std::make_shared<Engine::Sprite>(Engine::Sprite{"fallback"});
    EXPECT_EQ(assets->GetSpriteOrDefault("nope", fallback), fallback);
}

TEST_F(AssetManagerTest, DisposeReleasesTheProvidersHandles) {
    assets->LoadSprite(image, "Icons/coin");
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
    EXPECT_EQ(behaviour->InstantiateWagonFallback(parent->Transform()), nullptr);
}

TEST_F(AssetManagerTest, PrecachedAssetsLiveFromStartToDestruction) {
    auto* behaviour = Engine::SceneObject::Create("Assets")->AddComponent<Game::Presentation::AssetManagerBehaviour>();
    behaviour->_precacheAssetReferences = {
        std::make_shared<Quarrowe::Common::AssetProvider::AssetReference>("Music/0"),
        std::make_shared<Quarrowe::Common::AssetProvider::AssetReference>("Sfx/click")};
    assets->Register(behaviour);
    RunFrames(2);
    ASSERT_EQ(behaviour->PrecacheHandles().size(), 2U);
    EXPECT_TRUE(behaviour->PrecacheHandles()[0]->IsLoaded());
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 2U);
    Engine::Object::Destroy(behaviour->SceneObject());
    RunFrame();
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 0U);
}

TEST_F(AssetManagerTest, AMaterialSpriteIsLoadedOnceAndCachedAsShown) {
    Game::Presentation::MaterialSpriteManager materials(*assets);
    const Game::Model::Identifiers::MaterialId money("money");
    EXPECT_EQ(materials.GetMaterialSprite(money), nullptr);
    auto* behaviour =
        Engine::SceneObject::Create("Materials")->AddComponent<Game::Presentation::MaterialSpriteManagerBehaviour>();
    behaviour->TempImage = behaviour->SceneObject()->AddComponent<Engine::Image>();
    materials.Register(behaviour);
    auto first = materials.GetMaterialSprite(money);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "material_unknown");
    EXPECT_EQ(materials.GetMaterialSprite(money), first);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error).size(), 1U);
}

class ManagedImageTest : public AssetManagerTest {
protected:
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
    EXPECT_EQ(assets->PendingReloads(), 1U);
    assets->ReloadImages();
    EXPECT_EQ(assets->PendingReloads(), 0U);
    EXPECT_FALSE(managed->ShouldLoadOnEnable());
    EXPECT_EQ(loader->LoadCount("Icons/coin"), 1);
    EXPECT_EQ(image->Sprite()->name, "Icons/coin");
}

TEST_F(ManagedImageTest, AReleasedSpriteLoadsAgainOnTheNextEnable) {
    assets->LoadSprite(image, "Icons/coin");
    RunFrame();
    ManagedImage* managed = Managed("Icons/coin");
    image->SceneObject()->SetActive(false);
    EXPECT_FALSE(managed->IsEnabled());
    managed->UnloadSprite();
    EXPECT_EQ(assets->CatalogProvider().ActiveHandleCount(), 0U);
    image->SceneObject()->SetActive(true);
    assets->ReloadImages();
    RunFrame();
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
    assets.reset();
    Engine::Object::Destroy(image->SceneObject());
    RunFrame();
    SUCCEED();
}

} // namespace
} // namespace PresentationTests
