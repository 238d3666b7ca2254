#pragma once
// The backend client's JSON conventions, used by every record's to_json / from_json: members are
// written under their declared names in declaration order and null members are left out; keys
// are read without regard to case, absent keys leave members at their defaults; date-times are
// written "yyyy'-'MM'-'dd'T'HH':'mm':'ssK" as UTC and read from ISO 8601 text as UTC. The same
// member list also reads a record straight from the text (read_json over OnDemandJson), with the
// same results or not at all.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/seq/for_each_i.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <nlohmann/json.hpp>

#include "Engine/JsonReader.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Backend/Json/OnDemandJson.h"
#include "System/Convert.h"
#include "System/DateTime.h"
#include "System/Exception.h"
#include "System/TypeTraits.h"

namespace Quarrowe::Common::Backend {

// A map from text keys, which the JSON library reads from an object.
template <class T>
concept TextKeyedMap = requires {
    typename T::key_type;
    typename T::mapped_type;
} && std::same_as<typename T::key_type, std::string>;

class BackendJson {
public:
    BackendJson() = delete;

    static constexpr std::string_view DateFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ssK";

    // The member of an object whose key equals name ignoring case (an exact match first); null
    // when absent or when j is not an object.
    static const Json* Find(const Json& j, std::string_view name);

    static std::string WriteDate(System::DateTime value);
    // FormatException for a text that is not ISO 8601.
    static System::DateTime ReadDate(const Json& value);
    static System::DateTime ReadDate(OnDemandJson& value);

    // An empty object, for a record written member by member.
    static void StartObject(Json& j) { j = Json::object(); }

    // Writes a member unless it is null (an empty optional or pointer).
    template <class T>
    static void Write(Json& j, const char* name, const T& value) {
        if constexpr (IsOptional<T>::value) {
            if (value) Write(j, name, *value);
        } else if constexpr (IsSharedPtr<T>::value) {
            if (value) Write(j, name, *value);
        } else if constexpr (std::is_same_v<T, System::DateTime>) {
            j[name] = WriteDate(value);
        } else if constexpr (std::is_same_v<T, Json>) {
            if (!value.is_null()) j[name] = value;
        } else {
            j[name] = value;
        }
    }

    // Reads a member when its key is present (ignoring case); a JSON null resets an optional.
    template <class T>
    static void Read(const Json& j, std::string_view name, T& value) {
        if (const Json* member = Find(j, name)) ReadValue(*member, value);
    }

    template <class T>
    static void ReadValue(const Json& member, T& value) {
        if constexpr (IsOptional<T>::value) {
            if (member.is_null()) {
                value.reset();
            } else {
                typename T::value_type inner{};
                ReadValue(member, inner);
                value = std::move(inner);
            }
        } else if constexpr (IsSharedPtr<T>::value) {
            if (member.is_null()) {
                value.reset();
            } else {
                auto inner = std::make_shared<typename T::element_type>();
                ReadValue(member, *inner);
                value = std::move(inner);
            }
        } else if constexpr (std::is_same_v<T, System::DateTime>) {
            // A JSON null reads as an absent date: the member keeps its value. Null members are
            // left out when written, so the two mean the same.
            if (!member.is_null()) value = ReadDate(member);
        } else if constexpr (std::is_same_v<T, std::string>) {
            // A JSON null reads as empty text where the member cannot be absent.
            value = member.is_null() ? std::string() : member.template get<std::string>();
        } else if constexpr (IsVector<T>::value) {
            value.clear();
            if (member.is_null()) return;
            if (!member.is_array()) throw System::FormatException("Expected a JSON array.");
            for (const auto& item : member) {
                typename T::value_type element{};
                ReadValue(item, element);
                value.push_back(std::move(element));
            }
        } else if constexpr (std::is_same_v<T, Json>) {
            value = member;
        } else if constexpr (TextKeyedMap<T>) {
            // Element by element, so that the values' number rule holds in a map too.
            if (!member.is_object()) {
                member.get_to(value);
                return;
            }
            value.clear();
            for (auto it = member.begin(); it != member.end(); ++it) {
                typename T::mapped_type element{};
                ReadValue(it.value(), element);
                value.emplace(it.key(), std::move(element));
            }
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            ReadValue(member, number);
            value = static_cast<T>(number);
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // A fraction or a number out of the member's range fails the read.
            Engine::JsonReader::GetNumber(member, value);
        } else {
            member.get_to(value);
        }
    }

    // ReadValue straight from the text: the same member afterwards, or the read gives up where
    // ReadValue over the parsed text would throw (or might differ). A type without a read_json
    // of its own is read by its from_json from the JSON library's value of its own text.
    template <class T>
    static void ReadValue(OnDemandJson& member, T& value) {
        if constexpr (IsOptional<T>::value) {
            if (member.IsNull()) {
                value.reset();
            } else {
                typename T::value_type inner{};
                ReadValue(member, inner);
                value = std::move(inner);
            }
        } else if constexpr (IsSharedPtr<T>::value) {
            if (member.IsNull()) {
                value.reset();
            } else {
                auto inner = std::make_shared<typename T::element_type>();
                ReadValue(member, *inner);
                value = std::move(inner);
            }
        } else if constexpr (std::is_same_v<T, System::DateTime>) {
            if (!member.IsNull()) value = ReadDate(member);
        } else if constexpr (std::is_same_v<T, std::string>) {
            std::string_view text;
            if (!member.GetStringOrNull(text)) {
                value.clear();
            } else if (value.empty()) {
                // The usual case, a member at its default: an append costs less than an assign.
                value.append(text.data(), text.size());
            } else {
                value = text;
            }
        } else if constexpr (IsVector<T>::value) {
            value.clear();
            if (member.IsNull()) return;
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                member.ForEachElement([&value](OnDemandJson& item) {
                    bool element{};
                    ReadValue(item, element);
                    value.push_back(element);
                });
            } else {
                ReadList(member, value);
            }
        } else if constexpr (std::is_same_v<T, Json>) {
            value = member.ReadFragment();
        } else if constexpr (std::is_same_v<T, bool>) {
            value = member.GetBool();
        } else if constexpr (std::is_arithmetic_v<T>) {
            ReadNumber(member, value);
        } else if constexpr (ReadsOnDemand<T>) {
            read_json(member, value);
        } else {
            const Json fragment = member.ReadFragment();
            ReadValue(fragment, value);
        }
    }

    // Calls read(index, member) for each member whose key is one of names (OnDemandJson::
    // ForEachMember); gives up on a value that is not an object, as from_json throws there.
    template <std::size_t N, class F>
    static void ReadMembers(OnDemandJson& j, const std::string_view (&names)[N], F&& read) {
        static const bool usable = OnDemandJson::DistinctIgnoringCase(names) && OnDemandJson::PlainNames(names);
        if (!usable) OnDemandJson::Abandon();
        std::array<std::uint8_t, N> seen{};
        j.ForEachMember(names, seen, std::forward<F>(read));
    }

private:
    // The thread's list of elements of one type that a list is read into when its own has no room
    // yet, so that the list gets one allocation of its exact size instead of a growing one. Busy
    // while a list of that type is read (an element holding a list of its own type reads in place).
    template <class E>
    struct ListScratch {
        std::vector<E> Items;
        bool Busy = false;
    };
    // A scratch list that grew beyond this many bytes is let go after its read.
    static constexpr std::size_t ListScratchKeptBytes = std::size_t{1} << 20;

    // A list of at most this many elements is counted before it is read: the count walks the list
    // once more, which costs less than the moves out of the scratch list only while it is short.
    static constexpr std::size_t ShortListLength = 4;

    template <class E>
    static ListScratch<E>& ListScratchOf() {
        thread_local ListScratch<E> scratch;
        return scratch;
    }

    // A list of elements other than bool, each read by ReadValue.
    template <class E, class A>
    static void ReadList(OnDemandJson& member, std::vector<E, A>& value) {
        ReadElements(member, value, [](OnDemandJson& item, E& element) { ReadValue(item, element); });
    }

public:
    // Reads an array into value with readElement(item, element) for each element, element made by
    // value-initialisation, giving the list one allocation of its exact size where it can. Read in
    // place when the list already has room (a reused record keeps its capacity): a read that
    // gives up leaves the list unspecified anyway.
    template <class E, class A, class F>
    static void ReadElements(OnDemandJson& member, std::vector<E, A>& value, F&& readElement) {
        ListScratch<E>& scratch = ListScratchOf<E>();
        if (value.capacity() != 0 || scratch.Busy) {
            member.ForEachElement([&value, &readElement](OnDemandJson& item) {
                // Room for four at once saves a list its first two growths.
                if (value.capacity() == 0) value.reserve(4);
                readElement(item, value.emplace_back());
            });
            return;
        }
        // A short list is counted first and read where it ends up.
        if (const std::size_t few = member.CountElementsUpTo(ShortListLength); few <= ShortListLength) {
            value.reserve(few);
            member.ForEachElement(
                [&value, &readElement](OnDemandJson& item) { readElement(item, value.emplace_back()); });
            return;
        }
        struct Use {
            explicit Use(ListScratch<E>& s) : Scratch(s) { Scratch.Busy = true; }
            ~Use() {
                // The elements left are moved from, or those of a read that gave up.
                Scratch.Items.clear();
                if (Scratch.Items.capacity() * sizeof(E) > ListScratchKeptBytes) std::vector<E>().swap(Scratch.Items);
                Scratch.Busy = false;
            }
            Use(const Use&) = delete;
            Use& operator=(const Use&) = delete;
            ListScratch<E>& Scratch;
        } use(scratch);
        std::vector<E>& items = scratch.Items;
        member.ForEachElement([&items, &readElement](OnDemandJson& item) { readElement(item, items.emplace_back()); });
        value.reserve(items.size());
        value.insert(value.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    }

private:
    // A number member takes only a number its type holds, as JsonReader::GetNumber: one it cannot
    // hold gives up, so the reading of the parsed value refuses it. A bool converts unless the
    // target is one of the JSON library's own number types, as get_to does.
    template <class T>
    static void ReadNumber(OnDemandJson& member, T& value) {
        constexpr bool takesBool = !std::is_same_v<T, Json::number_integer_t> &&
                                   !std::is_same_v<T, Json::number_unsigned_t> &&
                                   !std::is_same_v<T, Json::number_float_t>;
        const OnDemandJson::Number number = member.GetNumberOrBool();
        bool held = false;
        switch (number.NumberType) {
        case OnDemandJson::Number::Type::Boolean:
            if (!takesBool) OnDemandJson::Abandon();
            value = static_cast<T>(number.Signed != 0);
            return;
        case OnDemandJson::Number::Type::Signed: held = System::Convert::TryToHeld(number.Signed, value); break;
        case OnDemandJson::Number::Type::Unsigned: held = System::Convert::TryToHeld(number.Unsigned, value); break;
        case OnDemandJson::Number::Type::Floating: held = System::Convert::TryToHeld(number.Floating, value); break;
        }
        if (!held) OnDemandJson::Abandon();
    }

    template <class T>
    using IsOptional = System::IsOptional<T>;
    template <class T>
    using IsSharedPtr = System::IsSharedPtr<T>;
    template <class T>
    using IsVector = System::IsVector<T>;
};

} // namespace Quarrowe::Common::Backend

#define QUARROWE_DETAIL_JSON_WRITE_MEMBER(r, data, member) \
    ::Quarrowe::Common::Backend::BackendJson::Write(j, BOOST_PP_STRINGIZE(member), value.member);
#define QUARROWE_DETAIL_JSON_READ_MEMBER(r, data, member) \
    ::Quarrowe::Common::Backend::BackendJson::Read(j, BOOST_PP_STRINGIZE(member), value.member);
#define QUARROWE_DETAIL_JSON_MEMBER_NAME(r, data, member) std::string_view(BOOST_PP_STRINGIZE(member)),
#define QUARROWE_DETAIL_JSON_READ_MEMBER_ON_DEMAND(r, data, index, member)                 \
    case index:                                                                            \
        ::Quarrowe::Common::Backend::BackendJson::ReadValue(onDemandMember, value.member); \
        break;
#define QUARROWE_DETAIL_BACKEND_JSON(Specifier, Type, ...)                                                      \
    Specifier void to_json(::Quarrowe::Common::Backend::Json& j, const Type& value) {                           \
        j = ::Quarrowe::Common::Backend::Json::object();                                                        \
        BOOST_PP_SEQ_FOR_EACH(QUARROWE_DETAIL_JSON_WRITE_MEMBER, _, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))      \
    }                                                                                                           \
    Specifier void from_json(const ::Quarrowe::Common::Backend::Json& j, Type& value) {                         \
        if (!j.is_object()) throw ::System::FormatException("Expected a JSON object for " #Type ".");           \
        BOOST_PP_SEQ_FOR_EACH(QUARROWE_DETAIL_JSON_READ_MEMBER, _, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))       \
    }                                                                                                           \
    Specifier void read_json(::Quarrowe::Common::Backend::OnDemandJson& j, Type& value) {                       \
        static constexpr std::string_view names[] = {                                                           \
            BOOST_PP_SEQ_FOR_EACH(QUARROWE_DETAIL_JSON_MEMBER_NAME, _, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))}; \
        ::Quarrowe::Common::Backend::BackendJson::ReadMembers(                                                  \
            j, names, [&value](std::size_t index, ::Quarrowe::Common::Backend::OnDemandJson& onDemandMember) {  \
                switch (index) {                                                                                \
                    BOOST_PP_SEQ_FOR_EACH_I(QUARROWE_DETAIL_JSON_READ_MEMBER_ON_DEMAND, _,                      \
                                            BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))                              \
                default: break;                                                                                 \
                }                                                                                               \
            });                                                                                                 \
    }

// The conversions that QUARROWE_BACKEND_JSON_DECLARE (JsonFwd.h) declared, over the listed members
// in the order given (to_json, from_json and read_json): one line in one source file, in the
// record's namespace.
#define QUARROWE_BACKEND_JSON_DEFINE(Type, ...) QUARROWE_DETAIL_BACKEND_JSON(, Type, __VA_ARGS__)

// Declares and defines both conversions inline at once, for a record whose header may carry the
// whole JSON library.
#define QUARROWE_BACKEND_JSON(Type, ...) QUARROWE_DETAIL_BACKEND_JSON(inline, Type, __VA_ARGS__)
