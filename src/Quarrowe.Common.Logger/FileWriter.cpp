/*
 * Keeps one append stream open on the log file from construction until disposal and writes each
 * record the Writer base hands over. One mutex covers both writing and closing, so the stream is
 * not closed halfway through a record.
 */
#include "Quarrowe.Common.Logger/FileWriter.h"

#include "Engine/Application.h"
#include "System/IO/File.h"

namespace Quarrowe::Common::Logger {

// FileName starts with its own slash, so none is added between the two parts.
std::string FileWriter::LogFilePath() { return Engine::Application::PersistentDataPath() + std::string(FileName); }

FileWriter::FileWriter(Quarrowe::Common::Logger::LogLevel logLevel) : Writer(logLevel) {
    const std::string path = LogFilePath();
    // An earlier run's text is cleared rather than partly overwritten, which would leave stale
    // records after the new ones.
    System::IO::File::WriteAllText(path, {});
    _mStreamWriter = std::make_unique<System::IO::AppendingTextWriter>(path);
}

void FileWriter::WriteLogMessage(std::string_view tag, std::string_view description, std::string_view stackTrace,
                                 Engine::LogType) {
    std::lock_guard lock(_recordMutex);
    _mStreamWriter->Write("[");
    _mStreamWriter->Write(tag);
    _mStreamWriter->Write("] ");
    _mStreamWriter->WriteLine(description);
    _mStreamWriter->WriteLine(stackTrace);
    _mStreamWriter->WriteLine({});
    _mStreamWriter->Flush();
}

void FileWriter::OnDispose() {
    // Waits for a record still being written before the stream closes.
    std::lock_guard lock(_recordMutex);
    _mStreamWriter->Close();
}

} // namespace Quarrowe::Common::Logger
