#pragma once
// The registry kind of presentation managers: a concrete class derived from ManagerBase<> that
// names itself (QUARROWE_TYPE_NAME) and has a parameterless constructor. GameManagers() is the
// game's list, in the order the managers are created, initialised and disposed.
#include <optional>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"

namespace Game::Presentation::Managers {

struct ManagerKind {
    using Base = ManagerBase<>;
    struct Annotation {};

    template <class T>
    static std::optional<Annotation> AnnotationOf() {
        return Annotation{};
    }
    // Every manager class qualifies; nothing is ever reported.
    static void LogMissingAnnotation(const Quarrowe::Common::Utils::TypeDescriptor&) {}
};

using ManagerRegistry = Quarrowe::Common::Utils::TypeRegistry<ManagerKind>;

const ManagerRegistry& GameManagers();

} // namespace Game::Presentation::Managers
