#pragma once
// Base of every identifier class: a distinct type per kind of id over a text or a 32-bit whole
// number. A default-made identifier is absent (it names no id); absent ids compare
// equal to each other and unequal to every present one. In JSON an identifier is its bare raw
// value, and JSON null reads as absent.
//
// Each identifier class is one line (see Identifiers.h):
//   QUARROWE_TEXT_ID(MaterialId);
//   QUARROWE_INT_ID(WarehouseLevelId);
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "System/Exception.h"
#include "System/NumberFormat.h"

namespace Utils {

template <class TValue, class TDerived>
class StronglyTypedId {
    static_assert(std::is_same_v<TValue, std::string> || std::is_same_v<TValue, std::int32_t>,
                  "identifiers wrap a text or a 32-bit whole number");

public:
    using ValueType = TValue;

    // Absent.
    StronglyTypedId() = default;
    explicit StronglyTypedId(TValue id) : _id(std::move(id)) {}

    bool HasValue() const noexcept { return _id.has_value(); }
    explicit operator bool() const noexcept { return _id.has_value(); }

    // The raw value; reading it from an absent identifier is the caller's error.
    const TValue& Id() const {
        if (!_id) throw System::NullReferenceException();
        return *_id;
    }

    // Raw-value equality; false against an absent other.
    bool Equals(const TDerived& other) const noexcept { return _id && other._id && *_id == *other._id; }

    // Absent ids equal each other; texts compare character by character, case-sensitive.
    friend bool operator==(const StronglyTypedId& a, const StronglyTypedId& b) noexcept { return a._id == b._id; }

    // The raw values' own order (texts ordinal); an absent id sorts first.
    friend std::strong_ordering operator<=>(const StronglyTypedId& a, const StronglyTypedId& b) noexcept {
        if (!a._id || !b._id) return a._id.has_value() <=> b._id.has_value();
        return *a._id <=> *b._id;
    }
    int CompareTo(const TDerived& other) const noexcept {
        const auto order = *this <=> other;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }

    // The raw value's hash; 0 for an absent id.
    std::int32_t GetHashCode() const noexcept {
        if (!_id) return 0;
        if constexpr (std::is_same_v<TValue, std::int32_t>) {
            return *_id;
        } else {
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::hash<std::string>{}(*_id)));
        }
    }

    // The raw value as text (a whole number in plain decimal); NullReferenceException when absent.
    std::string ToString() const {
        if constexpr (std::is_same_v<TValue, std::int32_t>) {
            return System::ToString(Id());
        } else {
            return Id();
        }
    }

private:
    std::optional<TValue> _id;
};

template <class T>
concept IsStronglyTypedId = requires {
    typename T::ValueType;
}
&&std::derived_from<T, StronglyTypedId<typename T::ValueType, T>>;

// Between an identifier and its text, for map keys and other texts that stand for one.
template <IsStronglyTypedId T>
struct StronglyTypedIdTypeConverter {
    // A new identifier of the text; for whole-number ids the invariant integer parse, else
    // FormatException.
    static T ConvertFrom(std::string_view text) {
        if constexpr (std::is_same_v<typename T::ValueType, std::int32_t>) {
            std::int32_t value = 0;
            if (!System::Int32::TryParse(text, value)) {
                throw System::FormatException("The input string '" + std::string(text) +
                                              "' was not in a correct format.");
            }
            return T(value);
        } else {
            return T(std::string(text));
        }
    }
};

// JSON: the bare raw value; JSON null is absent. A text id also takes a JSON whole number (as its
// decimal text) and a whole-number id a text holding one; any other token is a FormatException.
template <class BasicJson, IsStronglyTypedId T>
void to_json(BasicJson& j, const T& id) {
    if (!id) {
        j = nullptr;
    } else {
        j = id.Id();
    }
}

template <class BasicJson, IsStronglyTypedId T>
void from_json(const BasicJson& j, T& id) {
    using Raw = typename T::ValueType;
    if (j.is_null()) {
        id = T();
        return;
    }
    if constexpr (std::is_same_v<Raw, std::string>) {
        if (j.is_string()) {
            id = T(j.template get<std::string>());
            return;
        }
        if (j.is_number_integer()) {
            id = T(j.dump());
            return;
        }
    } else {
        if (j.is_number_integer()) {
            const bool tooLarge = j.is_number_unsigned() && j.template get<std::uint64_t>() > INT32_MAX;
            const auto wide = tooLarge ? std::int64_t{0} : j.template get<std::int64_t>();
            if (tooLarge || wide < INT32_MIN || wide > INT32_MAX) {
                throw System::OverflowException("Value was either too large or too small for an Int32.");
            }
            id = T(static_cast<std::int32_t>(wide));
            return;
        }
        if (j.is_string()) {
            id = StronglyTypedIdTypeConverter<T>::ConvertFrom(j.template get_ref<const std::string&>());
            return;
        }
    }
    throw System::FormatException(std::string("Unexpected JSON ") + j.type_name() + " for an identifier.");
}

// The same read straight from the text (the backend's OnDemandJson, named through J so that this
// header needs none of it): gives up wherever from_json throws. Only for a plain identifier class
// (one made from its raw value, with no member of its own); one that reads itself otherwise
// (its own from_json) is read through that.
template <class J, IsStronglyTypedId T>
requires requires(J& j) {
    j.GetNumber();
} && std::is_constructible_v<T, typename T::ValueType> &&
    (sizeof(T) == sizeof(StronglyTypedId<typename T::ValueType, T>)) void read_json(J& j, T& id) {
    using Raw = typename T::ValueType;
    using Kind = typename J::Kind;
    using NumberType = typename J::Number::Type;
    const Kind kind = j.Type();
    if (kind == Kind::Null) {
        j.IsNull();
        id = T();
        return;
    }
    if (kind == Kind::String) {
        if constexpr (std::is_same_v<Raw, std::string>) {
            id = T(std::string(j.GetString()));
        } else {
            id = StronglyTypedIdTypeConverter<T>::ConvertFrom(j.GetString());
        }
        return;
    }
    if (kind != Kind::Number) J::Abandon();
    const auto number = j.GetNumber();
    if (number.NumberType == NumberType::Floating) J::Abandon();
    if constexpr (std::is_same_v<Raw, std::string>) {
        id = T(number.NumberType == NumberType::Signed ? std::to_string(number.Signed)
                                                       : std::to_string(number.Unsigned));
    } else {
        const std::int64_t wide = number.Signed;
        if (number.NumberType != NumberType::Signed || wide < INT32_MIN || wide > INT32_MAX) J::Abandon();
        id = T(static_cast<std::int32_t>(wide));
    }
}

} // namespace Utils

template <Utils::IsStronglyTypedId T>
struct std::hash<T> {
    std::size_t operator()(const T& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};

#define QUARROWE_DETAIL_ID(Name, Raw)                               \
    class Name final : public ::Utils::StronglyTypedId<Raw, Name> { \
    public:                                                         \
        using StronglyTypedId::StronglyTypedId;                     \
    }
#define QUARROWE_TEXT_ID(Name) QUARROWE_DETAIL_ID(Name, std::string)
#define QUARROWE_INT_ID(Name) QUARROWE_DETAIL_ID(Name, std::int32_t)
