#pragma once
// Name-based identifiers (RFC 4122, section 4.3): the same namespace and name always give the
// same GUID.
#include <string_view>

#include "System/Guid.h"

namespace Quarrowe::Common::Utils {

class GuidExtensions {
public:
    GuidExtensions() = delete;

    // Version 3 (MD5) and version 5 (SHA-1); the name is hashed as UTF-8.
    static System::Guid NewVersion3Guid(const System::Guid& namespaceId, std::string_view name);
    static System::Guid NewVersion5Guid(const System::Guid& namespaceId, std::string_view name);
};

} // namespace Quarrowe::Common::Utils
