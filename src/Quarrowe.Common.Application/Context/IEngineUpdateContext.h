#pragma once

namespace Quarrowe::Common {

// Something ticked once per application tick: the application itself, and the module contexts
// that have per-frame work of their own.
class IEngineUpdateContext {
public:
    virtual ~IEngineUpdateContext() = default;
    virtual void TickUpdate() = 0;
};

} // namespace Quarrowe::Common
