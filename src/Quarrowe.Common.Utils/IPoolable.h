#pragma once
// Optional hooks of a pooled component: told when a pool hands it out and when it takes it back.

namespace Quarrowe::Common::Utils {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnRetrieveFromPool() = 0;
    virtual void OnReturnToPool() = 0;
};

} // namespace Quarrowe::Common::Utils
