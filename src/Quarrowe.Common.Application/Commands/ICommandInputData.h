#pragma once
// Command input records. The record's concrete type selects the command, so every record names
// itself with one macro line that also gives its JSON form (the command's parameters on the wire):
//
//   struct GameWakeUpInputData {
//       QUARROWE_COMMAND_INPUT(GameWakeUpInputData,
//                              "Game.Other.AutomaticGameReloaderManagerBehaviour+GameWakeUpInputData",
//                              SecondsAfterCameBack);
//       float SecondsAfterCameBack{};
//   };
//
// The members listed are written in the order given (list them in declaration order); a member
// that is null (an empty optional, a null pointer) is left out. A member of a record type needs its
// own to_json for nlohmann::ordered_json.
//
// Most records are value records: plain structs, copied into the typed call. A reference record
// is a class deriving from ICommandInputData, shared through std::shared_ptr, which can be absent;
// each class of such a hierarchy has its own QUARROWE_COMMAND_REFERENCE_INPUT line, which also
// overrides ConcreteInputType. A record that also asks the transport for
// timing data declares `static constexpr bool IncludeDebugData = true;`.
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <nlohmann/json.hpp>

#include "System/DateTime.h"
#include "System/Exception.h"
#include "System/TypeTraits.h"

namespace Quarrowe::Common {

// What the processor knows of an input type: identity (the address of this descriptor), names and
// its JSON form.
struct CommandInputTypeInfo {
    std::string_view FullName;
    // Without namespace or enclosing class: the form every message uses.
    std::string_view Name;
    bool IsValueRecord;
    bool IncludeDebugData;
    void (*WriteJson)(nlohmann::ordered_json&, const void*);
    // Value records: a heap copy of the record at the address given.
    std::shared_ptr<void> (*CopyValue)(const void*);
};

// The base of reference records.
class ICommandInputData {
public:
    virtual ~ICommandInputData() = default;
    virtual const CommandInputTypeInfo& ConcreteInputType() const noexcept = 0;
};

template <class T>
concept CommandInputRecord = requires {
    typename T::CommandInputSelf;
    { T::CommandInputFullName } -> std::convertible_to<std::string_view>;
}
&&std::same_as<typename T::CommandInputSelf, T>;
template <class T>
concept ReferenceInputRecord = CommandInputRecord<T> && std::derived_from<T, ICommandInputData>;
template <class T>
concept ValueInputRecord = CommandInputRecord<T> && !std::derived_from<T, ICommandInputData>;

namespace Detail {

constexpr std::string_view SimpleTypeName(std::string_view fullName) noexcept {
    std::size_t cut = fullName.find_last_of(".+");
    return cut == std::string_view::npos ? fullName : fullName.substr(cut + 1);
}

using System::IsOptional;
using System::IsSharedPtr;

template <class V>
void WriteInputMember(nlohmann::ordered_json& json, const char* name, const V& value) {
    if constexpr (IsOptional<V>::value || IsSharedPtr<V>::value || std::is_pointer_v<V>) {
        if (value) WriteInputMember(json, name, *value);
    } else if constexpr (std::is_same_v<V, nlohmann::ordered_json>) {
        if (!value.is_null()) json[name] = value;
    } else if constexpr (std::is_same_v<V, System::DateTime>) {
        // The backend's text form, in UTC (an unspecified time is taken as UTC already).
        System::DateTime utc = value.Kind() == System::DateTimeKind::Local ? value.ToUniversalTime() : value;
        json[name] =
            System::DateTime::SpecifyKind(utc, System::DateTimeKind::Utc).ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ssK");
    } else {
        nlohmann::ordered_json member = value;
        if (!member.is_null()) json[name] = std::move(member);
    }
}

// A value record's address is the record's; a reference record's is its ICommandInputData base,
// since the object may be of a class derived from T.
template <class T>
void WriteInputJson(nlohmann::ordered_json& json, const void* record) {
    if constexpr (std::derived_from<T, ICommandInputData>) {
        const T* object = dynamic_cast<const T*>(static_cast<const ICommandInputData*>(record));
        if (object == nullptr) throw System::InvalidCastException();
        to_json(json, *object);
    } else {
        to_json(json, *static_cast<const T*>(record));
    }
}

template <class T>
std::shared_ptr<void> CopyInputValue(const void* record) {
    return std::make_shared<T>(*static_cast<const T*>(record));
}

template <class T>
constexpr bool IncludesDebugData() {
    if constexpr (requires { T::IncludeDebugData; }) {
        return T::IncludeDebugData;
    } else {
        return false;
    }
}

template <class T>
constexpr CommandInputTypeInfo DescribeInput() {
    constexpr bool isValue = !std::derived_from<T, ICommandInputData>;
    if constexpr (isValue) {
        static_assert(std::is_copy_constructible_v<T>, "a value input record must be copyable");
        static_assert(!std::is_polymorphic_v<T>, "a value input record is a plain struct");
    }
    return CommandInputTypeInfo{
        T::CommandInputFullName, SimpleTypeName(T::CommandInputFullName), isValue, IncludesDebugData<T>(),
        &WriteInputJson<T>,      isValue ? &CopyInputValue<T> : nullptr};
}

} // namespace Detail

template <CommandInputRecord T>
inline constexpr CommandInputTypeInfo InputTypeOf = Detail::DescribeInput<T>();

// An input as the processor and the commands receive it: its concrete type and the record, or the
// absent input. A view over a caller's record (what processing a value record passes) becomes an
// owning copy when it is copied, so whoever keeps an input never keeps a dangling one.
class CommandInput {
public:
    CommandInput() noexcept = default;
    CommandInput(std::nullptr_t) noexcept {} // NOLINT: the absent input

    template <ReferenceInputRecord T>
    CommandInput(std::shared_ptr<T> object) noexcept { // NOLINT: a reference record is an input
        if (object) {
            _type = &object->ConcreteInputType();
            _object = object.get();
            _data = static_cast<const ICommandInputData*>(_object);
            _owner = std::move(object);
        }
    }

    template <ValueInputRecord T>
    static CommandInput Box(const T& record) {
        auto copy = std::make_shared<T>(record);
        CommandInput input;
        input._type = &InputTypeOf<T>;
        input._data = copy.get();
        input._owner = std::move(copy);
        return input;
    }

    // A view over a record that outlives every use of the view.
    template <ValueInputRecord T>
    static CommandInput View(const T& record) noexcept {
        CommandInput input;
        input._type = &InputTypeOf<T>;
        input._data = &record;
        return input;
    }

    CommandInput(const CommandInput& other)
        : _type(other._type), _data(other._data), _owner(other._owner), _object(other._object) {
        if (_data != nullptr && !_owner) {
            _owner = _type->CopyValue(_data);
            _data = _owner.get();
        }
    }
    CommandInput& operator=(const CommandInput& other) {
        if (this != &other) *this = CommandInput(other);
        return *this;
    }
    CommandInput(CommandInput&&) noexcept = default;
    CommandInput& operator=(CommandInput&&) noexcept = default;

    explicit operator bool() const noexcept { return _data != nullptr; }
    // The concrete type; null for the absent input.
    const CommandInputTypeInfo* Type() const noexcept { return _type; }
    bool IncludeDebugData() const noexcept { return _type != nullptr && _type->IncludeDebugData; }

    // A value record of exactly type T, or null.
    template <ValueInputRecord T>
    const T* TryGet() const noexcept {
        return _type == &InputTypeOf<T> ? static_cast<const T*>(_data) : nullptr;
    }
    // A reference record of type T or derived from it, or null.
    template <ReferenceInputRecord T>
    std::shared_ptr<T> TryGet() const noexcept {
        T* object = _object == nullptr ? nullptr : dynamic_cast<T*>(_object);
        return object == nullptr ? nullptr : std::shared_ptr<T>(_owner, object);
    }

    // The record's members as a JSON object; null for the absent input.
    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json json;
        if (_data != nullptr) _type->WriteJson(json, _data);
        return json;
    }

private:
    const CommandInputTypeInfo* _type = nullptr;
    const void* _data = nullptr;
    std::shared_ptr<void> _owner;
    ICommandInputData* _object = nullptr;
};

} // namespace Quarrowe::Common

#define QUARROWE_DETAIL_COMMAND_INPUT_MEMBER(r, record, member) \
    ::Quarrowe::Common::Detail::WriteInputMember(json, BOOST_PP_STRINGIZE(member), record.member);

// QUARROWE_COMMAND_INPUT(Name, "Full.Name", Members...); at the top of a value record.
#define QUARROWE_COMMAND_INPUT(Self, FullName, ...)                                          \
public:                                                                                      \
    using CommandInputSelf = Self;                                                           \
    static constexpr std::string_view CommandInputFullName = FullName;                       \
    friend void to_json(nlohmann::ordered_json& json, [[maybe_unused]] const Self& record) { \
        json = nlohmann::ordered_json::object();                                             \
        __VA_OPT__(BOOST_PP_SEQ_FOR_EACH(QUARROWE_DETAIL_COMMAND_INPUT_MEMBER, record,       \
                                         BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))             \
    }                                                                                        \
    static_assert(true)

// The same at the top of each class of a reference record.
#define QUARROWE_COMMAND_REFERENCE_INPUT(Self, FullName, ...)                                     \
    QUARROWE_COMMAND_INPUT(Self, FullName __VA_OPT__(, ) __VA_ARGS__);                            \
    const ::Quarrowe::Common::CommandInputTypeInfo& ConcreteInputType() const noexcept override { \
        return ::Quarrowe::Common::InputTypeOf<Self>;                                             \
    }                                                                                             \
    static_assert(true)
