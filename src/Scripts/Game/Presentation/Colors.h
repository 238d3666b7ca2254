/*
 * Turns 0xRRGGBB constants into engine colours at compile time, so using a named colour costs no
 * conversion at run time.
 */
#pragma once
// The named colours of the interface, all opaque; each channel is its byte divided by 255.
#include <cstdint>

#include "Engine/Math/Color.h"

namespace Game::Presentation {

namespace Detail {
// Red is taken from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; higher bits are masked
// away, so an alpha byte would be ignored. For example, 0xFE6200 has the bytes 254, 98 and 0 and
// gives about 0.996, 0.384 and 0.
constexpr Engine::Color ColorFromRgb(std::uint32_t rgb) {
    return Engine::Color(static_cast<float>((rgb >> 16) & 0xFFU) / 255.0F,
                         static_cast<float>((rgb >> 8) & 0xFFU) / 255.0F, static_cast<float>(rgb & 0xFFU) / 255.0F,
                         1.0F);
}
} // namespace Detail

// A mere holder of constants; the deleted constructor keeps anyone from creating one.
struct Colors {
    Colors() = delete;

    static constexpr Engine::Color Primary = Detail::ColorFromRgb(0xEFFAFF);
    static constexpr Engine::Color Secondary = Detail::ColorFromRgb(0xBED0EB);
    static constexpr Engine::Color Warning = Detail::ColorFromRgb(0xFE6200);
    static constexpr Engine::Color Error = Detail::ColorFromRgb(0xFF3333);
    static constexpr Engine::Color Vip = Detail::ColorFromRgb(0xEBE861);
    static constexpr Engine::Color Done = Detail::ColorFromRgb(0x00E173);
    static constexpr Engine::Color Premium = Detail::ColorFromRgb(0x803FD1);
    static constexpr Engine::Color PrimaryInverted = Detail::ColorFromRgb(0x222B37);
    static constexpr Engine::Color Era1930 = Detail::ColorFromRgb(0xB3692D);
    static constexpr Engine::Color Era1940 = Detail::ColorFromRgb(0xB1363D);
    static constexpr Engine::Color Era1950 = Detail::ColorFromRgb(0xB237AA);
    static constexpr Engine::Color Era1960 = Detail::ColorFromRgb(0x5034B6);
    static constexpr Engine::Color Era1970 = Detail::ColorFromRgb(0x3464B7);
    static constexpr Engine::Color Era1980 = Detail::ColorFromRgb(0x358DA3);
    static constexpr Engine::Color Era1990 = Detail::ColorFromRgb(0x33A233);
    static constexpr Engine::Color Era2000 = Detail::ColorFromRgb(0x8EA41D);
    static constexpr Engine::Color Era2010 = Detail::ColorFromRgb(0x434545);
    // Same value as Era2010, so these two cannot be told apart by colour.
    static constexpr Engine::Color Era2020 = Detail::ColorFromRgb(0x434545);
    // Equal to Done but written out separately: changing one leaves the other as it is.
    static constexpr Engine::Color CityGreen = Detail::ColorFromRgb(0x00E173);
    static constexpr Engine::Color CityBlue = Detail::ColorFromRgb(0x0073E1);
    static constexpr Engine::Color CityRed = Detail::ColorFromRgb(0xE10000);
    static constexpr Engine::Color CityWhite = Detail::ColorFromRgb(0xFFFFFF);
    static constexpr Engine::Color InfoHighlight = Detail::ColorFromRgb(0x17FF2F);
};

} // namespace Game::Presentation
