#pragma once
// The game's backend request services: each owns one endpoint of the backend. The session makes
// one of each listed class per session and finds it by its class.
#include <optional>

#include "Quarrowe.Common.Utils/TypeRegistry.h"

namespace Quarrowe::Common::Backend {
class BackendFacade;
}

namespace Game::Services {

class ServiceBase {
public:
    virtual ~ServiceBase() = default;
    // Called once, right after the service is made, with the session's backend client.
    virtual void Init(Quarrowe::Common::Backend::BackendFacade& backend) = 0;
};

// Every concrete class derived from ServiceBase is a member; there is nothing to annotate.
struct ServiceKind {
    using Base = ServiceBase;
    struct Annotation {};
    static constexpr Quarrowe::Common::Utils::DuplicateNamePolicy Duplicates =
        Quarrowe::Common::Utils::DuplicateNamePolicy::ReplaceEarlier;
    template <class T>
    static std::optional<Annotation> AnnotationOf() {
        return Annotation{};
    }
    static void LogMissingAnnotation(const Quarrowe::Common::Utils::TypeDescriptor&) {}
};

using ServiceRegistry = Quarrowe::Common::Utils::TypeRegistry<ServiceKind>;

} // namespace Game::Services
