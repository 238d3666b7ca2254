#include "System/IO/AppendingTextWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "System/Exception.h"

namespace System::IO {

AppendingTextWriter::AppendingTextWriter(std::string path, FilePermissions permissions) : _path(std::move(path)) {
    if (_path.empty()) throw ArgumentException("Empty path name is not legal. (Parameter 'path')");
    const mode_t mode = permissions == FilePermissions::OwnerOnly ? 0600 : 0666;
    _fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, mode);
    if (_fd < 0) {
        const int error = errno;
        if (error == ENOENT) throw IOException("Could not find a part of the path '" + _path + "'.");
        throw IOException(std::string(std::strerror(error)) + " : '" + _path + "'");
    }
}

AppendingTextWriter::~AppendingTextWriter() {
    try {
        Close();
    } catch (...) {}
}

void AppendingTextWriter::Write(std::string_view text) {
    std::lock_guard lock(_mutex);
    ThrowIfClosed();
    _buffer.append(text);
}

void AppendingTextWriter::WriteLine(std::string_view text) {
    std::lock_guard lock(_mutex);
    ThrowIfClosed();
    _buffer.append(text).push_back('\n');
}

void AppendingTextWriter::Flush() {
    std::lock_guard lock(_mutex);
    ThrowIfClosed();
    FlushLocked();
}

void AppendingTextWriter::WriteRecord(std::string_view text) {
    std::lock_guard lock(_mutex);
    ThrowIfClosed();
    _buffer.append(text);
    FlushLocked();
}

void AppendingTextWriter::Close() {
    std::lock_guard lock(_mutex);
    if (_fd < 0) return;
    struct Closer {
        int& fd;
        ~Closer() {
            ::close(fd);
            fd = -1;
        }
    } closer{_fd};
    FlushLocked();
}

bool AppendingTextWriter::IsOpen() const {
    std::lock_guard lock(_mutex);
    return _fd >= 0;
}

void AppendingTextWriter::FlushLocked() {
    std::size_t done = 0;
    while (done < _buffer.size()) {
        const ssize_t written = ::write(_fd, _buffer.data() + done, _buffer.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            _buffer.erase(0, done);
            throw IOException(std::string(std::strerror(error)) + " : '" + _path + "'");
        }
        done += static_cast<std::size_t>(written);
    }
    _buffer.clear();
}

void AppendingTextWriter::ThrowIfClosed() const {
    if (_fd < 0) throw ObjectDisposedException("Cannot write to a closed TextWriter. (Object name: '" + _path + "')");
}

} // namespace System::IO
