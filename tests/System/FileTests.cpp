/*
 * Runs the file, folder, appending writer and path helpers against a real temporary folder. The
 * fixture's raw helpers bypass the code under test, so encoding, buffering and permission checks
 * see the actual bytes and mode bits on disk. Whole-file writes are expected to replace their
 * target completely or leave it untouched, with no stray files either way. The writer tests cover
 * the other style, where text is buffered, flushed and shared between threads. Path tests work on
 * strings alone and need no fixture.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "System/Exception.h"
#include "System/IO/AppendingTextWriter.h"
#include "System/IO/File.h"
#include "System/IO/Path.h"
#include "TestSupport/TemporaryFolder.h"

using namespace System::IO;

namespace {

class FileTest : public ::testing::Test {
protected:
    std::string In(const std::string& name) const { return _folder + "/" + name; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no specified order, so sorting makes the name lists comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Reads in binary without decoding, so a byte order mark or invalid bytes stay visible to the
    // test.
    static std::string Raw(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void PutRaw(const std::string& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static unsigned ModeOf(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        // Drops the file type bits and keeps only the owner, group and other permissions.
        return info.st_mode & 0777;
    }

    // Must be declared before _folder, whose initializer reads it; members are initialized in
    // declaration order.
    TestSupport::TemporaryFolder _temporary;
    std::string _folder = _temporary.Path().string();
};

// Sets the umask and restores the previous one on scope exit, including when a failed ASSERT
// returns early. The umask belongs to the whole process, so a value left behind would affect later
// tests.
struct UmaskScope {
    explicit UmaskScope(mode_t mask) : previous(::umask(mask)) {}
    ~UmaskScope() { ::umask(previous); }
    mode_t previous;
};

TEST_F(FileTest, BytesAndTextRoundTripWithoutAByteOrderMark) {
    // Includes a zero, bytes that are not valid UTF-8 and a newline, so text conversion or
    // stopping at a terminator would show up.
    const std::vector<std::uint8_t> bytes = {0, 1, 0xFF, 0x80, '\n'};
    File::WriteAllBytes(In("a.bin"), bytes);
    EXPECT_EQ(File::ReadAllBytes(In("a.bin")), bytes);

    File::WriteAllText(In("a.txt"), "Zürich\n");
    EXPECT_EQ(Raw(In("a.txt")), "Zürich\n");
    EXPECT_EQ(File::ReadAllText(In("a.txt")), "Zürich\n");
}

TEST_F(FileTest, ReadAllTextSkipsALeadingByteOrderMarkAndReplacesInvalidSequences) {
    struct Case {
        std::string raw;
        std::string text;
    };
    // A cut-off but otherwise valid prefix becomes one replacement character, while bytes that can
    // never form a sequence are replaced one by one. So E2 82 before "x" gives one, and ED A0 80
    // gives three, because A0 may not follow ED. Some literals are split because a hex escape
    // takes in every hex digit after it: "\xFFb" would be read as one oversized escape.
    const Case cases[] = {
        {"\xEF\xBB\xBFhello", "hello"},
        {"hel\xEF\xBB\xBFlo", "hel\xEF\xBB\xBFlo"}, // only a leading mark is skipped
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC3", "\xEF\xBF\xBD"}, // truncated at the end
        {"\xE2\x82"
         "x",
         "\xEF\xBF\xBD"
         "x"},                                                    // truncated sequence is one replacement
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // encoded surrogate
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                 // four-byte sequence stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.raw));
        PutRaw(In("t.txt"), c.raw);
        EXPECT_EQ(File::ReadAllText(In("t.txt")), c.text);
    }
}

TEST_F(FileTest, MissingFilesAndFoldersFailWithThePathInTheMessage) {
    const std::string missing = In("missing.txt");
    try {
        File::ReadAllBytes(missing);
        // Reached only when nothing was thrown; FAIL also returns from the test.
        FAIL() << "no exception";
    } catch (const System::FileNotFoundException& e) {
        EXPECT_NE(e.Message().find(missing), std::string::npos);
    }
    EXPECT_THROW(File::ReadAllText(missing), System::FileNotFoundException);

    const std::string deep = In("no/such/folder/x.txt");
    try {
        File::WriteAllText(deep, "x");
        FAIL() << "no exception";
    } catch (const System::IOException& e) {
        EXPECT_NE(e.Message().find(deep), std::string::npos);
    }
    // A folder exists but cannot be read as a file, so this checks for the general I/O error.
    EXPECT_THROW(File::ReadAllBytes(_folder), System::IOException);
}

TEST_F(FileTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryFileBehind) {
    File::WriteAllText(In("data.json"), "a long first version of the file");
    File::WriteAllText(In("data.json"), "short");
    EXPECT_EQ(File::ReadAllText(In("data.json")), "short");
    // The listing covers the whole folder, so a leftover helper file of any name would fail the
    // comparison.
    EXPECT_EQ(Names(), std::vector<std::string>{"data.json"});
}

TEST_F(FileTest, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
    // A non-empty folder under the target name makes the write fail, because a file cannot replace
    // it. The checks then look for both damage to the folder and leftovers beside it.
    std::filesystem::create_directory(In("taken"));
    File::WriteAllText(In("taken/inside.txt"), "kept");
    EXPECT_THROW(File::WriteAllText(In("taken"), "new"), System::IOException);
    EXPECT_EQ(Names(), std::vector<std::string>{"taken"});
    EXPECT_EQ(File::ReadAllText(In("taken/inside.txt")), "kept");
}

TEST_F(FileTest, SecretsAreOwnerOnlyWhateverTheUmask) {
    // With no bits masked, owner-only access must come from the requested permissions and not from
    // the environment. It also makes the 0666 below exact; a common mask of 022 would turn it into
    // 0644.
    UmaskScope umask(0);
    File::WriteAllText(In("secret"), "token", FilePermissions::OwnerOnly);
    EXPECT_EQ(ModeOf(In("secret")), 0600u);
    // A later ordinary write must not widen it again.
    File::WriteAllText(In("secret"), "token2");
    EXPECT_EQ(ModeOf(In("secret")), 0600u);
    // Making an existing readable file secret narrows it.
    File::WriteAllText(In("plain"), "x");
    EXPECT_EQ(ModeOf(In("plain")), 0666u);
    File::WriteAllText(In("plain"), "y", FilePermissions::OwnerOnly);
    EXPECT_EQ(ModeOf(In("plain")), 0600u);
}

TEST_F(FileTest, ExistsDeleteAndDirectories) {
    EXPECT_FALSE(File::Exists(In("f")));
    // Deleting a missing file is not an error, unlike deleting a missing folder at the end of this
    // test.
    EXPECT_NO_THROW(File::Delete(In("f")));
    File::WriteAllText(In("f"), "");
    EXPECT_TRUE(File::Exists(In("f")));
    File::Delete(In("f"));
    EXPECT_FALSE(File::Exists(In("f")));

    Directory::CreateDirectory(In("a/b/c"));
    EXPECT_TRUE(Directory::Exists(In("a/b/c")));
    EXPECT_FALSE(File::Exists(In("a/b/c")));
    // Creating a folder that already exists is accepted, but a plain file in its place, or as its
    // parent, is refused below.
    EXPECT_NO_THROW(Directory::CreateDirectory(In("a/b/c")));
    EXPECT_THROW(File::Delete(In("a")), System::IOException);
    EXPECT_THROW(Directory::Delete(In("a")), System::IOException); // not empty
    Directory::Delete(In("a"), true);
    EXPECT_FALSE(Directory::Exists(In("a")));
    EXPECT_THROW(Directory::Delete(In("a")), System::IOException);

    File::WriteAllText(In("file"), "");
    EXPECT_THROW(Directory::CreateDirectory(In("file")), System::IOException);
    EXPECT_THROW(Directory::CreateDirectory(In("file/sub")), System::IOException);
}

TEST_F(FileTest, AppendingWriterKeepsExistingTextAndFlushesPerRecord) {
    PutRaw(In("log.txt"), "old line\n");
    AppendingTextWriter writer(In("log.txt"));
    writer.Write("[tag] ");
    writer.WriteLine("first");
    // Read through a separate stream while the writer is open, so text still held in the buffer is
    // not seen.
    EXPECT_EQ(Raw(In("log.txt")), "old line\n"); // buffered until the flush
    writer.Flush();
    EXPECT_EQ(Raw(In("log.txt")), "old line\n[tag] first\n");
    // No Flush follows, so WriteRecord has to push its text out by itself. It adds no line break
    // of its own, unlike WriteLine.
    writer.WriteRecord("second\n\n");
    EXPECT_EQ(Raw(In("log.txt")), "old line\n[tag] first\nsecond\n\n");
    // Left in the buffer on purpose, to show that Close writes out what is pending.
    writer.Write("unflushed");
    writer.Close();
    EXPECT_EQ(Raw(In("log.txt")), "old line\n[tag] first\nsecond\n\nunflushed");
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_THROW(writer.Write("late"), System::ObjectDisposedException);
    // A second Close is harmless, whereas writing after the first one throws.
    EXPECT_NO_THROW(writer.Close());
}

TEST_F(FileTest, AppendingWriterCreatesAMissingFileWithoutAByteOrderMark) {
    UmaskScope umask(0);
    {
        AppendingTextWriter writer(In("new.txt"), FilePermissions::OwnerOnly);
        writer.WriteRecord("é\n");
    }
    EXPECT_EQ(Raw(In("new.txt")), "é\n");
    EXPECT_EQ(ModeOf(In("new.txt")), 0600u);
    EXPECT_THROW(AppendingTextWriter(In("no/such/dir.txt")), System::IOException);
}

// Four threads share one writer, and each record spans two lines. If records could interleave, a
// begin line would be followed by another record's line and the pairs would no longer match.
TEST_F(FileTest, RecordsFromSeveralThreadsStayWhole) {
    constexpr int kThreads = 4;
    constexpr int kRecords = 200;
    {
        AppendingTextWriter writer(In("log.txt"));
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&writer, t] {
                for (int i = 0; i < kRecords; ++i) {
                    const std::string id = std::to_string(t) + ":" + std::to_string(i);
                    writer.WriteRecord(id + " begin\n" + id + " end\n");
                }
            });
        }
        // Joining inside the block keeps the writer alive until every thread has finished with it,
        // and the file is read only after it is destroyed.
        for (auto& thread : threads) thread.join();
    }
    std::ifstream in(In("log.txt"));
    std::string begin, end;
    int records = 0;
    while (std::getline(in, begin) && std::getline(in, end)) {
        // " begin" has 6 characters, so "2:17 begin" is cut to "2:17" and the next line must be
        // "2:17 end".
        ASSERT_EQ(begin.substr(0, begin.size() - 6) + " end", end);
        ++records;
    }
    // Matching pairs alone would not reveal lost records; the count must be 4 * 200 = 800.
    EXPECT_EQ(records, kThreads * kRecords);
}

TEST(PathTest, CombineAndParts) {
    struct Case {
        const char* first;
        const char* second;
        const char* combined;
    };
    // An absolute second part replaces the first, an empty part adds no separator, and an existing
    // trailing separator is not doubled.
    const Case cases[] = {
        {"/data", "log.txt", "/data/log.txt"},
        {"/data/", "log.txt", "/data/log.txt"},
        {"/data", "/abs/x", "/abs/x"},
        {"", "x", "x"},
        {"/data", "", "/data"},
        {"a", "b/c", "a/b/c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " + " + c.second);
        EXPECT_EQ(Path::Combine(c.first, c.second), c.combined);
    }
    EXPECT_EQ(Path::Combine("a", "b", "c.png"), "a/b/c.png");
    EXPECT_EQ(Path::GetFileName("/a/b/c.tar.gz"), "c.tar.gz");
    EXPECT_EQ(Path::GetFileName("plain"), "plain");
    EXPECT_EQ(Path::GetDirectoryName("/a/b/c.png"), "/a/b");
    EXPECT_EQ(Path::GetDirectoryName("/c.png"), "/");
    // A bare name yields an empty directory, which differs from the nullopt given for a root or an
    // empty path.
    EXPECT_EQ(Path::GetDirectoryName("c.png"), "");
    // The root has no directory.
    EXPECT_EQ(Path::GetDirectoryName("/"), std::nullopt);
    EXPECT_EQ(Path::GetDirectoryName("//"), std::nullopt);
    EXPECT_EQ(Path::GetDirectoryName(""), std::nullopt);
    // The trailing separator ends the directory part, so the result is "/a" and not its parent.
    EXPECT_EQ(Path::GetDirectoryName("/a/"), "/a");
    // Only the last dot of the file name counts; the dot in the folder "a.b" is ignored, as the
    // next check shows. A name ending in a dot has an empty extension.
    EXPECT_EQ(Path::GetExtension("/a.b/c.tar.gz"), ".gz");
    EXPECT_EQ(Path::GetExtension("/a.b/c"), "");
    EXPECT_EQ(Path::GetExtension("c."), "");
    EXPECT_EQ(Path::GetFileNameWithoutExtension("/a/c.tar.gz"), "c.tar");
}

} // namespace
