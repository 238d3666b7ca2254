#pragma once
// Writes and reads the values of a type the formatter cannot take apart itself. The object is
// passed as std::any holding a value of the registered type.
#include <any>

#include "System/Runtime/Serialization/SerializationInfo.h"
#include "System/Runtime/Serialization/StreamingContext.h"

namespace System::Runtime::Serialization {

class ISurrogateSelector;

class ISerializationSurrogate {
public:
    virtual ~ISerializationSurrogate() = default;

    // Adds the members that stand for obj to info.
    virtual void GetObjectData(const std::any& obj, SerializationInfo& info, StreamingContext context) = 0;
    // Fills obj (a blank value of the type) from info, in place or as the returned value; an
    // empty result means obj itself, as the runtime takes a null return.
    virtual std::any SetObjectData(std::any& obj, const SerializationInfo& info, StreamingContext context,
                                   ISurrogateSelector* selector) = 0;
};

} // namespace System::Runtime::Serialization
