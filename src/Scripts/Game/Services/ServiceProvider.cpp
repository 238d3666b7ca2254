/*
 * Fills the session's service map from the registries it is given and supplies the registry of the
 * game's own services.
 */
#include "Scripts/Game/Services/ServiceProvider.h"

namespace Game::Services {

void ServiceProvider::CreateServices(std::span<const ServiceRegistry* const> assemblies,
                                     Quarrowe::Common::Backend::BackendFacade& backend) {
    for (const ServiceRegistry* assembly : assemblies) {
        if (assembly == nullptr) continue;
        for (const ServiceRegistry::Entry& entry : assembly->Types()) {
            if (entry.Create == nullptr) continue;
            std::unique_ptr<ServiceBase> service = entry.Create();
            service->Init(backend);
            // Stored only after Init, so a service whose Init throws leaves any earlier instance
            // of its class in place.
            _services[entry.Type] = std::move(service);
        }
    }
}

const ServiceRegistry& GameServices() {
    static const auto registry = ServiceRegistry::Of<>();
    return registry;
}

} // namespace Game::Services
