#include "System/Guid.h"

#include <ostream>

#include "System/Exception.h"

namespace System {

namespace {

// Text order of the bytes: the first three fields are printed most significant byte first.
constexpr int kTextOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseD(std::string_view text, std::array<std::uint8_t, 16>& bytes) noexcept {
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() != 36) return false;
    int byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return false;
            ++i;
            continue;
        }
        const int hi = HexValue(text[i]);
        const int lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[kTextOrder[byte++]] = static_cast<std::uint8_t>(hi * 16 + lo);
        i += 2;
    }
    return byte == 16;
}

} // namespace

Guid::Guid(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != 16) throw ArgumentException("Byte array for GUID must be exactly 16 bytes long.");
    for (std::size_t i = 0; i < 16; ++i) _bytes[i] = bytes[i];
}

Guid::Guid(std::string_view text) {
    if (!ParseD(text, _bytes)) throw FormatException("Unrecognized Guid format.");
}

bool Guid::TryParse(std::string_view text, Guid& result) noexcept {
    std::array<std::uint8_t, 16> bytes{};
    if (!ParseD(text, bytes)) {
        result = Guid();
        return false;
    }
    result._bytes = bytes;
    return true;
}

std::string Guid::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        const auto b = _bytes[kTextOrder[i]];
        out += kHex[b >> 4];
        out += kHex[b & 0x0F];
    }
    return out;
}

void PrintTo(const Guid& value, std::ostream* os) { *os << value.ToString(); }

} // namespace System
