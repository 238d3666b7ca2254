#pragma once
// Files in the persistent data folder and their SHA-1 checksums, which callers compare with the
// backend's by exact text equality.
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "System/CancellationToken.h"
#include "System/TaskFwd.h"

namespace Quarrowe::Common::Utils {

class FileUtils {
public:
    FileUtils() = delete;

    // Block size of the asynchronous reads.
    static constexpr std::size_t ReadBlockSize = 8192;

    // The persistent data folder joined with fileName. A name that would leave the folder (rooted,
    // or with a "." or ".." segment), an empty one or one with an empty segment or a control
    // character is refused with ArgumentException: names can come from outside.
    static std::string GetPersistentPath(std::string_view fileName);

    // One file name from data (no folders): a letter, digit or "_" first, then letters, digits,
    // "_", "-" and "."; at most 255 characters.
    static bool IsSafeFileName(std::string_view name) noexcept;

    // None when no file exists at path; else the SHA-1 of its bytes as 40 lower-case hexadecimal
    // characters. A file that exists but cannot be read throws IOException.
    static std::optional<std::string> SHA1Checksum(const std::string& path);
    // The same digest text of the stream's remaining bytes; IOException on a read error.
    static std::string SHA1Checksum(std::istream& inputStream);

    // As SHA1Checksum(path), the file read on the worker pool and closed when done; the result is
    // awaited on the caller's context. Canceled (OperationCanceledException at co_await) when the
    // token is cancelled before the last block.
    static System::Task<std::optional<std::string>> SHA1ChecksumAsync(std::string path,
                                                                      System::CancellationToken cancellationToken = {});
    // The stream's remaining bytes in blocks of ReadBlockSize on the worker pool, the token checked
    // before each block. The stream is shared with the task until it ends.
    static System::Task<std::string> SHA1ChecksumAsync(std::shared_ptr<std::istream> inputStream,
                                                       System::CancellationToken cancellationToken = {});
};

} // namespace Quarrowe::Common::Utils
