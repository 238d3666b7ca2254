#pragma once
// Optional hook of a pooled component: told once, when a scene-object pool has made it.

namespace Quarrowe::Common::Utils {

class IPoolSpawnable {
public:
    virtual ~IPoolSpawnable() = default;
    virtual void OnSpawned() = 0;
};

} // namespace Quarrowe::Common::Utils
