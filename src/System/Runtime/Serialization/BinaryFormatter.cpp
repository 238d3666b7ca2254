/*
 * Turns a value held in a std::any into a self-contained binary record and rebuilds a value from
 * such a record. A surrogate found through the selector translates between the object and a
 * SerializationInfo of named, typed members, while Writer and Reader deal only in bytes. The
 * record is the magic bytes, a version byte, the type name and a member count, then for each
 * member its name, a kind byte and the value. WriteValue and ReadMember mirror each other, so a
 * layout change in one needs the same change in the other.
 */
#include "System/Runtime/Serialization/BinaryFormatter.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "System/Runtime/Serialization/SerializationInfo.h"

namespace System::Runtime::Serialization {

namespace {

constexpr std::array<char, 3> Magic{'S', 'B', 'F'};

// Serves the error text for a type without a surrogate. When demangling fails, the raw type_info
// name is returned instead.
std::string CppTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer that the caller owns, hence std::free as the
    // deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

// Collects the record in memory. Numbers are split by shifts, so the bytes come out the same
// whatever the byte order of the machine.
class Writer {
public:
    void Byte(std::uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void UInt32(std::uint32_t value) { Little(value, 4); }
    void UInt64(std::uint64_t value) { Little(value, 8); }
    // A 32-bit byte count and then the bytes without a terminator, so embedded NULs survive. The
    // cast would silently cut a larger size, so lengths need checking before the call, as
    // Serialize does for member names and string values.
    void Text(std::string_view text) {
        UInt32(static_cast<std::uint32_t>(text.size()));
        _bytes.append(text);
    }
    void Raw(const char* data, std::size_t size) { _bytes.append(data, size); }
    const std::string& Bytes() const noexcept { return _bytes; }

private:
    // Lowest byte first: 0x01020304 with a count of 4 is appended as 04 03 02 01.
    void Little(std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i) Byte(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFU));
    }
    std::string _bytes;
};

// Holds the stream by reference, so the stream must outlive it. It takes exactly the bytes asked
// for and never reads ahead, which leaves the stream just behind the record after a successful
// read.
class Reader {
public:
    explicit Reader(std::istream& stream) : _stream(stream) {}

    std::uint8_t Byte() {
        char c = 0;
        Fill(&c, 1);
        return static_cast<std::uint8_t>(c);
    }
    std::uint32_t UInt32() { return static_cast<std::uint32_t>(Little(4)); }
    std::uint64_t UInt64() { return Little(8); }
    // A length past limit is refused before anything is allocated for it; the bytes are read in
    // blocks, so a length that lies about a short stream fails at its end.
    std::string Text(std::uint32_t limit, const char* what) {
        const std::uint32_t length = UInt32();
        if (length > limit)
            throw SerializationException(std::string("The stream holds a ") + what + " that is too long.");
        std::string text;
        constexpr std::size_t Block = 64 * 1024;
        while (text.size() < length) {
            // A length of 150000 is read as 65536, 65536 and 18928 bytes.
            const std::size_t count = std::min<std::size_t>(Block, length - text.size());
            const std::size_t at = text.size();
            text.resize(at + count);
            Fill(text.data() + at, count);
        }
        return text;
    }

private:
    // count may be at most 8, the size of the buffer.
    std::uint64_t Little(int count) {
        std::array<char, 8> bytes{};
        Fill(bytes.data(), static_cast<std::size_t>(count));
        std::uint64_t value = 0;
        // Going through std::uint8_t keeps a byte such as 0xFF from sign-extending where char is
        // signed, which would set all the higher bits of value.
        for (int i = 0; i < count; ++i)
            value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[i])) << (8 * i);
        return value;
    }
    void Fill(char* data, std::size_t count) {
        _stream.read(data, static_cast<std::streamsize>(count));
        if (static_cast<std::size_t>(_stream.gcount()) != count) {
            throw SerializationException("End of Stream encountered before parsing was completed.");
        }
    }
    std::istream& _stream;
};

// Writes the value alone; its kind byte must already be out. The last branch takes whatever
// alternative is not named above it, so a new numeric alternative needs its own branch to compile.
void WriteValue(Writer& out, const SerializationInfo::Value& value) {
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                out.Byte(v ? 1 : 0);
            } else if constexpr (std::is_same_v<V, std::int32_t>) {
                out.UInt32(static_cast<std::uint32_t>(v));
            } else if constexpr (std::is_same_v<V, std::int64_t>) {
                out.UInt64(static_cast<std::uint64_t>(v));
            } else if constexpr (std::is_same_v<V, float>) {
                // The bit pattern is stored, not a rounded text, so -0.0 keeps its sign: 1.0f is
                // 0x3F800000, written 00 00 80 3F.
                out.UInt32(std::bit_cast<std::uint32_t>(v));
            } else if constexpr (std::is_same_v<V, double>) {
                out.UInt64(std::bit_cast<std::uint64_t>(v));
            } else {
                out.Text(v);
            }
        },
        value);
}

void ReadMember(Reader& in, SerializationInfo& info) {
    std::string name = in.Text(BinaryFormatter::MaxNameLength, "member name");
    const std::uint8_t kind = in.Byte();
    // A byte that matches no case falls out of the switch to the throw at the end. The member
    // cannot be skipped instead, since the kind is what tells how many bytes follow.
    switch (static_cast<SerializationValueKind>(kind)) {
    case SerializationValueKind::Boolean: {
        const std::uint8_t b = in.Byte();
        if (b > 1) throw SerializationException("The stream holds a Boolean that is neither 0 nor 1.");
        info.AddValue(std::move(name), b == 1);
        return;
    }
    // The unsigned pattern converts back to the same signed value: -1 travels as 0xFFFFFFFF.
    case SerializationValueKind::Int32: info.AddValue(std::move(name), static_cast<std::int32_t>(in.UInt32())); return;
    case SerializationValueKind::Int64: info.AddValue(std::move(name), static_cast<std::int64_t>(in.UInt64())); return;
    case SerializationValueKind::Single: info.AddValue(std::move(name), std::bit_cast<float>(in.UInt32())); return;
    case SerializationValueKind::Double: info.AddValue(std::move(name), std::bit_cast<double>(in.UInt64())); return;
    case SerializationValueKind::String:
        info.AddValue(std::move(name), in.Text(BinaryFormatter::MaxStringLength, "string"));
        return;
    }
    throw SerializationException("The stream holds a member of unknown kind " + std::to_string(kind) + ".");
}

} // namespace

void BinaryFormatter::Serialize(std::ostream& serializationStream, const std::any& graph) const {
    if (!graph.has_value()) throw ArgumentNullException::ForParameter("graph");
    const std::type_index type(graph.type());
    ISurrogateSelector* holder = nullptr;
    ISerializationSurrogate* surrogate = _selector ? _selector->GetSurrogate(type, _context, holder) : nullptr;
    // The type's entry is asked of the selector that GetSurrogate reported in holder, not of
    // _selector. Without a selector both pointers stay null and the check below throws.
    const SerializableType* registered = holder != nullptr ? holder->FindType(type) : nullptr;
    if (surrogate == nullptr || registered == nullptr) {
        throw SerializationException("Type '" + CppTypeName(graph.type()) + "' has no serialization surrogate.");
    }

    SerializationInfo info(registered->Name());
    surrogate->GetObjectData(graph, info, _context);
    // The limits on writing are the ones Deserialize applies, so a record too large to read back
    // is refused here.
    if (info.Members().size() > MaxMemberCount)
        throw SerializationException("The value has too many members to write.");

    Writer out;
    out.Raw(Magic.data(), Magic.size());
    out.Byte(LayoutVersion);
    out.Text(registered->Name());
    out.UInt32(static_cast<std::uint32_t>(info.Members().size()));
    for (const SerializationInfo::Member& member : info.Members()) {
        if (member.Name.size() > MaxNameLength) {
            throw SerializationException("The member name '" + member.Name.substr(0, 64) +
                                         "...' is too long to write.");
        }
        if (const auto* text = std::get_if<std::string>(&member.Data);
            text != nullptr && text->size() > MaxStringLength) {
            throw SerializationException("The member '" + member.Name + "' holds a string too long to write.");
        }
        out.Text(member.Name);
        out.Byte(static_cast<std::uint8_t>(member.Kind()));
        WriteValue(out, member.Data);
    }

    // One write of the whole record, so that a refused value leaves nothing half-written.
    serializationStream.write(out.Bytes().data(), static_cast<std::streamsize>(out.Bytes().size()));
    // Also catches a stream that had already failed before the call, since write then does
    // nothing.
    if (!serializationStream) throw IOException("The serialization stream could not be written.");
}

// An exception leaves the stream wherever reading stopped; nothing is rewound.
std::any BinaryFormatter::Deserialize(std::istream& serializationStream) const {
    Reader in(serializationStream);
    std::array<char, 3> magic{};
    for (char& c : magic) c = static_cast<char>(in.Byte());
    if (magic != Magic) throw SerializationException("The stream does not hold a serialized value.");
    const std::uint8_t version = in.Byte();
    if (version != LayoutVersion) {
        throw SerializationException("The stream's layout version " + std::to_string(version) + " is not supported.");
    }

    const std::string typeName = in.Text(MaxNameLength, "type name");
    const SerializableType* registered = _selector ? _selector->FindType(std::string_view(typeName)) : nullptr;
    if (registered == nullptr)
        throw SerializationException("The stream names the unknown type '" + typeName.substr(0, 128) + "'.");
    ISurrogateSelector* holder = nullptr;
    // _selector needs no null check here: registered is non-null only if it was set.
    ISerializationSurrogate* surrogate = _selector->GetSurrogate(registered->Type(), _context, holder);
    if (surrogate == nullptr) throw SerializationException("Type '" + typeName + "' has no serialization surrogate.");

    const std::uint32_t count = in.UInt32();
    if (count > MaxMemberCount) throw SerializationException("The stream holds a value with too many members.");
    SerializationInfo info(typeName);
    for (std::uint32_t i = 0; i < count; ++i) ReadMember(in, info);

    std::any blank = registered->CreateBlank();
    std::any result = surrogate->SetObjectData(blank, info, _context, holder);
    // An empty result from the surrogate means that blank, as it stands after the call, is the
    // value.
    return result.has_value() ? result : blank;
}

} // namespace System::Runtime::Serialization
