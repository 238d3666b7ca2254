#pragma once
// The surrogates of a formatter, each registered for a type and a set of context states.
#include <deque>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "System/Runtime/Serialization/ISurrogateSelector.h"

namespace System::Runtime::Serialization {

class SurrogateSelector : public ISurrogateSelector {
public:
    // As the runtime: a registration for states S answers a context whose states are all in S.
    // A type keeps the stream name of its first registration: a second registration of the type
    // under another name, or of another type under a taken name, throws ArgumentException, as
    // does one whose states a registration of the same type already covers. A null surrogate
    // throws ArgumentNullException.
    void AddSurrogate(const SerializableType& type, StreamingContext context,
                      std::shared_ptr<ISerializationSurrogate> surrogate);

    ISerializationSurrogate* GetSurrogate(std::type_index type, StreamingContext context,
                                          ISurrogateSelector*& selector) override;
    const SerializableType* FindType(std::type_index type) const override;
    const SerializableType* FindType(std::string_view name) const override;

private:
    struct Entry {
        std::type_index Type;
        StreamingContext Context;
        std::shared_ptr<ISerializationSurrogate> Surrogate;
    };

    static bool Covers(StreamingContext registered, StreamingContext wanted) noexcept;

    std::deque<SerializableType> _types; // stable addresses for FindType
    std::vector<Entry> _entries;
};

} // namespace System::Runtime::Serialization
