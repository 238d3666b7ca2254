#include "Scripts/Game/Services/ServiceProvider.h"

#include "Scripts/Game/Services/NuvoIdNotificationsService.h"
#include "System/Exception.h"

namespace Game::Services {

void ServiceProvider::CreateServices(std::span<const ServiceRegistry* const> assemblies,
                                     Quarrowe::Common::Backend::BackendFacade& backend) {
    Create(assemblies, backend, nullptr);
}

void ServiceProvider::CreateServices(std::span<const ServiceRegistry* const> assemblies,
                                     const std::shared_ptr<Quarrowe::Common::Backend::BackendFacade>& backend) {
    if (!backend) throw System::ArgumentNullException("backend");
    Create(assemblies, *backend, &backend);
}

void ServiceProvider::Create(std::span<const ServiceRegistry* const> assemblies,
                             Quarrowe::Common::Backend::BackendFacade& backend,
                             const std::shared_ptr<Quarrowe::Common::Backend::BackendFacade>* shared) {
    for (const ServiceRegistry* assembly : assemblies) {
        if (assembly == nullptr) continue;
        for (const ServiceRegistry::Entry& entry : assembly->Types()) {
            if (entry.Create == nullptr) continue;
            std::unique_ptr<ServiceBase> service = entry.Create();
            service->Init(backend);
            if (shared != nullptr) service->ShareBackend(*shared);
            _services[entry.Type] = std::move(service);
        }
    }
}

const ServiceRegistry& GameServices() {
    static const auto registry = ServiceRegistry::Of<NuvoIdNotificationsService>();
    return registry;
}

} // namespace Game::Services
