#pragma once
// The row classes of the definitions database, found by class and by table name. Each model area
// adds its row classes to the list in DefinitionTables.cpp. Two classes may map one table; the
// first listed is the one found by the name.
#include <optional>
#include <string_view>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/DefinitionBase.h"

namespace Definitions {

struct TableAttribute {
    std::string_view Name;
};

struct DefinitionTableKind {
    using Base = DefinitionBase;
    using Annotation = TableAttribute;
    static constexpr Quarrowe::Common::Utils::DuplicateNamePolicy Duplicates =
        Quarrowe::Common::Utils::DuplicateNamePolicy::KeepFirst;
    template <class T>
    static std::optional<Annotation> AnnotationOf() {
        if constexpr (requires { T::TableName; }) {
            return TableAttribute{T::TableName};
        } else {
            return std::nullopt;
        }
    }
    static std::string_view NameOf(const Annotation& annotation) { return annotation.Name; }
    static void LogMissingAnnotation(const Quarrowe::Common::Utils::TypeDescriptor& type) {
        Log::Error("Definition '" + std::string(type.FullName) + "' has no table name!", "SQLite");
    }
};

const Quarrowe::Common::Utils::TypeRegistry<DefinitionTableKind>& DefinitionTables();

} // namespace Definitions
