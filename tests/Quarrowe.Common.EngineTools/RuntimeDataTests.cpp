/*
 * Checks RuntimeData, a static front for values kept in an asset that is looked up among the
 * engine's resources. The tests register an asset, fill in its fields and read them through the
 * static accessors, or leave it out to see which accessors throw. RuntimeData caches the asset
 * across calls, so the fixture clears that cache around each test, and the last tests check when
 * the asset is looked up again.
 */
#include "Quarrowe.Common.EngineTools/RuntimeData.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Engine/Resources.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace {

using Quarrowe::Common::EngineTools::RuntimeData;
using Quarrowe::Common::EngineTools::RuntimeDataAsset;
using Quarrowe::Common::EngineTools::RuntimeDataObject;

class ProjectData : public RuntimeDataObject {
public:
    std::string TypeName() const override { return "ProjectData"; }
    std::string ApiUrl = "https://api.example.test";
};

// Is never stored in an asset here, so it can serve as the type that does not match.
class OtherProjectData : public RuntimeDataObject {
public:
    std::string TypeName() const override { return "OtherProjectData"; }
};

class RuntimeDataTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The cache is static and would otherwise carry an asset from one test into the next.
        RuntimeData::InvalidateCachedData();
        // The bundle version comes from the application and not from the asset, so it is set for
        // every test.
        Engine::Application::SetVersion("4.12");
    }
    void TearDown() override {
        RuntimeData::InvalidateCachedData();
        EngineTest::TearDown();
    }

    // Registers the asset under the name RuntimeData looks for. Fields can be set through the
    // returned pointer afterwards, since the tests do so before their first read.
    static RuntimeDataAsset* RegisterAsset() {
        return Engine::Resources::Create<RuntimeDataAsset>(std::string(RuntimeData::ResourceName));
    }
};

void ExpectMissing(const std::function<void()>& access) {
    try {
        access();
        // Records a failure without throwing, so the handler below does not swallow it.
        ADD_FAILURE() << "no exception";
    } catch (const System::Exception& e) {
        EXPECT_EQ(e.Message(), "Resource \"RuntimeData\" is missing!");
    }
}

TEST_F(RuntimeDataTest, WithoutTheAssetOnlyConfigKeyAndBundleVersionAnswer) {
    EXPECT_EQ(RuntimeData::ConfigKey(), "");
    EXPECT_EQ(RuntimeData::BundleVersion(), "4.12");
    // Each accessor is wrapped in a function so that it runs inside ExpectMissing, which needs to
    // catch its exception. The cast to void marks the result as unused on purpose.
    const std::pair<const char*, std::function<void()>> accessors[] = {
        {"ProjectCode", [] { (void)RuntimeData::ProjectCode(); }},
        {"BuildNumber", [] { (void)RuntimeData::BuildNumber(); }},
        {"IsDevelopment", [] { (void)RuntimeData::IsDevelopment(); }},
        {"AppleAppId", [] { (void)RuntimeData::AppleAppId(); }},
        {"GetRuntimeDataObject", [] { (void)RuntimeData::GetRuntimeDataObject<ProjectData>(); }},
    };
    for (const auto& [name, access] : accessors) {
        SCOPED_TRACE(name);
        ExpectMissing(access);
    }
}

TEST_F(RuntimeDataTest, ReadsTheBuildFactsFromTheAsset) {
    RuntimeDataAsset* asset = RegisterAsset();
    asset->ConfigKey = "prod";
    asset->ProjectCode = "CV3";
    asset->BuildNumber = "731";
    asset->IsDevelopment = true;
    asset->AppleAppId = "1234567";
    EXPECT_EQ(RuntimeData::ConfigKey(), "prod");
    EXPECT_EQ(RuntimeData::ProjectCode(), "CV3");
    EXPECT_EQ(RuntimeData::BuildNumber(), "731");
    EXPECT_TRUE(RuntimeData::IsDevelopment());
    EXPECT_EQ(RuntimeData::AppleAppId(), "1234567");
    EXPECT_EQ(RuntimeData::BundleVersion(), "4.12");
}

// BuildNumber is set to an empty string and comes back as one, while ProjectCode and AppleAppId
// were not set and come back as nullopt. ConfigKey has no absent state and gives an empty string.
TEST_F(RuntimeDataTest, UnsetValuesFallBackAndAbsentStaysApartFromEmpty) {
    RuntimeDataAsset* asset = RegisterAsset();
    asset->BuildNumber = "";
    EXPECT_EQ(RuntimeData::ConfigKey(), "");
    EXPECT_EQ(RuntimeData::ProjectCode(), std::nullopt);
    EXPECT_EQ(RuntimeData::BuildNumber(), std::optional<std::string>(""));
    EXPECT_FALSE(RuntimeData::IsDevelopment());
    EXPECT_EQ(RuntimeData::AppleAppId(), std::nullopt);
    EXPECT_EQ(RuntimeData::GetRuntimeDataObject<ProjectData>(), nullptr);
}

TEST_F(RuntimeDataTest, ProjectDataIsReturnedOnlyAsItsOwnType) {
    auto* project = Engine::Resources::Create<ProjectData>("Configs/ProjectData");
    RegisterAsset()->CustomDataObject = project;
    EXPECT_EQ(RuntimeData::GetRuntimeDataObject<ProjectData>(), project);
    // Asking for the base type also succeeds, so the match follows inheritance and not just the
    // exact type.
    EXPECT_EQ(RuntimeData::GetRuntimeDataObject<RuntimeDataObject>(), project);
    // A type that does not match gives null, not an exception.
    EXPECT_EQ(RuntimeData::GetRuntimeDataObject<OtherProjectData>(), nullptr);
}

// A failed lookup must not be remembered: the first access throws, and once the asset is
// registered the second finds it without the cache being cleared.
TEST_F(RuntimeDataTest, AMissingAssetIsLookedForAgainOnTheNextAccess) {
    ExpectMissing([] { (void)RuntimeData::BuildNumber(); });
    RegisterAsset()->BuildNumber = "9";
    EXPECT_EQ(RuntimeData::BuildNumber(), "9");
}

TEST_F(RuntimeDataTest, AnAssetTheEngineDestroyedIsLoadedAnew) {
    RegisterAsset()->BuildNumber = "1";
    EXPECT_EQ(RuntimeData::BuildNumber(), "1");
    // Destroys the asset while RuntimeData still has it cached, and the cache is deliberately not
    // cleared here. The next access has to notice that and look again, so it throws instead of
    // answering "1".
    Engine::ResetForTests();
    ExpectMissing([] { (void)RuntimeData::BuildNumber(); });
    RegisterAsset()->BuildNumber = "2";
    EXPECT_EQ(RuntimeData::BuildNumber(), "2");
}

} // namespace
