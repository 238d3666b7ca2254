#include "System/IO/Path.h"

namespace System::IO {

std::string Path::Combine(std::string_view first, std::string_view second) {
    if (second.empty()) return std::string(first);
    if (first.empty() || IsPathRooted(second)) return std::string(second);
    std::string result(first);
    if (result.back() != DirectorySeparatorChar) result.push_back(DirectorySeparatorChar);
    result.append(second);
    return result;
}

std::string Path::Combine(std::string_view first, std::string_view second, std::string_view third) {
    return Combine(Combine(first, second), third);
}

bool Path::IsPathRooted(std::string_view path) noexcept {
    return !path.empty() && path.front() == DirectorySeparatorChar;
}

std::string Path::GetFileName(std::string_view path) {
    const auto slash = path.rfind(DirectorySeparatorChar);
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::optional<std::string> Path::GetDirectoryName(std::string_view path) {
    if (path.find_first_not_of(DirectorySeparatorChar) == std::string_view::npos) return std::nullopt;
    const auto slash = path.rfind(DirectorySeparatorChar);
    if (slash == std::string_view::npos) return std::string();
    if (slash == 0) return std::string(1, DirectorySeparatorChar);
    return std::string(path.substr(0, slash));
}

std::string Path::GetExtension(std::string_view path) {
    const std::string name = GetFileName(path);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size()) return std::string();
    return name.substr(dot);
}

std::string Path::GetFileNameWithoutExtension(std::string_view path) {
    std::string name = GetFileName(path);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

} // namespace System::IO
