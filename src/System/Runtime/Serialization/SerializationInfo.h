#pragma once
// The named, typed values that stand for one object in a stream, in the order they were added.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace System::Runtime::Serialization {

// The kinds a value can have; the numbers are the kind bytes of the stream layout.
enum class SerializationValueKind : std::uint8_t {
    Boolean = 1,
    Int32 = 2,
    Int64 = 3,
    Single = 4,
    Double = 5,
    String = 6,
};

class SerializationInfo {
public:
    // Alternatives in kind order: index + 1 is the kind.
    using Value = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

    struct Member {
        std::string Name;
        Value Data;

        SerializationValueKind Kind() const noexcept { return static_cast<SerializationValueKind>(Data.index() + 1); }
    };

    explicit SerializationInfo(std::string fullTypeName) : _fullTypeName(std::move(fullTypeName)) {}

    const std::string& FullTypeName() const noexcept { return _fullTypeName; }
    int MemberCount() const noexcept { return static_cast<int>(_members.size()); }
    const std::vector<Member>& Members() const noexcept { return _members; }

    // A name added twice throws SerializationException ("Cannot add the same member twice to a
    // SerializationInfo object.") and leaves the info as it was.
    void AddValue(std::string name, bool value) { Add(std::move(name), Value(value)); }
    void AddValue(std::string name, std::int32_t value) { Add(std::move(name), Value(value)); }
    void AddValue(std::string name, std::int64_t value) { Add(std::move(name), Value(value)); }
    void AddValue(std::string name, float value) { Add(std::move(name), Value(value)); }
    void AddValue(std::string name, double value) { Add(std::move(name), Value(value)); }
    void AddValue(std::string name, std::string value) { Add(std::move(name), Value(std::move(value))); }
    // Without it a string literal would become a bool.
    void AddValue(std::string name, const char* value) { Add(std::move(name), Value(std::string(value))); }

    // A missing name throws SerializationException ("Member '{name}' was not found."), and so does a
    // value of another kind: a stream whose members do not fit its type does not read back. No
    // conversion between kinds is tried: values are read back as the kind they were written with.
    bool GetBoolean(std::string_view name) const { return Get<bool>(name); }
    std::int32_t GetInt32(std::string_view name) const { return Get<std::int32_t>(name); }
    std::int64_t GetInt64(std::string_view name) const { return Get<std::int64_t>(name); }
    float GetSingle(std::string_view name) const { return Get<float>(name); }
    double GetDouble(std::string_view name) const { return Get<double>(name); }
    std::string GetString(std::string_view name) const { return Get<std::string>(name); }

    // The added value named name, or nullptr.
    const Member* Find(std::string_view name) const noexcept;

private:
    void Add(std::string name, Value value);
    const Member& Require(std::string_view name) const;
    [[noreturn]] static void ThrowKindMismatch(const Member& member);

    template <class T>
    T Get(std::string_view name) const {
        const Member& member = Require(name);
        if (const T* value = std::get_if<T>(&member.Data)) return *value;
        ThrowKindMismatch(member);
    }

    std::string _fullTypeName;
    std::vector<Member> _members;
};

} // namespace System::Runtime::Serialization
