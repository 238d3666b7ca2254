#pragma once
// Command input records. The record's concrete type selects the command, so every record names
// itself; its JSON form (the command's parameters on the wire) is declared in its header and
// defined in one source file:
//
//   // GameWakeUpInputData.h
//   struct GameWakeUpInputData {
//       QUARROWE_COMMAND_INPUT_DECLARE(GameWakeUpInputData,
//                                      "Game.Other.AutomaticGameReloaderManagerBehaviour+GameWakeUpInputData");
//       float SecondsAfterCameBack{};
//   };
//
//   // GameWakeUpInputData.cpp, in the record's namespace, after including CommandInputJson.h
//   QUARROWE_COMMAND_INPUT_DEFINE(GameWakeUpInputData, SecondsAfterCameBack);
//
// The members listed are written in the order given (list them in declaration order); a member
// that is null (an empty optional, a null pointer) is left out. A member of a record type needs its
// own to_json for nlohmann::ordered_json. This header needs only the JSON type's name, so a header
// that declares records stays light; the one-line inline form (QUARROWE_COMMAND_INPUT) lives in
// CommandInputJson.h.
//
// Most records are value records: plain structs, copied into the typed call. A reference record
// is a class deriving from ICommandInputData, shared through std::shared_ptr, which can be absent;
// each class of such a hierarchy has its own QUARROWE_COMMAND_REFERENCE_INPUT_DECLARE line, which
// also overrides ConcreteInputType. A record that also asks the transport for timing data declares
// `static constexpr bool IncludeDebugData = true;`.
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "System/Exception.h"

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
    nlohmann::ordered_json ToJson() const;

private:
    const CommandInputTypeInfo* _type = nullptr;
    const void* _data = nullptr;
    std::shared_ptr<void> _owner;
    ICommandInputData* _object = nullptr;
};

} // namespace Quarrowe::Common

// The names of a record, at the top of a value record; its to_json is defined by
// QUARROWE_COMMAND_INPUT_DEFINE in a source file.
#define QUARROWE_COMMAND_INPUT_DECLARE(Self, FullName)                     \
    QUARROWE_DETAIL_COMMAND_INPUT_NAMES(Self, FullName)                    \
    friend void to_json(nlohmann::ordered_json& json, const Self& record); \
    static_assert(true)

// The same at the top of each class of a reference record.
#define QUARROWE_COMMAND_REFERENCE_INPUT_DECLARE(Self, FullName) \
    QUARROWE_COMMAND_INPUT_DECLARE(Self, FullName);              \
    QUARROWE_DETAIL_COMMAND_INPUT_CONCRETE_TYPE(Self)

#define QUARROWE_DETAIL_COMMAND_INPUT_NAMES(Self, FullName) \
public:                                                     \
    using CommandInputSelf = Self;                          \
    static constexpr std::string_view CommandInputFullName = FullName;

#define QUARROWE_DETAIL_COMMAND_INPUT_CONCRETE_TYPE(Self)                                         \
    const ::Quarrowe::Common::CommandInputTypeInfo& ConcreteInputType() const noexcept override { \
        return ::Quarrowe::Common::InputTypeOf<Self>;                                             \
    }                                                                                             \
    static_assert(true)
