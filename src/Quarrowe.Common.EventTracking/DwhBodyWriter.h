#pragma once
// Writes a record's request body straight into a kept text, member by member, byte for byte as
// the record's JSON masked and written compactly would read, allocating nothing once the text has
// held a body as long. A member the plain path does not handle (a type it does not know, a text
// that needs escapes or masking or is not valid UTF-8, a member whose name masks it, a number JSON
// writes as null) makes the whole write fail: the body is then written from the record's JSON.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Quarrowe.Common.Backend/BackendLog.h"

namespace Quarrowe::Common::EventTracking {

class DwhBodyWriter {
public:
    // Starts the object in out, keeping out's storage.
    explicit DwhBodyWriter(std::string& out) : _out(out) { _out.assign(1, '{'); }
    DwhBodyWriter(const DwhBodyWriter&) = delete;
    DwhBodyWriter& operator=(const DwhBodyWriter&) = delete;

    // A member as the record's JSON writes it: an absent optional leaves the member out. A float
    // member is written as the shortest text that reads back as the same float; a float inside an
    // optional as the double it widens to (as the JSON path stores each).
    template <class T>
    void Member(std::string_view name, bool nameIsSecret, const T& value) {
        if (!_ok) return;
        if constexpr (IsOptional<T>::value) {
            if (!value) return;
            using Inner = typename T::value_type;
            if constexpr (std::is_same_v<Inner, float>) {
                Key(name, nameIsSecret);
                WriteDouble(static_cast<double>(*value));
            } else {
                Member(name, nameIsSecret, *value);
            }
        } else if constexpr (std::is_same_v<T, float>) {
            Key(name, nameIsSecret);
            WriteSingle(value);
        } else if constexpr (std::is_same_v<T, double>) {
            Key(name, nameIsSecret);
            WriteDouble(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            Key(name, nameIsSecret);
            if (_ok) _out.append(value ? "true" : "false");
        } else if constexpr (std::is_integral_v<T> && !IsCharacter<T>::value) {
            Key(name, nameIsSecret);
            if (!_ok) return;
            char text[24];
            const auto result = std::to_chars(text, text + sizeof text, value);
            _out.append(text, result.ptr);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Key(name, nameIsSecret);
            WriteText(value);
        } else {
            _ok = false;
        }
    }

    // Closes the object; false when a member failed (out then holds no body).
    bool Finish() {
        if (!_ok) return false;
        _out.push_back('}');
        return true;
    }

    // A text JSON writes without escapes and masking leaves as it is: valid UTF-8 with no control
    // character, quote or backslash, holding no known secret.
    static bool IsPlainText(std::string_view text) noexcept {
        const auto* p = reinterpret_cast<const unsigned char*>(text.data());
        const auto* end = p + text.size();
        while (p < end) {
            const unsigned char c = *p;
            if (c < 0x80) {
                if (c < 0x20 || c == '"' || c == '\\') return false;
                ++p;
                continue;
            }
            const std::size_t length = Utf8SequenceLength(p, end);
            if (length == 0) return false;
            p += length;
        }
        return !Backend::BackendLog::ContainsSecret(text);
    }

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsCharacter
        : std::bool_constant<std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
                             std::is_same_v<T, unsigned char> || std::is_same_v<T, wchar_t> ||
                             std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
                             std::is_same_v<T, char32_t>> {};

    // Well-formed UTF-8 (RFC 3629: no overlong form, no surrogate, nothing past U+10FFFF): the
    // length of the sequence at p, or 0.
    static std::size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end) noexcept {
        const unsigned char c = *p;
        const auto remaining = static_cast<std::size_t>(end - p);
        const auto continuation = [](unsigned char b) { return (b & 0xC0) == 0x80; };
        if (c >= 0xC2 && c <= 0xDF) return remaining >= 2 && continuation(p[1]) ? 2 : 0;
        if (c >= 0xE0 && c <= 0xEF) {
            if (remaining < 3 || !continuation(p[1]) || !continuation(p[2])) return 0;
            if (c == 0xE0 && p[1] < 0xA0) return 0;
            if (c == 0xED && p[1] > 0x9F) return 0;
            return 3;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            if (remaining < 4 || !continuation(p[1]) || !continuation(p[2]) || !continuation(p[3])) return 0;
            if (c == 0xF0 && p[1] < 0x90) return 0;
            if (c == 0xF4 && p[1] > 0x8F) return 0;
            return 4;
        }
        return 0;
    }

    void Key(std::string_view name, bool nameIsSecret) {
        if (!_ok) return;
        // A member under a secret name is masked; a name that needs escapes never comes from a
        // member list, but is refused all the same.
        if (nameIsSecret || name.empty() || !IsPlainText(name)) {
            _ok = false;
            return;
        }
        if (_out.size() > 1) _out.push_back(',');
        _out.push_back('"');
        _out.append(name);
        _out.append("\":");
    }

    void WriteText(const std::string& value) {
        if (!_ok) return;
        if (!IsPlainText(value)) {
            _ok = false;
            return;
        }
        _out.push_back('"');
        _out.append(value);
        _out.push_back('"');
    }

    void WriteSingle(float value) {
        if (!_ok) return;
        if (!std::isfinite(value)) {
            _ok = false;
            return;
        }
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, value);
        double wide = 0.0;
        std::from_chars(text, result.ptr, wide);
        WriteDouble(wide);
    }

    // As the JSON writer writes a double: its shortest round-trip text, made to look like a
    // floating-point number.
    void WriteDouble(double value) {
        if (!_ok) return;
        if (!std::isfinite(value)) {
            _ok = false;
            return;
        }
        char text[64];
        char* end = nlohmann::detail::to_chars(text, text + sizeof text, value);
        _out.append(text, end);
    }

    std::string& _out;
    bool _ok = true;
};

} // namespace Quarrowe::Common::EventTracking
