#pragma once
// Pictures that are small as files and large as textures, made where a test needs them: a PNG of
// one-bit grey pixels, all black, whose rows pack down about a thousandfold.
#include <cstdint>
#include <vector>

namespace TestSupport {

// A whole, valid PNG of width x height one-bit grey pixels: 16384 x 16384 is a file of about
// 32 KB that decodes to 1 GiB of RGBA texels.
std::vector<std::uint8_t> BlackOneBitPng(std::uint32_t width, std::uint32_t height);

} // namespace TestSupport
