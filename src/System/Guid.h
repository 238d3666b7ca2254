#pragma once
// A 128-bit identifier in the runtime's byte layout: the first three fields (4, 2 and 2 bytes)
// are stored little-endian, the last eight bytes as written. Text is the "D" form,
// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", in lower case.
#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace System {

class Guid {
public:
    static const Guid Empty;

    constexpr Guid() noexcept = default;
    // ArgumentException unless exactly 16 bytes.
    explicit Guid(std::span<const std::uint8_t> bytes);
    // FormatException unless the "D" form (either letter case, braces allowed).
    explicit Guid(std::string_view text);

    static Guid Parse(std::string_view text) { return Guid(text); }
    static bool TryParse(std::string_view text, Guid& result) noexcept;

    std::array<std::uint8_t, 16> ToByteArray() const noexcept { return _bytes; }
    std::string ToString() const;

    friend constexpr bool operator==(const Guid&, const Guid&) noexcept = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) noexcept = default;
    friend void PrintTo(const Guid& value, std::ostream* os);

private:
    std::array<std::uint8_t, 16> _bytes{};
};

inline constexpr Guid Guid::Empty{};

} // namespace System

template <>
struct std::hash<System::Guid> {
    std::size_t operator()(const System::Guid& value) const noexcept {
        std::size_t h = 0;
        for (const auto b : value.ToByteArray()) h = h * 131 + b;
        return h;
    }
};
