#pragma once
// The source or destination of a serialization, as a set of states. Surrogates are registered for
// a set of states and found for a context whose states that set covers.
#include "System/Enum.h"

namespace System::Runtime::Serialization {

enum class StreamingContextStates : int {
    CrossProcess = 1,
    CrossMachine = 2,
    File = 4,
    Persistence = 8,
    Remoting = 16,
    Other = 32,
    Clone = 64,
    CrossAppDomain = 128,
    All = 255,
};
SYSTEM_FLAGS_ENUM(StreamingContextStates, CrossProcess, CrossMachine, File, Persistence, Remoting, Other, Clone,
                  CrossAppDomain, All)

// The runtime's additional context object is not carried: nothing here uses it.
class StreamingContext {
public:
    // No state at all, as a default-constructed context of the runtime.
    constexpr StreamingContext() noexcept = default;
    constexpr explicit StreamingContext(StreamingContextStates state) noexcept : _state(state) {}

    constexpr StreamingContextStates State() const noexcept { return _state; }

    friend constexpr bool operator==(StreamingContext a, StreamingContext b) noexcept { return a._state == b._state; }

private:
    StreamingContextStates _state = static_cast<StreamingContextStates>(0);
};

} // namespace System::Runtime::Serialization
