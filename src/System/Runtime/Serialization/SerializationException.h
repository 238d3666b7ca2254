#pragma once
#include <memory>
#include <string>

#include "System/Exception.h"

namespace System::Runtime::Serialization {

// A stream that cannot be read back (unknown type, bad layout, missing member) or a value that
// cannot be written.
class SerializationException : public SystemException {
public:
    SerializationException() : SystemException("Serialization error.") {}
    explicit SerializationException(std::string message, std::shared_ptr<const Exception> inner = nullptr)
        : SystemException(std::move(message), std::move(inner)) {}
    const char* TypeName() const noexcept override { return "System.Runtime.Serialization.SerializationException"; }
};

} // namespace System::Runtime::Serialization
