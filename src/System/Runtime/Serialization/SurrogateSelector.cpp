/*
 * Registers surrogates per type and context states, and answers lookups by walking the entries in
 * registration order. AddSurrogate runs all its checks before it stores anything, so a refused
 * registration changes nothing.
 */
#include "System/Runtime/Serialization/SurrogateSelector.h"

#include "System/Exception.h"

namespace System::Runtime::Serialization {

// Registered 12 (File and Persistence) covers wanted 4, since 12 & 4 is 4, but registered 4 does
// not cover 12. A wanted context without states is covered by any registration.
bool SurrogateSelector::Covers(StreamingContext registered, StreamingContext wanted) noexcept {
    return (registered.State() & wanted.State()) == wanted.State();
}

void SurrogateSelector::AddSurrogate(const SerializableType& type, StreamingContext context,
                                     std::shared_ptr<ISerializationSurrogate> surrogate) {
    if (!surrogate) throw ArgumentNullException::ForParameter("surrogate");
    const SerializableType* byType = FindType(type.Type());
    const SerializableType* byName = FindType(std::string_view(type.Name()));
    // A new type under a free name gives nullptr twice and a known pair gives the same address
    // twice, so any difference is a conflict.
    if (byType != byName) {
        throw ArgumentException("'" + type.Name() +
                                "' is already the name of another type, or the type is registered under another name.");
    }
    // Only a registration that is already covered is refused. A wider one added after a narrower
    // one is accepted, and the earlier entry still answers the contexts it covers.
    for (const Entry& entry : _entries) {
        if (entry.Type == type.Type() && Covers(entry.Context, context)) {
            throw ArgumentException("A surrogate for '" + type.Name() + "' in this context has already been added.");
        }
    }
    if (byType == nullptr) _types.push_back(type);
    _entries.push_back({type.Type(), context, std::move(surrogate)});
}

ISerializationSurrogate* SurrogateSelector::GetSurrogate(std::type_index type, StreamingContext context,
                                                         ISurrogateSelector*& selector) {
    for (const Entry& entry : _entries) {
        if (entry.Type == type && Covers(entry.Context, context)) {
            selector = this;
            return entry.Surrogate.get();
        }
    }
    selector = nullptr;
    return nullptr;
}

const SerializableType* SurrogateSelector::FindType(std::type_index type) const {
    for (const SerializableType& t : _types) {
        if (t.Type() == type) return &t;
    }
    return nullptr;
}

const SerializableType* SurrogateSelector::FindType(std::string_view name) const {
    for (const SerializableType& t : _types) {
        if (t.Name() == name) return &t;
    }
    return nullptr;
}

} // namespace System::Runtime::Serialization
