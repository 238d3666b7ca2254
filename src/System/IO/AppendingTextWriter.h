#pragma once
// A text file opened for appending: created when absent, never truncated, UTF-8 without a
// byte-order mark, "\n" line ends. Text collects in memory until Flush; WriteRecord writes a whole
// record and flushes it in one call, so records from several threads never interleave.
#include <mutex>
#include <string>
#include <string_view>

#include "System/IO/File.h"

namespace System::IO {

class AppendingTextWriter {
public:
    // Throws IOException (with the path) when the file cannot be opened or created.
    explicit AppendingTextWriter(std::string path, FilePermissions permissions = FilePermissions::Default);
    AppendingTextWriter(const AppendingTextWriter&) = delete;
    AppendingTextWriter& operator=(const AppendingTextWriter&) = delete;
    // Flushes what is left and closes; errors at this point are swallowed.
    ~AppendingTextWriter();

    void Write(std::string_view text);
    void WriteLine(std::string_view text);
    void Flush();
    void WriteRecord(std::string_view text);
    // Flushes and closes. Later writes throw ObjectDisposedException; a second Close does nothing.
    void Close();

    bool IsOpen() const;
    const std::string& FilePath() const noexcept { return _path; }

private:
    void FlushLocked();
    void ThrowIfClosed() const;

    const std::string _path;
    mutable std::mutex _mutex;
    std::string _buffer;
    int _fd = -1;
};

} // namespace System::IO
