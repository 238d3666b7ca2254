#pragma once
#include <string_view>
#include <typeindex>

#include "System/Runtime/Serialization/ISerializationSurrogate.h"
#include "System/Runtime/Serialization/SerializableType.h"
#include "System/Runtime/Serialization/StreamingContext.h"

namespace System::Runtime::Serialization {

// Finds the surrogate for a type, and the registered types by C++ type and by stream name.
// Selectors are not chained here: nothing needs a chain.
class ISurrogateSelector {
public:
    virtual ~ISurrogateSelector() = default;

    // The surrogate for values of type in context, or nullptr; selector is set to the selector
    // that holds it (nullptr when none does).
    virtual ISerializationSurrogate* GetSurrogate(std::type_index type, StreamingContext context,
                                                  ISurrogateSelector*& selector) = 0;
    // The registration of a C++ type, or nullptr.
    virtual const SerializableType* FindType(std::type_index type) const = 0;
    // The registration whose stream name is name, or nullptr.
    virtual const SerializableType* FindType(std::string_view name) const = 0;
};

} // namespace System::Runtime::Serialization
