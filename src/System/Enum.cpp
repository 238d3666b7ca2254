/*
 * Turns enum values into text and back using a table of member names and 64-bit patterns. Names
 * and values sit in parallel vectors in listed order, while _sorted holds their indices ordered by
 * unsigned value. Printing walks the sorted view; parsing and IsDefined walk the listed order.
 * Patterns are zero-extended from the underlying width, so signed output and range checks work
 * from _bits and _isSigned. Nothing changes the table after construction.
 */
#include "System/Enum.h"

#include <algorithm>
#include <numeric>

#include "System/Exception.h"
#include "System/String.h"

namespace System::Detail {

namespace {

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string TypeNameOf(bool isSigned, int bits) {
    switch (bits) {
    case 8: return isSigned ? "an SByte" : "a Byte";
    case 16: return isSigned ? "an Int16" : "a UInt16";
    case 32: return isSigned ? "an Int32" : "a UInt32";
    default: return isSigned ? "an Int64" : "a UInt64";
    }
}

} // namespace

// Keeps views into names, not copies, so that text must outlive the table; the macros pass a
// string literal, which does.
EnumTable::EnumTable(std::string_view names, std::vector<std::uint64_t> values, bool isSigned, int bits, bool isFlags)
    : _values(std::move(values)), _isSigned(isSigned), _bits(bits), _isFlags(isFlags) {
    // names is the macro's argument list as written: "A, B, C".
    while (!names.empty()) {
        const auto comma = names.find(',');
        _names.push_back(TrimSpaces(names.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    // Holds both vectors to one length, so an index taken from _sorted is valid in either.
    _names.resize(_values.size());
    _sorted.resize(_values.size());
    std::iota(_sorted.begin(), _sorted.end(), std::size_t{0});
    // Stability keeps members of equal value in listed order, which is how ToText finds the first
    // listed name for a shared value.
    std::stable_sort(_sorted.begin(), _sorted.end(),
                     [this](std::size_t a, std::size_t b) { return _values[a] < _values[b]; });
}

// In 8 bits, 0xFF has the sign bit set, extends to all ones and negates to 1, giving "-1"; 0x80
// gives "-128". The width test avoids a shift by 64, which is undefined.
std::string EnumTable::Number(std::uint64_t value) const {
    if (!_isSigned) return System::ToString(value);
    const std::uint64_t signBit = std::uint64_t{1} << (_bits - 1);
    if ((value & signBit) == 0) return System::ToString(value);
    // Sign-extend from the underlying width and print the magnitude.
    const std::uint64_t extended = _bits < 64 ? value | ~((std::uint64_t{1} << _bits) - 1) : value;
    std::string text = "-";
    text += System::ToString(std::uint64_t{0} - extended);
    return text;
}

std::string EnumTable::FlagsText(std::uint64_t value) const {
    if (value == 0) {
        // Zero sorts first in unsigned order, so checking the first entry is enough.
        if (!_sorted.empty() && ValueAt(0) == 0) return std::string(NameAt(0));
        return "0";
    }
    std::uint64_t rest = value;
    std::vector<std::size_t> found;
    // Highest value first, so a combined member wins over its parts: with Read = 1, Write = 2 and
    // ReadWrite = 3, value 3 takes ReadWrite and leaves no bits for the others.
    for (std::size_t i = Count(); i-- > 0;) {
        const std::uint64_t member = ValueAt(i);
        // A zero member would pass the mask test for any value; from here down only zeros remain.
        if (member == 0) break;
        if ((rest & member) == member) {
            rest -= member;
            found.push_back(i);
        }
    }
    // Leftover bits discard the names already found: 5 with only 1 and 2 defined prints as "5".
    if (rest != 0) return Number(value);
    std::string text;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (!text.empty()) text += ", ";
        text += NameAt(*it);
    }
    return text;
}

std::string EnumTable::ToText(std::uint64_t value, std::string_view format) const {
    if (format.empty() || format == "G" || format == "g") {
        if (_isFlags) return FlagsText(value);
        for (std::size_t i = 0; i < Count(); ++i) {
            if (ValueAt(i) == value) return std::string(NameAt(i));
        }
        return Number(value);
    }
    if (format == "F" || format == "f") return FlagsText(value);
    if (format == "D" || format == "d") return Number(value);
    if (format == "X" || format == "x") {
        std::string hexFormat = "X";
        // Four bits to a digit, so a 32-bit enum asks for "X8".
        hexFormat += System::ToString(_bits / 4);
        return System::ToString(value, hexFormat);
    }
    throw FormatException("Format String can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".");
}

// Needs one member with exactly this value; 3 made from 1 and 2 counts only if 3 is itself listed.
bool EnumTable::IsDefined(std::uint64_t value) const noexcept {
    return std::find(_values.begin(), _values.end(), value) != _values.end();
}

// result is zeroed first and set again only on success, so a list that fails at its second name
// still leaves 0.
bool EnumTable::Parse(std::string_view text, bool ignoreCase, bool throwOnFailure, std::uint64_t& result) const {
    result = 0;
    const std::string trimmed = String::Trim(text);
    if (trimmed.empty()) {
        if (throwOnFailure) throw ArgumentException("Must specify valid information for parsing in the string.");
        return false;
    }
    const char first = trimmed[0];
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        const bool negative = first == '-';
        const std::string_view digits = std::string_view(trimmed).substr(first == '-' || first == '+' ? 1 : 0);
        const bool numeric =
            !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        // Text such as "1a" is not numeric and goes on to the name lookup.
        if (numeric) {
            std::uint64_t magnitude = 0;
            bool inRange = UInt64::TryParse(digits, magnitude);
            const std::uint64_t positiveLimit =
                _bits == 64 ? (_isSigned ? std::uint64_t{INT64_MAX} : UINT64_MAX)
                            : (_isSigned ? (std::uint64_t{1} << (_bits - 1)) - 1 : (std::uint64_t{1} << _bits) - 1);
            // Signed 8 bits allow magnitudes up to 127, or 128 after a minus. Unsigned types allow
            // only 0 after a minus, so "-0" passes and "-1" overflows.
            const std::uint64_t negativeLimit = _isSigned ? positiveLimit + 1 : 0;
            if (inRange) inRange = negative ? magnitude <= negativeLimit : magnitude <= positiveLimit;
            if (!inRange) {
                if (throwOnFailure) {
                    std::string message = "Value was either too large or too small for ";
                    message += TypeNameOf(_isSigned, _bits);
                    message += '.';
                    throw OverflowException(std::move(message));
                }
                return false;
            }
            std::uint64_t bits = negative ? std::uint64_t{0} - magnitude : magnitude;
            // Cuts a negated number back to the stored form: "-1" in 8 bits becomes 0xFF.
            if (_bits < 64) bits &= (std::uint64_t{1} << _bits) - 1;
            result = bits;
            return true;
        }
    }
    std::uint64_t combined = 0;
    std::string_view rest = trimmed;
    for (;;) {
        const auto comma = rest.find(',');
        const std::string part = String::Trim(rest.substr(0, comma));
        bool found = false;
        for (std::size_t i = 0; i < _names.size(); ++i) {
            const bool match = ignoreCase ? String::EqualsIgnoreCase(_names[i], part) : _names[i] == part;
            if (match) {
                // "Read, Write" with values 1 and 2 gives 3, whether or not the enum is a flags
                // one.
                combined |= _values[i];
                found = true;
                break;
            }
        }
        if (!found) {
            if (throwOnFailure) {
                std::string message = "Requested value '";
                message += text;
                message += "' was not found.";
                throw ArgumentException(std::move(message));
            }
            return false;
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    result = combined;
    return true;
}

} // namespace System::Detail
