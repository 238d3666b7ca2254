#pragma once
#include <string>

namespace Definitions {

// The open definitions database. Its typed lookups are templates on SQLiteDefinitions.
class IDefinitions {
public:
    virtual ~IDefinitions() = default;
    virtual const std::string& Version() const = 0;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

} // namespace Definitions
