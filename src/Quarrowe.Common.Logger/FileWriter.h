#pragma once
// A sink that writes each record to "<persistent data path>/log.txt":
//   [tag] description
//   stack text
//   (empty line)
// The file is emptied when the writer opens it, so it holds this writer's records only, and each
// record is flushed before the next one starts.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "Quarrowe.Common.Logger/Writer.h"
#include "System/IO/AppendingTextWriter.h"

namespace Quarrowe::Common::Logger {

class FileWriter : public Writer {
public:
    static constexpr std::string_view FileName = "/log.txt";

    // Throws System::IOException when the file cannot be opened; make it with Writer::Create.
    explicit FileWriter(Quarrowe::Common::Logger::LogLevel logLevel);

    static std::string LogFilePath();

protected:
    using Writer::WriteLogMessage;
    void WriteLogMessage(std::string_view tag, std::string_view description, std::string_view stackTrace,
                         Engine::LogType type) override;
    void OnDispose() override;

private:
    // Keeps one record's lines together when several threads log at once.
    std::mutex _recordMutex;
    std::unique_ptr<System::IO::AppendingTextWriter> _mStreamWriter;
};

} // namespace Quarrowe::Common::Logger
