#pragma once
// Path text helpers with the runtime's rules, on '/' separated paths.
#include <optional>
#include <string>
#include <string_view>

namespace System::IO {

class Path {
public:
    static constexpr char DirectorySeparatorChar = '/';

    // Joins two parts with one separator; a rooted second part replaces the first, an empty part
    // is skipped.
    static std::string Combine(std::string_view first, std::string_view second);
    static std::string Combine(std::string_view first, std::string_view second, std::string_view third);

    static bool IsPathRooted(std::string_view path) noexcept;
    // Everything after the last separator.
    static std::string GetFileName(std::string_view path);
    // Everything before the last separator ("/" for a file in the root, empty when there is none);
    // none for the root itself and for an empty path, which have no directory.
    static std::optional<std::string> GetDirectoryName(std::string_view path);
    // The extension with its leading ".", or empty.
    static std::string GetExtension(std::string_view path);
    static std::string GetFileNameWithoutExtension(std::string_view path);
};

} // namespace System::IO
