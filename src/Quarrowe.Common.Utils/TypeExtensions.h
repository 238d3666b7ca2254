#pragma once
#include <cstdint>
#include <typeindex>
#include <type_traits>

#include "System/Decimal.h"

namespace Quarrowe::Common::Utils {

// The runtime's built-in value kinds, as the widening table names them.
enum class NumericType : int {
    Other = 0,
    Boolean,
    Char,
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    Decimal,
};

class TypeExtensions {
public:
    TypeExtensions() = delete;

    // A default (zero) value for a plain value type; none (empty optional, null pointer) for a
    // type that holds null.
    template <class T>
    static T GetDefaultValue() {
        return T{};
    }

    // True when a number of type source widens implicitly to target (never to itself).
    static bool IsImplicitlyAssignableFrom(NumericType p_source, NumericType p_target) noexcept;
    static bool IsImplicitlyAssignableFrom(std::type_index p_source, std::type_index p_target) noexcept;
    template <class TSource, class TTarget>
    static bool IsImplicitlyAssignableFrom() noexcept {
        return IsImplicitlyAssignableFrom(NumericTypeOf<TSource>(), NumericTypeOf<TTarget>());
    }

    // char16_t is the 16-bit character; plain char and the other character types are none.
    template <class T>
    static constexpr NumericType NumericTypeOf() noexcept {
        using U = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<U, bool>)
            return NumericType::Boolean;
        else if constexpr (std::is_same_v<U, char16_t>)
            return NumericType::Char;
        else if constexpr (std::is_same_v<U, char> || std::is_same_v<U, wchar_t> || std::is_same_v<U, char8_t> ||
                           std::is_same_v<U, char32_t>)
            return NumericType::Other;
        else if constexpr (std::is_integral_v<U>) {
            constexpr bool s = std::is_signed_v<U>;
            if constexpr (sizeof(U) == 1)
                return s ? NumericType::SByte : NumericType::Byte;
            else if constexpr (sizeof(U) == 2)
                return s ? NumericType::Int16 : NumericType::UInt16;
            else if constexpr (sizeof(U) == 4)
                return s ? NumericType::Int32 : NumericType::UInt32;
            else if constexpr (sizeof(U) == 8)
                return s ? NumericType::Int64 : NumericType::UInt64;
            else
                return NumericType::Other;
        } else if constexpr (std::is_same_v<U, float>)
            return NumericType::Single;
        else if constexpr (std::is_same_v<U, double>)
            return NumericType::Double;
        else if constexpr (std::is_same_v<U, System::Decimal>)
            return NumericType::Decimal;
        else
            return NumericType::Other;
    }
    static NumericType NumericTypeOf(std::type_index type) noexcept;
};

} // namespace Quarrowe::Common::Utils
