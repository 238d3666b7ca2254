/*
 * The two sinks differ in which WriteLogMessage overload they override, so tests can exercise both
 * delivery forms of Writer. Messages may arrive on several threads, so the stored state is guarded
 * by a mutex and handed out as a copy.
 */
#pragma once
// Sinks that keep what they receive, for tests.
#include <mutex>
#include <string>
#include <vector>

#include "Quarrowe.Common.Logger/Writer.h"

namespace LoggerTests {

// Owns its strings, so a record received as views stays valid after the call that delivered it.
struct WrittenRecord {
    std::string tag;
    std::string description;
    std::string stackTrace;
    Engine::LogType type;
};

// Overrides the view form.
class RecordingWriter : public Quarrowe::Common::Logger::Writer {
public:
    explicit RecordingWriter(Quarrowe::Common::Logger::LogLevel level) : Writer(level) {}

    // Copying under the lock lets a test walk the result while other threads go on logging.
    std::vector<WrittenRecord> Records() const {
        std::lock_guard lock(_mutex);
        return _records;
    }
    int DisposeCount() const {
        std::lock_guard lock(_mutex);
        return _disposeCount;
    }

protected:
    using Writer::WriteLogMessage;
    void WriteLogMessage(std::string_view tag, std::string_view description, std::string_view stackTrace,
                         Engine::LogType type) override {
        std::lock_guard lock(_mutex);
        _records.push_back({std::string(tag), std::string(description), std::string(stackTrace), type});
    }
    // Counts calls rather than setting a flag, so a test can see that a second Dispose runs this
    // hook again.
    void OnDispose() override {
        std::lock_guard lock(_mutex);
        ++_disposeCount;
    }

private:
    // Mutable because the const readers lock it too.
    mutable std::mutex _mutex;
    std::vector<WrittenRecord> _records;
    int _disposeCount = 0;
};

// Overrides the text form only, as the remote writer does.
class TextRecordingWriter : public Quarrowe::Common::Logger::Writer {
public:
    explicit TextRecordingWriter(Quarrowe::Common::Logger::LogLevel level) : Writer(level) {}

    std::vector<WrittenRecord> Records() const {
        std::lock_guard lock(_mutex);
        return _records;
    }

protected:
    using Writer::WriteLogMessage;
    void WriteLogMessage(const std::string& tag, const std::string& description, const std::string& stackTrace,
                         Engine::LogType type) override {
        // The lock covers only the append, so concurrent deliveries cannot corrupt the vector.
        std::lock_guard lock(_mutex);
        _records.push_back({tag, description, stackTrace, type});
    }

private:
    mutable std::mutex _mutex;
    std::vector<WrittenRecord> _records;
};

} // namespace LoggerTests
