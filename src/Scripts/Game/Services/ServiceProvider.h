#pragma once
// The session's registry of the game's backend request services, one instance per class. It is
// empty until the session fills it after the definitions and the start of the game; the model
// context hands it out as Services.
#include <memory>
#include <span>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "Scripts/Game/Services/ServiceBase.h"

namespace Game::Services {

class ServiceProvider {
public:
    ServiceProvider() = default;
    ServiceProvider(const ServiceProvider&) = delete;
    ServiceProvider& operator=(const ServiceProvider&) = delete;

    // Makes every class of each registry, in order, initialises it with the backend and keeps it
    // under its class (a class made again replaces the earlier instance). A failure while making
    // or initialising a service ends the filling and goes on to the caller; the services made
    // before it stay.
    void CreateServices(std::span<const ServiceRegistry* const> assemblies,
                        Quarrowe::Common::Backend::BackendFacade& backend);

    // The service registered under exactly the class T; null when there is none.
    template <class T>
    T* Get() const {
        const auto found = _services.find(typeid(T));
        return found == _services.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<ServiceBase>> _services;
};

// The game's own services, in the order they are made.
const ServiceRegistry& GameServices();

} // namespace Game::Services
