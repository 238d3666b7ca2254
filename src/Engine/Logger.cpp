/*
 * Turns log calls into records and delivers each to the console and then to the log-message
 * handlers. The public log calls check the filter first, build the condition and stack text, and
 * pass both to Emit. Emit uses the installed console sink, or a standard stream when there is
 * none, and then raises the application's threaded log event. Sinks and handlers are called with
 * no lock held, on copies taken under a lock, so they may log or change registrations themselves.
 * A per-thread dispatch depth tells code that it is running inside a handler.
 */
#include "Engine/Logger.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Engine/Application.h"

namespace Engine {

const char* ToString(LogType type) {
    switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

const char* ToString(StackTraceLogType type) {
    switch (type) {
    case StackTraceLogType::None: return "None";
    case StackTraceLogType::ScriptOnly: return "ScriptOnly";
    case StackTraceLogType::Full: return "Full";
    }
    return "None";
}

namespace {

// Counts the Invoke calls now active on this thread, for all LogMessageEvent instances together.
// Retire reads it to avoid waiting for itself, Emit to stop recursion.
thread_local int t_dispatchDepth = 0;

struct DispatchScope {
    DispatchScope() noexcept { ++t_dispatchDepth; }
    ~DispatchScope() { --t_dispatchDepth; }
};

// Allocated once and never destroyed, so writes made while statics are torn down still find a live
// mutex.
std::mutex& StandardStreamMutex() {
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}

void WriteToStandardStream(std::FILE* stream, std::string_view text) {
    // Held across text, newline and flush, so lines written here by different threads do not mix.
    std::lock_guard lock(StandardStreamMutex());
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// Guards the index into the array of stack trace settings.
bool IsKnownType(LogType type) noexcept {
    const int value = static_cast<int>(type);
    return value >= 0 && value <= 4;
}

// Adds a newline only when the text does not already end in one, so "a" and "a\n" both give one
// line.
void AppendLine(std::string& text, std::string_view line) {
    text.append(line);
    if (text.empty() || text.back() != '\n') text.push_back('\n');
}

} // namespace

// An empty handler is ignored. A handler added twice gets two entries and is called twice.
LogMessageEvent& LogMessageEvent::operator+=(Handler handler) {
    if (!handler) return *this;
    auto entry = std::make_shared<Entry>(std::move(handler));
    std::lock_guard lock(_mutex);
    _entries.push_back(std::move(entry));
    return *this;
}

// Removes the most recently added equal handler; an unknown one changes nothing.
LogMessageEvent& LogMessageEvent::operator-=(const Handler& handler) {
    std::shared_ptr<Entry> removed;
    {
        std::lock_guard lock(_mutex);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if ((*it)->handler == handler) {
                removed = std::move(*it);
                // The base of the next reverse iterator is the forward iterator to this same
                // element.
                _entries.erase(std::next(it).base());
                break;
            }
        }
    }
    // Done after the list lock is released: Retire may wait for a running handler, and that
    // handler may itself need the list lock to add or remove one.
    if (removed) Retire(*removed);
    return *this;
}

void LogMessageEvent::Clear() {
    std::vector<std::shared_ptr<Entry>> removed;
    {
        std::lock_guard lock(_mutex);
        removed.swap(_entries);
    }
    for (const auto& entry : removed) Retire(*entry);
}

// Marks the entry so that no dispatch starts it again, then waits until calls already running on
// other threads have returned. After a removal made outside any handler, what the handler uses can
// therefore be torn down.
void LogMessageEvent::Retire(Entry& entry) {
    std::unique_lock lock(entry.mutex);
    entry.removed = true;
    // Inside a handler there is no wait, since a handler removing itself would wait for its own
    // call to end. Calls on other threads may then still be running when the removal returns.
    if (t_dispatchDepth > 0) return;
    entry.idle.wait(lock, [&] { return entry.running == 0; });
}

// Calls the handlers registered at the start, in the order added. One added during the dispatch
// waits for the next record; one removed before its turn is skipped through its removed flag.
void LogMessageEvent::Invoke(const std::string& condition, const std::string& stackTrace, LogType type) const noexcept {
    std::vector<std::shared_ptr<Entry>> snapshot;
    {
        std::lock_guard lock(_mutex);
        snapshot = _entries;
    }
    DispatchScope scope;
    for (const auto& entry : snapshot) {
        {
            std::lock_guard lock(entry->mutex);
            if (entry->removed) continue;
            // Counted under the same lock as the removed check, so Retire either prevents the call
            // or sees it running.
            ++entry->running;
        }
        try {
            if (!entry->handler.TargetIsGone()) entry->handler(condition, stackTrace, type);
        } catch (const std::exception& e) {
            // Written straight to the stream instead of logged, and the loop goes on, so one
            // failing handler does not keep the record from the others.
            WriteToStandardStream(stderr, std::string("A log-message handler threw: ") + Logger::ConditionOf(e));
        } catch (...) {
            WriteToStandardStream(stderr, "A log-message handler threw: Exception: Unknown exception");
        }
        {
            std::lock_guard lock(entry->mutex);
            // Only Retire waits on idle, and it sets removed first, so other entries need no
            // wake-up.
            if (--entry->running == 0 && entry->removed) entry->idle.notify_all();
        }
    }
}

bool LogMessageEvent::Empty() const {
    std::lock_guard lock(_mutex);
    return _entries.empty();
}

std::size_t LogMessageEvent::Count() const {
    std::lock_guard lock(_mutex);
    return _entries.size();
}

bool LogMessageEvent::IsDispatchingOnThisThread() noexcept { return t_dispatchDepth > 0; }

// While logging is enabled, exceptions pass whatever the filter is, and a filter of Exception lets
// nothing else through. Other types are compared by their enum number.
bool Logger::IsLogTypeAllowed(LogType type) const noexcept {
    if (!_enabled.load()) return false;
    if (type == LogType::Exception) return true;
    const LogType filter = _filter.load();
    if (filter == LogType::Exception) return false;
    return static_cast<int>(type) <= static_cast<int>(filter);
}

StackTraceLogType Logger::GetStackTraceLogType(LogType type) const noexcept {
    if (!IsKnownType(type)) return StackTraceLogType::None;
    return _stackTypes[static_cast<int>(type)].load();
}

void Logger::SetStackTraceLogType(LogType type, StackTraceLogType stackType) noexcept {
    if (!IsKnownType(type)) return;
    _stackTypes[static_cast<int>(type)].store(stackType);
}

// Returns the sink that was installed, so the caller can put it back later. Emit calls a copy, so
// the old sink may still be running on another thread after this returns.
Logger::ConsoleSink Logger::SetConsoleSink(ConsoleSink sink) {
    std::lock_guard lock(_consoleMutex);
    std::swap(_consoleSink, sink);
    return sink;
}

void Logger::Log(LogType type, std::string_view message, std::source_location location) {
    // Checked before any text is built, so a filtered call costs no stack trace.
    if (!IsLogTypeAllowed(type)) return;
    Emit(type, std::string(message), StackText(type, "Log()", location));
}

void Logger::LogThrough(LogType type, std::string_view message, std::string_view frontFrame,
                        std::source_location location) {
    if (!IsLogTypeAllowed(type)) return;
    Emit(type, std::string(message), StackText(type, "Log()", location, frontFrame));
}

void Logger::Log(LogType type, std::string_view tag, std::string_view message, std::source_location location) {
    if (!IsLogTypeAllowed(type)) return;
    std::string text;
    // The 2 is for the colon and space: tag "Net" and message "down" give "Net: down".
    text.reserve(tag.size() + 2 + message.size());
    text.append(tag).append(": ").append(message);
    Emit(type, std::move(text), StackText(type, "Log()", location));
}

// Prefers the traces the exception carries: its own first, then those of its inner exceptions from
// the outside in, with a marker line between them. If there are none, the place of the logging
// call is used.
void Logger::LogException(const std::exception& exception, std::source_location location) {
    if (!IsLogTypeAllowed(LogType::Exception)) return;
    std::string stack;
    if (GetStackTraceLogType(LogType::Exception) != StackTraceLogType::None) {
        if (const auto* e = dynamic_cast<const System::Exception*>(&exception)) {
            if (!e->StackTrace().empty()) AppendLine(stack, e->StackTrace());
            for (auto inner = e->InnerException(); inner; inner = inner->InnerException()) {
                if (inner->StackTrace().empty()) continue;
                // No marker before the first trace, which happens when the outer exception has
                // none.
                if (!stack.empty()) stack.append("--- End of inner exception stack trace ---\n");
                AppendLine(stack, inner->StackTrace());
            }
        }
        if (stack.empty()) stack = StackText(LogType::Exception, "LogException()", location);
    }
    Emit(LogType::Exception, ConditionOf(exception), std::move(stack));
}

void Logger::LogException(std::exception_ptr exception, std::source_location location) {
    if (!exception) return;
    try {
        // Rethrowing is how the type behind the pointer is recovered; null has already returned,
        // as it must not be rethrown.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e, location);
    } catch (...) {
        if (!IsLogTypeAllowed(LogType::Exception)) return;
        Emit(LogType::Exception, "Exception: Unknown exception",
             StackText(LogType::Exception, "LogException()", location));
    }
}

// Joins the whole chain on one line, such as "Outer: a ---> Inner: b". Exceptions not derived from
// System::Exception get the plain "Exception: " prefix and their what() text.
std::string Logger::ConditionOf(const std::exception& exception) {
    const auto* e = dynamic_cast<const System::Exception*>(&exception);
    if (e == nullptr) return std::string("Exception: ") + exception.what();
    std::string text = std::string(e->TypeName()) + ": " + e->Message();
    for (auto inner = e->InnerException(); inner; inner = inner->InnerException()) {
        text.append(" ---> ").append(inner->TypeName()).append(": ").append(inner->Message());
    }
    return text;
}

// Resets the filter, the switches and the stack trace modes; the console sink and the registered
// handlers stay as they are.
void Logger::ResetForTests() {
    _filter.store(LogType::Log);
    _enabled.store(true);
    _consoleEnabled.store(true);
    for (auto& type : _stackTypes) type.store(StackTraceLogType::ScriptOnly);
}

// Builds the logger's own line, then the optional front frame, then the caller as "function (at
// file:line)". Full mode adds the native frames below; None gives an empty string.
std::string Logger::StackText(LogType type, std::string_view operation, const std::source_location& location,
                              std::string_view frontFrame) const {
    const StackTraceLogType mode = GetStackTraceLogType(type);
    if (mode == StackTraceLogType::None) return std::string();
    std::string text;
    text.append(FullName).append(":").append(operation).push_back('\n');
    if (!frontFrame.empty()) AppendLine(text, frontFrame);
    text.append(location.function_name()).append(" (at ").append(location.file_name()).append(":");
    text.append(std::to_string(location.line())).append(")\n");
    if (mode == StackTraceLogType::Full) {
        void* frames[64];
        const int count = ::backtrace(frames, 64);
        // Null when the symbols cannot be allocated; the text then keeps the lines above. The
        // result is one block, so a single free releases it.
        if (char** symbols = ::backtrace_symbols(frames, count)) {
            // The first frames are this function and the logging call itself.
            for (int i = 2; i < count; ++i) AppendLine(text, symbols[i]);
            std::free(symbols);
        }
    }
    return text;
}

void Logger::Emit(LogType type, std::string condition, std::string stackTrace) const {
    if (_consoleEnabled.load()) {
        ConsoleSink sink;
        {
            std::lock_guard lock(_consoleMutex);
            // Copied so the sink runs without the lock; a sink that logs or installs another sink
            // would otherwise deadlock.
            sink = _consoleSink;
        }
        if (sink) {
            try {
                sink(LogRecord{type, condition, stackTrace});
            } catch (...) {
                // The failure stops here, so the handlers below still get the record.
                WriteToStandardStream(stderr, "The console sink threw; record: " + condition);
            }
        } else {
            // Without a sink only the condition is printed; the stack trace goes to the handlers.
            WriteToStandardStream(type == LogType::Log ? stdout : stderr, condition);
        }
    }
    // A record logged by a log-message handler reaches the console only: raising it again could
    // recurse without end.
    if (LogMessageEvent::IsDispatchingOnThisThread()) return;
    Application::LogMessageReceivedThreaded().Invoke(condition, stackTrace, type);
}

namespace Debug {
Engine::Logger& DefaultLogger() {
    // Never destroyed: code may still log while other statics are torn down at exit.
    static Engine::Logger* logger = new Engine::Logger();
    return *logger;
}
} // namespace Debug

// Replaces the default logger's console sink, so records no longer reach the earlier one. The
// lambda shares ownership of the store, because a copy of the sink may still be called after the
// capture is gone.
ConsoleCapture::ConsoleCapture() : _store(std::make_shared<Store>()) {
    _previous = Debug::DefaultLogger().SetConsoleSink([store = _store](const LogRecord& record) {
        std::lock_guard lock(store->mutex);
        store->records.push_back(record);
    });
}

// Puts back the sink found at construction, so nested captures must end in reverse order.
ConsoleCapture::~ConsoleCapture() { Debug::DefaultLogger().SetConsoleSink(std::move(_previous)); }

// Returns a copy, since other threads may keep adding records.
std::vector<LogRecord> ConsoleCapture::Records() const {
    std::lock_guard lock(_store->mutex);
    return _store->records;
}

std::vector<std::string> ConsoleCapture::Conditions() const {
    std::lock_guard lock(_store->mutex);
    std::vector<std::string> conditions;
    conditions.reserve(_store->records.size());
    for (const auto& record : _store->records) conditions.push_back(record.condition);
    return conditions;
}

void ConsoleCapture::Clear() {
    std::lock_guard lock(_store->mutex);
    _store->records.clear();
}

} // namespace Engine
