/*
 * Derives a GUID from a namespace and a name. NameBased hashes the namespace bytes followed by the
 * name, keeps the first 16 bytes of the digest and stamps the version and variant bits into them.
 * Hashing and stamping work in network byte order, so SwapByteOrder runs once on the way in and
 * once on the way out.
 */
#include "Quarrowe.Common.Utils/GuidExtensions.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

namespace {

// Between the runtime's layout (first three fields little-endian) and network byte order; the
// swap is its own inverse.
void SwapByteOrder(std::array<std::uint8_t, 16>& b) {
    // Reverses the 4-byte field and the two 2-byte fields; bytes 8 to 15 have the same order in
    // both layouts.
    std::swap(b[0], b[3]);
    std::swap(b[1], b[2]);
    std::swap(b[4], b[5]);
    std::swap(b[6], b[7]);
}

System::Guid NameBased(const System::Guid& namespaceId, std::string_view name, const EVP_MD* md, int version) {
    auto bytes = namespaceId.ToByteArray();
    SwapByteOrder(bytes);

    // The smart pointer frees the context on the throwing path too.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The length test protects the 16-byte copy below; MD5 yields exactly 16 bytes, and SHA-1
    // yields 20, of which the last four are dropped.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestUpdate(ctx.get(), name.data(), name.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), hash, &length) != 1 || length < 16) {
        throw System::InvalidOperationException("Hashing the GUID name failed.");
    }

    std::array<std::uint8_t, 16> result{};
    for (std::size_t i = 0; i < 16; ++i) result[i] = hash[i];
    // Must come before the swap, while byte 6 still holds the version in its high half: version 5
    // turns 0xAB into 0x5B.
    result[6] = static_cast<std::uint8_t>((version << 4) | (result[6] & 0x0F));
    // Forces the top two bits to 10, so this byte ends up in 0x80..0xBF.
    result[8] = static_cast<std::uint8_t>((result[8] & 0x3F) | 0x80);
    SwapByteOrder(result);
    return System::Guid(result);
}

} // namespace

System::Guid GuidExtensions::NewVersion3Guid(const System::Guid& namespaceId, std::string_view name) {
    return NameBased(namespaceId, name, EVP_md5(), 3);
}

System::Guid GuidExtensions::NewVersion5Guid(const System::Guid& namespaceId, std::string_view name) {
    return NameBased(namespaceId, name, EVP_sha1(), 5);
}

} // namespace Quarrowe::Common::Utils
