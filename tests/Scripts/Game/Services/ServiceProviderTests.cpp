/*
 * Checks how a ServiceProvider is filled from lists of service classes, and that the model context
 * hands out the provider it was given. CreateServices goes through the registries in order and
 * calls Init on each service, which adds its number to the list behind Made(). That list is static
 * and outlives a test, so SetUp empties it to let a test read the creation order from the start.
 */
#include "Scripts/Game/Services/ServiceProvider.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"

namespace Game::Services {
namespace {

std::vector<std::string>& Made() {
    static std::vector<std::string> made;
    return made;
}

template <int N>
class CountingService : public ServiceBase {
public:
    // Keeps the address of the backend it was given, so a test can check that it is the very
    // facade passed to CreateServices and not another one.
    void Init(Quarrowe::Common::Backend::BackendFacade& backend) override {
        Backend = &backend;
        Made().push_back("service " + std::to_string(N));
    }
    Quarrowe::Common::Backend::BackendFacade* Backend = nullptr;
};

class FirstService final : public CountingService<1> {
public:
    QUARROWE_TYPE_NAME(FirstService, "Tests.FirstService");
};
class SecondService final : public CountingService<2> {
public:
    QUARROWE_TYPE_NAME(SecondService, "Tests.SecondService");
};
class DerivedFromSecond final : public CountingService<3> {
public:
    QUARROWE_TYPE_NAME(DerivedFromSecond, "Tests.DerivedFromSecond");
};
class FailingService final : public ServiceBase {
public:
    QUARROWE_TYPE_NAME(FailingService, "Tests.FailingService");
    void Init(Quarrowe::Common::Backend::BackendFacade&) override {
        throw System::InvalidOperationException("no endpoint");
    }
};

class ServiceProviderTest : public BackendTests::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        Made().clear();
    }
};

TEST_F(ServiceProviderTest, EveryListedClassIsMadeOnceInOrderAndFoundByItsExactClass) {
    static const auto first = ServiceRegistry::Of<FirstService, SecondService>();
    static const auto second = ServiceRegistry::Of<DerivedFromSecond, FirstService>();
    ServiceProvider services;
    EXPECT_EQ(services.Get<FirstService>(), nullptr);

    // The null entry is passed over. FirstService stands in both registries and is made for each,
    // hence the order 1, 2, 3, 1, and Get still finds one.
    const std::array<const ServiceRegistry*, 3> assemblies{&first, nullptr, &second};
    services.CreateServices(assemblies, Facade());

    EXPECT_EQ(Made(), (std::vector<std::string>{"service 1", "service 2", "service 3", "service 1"}));
    ASSERT_NE(services.Get<FirstService>(), nullptr);
    EXPECT_EQ(services.Get<FirstService>()->Backend, &Facade());
    ASSERT_NE(services.Get<SecondService>(), nullptr);
    ASSERT_NE(services.Get<DerivedFromSecond>(), nullptr);
    EXPECT_EQ(services.Get<FailingService>(), nullptr);
}

TEST_F(ServiceProviderTest, AFailingServiceEndsTheFillingAndKeepsTheOnesBeforeIt) {
    static const auto registry = ServiceRegistry::Of<FirstService, FailingService, SecondService>();
    ServiceProvider services;
    const std::array<const ServiceRegistry*, 1> assemblies{&registry};
    // The exception reaches the caller. FirstService came before the failure and can still be
    // found; SecondService comes after it and is never made.
    EXPECT_THROW(services.CreateServices(assemblies, Facade()), System::InvalidOperationException);
    EXPECT_NE(services.Get<FirstService>(), nullptr);
    EXPECT_EQ(services.Get<SecondService>(), nullptr);
}

TEST_F(ServiceProviderTest, TheModelContextHandsOutTheRegistryTheSessionInstalled) {
    Quarrowe::CorvaleApplication app;
    auto& context = app.GetContext<Model::GameModelContext>();
    // The provider is set through the concrete context and read through the interface, and both
    // refer to one object.
    const Model::IGameModelContext& view = context;
    EXPECT_EQ(view.Services(), nullptr);
    ServiceProvider services;
    context.SetServices(&services);
    EXPECT_EQ(view.Services(), &services);
    // The context still holds a pointer to the local provider, so the application is disposed of
    // while that provider is alive. Locals are destroyed in reverse order, which would take the
    // provider first.
    app.Dispose();
}

} // namespace
} // namespace Game::Services
