#pragma once
// The engine's default logger. A record that passes the filter goes to the console sink and is
// then raised on Application::LogMessageReceivedThreaded, synchronously, on the emitting thread.
//
// Layout of a record's condition text: an untagged record is the message itself; a tagged one is
// "tag: message". Code that wants its own tag layout formats it into the message.
//
// Stack text: one frame per line, each line ending in "\n". C++ code keeps no stack it could print,
// so the logger writes what it knows:
//   line 1: the logger's own frame, "Engine.Logger:" and the operation, e.g. "Engine.Logger:Log()";
//   line 2: the call site that reached the logger, "<function> (at <file>:<line>)", taken from the
//           source location passed to the call (by default the direct caller);
//   Full mode only: the native return addresses of the emitting thread, one per line.
// A sink that cuts the logger's frames drops the first two lines. Exceptions carry their own stack
// text instead (see LogException). With StackTraceLogType::None the stack text is empty.
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "System/Delegate.h"
#include "System/Exception.h"

namespace Engine {

// Numbers as the engine gives them.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
const char* ToString(LogType type);

enum class StackTraceLogType : int { None = 0, ScriptOnly = 1, Full = 2 };
const char* ToString(StackTraceLogType type);

// The log-message event: (condition, stack text, type). It follows the multicast rules of
// System::Event (+= appends, duplicates allowed; -= removes the last equal handler; an emission
// walks the list as it was when the emission started) and adds what sinks on other threads need:
// - once -= (or Clear) returns, the removed handler is never called again: -= waits for calls of
//   it that are running on other threads. Called from inside a log-message handler, -= only stops
//   new calls (waiting there could deadlock two handlers on each other). Do not call -= while
//   holding a lock that a handler of this event takes.
// - an exception thrown by a handler is reported on stderr and does not stop the other handlers
//   or reach the code that logged.
// - a handler whose engine target has died is skipped.
class LogMessageEvent {
public:
    using Handler = System::Delegate<void(const std::string&, const std::string&, LogType)>;

    LogMessageEvent() = default;
    LogMessageEvent(const LogMessageEvent&) = delete;
    LogMessageEvent& operator=(const LogMessageEvent&) = delete;

    LogMessageEvent& operator+=(Handler handler);
    LogMessageEvent& operator-=(const Handler& handler);
    void Invoke(const std::string& condition, const std::string& stackTrace, LogType type) const noexcept;
    void operator()(const std::string& condition, const std::string& stackTrace, LogType type) const noexcept {
        Invoke(condition, stackTrace, type);
    }

    bool Empty() const;
    std::size_t Count() const;
    void Clear();
    // True while the calling thread is inside a handler of a log-message event.
    static bool IsDispatchingOnThisThread() noexcept;

private:
    struct Entry {
        explicit Entry(Handler h) : handler(std::move(h)) {}
        Handler handler;
        std::mutex mutex;
        std::condition_variable idle;
        int running = 0;
        bool removed = false;
    };
    static void Retire(Entry& entry);

    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<Entry>> _entries;
};

// One record as the console sink receives it.
struct LogRecord {
    LogType type;
    std::string condition;
    std::string stackTrace;
};

class Logger {
public:
    // The logger's full name, with which its stack frames begin (followed by ":").
    static constexpr std::string_view FullName = "Engine.Logger";
    using ConsoleSink = std::function<void(const LogRecord&)>;

    // Filter: Exception always passes; Error, Assert, Warning and Log pass when their number is at
    // most the filter's (at Warning: Error, Assert, Warning and Exception; at Log: everything);
    // with the filter at Exception only exceptions pass. Default: Log.
    LogType FilterLogType() const noexcept { return _filter.load(); }
    void SetFilterLogType(LogType type) noexcept { _filter.store(type); }
    // A disabled logger drops every record. Default: enabled.
    bool LogEnabled() const noexcept { return _enabled.load(); }
    void SetLogEnabled(bool enabled) noexcept { _enabled.store(enabled); }
    bool IsLogTypeAllowed(LogType type) const noexcept;

    // Per type; default ScriptOnly for every type.
    StackTraceLogType GetStackTraceLogType(LogType type) const noexcept;
    void SetStackTraceLogType(LogType type, StackTraceLogType stackType) noexcept;

    // The console sink: the condition on stdout for Log, on stderr otherwise. Default: enabled.
    bool ConsoleEnabled() const noexcept { return _consoleEnabled.load(); }
    void SetConsoleEnabled(bool enabled) noexcept { _consoleEnabled.store(enabled); }
    // Replaces where console records go (tests capture them); an empty sink restores stdout and
    // stderr. Returns the sink that was installed. The sink may be called from any thread.
    ConsoleSink SetConsoleSink(ConsoleSink sink);

    void Log(LogType type, std::string_view message, std::source_location location = std::source_location::current());
    void Log(LogType type, std::string_view tag, std::string_view message,
             std::source_location location = std::source_location::current());
    // For a logging front that passes on its own caller's call site: the stack text carries the
    // front's frame between the logger's frame and the call site, one frame per caller, so a
    // sink that cuts the logger's frame and its caller's keeps the call site.
    void LogThrough(LogType type, std::string_view message, std::string_view frontFrame,
                    std::source_location location = std::source_location::current());
    void Log(std::string_view message, std::source_location location = std::source_location::current()) {
        Log(LogType::Log, message, location);
    }
    void Log(std::string_view tag, std::string_view message,
             std::source_location location = std::source_location::current()) {
        Log(LogType::Log, tag, message, location);
    }
    void LogWarning(std::string_view tag, std::string_view message,
                    std::source_location location = std::source_location::current()) {
        Log(LogType::Warning, tag, message, location);
    }
    void LogError(std::string_view tag, std::string_view message,
                  std::source_location location = std::source_location::current()) {
        Log(LogType::Error, tag, message, location);
    }
    // Condition: "Type: message", followed by " ---> Type: message" for each inner exception.
    // Stack text: the exception's own stack text, then each inner exception's after a line
    // "--- End of inner exception stack trace ---"; when none of them has any, the logger's frames
    // as for other records.
    void LogException(const std::exception& exception, std::source_location location = std::source_location::current());
    // For catch (...): a foreign exception logs as "Exception: Unknown exception".
    void LogException(std::exception_ptr exception, std::source_location location = std::source_location::current());

    // Tests: filter Log, enabled, ScriptOnly stacks, console enabled. The console sink is left as
    // it is: it belongs to whoever installed it (a ConsoleCapture restores it itself).
    void ResetForTests();

    static std::string ConditionOf(const std::exception& exception);

private:
    void Emit(LogType type, std::string condition, std::string stackTrace) const;
    std::string StackText(LogType type, std::string_view operation, const std::source_location& location,
                          std::string_view frontFrame = {}) const;

    std::atomic<LogType> _filter{LogType::Log};
    std::atomic<bool> _enabled{true};
    std::atomic<bool> _consoleEnabled{true};
    std::atomic<StackTraceLogType> _stackTypes[5] = {StackTraceLogType::ScriptOnly, StackTraceLogType::ScriptOnly,
                                                     StackTraceLogType::ScriptOnly, StackTraceLogType::ScriptOnly,
                                                     StackTraceLogType::ScriptOnly};
    mutable std::mutex _consoleMutex;
    ConsoleSink _consoleSink;
};

namespace Debug {
// The process-wide default logger.
Engine::Logger& DefaultLogger();
} // namespace Debug

// Tests: collects the default logger's console records for its lifetime instead of printing them,
// then restores the sink that was there before.
class ConsoleCapture {
public:
    ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;
    ~ConsoleCapture();

    std::vector<LogRecord> Records() const;
    // The conditions of the captured records, in order.
    std::vector<std::string> Conditions() const;
    void Clear();

private:
    struct Store {
        std::mutex mutex;
        std::vector<LogRecord> records;
    };
    std::shared_ptr<Store> _store;
    Logger::ConsoleSink _previous;
};

} // namespace Engine
