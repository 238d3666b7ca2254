#include "Quarrowe.Common.Utils/MapConverter.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/Convert.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace Quarrowe::Common::Utils {

namespace MapDetail {

namespace {

constexpr const char* kNullToValueType = "Null object cannot be converted to a value type.";
constexpr const char* kNotConvertible = "Object must implement IConvertible.";
constexpr const char* kArithmeticOverflow = "Arithmetic operation resulted in an overflow.";

// What a JSON reader's value was at run time.
enum class Source { Null, String, Int64, Double, Boolean, BigInteger, List, Map, Bytes };

Source SourceOf(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded: return Source::Null;
    case nlohmann::json::value_t::string: return Source::String;
    case nlohmann::json::value_t::number_integer: return Source::Int64;
    case nlohmann::json::value_t::number_unsigned:
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX) ? Source::Int64 : Source::BigInteger;
    case nlohmann::json::value_t::number_float: return Source::Double;
    case nlohmann::json::value_t::boolean: return Source::Boolean;
    case nlohmann::json::value_t::array: return Source::List;
    case nlohmann::json::value_t::object: return Source::Map;
    case nlohmann::json::value_t::binary: return Source::Bytes;
    }
    return Source::Null;
}

std::int64_t AsInt64(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return static_cast<std::int64_t>(value.get<std::uint64_t>());
    return value.get<std::int64_t>();
}

const std::string& AsText(const nlohmann::json& value) { return value.get_ref<const std::string&>(); }

// The runtime type's name as an invalid cast between built-in types shows it.
const char* ShortName(Source source) {
    switch (source) {
    case Source::String: return "String";
    case Source::Int64: return "Int64";
    case Source::Double: return "Double";
    case Source::Boolean: return "Boolean";
    default: return "Object";
    }
}

std::string RuntimeTypeName(const nlohmann::json& value) {
    switch (SourceOf(value)) {
    case Source::Null: return {};
    case Source::String: return "System.String";
    case Source::Int64: return "System.Int64";
    case Source::Double: return "System.Double";
    case Source::Boolean: return "System.Boolean";
    case Source::BigInteger: return "System.Numerics.BigInteger";
    case Source::List: return "System.Collections.Generic.List`1[System.Object]";
    case Source::Map: return "System.Collections.Generic.Dictionary`2[System.String,System.Object]";
    case Source::Bytes: return "System.Byte[]";
    }
    return {};
}

[[noreturn]] void ThrowNotConvertible(Source source) {
    if (source == Source::Null) throw System::InvalidCastException(kNullToValueType);
    throw System::InvalidCastException(kNotConvertible);
}

template <class I>
I FromDouble(double value, const char* overflow) {
    if constexpr (std::same_as<I, std::int64_t>) {
        return System::Convert::ToInt64(value);
    } else if constexpr (std::same_as<I, std::uint64_t>) {
        const double rounded = std::nearbyint(value);
        if (!(rounded > -1.0 && rounded < 18446744073709551616.0)) throw System::OverflowException(kArithmeticOverflow);
        return static_cast<std::uint64_t>(rounded);
    } else if constexpr (std::same_as<I, std::uint32_t>) {
        if (value >= -0.5 && value < 4294967295.5) {
            auto result = static_cast<std::uint32_t>(value);
            const double rest = value - result;
            if (rest > 0.5 || (rest == 0.5 && (result & 1u) != 0)) ++result;
            return result;
        }
        throw System::OverflowException(overflow);
    } else {
        // The narrow types go through Int32 first, as the runtime does.
        const std::int32_t wide = System::Convert::ToInt32(value);
        if (!std::in_range<I>(wide)) throw System::OverflowException(overflow);
        return static_cast<I>(wide);
    }
}

template <class I>
I ParseInteger(const std::string& text, const char* overflow) {
    if constexpr (std::same_as<I, std::int32_t>) {
        return System::Int32::Parse(text);
    } else if constexpr (std::same_as<I, std::int64_t>) {
        return System::Int64::Parse(text);
    } else if constexpr (std::same_as<I, std::uint32_t>) {
        return System::UInt32::Parse(text);
    } else if constexpr (std::same_as<I, std::uint64_t>) {
        return System::UInt64::Parse(text);
    } else {
        // The narrow types parse as a 32-bit number and report overflow in their own words.
        using Wide = std::conditional_t<std::same_as<I, std::uint16_t>, std::uint32_t, std::int32_t>;
        Wide wide = 0;
        try {
            wide = ParseInteger<Wide>(text, overflow);
        } catch (const System::OverflowException& e) {
            throw System::OverflowException(overflow, std::make_shared<System::OverflowException>(e));
        }
        if (!std::in_range<I>(wide)) throw System::OverflowException(overflow);
        return static_cast<I>(wide);
    }
}

template <class I>
I ToInteger(const nlohmann::json& value, const char* overflow) {
    const Source source = SourceOf(value);
    switch (source) {
    case Source::Boolean: return value.get<bool>() ? I{1} : I{0};
    case Source::Int64: {
        const std::int64_t number = AsInt64(value);
        if (!std::in_range<I>(number)) throw System::OverflowException(overflow);
        return static_cast<I>(number);
    }
    case Source::Double: return FromDouble<I>(value.get<double>(), overflow);
    case Source::String: return ParseInteger<I>(AsText(value), overflow);
    default: ThrowNotConvertible(source);
    }
}

// The runtime's (float)d: out of range gives an infinity, never undefined behaviour.
float DoubleToSingle(double value) {
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(FLT_MAX)) {
        // Halfway between FLT_MAX and the next power of two rounds (to even) to infinity.
        constexpr double kInfinityFrom = 340282356779733661637539395458142568448.0; // 2^128 - 2^103
        const float magnitude = std::fabs(value) >= kInfinityFrom ? std::numeric_limits<float>::infinity() : FLT_MAX;
        return value < 0 ? -magnitude : magnitude;
    }
    return static_cast<float>(value);
}

std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>>& Types() {
    static std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> types;
    return types;
}

} // namespace

std::string ScalarFullName(NumericType type) {
    switch (type) {
    case NumericType::Boolean: return "System.Boolean";
    case NumericType::Char: return "System.Char";
    case NumericType::SByte: return "System.SByte";
    case NumericType::Byte: return "System.Byte";
    case NumericType::Int16: return "System.Int16";
    case NumericType::UInt16: return "System.UInt16";
    case NumericType::Int32: return "System.Int32";
    case NumericType::UInt32: return "System.UInt32";
    case NumericType::Int64: return "System.Int64";
    case NumericType::UInt64: return "System.UInt64";
    case NumericType::Single: return "System.Single";
    case NumericType::Double: return "System.Double";
    case NumericType::Decimal: return "System.Decimal";
    case NumericType::Other: break;
    }
    return "System.Object";
}

std::string SimpleNameOf(std::string_view fullName) {
    return std::string(SimpleTypeName(fullName.substr(0, fullName.find('['))));
}

bool ToBoolean(const nlohmann::json& value) {
    const Source source = SourceOf(value);
    switch (source) {
    case Source::Boolean: return value.get<bool>();
    case Source::Int64: return AsInt64(value) != 0;
    case Source::Double: return value.get<double>() != 0.0;
    case Source::String: return System::Convert::ToBoolean(AsText(value));
    default: ThrowNotConvertible(source);
    }
}

char16_t ToChar(const nlohmann::json& value) {
    const Source source = SourceOf(value);
    switch (source) {
    case Source::Int64: {
        const std::int64_t number = AsInt64(value);
        if (number < 0 || number > 0xFFFF) {
            throw System::OverflowException("Value was either too large or too small for a character.");
        }
        return static_cast<char16_t>(number);
    }
    case Source::Double:
    case Source::Boolean:
        throw System::InvalidCastException(std::string("Invalid cast from '") + ShortName(source) + "' to 'Char'.");
    case Source::String: {
        const std::string& text = AsText(value);
        if (System::String::Utf16Length(text) != 1) {
            throw System::FormatException("String must be exactly one character long.");
        }
        return static_cast<char16_t>(System::String::ToCodePoints(text).front());
    }
    default: ThrowNotConvertible(source);
    }
}

std::int8_t ToSByte(const nlohmann::json& value) {
    return ToInteger<std::int8_t>(value, "Value was either too large or too small for a signed byte.");
}
std::uint8_t ToByte(const nlohmann::json& value) {
    return ToInteger<std::uint8_t>(value, "Value was either too large or too small for an unsigned byte.");
}
std::int16_t ToInt16(const nlohmann::json& value) {
    return ToInteger<std::int16_t>(value, "Value was either too large or too small for an Int16.");
}
std::uint16_t ToUInt16(const nlohmann::json& value) {
    return ToInteger<std::uint16_t>(value, "Value was either too large or too small for a UInt16.");
}
std::int32_t ToInt32(const nlohmann::json& value) {
    return ToInteger<std::int32_t>(value, "Value was either too large or too small for an Int32.");
}
std::uint32_t ToUInt32(const nlohmann::json& value) {
    return ToInteger<std::uint32_t>(value, "Value was either too large or too small for a UInt32.");
}
std::int64_t ToInt64(const nlohmann::json& value) {
    return ToInteger<std::int64_t>(value, "Value was either too large or too small for an Int64.");
}
std::uint64_t ToUInt64(const nlohmann::json& value) {
    return ToInteger<std::uint64_t>(value, "Value was either too large or too small for a UInt64.");
}

float ToSingle(const nlohmann::json& value) {
    const Source source = SourceOf(value);
    switch (source) {
    case Source::Boolean: return value.get<bool>() ? 1.0f : 0.0f;
    case Source::Int64: return static_cast<float>(AsInt64(value));
    case Source::Double: return DoubleToSingle(value.get<double>());
    case Source::String: return System::Single::Parse(AsText(value));
    default: ThrowNotConvertible(source);
    }
}

double ToDouble(const nlohmann::json& value) {
    const Source source = SourceOf(value);
    switch (source) {
    case Source::Boolean: return value.get<bool>() ? 1.0 : 0.0;
    case Source::Int64: return static_cast<double>(AsInt64(value));
    case Source::Double: return value.get<double>();
    case Source::String: return System::Double::Parse(AsText(value));
    default: ThrowNotConvertible(source);
    }
}

std::optional<std::string> ToText(const nlohmann::json& value) {
    const Source source = SourceOf(value);
    switch (source) {
    case Source::Null: return std::nullopt;
    case Source::String:
    case Source::Int64:
    case Source::Double:
    case Source::Boolean: return TextForm(value);
    default: ThrowNotConvertible(source);
    }
}

System::DateTime ToDateTime(const nlohmann::json& value) {
    const Source source = SourceOf(value);
    switch (source) {
    case Source::String: return System::DateTime::Parse(AsText(value));
    case Source::Int64:
    case Source::Double:
    case Source::Boolean:
        throw System::InvalidCastException(std::string("Invalid cast from '") + ShortName(source) + "' to 'DateTime'.");
    default: ThrowNotConvertible(source);
    }
}

void ThrowInvalidCast(const nlohmann::json& value, std::string_view targetFullName) {
    const Source source = SourceOf(value);
    switch (source) {
    case Source::String:
    case Source::Int64:
    case Source::Double:
    case Source::Boolean:
        throw System::InvalidCastException("Invalid cast from '" + RuntimeTypeName(value) + "' to '" +
                                           std::string(targetFullName) + "'.");
    default: ThrowNotConvertible(source);
    }
}

std::string TextForm(const nlohmann::json& value) {
    switch (SourceOf(value)) {
    case Source::Null: return {};
    case Source::String: return AsText(value);
    case Source::Int64: return System::String::ValueToString(AsInt64(value));
    case Source::Double: return System::String::ValueToString(value.get<double>());
    case Source::Boolean: return System::String::ValueToString(value.get<bool>());
    case Source::BigInteger: return value.dump();
    case Source::List:
    case Source::Map:
    case Source::Bytes:
        // The default text of an object is its type's name.
        return RuntimeTypeName(value);
    }
    return {};
}

System::DateTime ParseUniversal(const nlohmann::json& value) {
    return System::DateTime::Parse(TextForm(value),
                                   System::DateTimeStyles::AssumeUniversal | System::DateTimeStyles::AdjustToUniversal);
}

void LogInjectionError(MapMemberKind kind, const nlohmann::json& value, std::string_view memberType,
                       std::string_view key, const std::exception* error) {
    const std::string reason = error != nullptr ? Engine::Logger::ConditionOf(*error) : "Exception: Unknown exception";
    Log::Error(System::String::Format(kind == MapMemberKind::Field
                                          ? "Cannot convert '{0}' to field type {1}! field={2} ex={3}"
                                          : "Cannot convert '{0}' to property type {1}! property={2} ex={3}",
                                      RuntimeTypeName(value), memberType, key, reason));
}

const TypeInfo* FindMapping(std::type_index type) {
    auto& types = Types();
    const auto found = types.find(type);
    return found == types.end() ? nullptr : found->second.get();
}

const TypeInfo* StoreMapping(std::type_index type, std::unique_ptr<TypeInfo> info) {
    return Types().emplace(type, std::move(info)).first->second.get();
}

} // namespace MapDetail

void MapConverter::ResetForTests() { MapDetail::Types().clear(); }

std::size_t MapConverter::CachedMappingCount() { return MapDetail::Types().size(); }

} // namespace Quarrowe::Common::Utils
