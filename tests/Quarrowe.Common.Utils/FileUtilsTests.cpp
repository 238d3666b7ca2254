#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Quarrowe.Common.Utils/FileUtils.h"
#include "System/CancellationToken.h"
#include "System/Exception.h"
#include "System/IO/File.h"
#include "TaskWait.h"
#include "TestSupport/EngineTest.h"

namespace UtilsTests {
namespace {

using Quarrowe::Common::Utils::FileUtils;

class FileUtilsTest : public TestSupport::EngineTest {
protected:
    std::string WriteFile(const std::string& name, const std::string& bytes) {
        const std::string path = (DataFolder() / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string RandomBytes(std::size_t size) {
        std::mt19937 random(1234);
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(random() & 0xFFU);
        return bytes;
    }

    // What the system's own tool says about the file.
    static std::string Sha1sum(const std::string& path) {
        const std::string command = "sha1sum '" + path + "'";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return {};
        std::array<char, 128> line{};
        std::string out;
        if (std::fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) out = line.data();
        ::pclose(pipe);
        return out.substr(0, out.find(' '));
    }
};

TEST_F(FileUtilsTest, PersistentPathJoinsTheDataFolderAndTheName) {
    const std::string folder = Engine::Application::PersistentDataPath();
    EXPECT_EQ(FileUtils::GetPersistentPath("data.sqlite"), folder + "/data.sqlite");
    EXPECT_EQ(FileUtils::GetPersistentPath("DownloadedTextures/a1.png"), folder + "/DownloadedTextures/a1.png");
    EXPECT_EQ(FileUtils::GetPersistentPath("..data"), folder + "/..data");
}

TEST_F(FileUtilsTest, PersistentPathRefusesNamesThatWouldLeaveTheFolder) {
    for (const std::string& name :
         std::vector<std::string>{"", "/etc/passwd", "..", "../data.sqlite", "a/../../b", "a/./b", "./a", "a//b", "a/",
                                  std::string("a\0b", 3), "a\nb"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(FileUtils::GetPersistentPath(name), System::ArgumentException);
    }
}

TEST_F(FileUtilsTest, SafeFileNames) {
    for (const char* name : {"a1.png", "0123_abc-x.json", "_x"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(FileUtils::IsSafeFileName(name));
    }
    for (const char* name : {"", ".hidden", "..", "a/b", "a b", "-x", "a\\b", "ä.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileUtils::IsSafeFileName(name));
    }
    EXPECT_FALSE(FileUtils::IsSafeFileName(std::string(256, 'a')));
}

TEST_F(FileUtilsTest, ChecksumEqualsTheSystemToolsAcrossBlockBoundaries) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, FileUtils::ReadBlockSize, FileUtils::ReadBlockSize + 1,
                             std::size_t{100000}}) {
        SCOPED_TRACE(size);
        const std::string path = WriteFile("file.bin", RandomBytes(size));
        const std::string expected = Sha1sum(path);
        ASSERT_EQ(expected.size(), 40U);
        EXPECT_EQ(FileUtils::SHA1Checksum(path), expected);
    }
}

TEST_F(FileUtilsTest, ChecksumOfAnEmptyFileIsTheDigestOfNoBytesInLowerCase) {
    EXPECT_EQ(FileUtils::SHA1Checksum(WriteFile("empty", "")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST_F(FileUtilsTest, ChecksumOfAMissingFileIsNone) {
    EXPECT_EQ(FileUtils::SHA1Checksum((DataFolder() / "missing").string()), std::nullopt);
    // A folder is not a file either.
    EXPECT_EQ(FileUtils::SHA1Checksum(DataFolder().string()), std::nullopt);
}

TEST_F(FileUtilsTest, StreamChecksumCoversTheRemainingBytes) {
    std::istringstream stream("xxabc");
    stream.seekg(2);
    EXPECT_EQ(FileUtils::SHA1Checksum(stream), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(FileUtilsTest, AsynchronousChecksumMatchesTheSynchronousOne) {
    const std::string path = WriteFile("data.sqlite", RandomBytes(50000));
    auto task = FileUtils::SHA1ChecksumAsync(path);
    ASSERT_TRUE(RunFramesUntilDone(Driver(), task));
    EXPECT_EQ(task.Result(), FileUtils::SHA1Checksum(path));

    auto missing = FileUtils::SHA1ChecksumAsync((DataFolder() / "missing").string());
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_EQ(missing.Result(), std::nullopt);
}

TEST_F(FileUtilsTest, AsynchronousChecksumOfACancelledTokenIsCanceled) {
    System::CancellationTokenSource source;
    source.Cancel();
    auto task = FileUtils::SHA1ChecksumAsync(WriteFile("f", "abc"), source.Token());
    ASSERT_TRUE(RunFramesUntilDone(Driver(), task));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.GetResult(), System::OperationCanceledException);
}

// Serves blocks of ReadBlockSize bytes and cancels the source when the second block is read.
class CancellingBuffer : public std::streambuf {
public:
    CancellingBuffer(int blocks, System::CancellationTokenSource& source) : _left(blocks), _source(source) {
        _block.assign(FileUtils::ReadBlockSize, 'x');
    }
    int served = 0;

protected:
    int_type underflow() override {
        if (_left == 0) return traits_type::eof();
        --_left;
        if (++served == 2) _source.Cancel();
        setg(_block.data(), _block.data(), _block.data() + _block.size());
        return traits_type::to_int_type(_block[0]);
    }

private:
    int _left;
    System::CancellationTokenSource& _source;
    std::vector<char> _block;
};

TEST_F(FileUtilsTest, AsynchronousChecksumStopsAtTheNextBlockOnceCancelled) {
    System::CancellationTokenSource source;
    auto buffer = std::make_shared<CancellingBuffer>(10, source);
    auto stream =
        std::shared_ptr<std::istream>(new std::istream(buffer.get()), [buffer](std::istream* s) { delete s; });
    auto task = FileUtils::SHA1ChecksumAsync(stream, source.Token());
    ASSERT_TRUE(RunFramesUntilDone(Driver(), task));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(buffer->served, 2);
}

TEST_F(FileUtilsTest, UnreadableFileLetsTheErrorReachTheCaller) {
    // The process's own memory image fails every read at offset 0 with an I/O error, even for root.
    const std::string path =
        (std::filesystem::path(WriteFile("placeholder", "")).parent_path() / "unreadable").string();
    std::filesystem::create_symlink("/proc/self/mem", path);
    EXPECT_THROW(FileUtils::SHA1Checksum(path), System::IOException);
}

} // namespace
} // namespace UtilsTests
