/*
 * Checks texel storage, PNG encoding and decoding, sprites cut from a texture, and atlases read
 * from a JSON description. The picture helper gives texels that differ by position, and the file
 * helpers put pictures and descriptions into a temporary folder for the atlas loader. Two more
 * helpers forge a PNG header with a matching checksum, so that a false size is met as a size and
 * not as a damaged chunk. Refused pictures must leave the target texture as it was.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/ImageConversion.h"
#include "Engine/SpriteAtlas.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/Sprite.h"
#include "System/Exception.h"
#include "TestSupport/OversizedPng.h"
#include "TestSupport/TemporaryFolder.h"

namespace EngineTests {
namespace {

using Engine::Color32;
using Engine::ImageConversion;
using Engine::Texture2D;

// Red follows x, green follows y, blue alternates and alpha falls with x + y, so a swapped axis or
// a lost channel shows up. Texel (2, 1) is red 80, green 40, blue 0 (3 is odd), alpha 252. The
// casts keep the low eight bits: x = 7 gives 280, stored as 24.
Texture2D Checker(int width, int height) {
    Texture2D texture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture.SetPixel(x, y,
                             Color32(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40),
                                     (x + y) % 2 == 0 ? 255 : 0, static_cast<std::uint8_t>(255 - x - y)));
        }
    }
    return texture;
}

void Write(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps the bytes as given on every platform. The unnamed stream closes at the end
    // of the statement, so the file is complete when the caller reads it.
    std::ofstream(path, std::ios::binary) << text;
}

void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    // The stream writes char, hence the cast; it flushes and closes when out goes out of scope.
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(TextureTest, ANewTextureIsTransparentBlackAndChecksItsTexels) {
    Texture2D texture(4, 3);
    EXPECT_EQ(texture.Format(), Engine::TextureFormat::RGBA32);
    // 4 x 3 texels of 4 bytes each make 48.
    EXPECT_EQ(texture.RawData().size(), 48U);
    for (const auto& texel : texture.GetPixels32()) EXPECT_EQ(texel, Color32(0, 0, 0, 0));
    // Valid x runs from 0 to 3, so 4 is the first one outside.
    EXPECT_THROW(texture.GetPixel(4, 0), System::ArgumentOutOfRangeException);
    EXPECT_THROW(texture.SetPixel(0, -1, Color32()), System::ArgumentOutOfRangeException);
    EXPECT_THROW(Texture2D(0, 1), System::ArgumentOutOfRangeException);
    // 4 x 3 needs 12 texels; 11 is one short.
    EXPECT_THROW(texture.SetPixels32(std::vector<Color32>(11)), System::ArgumentException);
}

TEST(TextureTest, PngRoundTripsEveryTexel) {
    const Texture2D original = Checker(5, 3);
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(original);
    ASSERT_TRUE(ImageConversion::IsPng(png));
    // Starts at another size on purpose: LoadImage must resize the texture to the picture's 5 x 3.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(decoded, png));
    EXPECT_EQ(decoded.Width(), 5);
    EXPECT_EQ(decoded.Height(), 3);
    EXPECT_EQ(decoded.RawData(), original.RawData());
}

// The CRC-32 that PNG chunks use, worked out bit by bit: it starts from all ones and is inverted
// at the end.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

// The PNG with the size its header claims changed (the header's checksum made to match).
std::vector<std::uint8_t> Claiming(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height) {
    // Signature (8), then the header chunk: length (4), "IHDR", width, height, ..., checksum.
    const auto put = [&png](std::size_t at, std::uint32_t value) {
        // PNG stores numbers with the high byte first: i = 0 shifts by 24, i = 3 by 0. 16384 is
        // written as 00 00 40 00.
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    };
    // 16 is the signature (8) plus the chunk's length (4) and type (4); the height follows four
    // bytes later.
    put(16, width);
    put(20, height);
    // The checksum covers the type and the 13 data bytes, 17 in all from offset 12, and is stored
    // right after them at 29. It must be worked out after both sizes are in place.
    put(29, Crc32(png.data() + 12, 17));
    // png was taken by value, so the caller's bytes stay as they were.
    return png;
}

TEST(TextureTest, APictureTheDataCanHoldLoadsHoweverWellItPacks) {
    Texture2D flat(1024, 1024);
    // One colour over 4 MiB of texels packs into a very small file. A limit based on how far the
    // data expands would wrongly refuse it.
    flat.SetPixels32(std::vector<Color32>(1024U * 1024U, Color32(9, 8, 7, 255)));
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(flat);
    Texture2D decoded(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(decoded, png)) << png.size() << " bytes";
    EXPECT_EQ(decoded.RawData(), flat.RawData());
}

TEST(TextureTest, BytesThatAreNotAWholePngLeaveTheTextureUnchanged) {
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(Checker(4, 4));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> corrupt = png;
    // Flips every bit of one byte in the middle; the length stays right.
    corrupt[corrupt.size() / 2] ^= 0xFF;
    // The cases break at different depths: no bytes, no signature, nothing after the signature, a
    // cut that takes more than the 12-byte end chunk, a damaged byte, and a sound header that
    // promises 1 GiB of texels from the data of a 4 x 4 picture.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"html", {'<', 'h', 't', 'm', 'l', '>', ' ', ' ', ' ', ' '}},
        {"signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
        {"truncated", std::vector<std::uint8_t>(png.begin(), png.end() - 20)},
        {"corrupt", corrupt},
        {"claims far more than it holds", Claiming(png, 16384, 16384)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D texture(2, 2);
        // A marked texel shows that the contents survive a failed load, not just the size.
        texture.SetPixel(0, 0, Color32(1, 2, 3, 4));
        EXPECT_FALSE(ImageConversion::LoadImage(texture, c.bytes));
        EXPECT_EQ(texture.Width(), 2);
        EXPECT_EQ(texture.GetPixel(0, 0), Color32(1, 2, 3, 4));
    }
}

// A picture is refused from its header, before its texels are taken, when a side passes
// Texture2D::MaxSize or its RGBA32 texels pass Texture2D::MaxDecodedBytes (64 MiB), however small
// its file.
TEST(TextureTest, APictureTooLargeForATextureIsRefusedFromItsHeader) {
    struct Case {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        bool loads;
    };
    // Pairs stand on either side of each limit. 4097 x 4096 needs 67125248 bytes, 16384 over the
    // cap, while 16385 x 1 needs only 65540 and so fails by its side alone.
    const Case cases[] = {
        {"16384 x 16384: 1 GiB decoded", 16384, 16384, false},
        {"4096 x 4096: exactly the cap", 4096, 4096, true},
        {"4097 x 4096: one column over", 4097, 4096, false},
        {"16384 x 1: the widest side", 16384, 1, true},
        {"16385 x 1: a side over", 16385, 1, false},
    };
    // Ties the cases to the constant: if the cap changes, the build stops here instead of leaving
    // the sizes below out of date.
    static_assert(Texture2D::MaxDecodedBytes == 4096U * 4096U * 4U);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> png = TestSupport::BlackOneBitPng(c.width, c.height);
        EXPECT_LT(png.size(), 40000U) << "a small file";
        Texture2D texture(2, 2);
        const ImageConversion::LoadResult result = ImageConversion::TryLoadImage(texture, png);
        EXPECT_EQ(result.Loaded, c.loads);
        // Each refusal here must be reported as too large, so that a caller can tell it from a
        // damaged file.
        EXPECT_EQ(result.TooLarge, !c.loads);
        // The size from the header is reported for refused pictures too.
        EXPECT_EQ(result.Width, c.width);
        EXPECT_EQ(result.Height, c.height);
        if (c.loads) {
            EXPECT_EQ(texture.Width(), static_cast<int>(c.width));
            // Black at one bit per pixel becomes opaque RGBA32 black.
            EXPECT_EQ(texture.GetPixel(0, 0), Color32(0, 0, 0, 255));
            EXPECT_TRUE(result.TooLargeText().empty());
        } else {
            EXPECT_EQ(texture.Width(), 2) << "the texture is left as it was";
            // The message gives the size the picture would have had, even when only a side is too
            // long: 16385 x 1 reads "65540 bytes decoded".
            EXPECT_NE(result.TooLargeText().find(std::to_string(static_cast<std::uint64_t>(c.width) * c.height * 4U) +
                                                 " bytes decoded"),
                      std::string::npos)
                << result.TooLargeText();
        }
    }
}

TEST(TextureTest, ASpriteTakesARectangleInsideItsTexture) {
    auto texture = std::make_shared<Texture2D>(8, 8);
    // The rectangle ends at x = 6 and y = 8; touching the texture's edge is allowed.
    auto sprite = Engine::Sprite::Create(texture, Engine::Rect(2, 2, 4, 6), Engine::Vector2(0.5F, 0.5F));
    EXPECT_EQ(sprite->size.x, 4.0F);
    EXPECT_EQ(sprite->size.y, 6.0F);
    EXPECT_EQ(sprite->pixelsPerUnit, 100.0F);
    EXPECT_NE(sprite->instanceId, 0);
    // Two sprites of one texture still get different ids.
    EXPECT_NE(Engine::Sprite::Create(texture, Engine::Rect(0, 0, 1, 1), {})->instanceId, sprite->instanceId);
    // 6 + 4 = 10 passes the width of 8.
    EXPECT_THROW(Engine::Sprite::Create(texture, Engine::Rect(6, 0, 4, 4), {}), System::ArgumentException);
    EXPECT_THROW(Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 1, 1), {}), System::ArgumentNullException);
}

TEST(SpriteAtlasTest, ReadsItsSpritesFromADescription) {
    TestSupport::TemporaryFolder folder;
    Write(folder.Path() / "atlas.png", ImageConversion::EncodeToPNG(Checker(16, 16)));
    // The first sprite is really called "missing" and leaves out pivot and border; the second
    // gives both. The texture is named by file name and lies beside the description.
    Write(folder.Path() / "Main.json", R"({"texture": "atlas.png", "sprites": [
        {"name": "missing", "rect": [0, 8, 8, 8]},
        {"name": "frame", "rect": [8, 0, 8, 8], "pivot": [0, 1], "border": [2, 2, 2, 2]}]})");
    auto atlas = Engine::SpriteAtlas::LoadFromFile((folder.Path() / "Main.json").string());
    // The atlas takes its name from the description's file name without the extension.
    EXPECT_EQ(atlas->Name(), "Main");
    EXPECT_EQ(atlas->SpriteCount(), 2U);
    auto frame = atlas->GetSprite("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->name, "frame");
    EXPECT_TRUE(frame->HasBorder());
    EXPECT_EQ(frame->pivot.y, 1.0F);
    EXPECT_EQ(frame->texture, atlas->Texture());
    // A pivot that is not given defaults to the middle.
    EXPECT_EQ(atlas->GetSprite("missing")->pivot.x, 0.5F);
    EXPECT_EQ(atlas->GetSprite("nothing"), nullptr);
}

// The picture is decoded once for the file as it stands; each load still gets a texture of its
// own, and a picture written anew is read anew.
TEST(SpriteAtlasTest, EachLoadHasItsOwnTextureAndAPictureWrittenAnewIsReadAnew) {
    TestSupport::TemporaryFolder folder;
    Write(folder.Path() / "atlas.png", ImageConversion::EncodeToPNG(Checker(16, 16)));
    Write(folder.Path() / "Main.json", R"({"texture": "atlas.png", "sprites": [{"name": "a", "rect": [0, 0, 8, 8]}]})");
    const std::string description = (folder.Path() / "Main.json").string();
    auto first = Engine::SpriteAtlas::LoadFromFile(description);
    auto second = Engine::SpriteAtlas::LoadFromFile(description);
    ASSERT_NE(first->Texture(), second->Texture());
    EXPECT_EQ(second->Texture()->RawData(), first->Texture()->RawData());
    const Color32 before = first->Texture()->GetPixel(0, 0);
    // The new colour differs from the checker's (0, 0, 255, 255) at this texel, so a shared
    // texture would show the write in the first atlas.
    second->Texture()->SetPixel(0, 0, Color32(1, 2, 3, 4));
    EXPECT_EQ(first->Texture()->GetPixel(0, 0), before);

    // Same path, other size: a decode kept from the old file would still be 16 wide.
    Write(folder.Path() / "atlas.png", ImageConversion::EncodeToPNG(Checker(32, 32)));
    auto third = Engine::SpriteAtlas::LoadFromFile(description);
    EXPECT_EQ(third->Texture()->Width(), 32);
    EXPECT_EQ(Engine::SpriteAtlas::LoadFromFile(description)->Texture()->RawData(), third->Texture()->RawData());
}

TEST(SpriteAtlasTest, RefusesMalformedDescriptions) {
    TestSupport::TemporaryFolder folder;
    // A good picture is present, so the cases that name it fail for their own reason. In "sprite
    // outside", 4 + 8 = 12 passes its width of 8.
    Write(folder.Path() / "atlas.png", ImageConversion::EncodeToPNG(Checker(8, 8)));
    Write(folder.Path() / "fake.png", std::string("not a picture"));
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not json", "{"},
        {"no texture", R"({"sprites": []})"},
        {"texture elsewhere", R"({"texture": "../atlas.png", "sprites": []})"},
        {"texture not png", R"({"texture": "fake.png", "sprites": []})"},
        {"sprite outside", R"({"texture": "atlas.png", "sprites": [{"name": "a", "rect": [4, 4, 8, 8]}]})"},
        {"sprite without rect", R"({"texture": "atlas.png", "sprites": [{"name": "a"}]})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // The same file is written over in each turn; opening it for output empties it first, so
        // nothing of a longer text is left.
        Write(folder.Path() / "bad.json", text);
        EXPECT_THROW(Engine::SpriteAtlas::LoadFromFile((folder.Path() / "bad.json").string()),
                     System::InvalidOperationException);
    }
    // A description that does not exist is reported with the same exception type as a malformed
    // one.
    EXPECT_THROW(Engine::SpriteAtlas::LoadFromFile((folder.Path() / "none.json").string()),
                 System::InvalidOperationException);
}

} // namespace
} // namespace EngineTests
