#pragma once
// The base of log sinks. A writer receives every record the engine emits (facade calls, direct
// engine logging, logged exceptions), on the emitting thread, possibly from several threads at
// once. Per record it checks the type against its own LogLevel, drops empty records and untagged
// ones beginning with "nolog", cuts the logger's two frames off the stack text, splits "[tag] text"
// back into tag and description and hands the result to WriteLogMessage.
//
// Sinks are made with Writer::Create, which subscribes only once the sink is fully built and
// unsubscribes before the sink is destroyed, so no record ever reaches a half-built or half-torn
// object. Dispose unsubscribes (waiting for records still being written on other threads), then
// runs OnDispose; it may run twice, and OnDispose then runs again.
//
// A sink overrides exactly one WriteLogMessage form: the view form when it can write without
// building strings, the text form when it needs strings of its own. Add
// `using Writer::WriteLogMessage;` beside the override so the other form is not hidden. A sink must
// not call Dispose from inside its own WriteLogMessage. Inside a sink, the member LogLevel() hides
// the enum: name the type Quarrowe::Common::Logger::LogLevel there. What a sink throws is caught and reported
// by the engine's event; the record is lost for that sink only.
#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Logger/LogLevel.h"

namespace Quarrowe::Common::Logger {

class Writer {
public:
    // Rank of each engine message type, most severe first.
    static constexpr std::array<Engine::LogType, 5> WeightedLogTypeArray{
        Engine::LogType::Exception, Engine::LogType::Assert, Engine::LogType::Error, Engine::LogType::Warning,
        Engine::LogType::Log};

    template <class W, class... Args>
    static std::shared_ptr<W> Create(Args&&... args) {
        static_assert(std::is_base_of_v<Writer, W>, "a sink derives from Writer");
        std::shared_ptr<W> writer(new W(std::forward<Args>(args)...), [](W* w) {
            w->Unsubscribe();
            delete w;
        });
        writer->Subscribe();
        return writer;
    }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    virtual ~Writer();

    Quarrowe::Common::Logger::LogLevel LogLevel() const noexcept { return _logLevel.load(std::memory_order_relaxed); }
    void SetLogLevel(Quarrowe::Common::Logger::LogLevel level) noexcept {
        _logLevel.store(level, std::memory_order_relaxed);
    }

    void Dispose();

    // The pieces of the record handling, for sinks and tests.
    // -1 when charInstance < 1, source is empty or has fewer occurrences.
    static int IndexOfNth(std::string_view source, char matchChar, int charInstance) noexcept;
    // Everything after the second line feed when the text begins with the engine logger's frame
    // prefix ("Engine.Logger:"); otherwise the whole text.
    static std::string_view CutLoggerStack(std::string_view stacktrace) noexcept;
    // The inverse of Log::FormatMessage; both outputs are views into condition. Untagged text
    // gives an empty tag and the whole text. The one character after "]" is skipped whatever it is.
    static void SplitCondition(std::string_view condition, std::string_view& tag,
                               std::string_view& description) noexcept;

protected:
    explicit Writer(Quarrowe::Common::Logger::LogLevel logLevel) noexcept;

    // View form: by default builds strings and calls the text form.
    virtual void WriteLogMessage(std::string_view tag, std::string_view description, std::string_view stackTrace,
                                 Engine::LogType type);
    // Text form: by default does nothing.
    virtual void WriteLogMessage(const std::string& tag, const std::string& description, const std::string& stackTrace,
                                 Engine::LogType type);
    virtual void OnDispose();

private:
    void Subscribe();
    void Unsubscribe();
    void OnLogMessageReceived(const std::string& condition, const std::string& stacktrace, Engine::LogType type);
    bool IsLogTypeAllowed(Engine::LogType logType) const noexcept;

    std::atomic<Quarrowe::Common::Logger::LogLevel> _logLevel;
    std::atomic<bool> _subscribed{false};
};

} // namespace Quarrowe::Common::Logger
