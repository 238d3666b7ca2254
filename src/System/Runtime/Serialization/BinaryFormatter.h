#pragma once
// Writes one value to a byte stream and reads it back, through the surrogates of its selector.
// Only values whose type the selector knows can be written, and a stream can only make the types
// the selector registered: the type name in a stream picks among those, nothing else.
//
// Stream layout, version 1 (integers little-endian, texts UTF-8 with a 32-bit byte count):
//   "SBF" and the version byte 1
//   type name                       text, 1..1024 bytes: the registered name
//   member count                    uint32, at most 4096
//   each member: name               text, at most 1024 bytes, unique within the value
//                kind               one byte (SerializationValueKind)
//                value              Boolean: one byte 0 or 1; Int32, Int64: two's complement;
//                                   Single, Double: the IEEE 754 bits; String: text, at most 16 MiB
// A record ends after its last member; the stream may hold more after it. Anything else (another
// version, an unknown kind, a bad Boolean byte, a length past a limit, the end of the stream inside
// a record) is refused with SerializationException.
#include <any>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>

#include "System/Exception.h"
#include "System/Runtime/Serialization/ISurrogateSelector.h"
#include "System/Runtime/Serialization/SerializationException.h"
#include "System/Runtime/Serialization/StreamingContext.h"

namespace System::Runtime::Serialization {

class BinaryFormatter {
public:
    static constexpr std::uint8_t LayoutVersion = 1;
    static constexpr std::uint32_t MaxMemberCount = 4096;
    static constexpr std::uint32_t MaxNameLength = 1024;
    static constexpr std::uint32_t MaxStringLength = 16U * 1024U * 1024U;

    // No selector; the context covers every state, as the runtime's default formatter.
    BinaryFormatter() = default;
    BinaryFormatter(std::shared_ptr<ISurrogateSelector> selector, StreamingContext context)
        : _selector(std::move(selector)), _context(context) {}

    const std::shared_ptr<ISurrogateSelector>& SurrogateSelector() const noexcept { return _selector; }
    void SetSurrogateSelector(std::shared_ptr<ISurrogateSelector> selector) noexcept {
        _selector = std::move(selector);
    }
    StreamingContext Context() const noexcept { return _context; }
    void SetContext(StreamingContext context) noexcept { _context = context; }

    // An empty graph throws ArgumentNullException; a type without a surrogate in the context, or
    // members past the layout's limits, SerializationException before anything is written; a
    // failing stream, IOException.
    void Serialize(std::ostream& serializationStream, const std::any& graph) const;
    template <class T>
    void Serialize(std::ostream& serializationStream, const T& graph) const {
        Serialize(serializationStream, std::any(graph));
    }

    // The value of the next record. SerializationException for a stream the layout refuses, a type
    // name the selector has not registered, a type without a surrogate in the context, or members
    // its surrogate cannot read (missing, or of another kind).
    std::any Deserialize(std::istream& serializationStream) const;
    // The same, as a T: InvalidCastException when the record holds another type.
    template <class T>
    T Deserialize(std::istream& serializationStream) const {
        std::any value = Deserialize(serializationStream);
        if (T* typed = std::any_cast<T>(&value)) return std::move(*typed);
        throw InvalidCastException("The stream holds a value of another type.");
    }

private:
    std::shared_ptr<ISurrogateSelector> _selector;
    StreamingContext _context{StreamingContextStates::All};
};

} // namespace System::Runtime::Serialization
