/*
 * Checks that the headless catalog loader becomes the current one when installed, finds an entry
 * of the shipped catalog by key and type, and fills the content server into catalog addresses.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/CatalogLoader/CatalogLoader.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/CV2Application/AssetCatalogSetup.h"
#include "TestSupport/EngineTest.h"

namespace CV2ApplicationTests {
namespace {

class AssetCatalogSetupTest : public TestSupport::EngineTest {};

TEST_F(AssetCatalogSetupTest, InstallsTheShippedCatalogWithTheConfiguredContentServer) {
    auto loader = CV2Application::AssetCatalogSetup::InstallHeadlessCatalogLoader(std::string(CORVALE_SOURCE_DATA) +
                                                                                  "/Catalog/catalog.json");
    EXPECT_EQ(Engine::Catalog::CatalogLoader::Current(), loader);
    EXPECT_TRUE(loader->Locate("Icons/coin", "Sprite"));
    // The expected address is built from AppConfig's current value, so the check holds for
    // whatever URL is set, even an empty one.
    EXPECT_EQ(loader->ResolveUrl("{CdnUrl}/Sprites/a.png"), CV2Application::AppConfig::CdnUrl() + "/Sprites/a.png");
    // A runtime property set by the provider's configuration wins over the built-in one.
    loader->SetRuntimePropertyValue("CdnUrl", "http://127.0.0.1:8");
    EXPECT_EQ(loader->ResolveUrl("{CdnUrl}/Sprites/a.png"), "http://127.0.0.1:8/Sprites/a.png");
}

} // namespace
} // namespace CV2ApplicationTests
