/*
 * Saves engine values to binary files through FileStorage and reads them back, checking the round
 * trip, the file's permissions and each way a load or save can fail. A missing file gives an empty
 * result, while content that cannot be read or is of the wrong type throws. Tests work on real
 * files in the data folder, and some alter the saved bytes between saving and loading.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector3.h"
#include "Quarrowe.Common.Backend/Storage/FileStorage.h"
#include "System/IO/File.h"
#include "System/Runtime/Serialization/SerializationException.h"
#include "TestSupport/EngineTest.h"

namespace BackendTests {
namespace {

using Quarrowe::Common::Backend::FileStorage;
using System::Runtime::Serialization::SerializationException;

class FileStorageBinaryTest : public TestSupport::EngineTest {
protected:
    // Neither constructor argument is needed for the binary calls. Loading is static and uses no
    // instance at all.
    FileStorage storage{nullptr, nullptr};
};

TEST_F(FileStorageBinaryTest, ARegisteredValueRoundTripsThroughAnOwnerOnlyFile) {
    // The fractions and the very small value would show a loss if numbers were rounded on the way
    // to the file.
    const Engine::Vector3 position(1.5f, -2.0f, 1e-7f);
    storage.SaveBinary(position, "position.bin");
    const auto loaded = FileStorage::LoadBinary<Engine::Vector3>("position.bin");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->Equals(position));

    Engine::Matrix4x4 matrix = Engine::Matrix4x4::identity;
    matrix.m03 = 7.25f;
    // Saving under the same name replaces the earlier value, even with one of another type.
    storage.SaveBinary(matrix, "position.bin");
    EXPECT_EQ(FileStorage::LoadBinary<Engine::Matrix4x4>("position.bin"), matrix);

    const auto permissions = std::filesystem::status(DataFolder() / "position.bin").permissions();
    // Read and write for the owner, nothing for group or others: mode 0600. The mask drops special
    // bits such as sticky before comparing.
    EXPECT_EQ(permissions & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(FileStorageBinaryTest, AMissingFileGivesNothing) {
    EXPECT_FALSE(FileStorage::LoadBinary("missing.bin").has_value());
    EXPECT_FALSE(FileStorage::LoadBinary<Engine::Vector3>("missing.bin").has_value());
}

// A refused save must fail before the existing file is touched, so the vector saved first still
// loads afterwards.
TEST_F(FileStorageBinaryTest, AnUnregisteredTypeThrowsAndLeavesTheOldFile) {
    storage.SaveBinary(Engine::Vector3(1, 2, 3), "value.bin");
    EXPECT_THROW(storage.SaveBinary(std::string("text"), "value.bin"), SerializationException);
    EXPECT_THROW(storage.SaveBinary(std::any(), "value.bin"), System::ArgumentNullException);
    const auto kept = FileStorage::LoadBinary<Engine::Vector3>("value.bin");
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->Equals(Engine::Vector3(1, 2, 3)));
    // The file itself is sound but holds a Vector3, so asking for a matrix is a cast error and not
    // a SerializationException.
    EXPECT_THROW(FileStorage::LoadBinary<Engine::Matrix4x4>("value.bin"), System::InvalidCastException);
}

TEST_F(FileStorageBinaryTest, AFileThatDoesNotReadBackThrows) {
    storage.SaveBinary(Engine::Vector3(1, 2, 3), "value.bin");
    std::vector<std::uint8_t> otherKind = System::IO::File::ReadAllBytes(FileStorage::GetPath("value.bin"));
    // The member "y" (a one-byte name, then kind 4, Single) made an Int32 (kind 2) of the same size.
    const std::vector<std::uint8_t> y{1, 0, 0, 0, 'y', 4};
    // Finds the member by its name length (1 as four little-endian bytes), the letter and the kind
    // byte, so the test needs no fixed offset.
    const auto at = std::search(otherKind.begin(), otherKind.end(), y.begin(), y.end());
    ASSERT_NE(at, otherKind.end());
    // Index 5 is the kind byte at the end of the pattern. Both kinds take four bytes, so the
    // lengths still fit and only the mismatch with the field's type can make the load fail.
    at[5] = 2;
    const std::string garbage = "SBF\x01 not a record";

    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {{"garbage", {garbage.begin(), garbage.end()}}, {"a member of another kind", otherKind}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        System::IO::File::WriteAllBytes(FileStorage::GetPath("broken.bin"), c.bytes);
        // The untyped load has to fail as well, so the error comes from reading the record and not
        // from casting the result.
        EXPECT_THROW(FileStorage::LoadBinary("broken.bin"), SerializationException);
        EXPECT_THROW(FileStorage::LoadBinary<Engine::Vector3>("broken.bin"), SerializationException);
    }
}

} // namespace
} // namespace BackendTests
