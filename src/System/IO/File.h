#pragma once
// Whole-file reads and writes. Every failure is an IOException (FileNotFoundException for a
// missing file) whose message names the path.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace System::IO {

enum class FilePermissions {
    // A new file gets the process's default mode; a replaced file keeps the mode it had.
    Default,
    // Readable and writable by the owner only (0600), for secrets.
    OwnerOnly,
};

class File {
public:
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
    // Decodes UTF-8: a leading byte-order mark is skipped and each invalid sequence becomes
    // U+FFFD, so the result is always well-formed.
    static std::string ReadAllText(const std::string& path);

    // Replace the file's contents atomically: the data goes to a temporary file in the same
    // folder, which is then renamed over the target. Readers see the old or the new file, never
    // a part; on failure the target is untouched and no temporary file is left behind.
    static void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                              FilePermissions permissions = FilePermissions::Default);
    // UTF-8 without a byte-order mark.
    static void WriteAllText(const std::string& path, std::string_view text,
                             FilePermissions permissions = FilePermissions::Default);

    // True for an existing regular file (a folder is not a file).
    static bool Exists(const std::string& path) noexcept;
    // Removing a file that does not exist is not an error.
    static void Delete(const std::string& path);
};

class Directory {
public:
    static bool Exists(const std::string& path) noexcept;
    // Creates the folder and any missing parents; an existing folder is fine.
    static void CreateDirectory(const std::string& path);
    // Without recursive, the folder must be empty. A missing folder is an error, as in the runtime.
    static void Delete(const std::string& path, bool recursive = false);
};

namespace Detail {
// Replaces every invalid UTF-8 sequence (each maximal invalid subpart) with U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);
} // namespace Detail

} // namespace System::IO
