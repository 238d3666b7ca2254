/*
 * Keeps the members of one object and finds them by name with a single linear search, comparing
 * names byte for byte. Adding uses that search to refuse duplicates, and the typed getters of the
 * header reach it through Require, then end in ThrowKindMismatch when another alternative is
 * stored.
 */
#include "System/Runtime/Serialization/SerializationInfo.h"

#include "System/Exception.h"
#include "System/Runtime/Serialization/SerializationException.h"

namespace System::Runtime::Serialization {

namespace {

const char* KindName(SerializationValueKind kind) noexcept {
    switch (kind) {
    case SerializationValueKind::Boolean: return "Boolean";
    case SerializationValueKind::Int32: return "Int32";
    case SerializationValueKind::Int64: return "Int64";
    case SerializationValueKind::Single: return "Single";
    case SerializationValueKind::Double: return "Double";
    case SerializationValueKind::String: return "String";
    }
    // Reached only by a number that is not an enumerator; a new kind needs its own case above to
    // be named in mismatch messages.
    return "?";
}

} // namespace

// The result points into the member vector, so a later Add can leave it dangling.
const SerializationInfo::Member* SerializationInfo::Find(std::string_view name) const noexcept {
    // Few members per object: a walk beats a map here.
    for (const Member& member : _members) {
        if (member.Name == name) return &member;
    }
    return nullptr;
}

void SerializationInfo::Add(std::string name, Value value) {
    if (Find(name) != nullptr) {
        throw SerializationException("Cannot add the same member twice to a SerializationInfo object.");
    }
    _members.push_back({std::move(name), std::move(value)});
}

const SerializationInfo::Member& SerializationInfo::Require(std::string_view name) const {
    const Member* member = Find(name);
    if (member == nullptr) throw SerializationException("Member '" + std::string(name) + "' was not found.");
    return *member;
}

void SerializationInfo::ThrowKindMismatch(const Member& member) {
    throw SerializationException("Member '" + member.Name + "' holds a value of kind " + KindName(member.Kind()) + ".");
}

} // namespace System::Runtime::Serialization
