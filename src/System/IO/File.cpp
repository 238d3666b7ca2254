#include "System/IO/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "System/Exception.h"

namespace System::IO {

namespace {

[[noreturn]] void ThrowForErrno(int error, const std::string& path) {
    switch (error) {
    case ENOENT: throw FileNotFoundException("Could not find file '" + path + "'.");
    case EACCES:
    case EPERM: throw IOException("Access to the path '" + path + "' is denied.");
    case EISDIR: throw IOException("The path '" + path + "' is a directory.");
    default: throw IOException(std::string(std::strerror(error)) + " : '" + path + "'");
    }
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) noexcept : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const noexcept { return _fd; }
    // Closes now and reports the error close gives (a late write error shows up here).
    int Close() noexcept {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int _fd;
};

void WriteFully(int fd, const std::uint8_t* data, std::size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowForErrno(errno, path);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

std::string TemporaryPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

void WriteAtomically(const std::string& path, const std::uint8_t* data, std::size_t size, FilePermissions permissions) {
    if (path.empty()) throw ArgumentException("Empty path name is not legal. (Parameter 'path')");
    mode_t mode = 0666;
    bool exactMode = false;
    struct stat existing {};
    if (permissions == FilePermissions::OwnerOnly) {
        mode = 0600;
        exactMode = true;
    } else if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        mode = existing.st_mode & 07777;
        exactMode = true;
    }

    const std::string temporary = TemporaryPathFor(path);
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd.Get() < 0) {
        const int error = errno;
        if (error == ENOENT) {
            throw IOException("Could not find a part of the path '" + path + "'.");
        }
        ThrowForErrno(error, path);
    }
    try {
        // The umask may have narrowed the mode; a secret must be exactly owner-only.
        if (exactMode && ::fchmod(fd.Get(), mode) != 0) ThrowForErrno(errno, path);
        WriteFully(fd.Get(), data, size, path);
        if (::fsync(fd.Get()) != 0) ThrowForErrno(errno, path);
        if (const int error = fd.Close(); error != 0) ThrowForErrno(error, path);
        if (::rename(temporary.c_str(), path.c_str()) != 0) ThrowForErrno(errno, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) ThrowForErrno(errno, path);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) ThrowForErrno(errno, path);
    if (S_ISDIR(info.st_mode)) ThrowForErrno(EISDIR, path);

    std::vector<std::uint8_t> bytes;
    if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowForErrno(errno, path);
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

} // namespace

std::vector<std::uint8_t> File::ReadAllBytes(const std::string& path) { return ReadFile(path); }

std::string File::ReadAllText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return Detail::SanitizeUtf8(text);
}

void File::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, FilePermissions permissions) {
    WriteAtomically(path, bytes.data(), bytes.size(), permissions);
}

void File::WriteAllText(const std::string& path, std::string_view text, FilePermissions permissions) {
    WriteAtomically(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), permissions);
}

bool File::Exists(const std::string& path) noexcept {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

void File::Delete(const std::string& path) {
    if (path.empty()) throw ArgumentException("Empty path name is not legal. (Parameter 'path')");
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowForErrno(errno, path);
}

bool Directory::Exists(const std::string& path) noexcept {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void Directory::CreateDirectory(const std::string& path) {
    if (path.empty()) throw ArgumentException("Path cannot be the empty string or all whitespace. (Parameter 'path')");
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error || !Exists(path)) {
        throw IOException("Could not create the directory '" + path + "'" +
                          (error ? ": " + error.message() : std::string(": a file is in the way")));
    }
}

void Directory::Delete(const std::string& path, bool recursive) {
    if (!Exists(path)) throw IOException("Could not find a part of the path '" + path + "'.");
    std::error_code error;
    if (recursive) {
        std::filesystem::remove_all(path, error);
    } else {
        std::filesystem::remove(path, error);
    }
    if (error) throw IOException("Could not delete the directory '" + path + "': " + error.message());
}

namespace Detail {

std::string SanitizeUtf8(std::string_view bytes) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead == 0xE0) {
            length = 3;
            low = 0xA0;
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            length = 3;
        } else if (lead == 0xED) {
            length = 3;
            high = 0x9F; // no surrogates
        } else if (lead == 0xF0) {
            length = 4;
            low = 0x90;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            length = 4;
        } else if (lead == 0xF4) {
            length = 4;
            high = 0x8F;
        } else {
            out.append(kReplacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool valid = true;
        for (std::size_t k = 1; k < length; ++k, ++j) {
            if (j >= n) {
                valid = false;
                break;
            }
            const auto c = static_cast<unsigned char>(bytes[j]);
            const unsigned char lo = (k == 1) ? low : 0x80;
            const unsigned char hi = (k == 1) ? high : 0xBF;
            if (c < lo || c > hi) {
                valid = false;
                break;
            }
        }
        if (valid) {
            out.append(bytes.substr(i, length));
        } else {
            out.append(kReplacement);
        }
        i = j;
    }
    return out;
}

} // namespace Detail

} // namespace System::IO
