/*
 * Decides whether one built-in numeric kind widens implicitly to another by looking it up in a
 * fixed table. The type_index overload first maps both types to a NumericType, then asks the enum
 * overload. Unknown types become Other, which never widens.
 */
#include "Quarrowe.Common.Utils/TypeExtensions.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace Quarrowe::Common::Utils {

namespace {

using enum NumericType;

struct Widening {
    NumericType source;
    // A view, not an owner: the target arrays live as long as the static table.
    std::initializer_list<NumericType> targets;
};

// One row per source kind. Boolean, Double and Decimal have no row, so as sources they widen to
// nothing. Targets are listed in full, not chained: Int32 reaches Double by its own entry.
const std::array<Widening, 11>& Table() {
    static const std::array<Widening, 11> table{{
        {Char, {UInt16, Int32, UInt32, Int64, UInt64, Single, Double, Decimal}},
        {SByte, {Int16, Int32, Int64, Single, Double, Decimal}},
        {Byte, {Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double, Decimal}},
        {Int16, {Int32, Int64, Single, Double, Decimal}},
        {UInt16, {Int32, UInt32, Int64, UInt64, Single, Double, Decimal}},
        {Int32, {Int64, Single, Double, Decimal}},
        {UInt32, {Int64, UInt64, Single, Double, Decimal}},
        {Int64, {Single, Double, Decimal}},
        {UInt64, {Single, Double, Decimal}},
        {Single, {Double}},
        {Other, {}},
    }};
    return table;
}

} // namespace

bool TypeExtensions::IsImplicitlyAssignableFrom(NumericType p_source, NumericType p_target) noexcept {
    if (p_source == Other) return false;
    for (const Widening& row : Table()) {
        if (row.source != p_source) continue;
        for (const NumericType target : row.targets) {
            if (target == p_target) return true;
        }
        // A source has a single row, so no later one can match.
        return false;
    }
    return false;
}

bool TypeExtensions::IsImplicitlyAssignableFrom(std::type_index p_source, std::type_index p_target) noexcept {
    return IsImplicitlyAssignableFrom(NumericTypeOf(p_source), NumericTypeOf(p_target));
}

// Run-time counterpart of the template, which supplies each kind so that the two agree. Integer
// kinds follow size: long is Int32 where it has 4 bytes and Int64 where it has 8. Types not
// listed, such as wchar_t, end as Other.
NumericType TypeExtensions::NumericTypeOf(std::type_index type) noexcept {
    static const std::array<std::pair<std::type_index, NumericType>, 16> known{{
        {typeid(bool), NumericTypeOf<bool>()},
        {typeid(char16_t), NumericTypeOf<char16_t>()},
        {typeid(signed char), NumericTypeOf<signed char>()},
        {typeid(unsigned char), NumericTypeOf<unsigned char>()},
        {typeid(short), NumericTypeOf<short>()},
        {typeid(unsigned short), NumericTypeOf<unsigned short>()},
        {typeid(int), NumericTypeOf<int>()},
        {typeid(unsigned int), NumericTypeOf<unsigned int>()},
        {typeid(long), NumericTypeOf<long>()},
        {typeid(unsigned long), NumericTypeOf<unsigned long>()},
        {typeid(long long), NumericTypeOf<long long>()},
        {typeid(unsigned long long), NumericTypeOf<unsigned long long>()},
        {typeid(float), NumericTypeOf<float>()},
        {typeid(double), NumericTypeOf<double>()},
        {typeid(System::Decimal), NumericTypeOf<System::Decimal>()},
        {typeid(char), NumericTypeOf<char>()},
    }};
    for (const auto& [candidate, kind] : known) {
        if (candidate == type) return kind;
    }
    return Other;
}

} // namespace Quarrowe::Common::Utils
