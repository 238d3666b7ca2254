#pragma once
// The engine's default logger. Every record passes the filter, goes to the console sink, and is
// raised on Application::LogMessageReceivedThreaded on the emitting thread.
#include <atomic>
#include <exception>
#include <string>
#include <string_view>

#include "System/Exception.h"

namespace Engine {

// Numbers as the engine gives them.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* ToString(LogType type);

class Logger {
public:
    // Records whose type ranks above the filter are dropped: with the filter at Warning, Error,
    // Assert, Warning and Exception pass and Log does not. Exception always ranks as Error.
    LogType FilterLogType() const noexcept { return _filter.load(); }
    void SetFilterLogType(LogType type) noexcept { _filter.store(type); }
    bool LogEnabled() const noexcept { return _enabled.load(); }
    void SetLogEnabled(bool enabled) noexcept { _enabled.store(enabled); }
    bool IsLogTypeAllowed(LogType type) const noexcept;

    void Log(LogType type, std::string_view message);
    // A tagged record is written "tag: message".
    void Log(LogType type, std::string_view tag, std::string_view message);
    void Log(std::string_view tag, std::string_view message) { Log(LogType::Log, tag, message); }
    void LogWarning(std::string_view tag, std::string_view message) { Log(LogType::Warning, tag, message); }
    void LogError(std::string_view tag, std::string_view message) { Log(LogType::Error, tag, message); }
    void LogException(const std::exception& exception);

private:
    void Emit(LogType type, std::string condition, std::string stackTrace);

    std::atomic<LogType> _filter{LogType::Log};
    std::atomic<bool> _enabled{true};
};

namespace Debug {
// The process-wide default logger.
Engine::Logger& DefaultLogger();
} // namespace Debug

} // namespace Engine
