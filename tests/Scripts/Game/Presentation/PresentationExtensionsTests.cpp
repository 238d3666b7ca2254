#include "Scripts/Game/Presentation/PresentationExtensions.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Managers/PresentationStandIns.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "System/MainThread.h"

namespace {

using Game::Presentation::PresentationExtensions;
using namespace Game::Presentation::Popups;
namespace Ids = Game::Model::Identifiers;

class PresentationExtensionsTest : public BackendTests::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // The services object below gets a plain pointer to these definitions, so the fixture has
        // to keep ownership for the whole test.
        definitions = std::make_unique<::Definitions::GameDefinitions>("1", CORVALE_FIXTURE_DEFINITIONS);
        services.Definitions = definitions.get();
        services.NewPopups = &popups;
        services.ShopCategories = &shopCategories;
    }
    void TearDown() override {
        // Disposes the contents before the base fixture shuts down. The object itself is freed
        // later, with the fixture.
        definitions->Dispose();
        BackendTest::TearDown();
    }
    static std::size_t Count(const std::vector<std::string>& urls, const std::string& url) {
        return static_cast<std::size_t>(std::count(urls.begin(), urls.end(), url));
    }

    std::unique_ptr<::Definitions::GameDefinitions> definitions;
    Quarrowe::Common::Popups::RecordingPopupManager popups;
    PresentationStandIns::ShopCategories shopCategories;
    // Declared last and so destroyed first, before the objects its pointers refer to.
    Game::Presentation::PresentationServices services;
};

TEST_F(PresentationExtensionsTest, AMaterialTapFollowsTheMaterialsPopupAction) {
    PresentationExtensions::OnMaterialClicked(services, Ids::MaterialId("level_point"), true);
    EXPECT_TRUE(popups.Requests().empty());

    // This is the first request recorded, because level_point above left the list empty. That is
    // why Requests()[0] below is the fuel popup.
    PresentationExtensions::OnMaterialClicked(services, Ids::MaterialId("fuel"), true);
    const auto material = popups.OpenedWith<MaterialPopupParameters>();
    ASSERT_EQ(material.size(), 1u);
    EXPECT_EQ(material[0].MaterialId.Id(), "fuel");
    EXPECT_TRUE(material[0].OpenFromWarehouse);
    EXPECT_EQ(popups.Requests()[0].Options, Quarrowe::Common::Popups::PopupOptions::None);

    // Money leads to the market popup instead of a material popup, with the default shop
    // categories as its active items.
    PresentationExtensions::OnMaterialClicked(services, Ids::MaterialId("money"), false);
    const auto market = popups.OpenedWith<MarketPopupParameters>();
    ASSERT_EQ(market.size(), 1u);
    EXPECT_EQ(market[0].MarketCategoryId.Id(), "market");
    EXPECT_EQ(market[0].ActiveCategoryItems, shopCategories.GetDefaultCategories());
}

TEST_F(PresentationExtensionsTest, OpenUrlOpensTheConfiguredPageOnlyOverHttpOrHttps) {
    // The endpoints are in place before Discover runs. They cover a lower-case and an upper-case
    // web scheme and two schemes that must be refused.
    Server().SetEndpointUrl("eula", "https://pages.invalid/eula");
    Server().SetEndpointUrl("privacy", "HTTP://pages.invalid/privacy");
    Server().SetEndpointUrl("notifications", "javascript:alert(1)");
    Server().SetEndpointUrl("payment", "file:///etc/passwd");
    ASSERT_TRUE(Discover());
    services.Backend = &Facade();
    for (const char* key : {"eula", "privacy", "notifications", "payment", "no_such_key"}) {
        PresentationExtensions::OpenUrl(services, key);
    }
    // Both lists come from static functions, so the total of 4 below holds only if they were empty
    // when the test began.
    const auto opened = Engine::Application::OpenedUrls();
    const auto refused = Engine::Application::RefusedUrls();
    EXPECT_EQ(Count(opened, "https://pages.invalid/eula"), 1u);
    EXPECT_EQ(Count(opened, "HTTP://pages.invalid/privacy"), 1u);
    EXPECT_EQ(Count(opened, "javascript:alert(1)") + Count(opened, "file:///etc/passwd"), 0u);
    EXPECT_EQ(Count(refused, "javascript:alert(1)"), 1u);
    EXPECT_EQ(Count(refused, "file:///etc/passwd"), 1u);
    // An unknown key opens nothing and reports nothing.
    EXPECT_EQ(opened.size() + refused.size(), 4u);
}

TEST_F(PresentationExtensionsTest, TheSupportPagesFromIsEscaped) {
    ASSERT_TRUE(Discover());
    services.Backend = &Facade();
    PresentationExtensions::OpenSupport(services, {{"from", "Rate Box&node=admin"}});
    // Waits for two things: the server has received the request, and no work is left queued for
    // the main thread.
    Drive([&] { return Server().RequestCount("support_url") > 0 && System::MainThread::PendingCount() == 0; });
    const auto requests = Server().RequestsTo("support_url");
    ASSERT_EQ(requests.size(), 1u);
    // The space becomes %20, the ampersand %26 and the equals sign %3D. Unescaped, the ampersand
    // would end the value and make "node" a second parameter.
    EXPECT_EQ(requests[0].Query, "from=Rate%20Box%26node%3Dadmin");
}

class Tooltip final : public Engine::Cloneable<Tooltip> {};

// Shows one tooltip object of class Tooltip, next to whatever target it is given.
struct Tooltips final : Game::Presentation::Managers::ITooltipManager {
    Tooltip* shown = nullptr;
    std::vector<Game::Presentation::Managers::TooltipLocation> locations;
    Engine::Component* ShowTooltip(const std::type_index& type, Engine::UIRect*,
                                   Game::Presentation::Managers::TooltipTypeId,
                                   Game::Presentation::Managers::TooltipLocation location) override {
        // Recorded before the type is compared, so a request answered with null is listed too.
        locations.push_back(location);
        return type == typeid(Tooltip) ? shown : nullptr;
    }
};

TEST_F(PresentationExtensionsTest, ShowTooltipHandsBackTheTooltipManagersTooltipOfThatClass) {
    Tooltips tooltips;
    tooltips.shown = Engine::SceneObject::Create("Tooltip")->AddComponent<Tooltip>();
    services.TooltipManager = &tooltips;
    using Game::Presentation::Managers::TooltipLocation;
    using Game::Presentation::Managers::TooltipTypeId;
    EXPECT_EQ(
        PresentationExtensions::ShowTooltip<Tooltip>(services, nullptr, TooltipTypeId::TypeId03, TooltipLocation::Top),
        tooltips.shown);
    // typeid compares exact types, so asking for the base class gives null even though the tooltip
    // is a component.
    EXPECT_EQ(PresentationExtensions::ShowTooltip<Engine::Component>(services, nullptr, TooltipTypeId::TypeId01,
                                                                     TooltipLocation::Auto),
              nullptr);
    EXPECT_THAT(tooltips.locations, ::testing::ElementsAre(TooltipLocation::Top, TooltipLocation::Auto));
}

} // namespace
