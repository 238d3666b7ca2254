/*
 * Takes records from the engine's threaded log event, filters them, splits them into parts and
 * passes these to the virtual WriteLogMessage that a sink overrides. The parts are views into the
 * event's own strings, so they hold only during that call; the text form gets copies. The level
 * and the subscription flag are atomic because records may arrive on other threads while either
 * changes.
 */
#include "Quarrowe.Common.Logger/Writer.h"

#include "Engine/Application.h"

namespace Quarrowe::Common::Logger {

namespace {
constexpr std::string_view NoLogPrefix = "nolog";
} // namespace

Writer::Writer(Quarrowe::Common::Logger::LogLevel logLevel) noexcept : _logLevel(logLevel) {}

// Normally Create's deleter has unsubscribed already; this covers a writer built some other way.
Writer::~Writer() { Unsubscribe(); }

void Writer::Subscribe() {
    // The exchange lets one caller through, so a second call cannot add the handler twice.
    // Unsubscribe mirrors it, which lets Dispose, Create's deleter and the destructor all call it.
    if (_subscribed.exchange(true)) return;
    Engine::Application::LogMessageReceivedThreaded() +=
        Engine::LogMessageEvent::Handler::Bind<&Writer::OnLogMessageReceived>(this);
}

void Writer::Unsubscribe() {
    if (!_subscribed.exchange(false)) return;
    Engine::Application::LogMessageReceivedThreaded() -=
        Engine::LogMessageEvent::Handler::Bind<&Writer::OnLogMessageReceived>(this);
}

void Writer::Dispose() {
    Unsubscribe();
    OnDispose();
}

void Writer::OnLogMessageReceived(const std::string& condition, const std::string& stacktrace, Engine::LogType type) {
    if (!IsLogTypeAllowed(type)) return;
    if (condition.empty()) return;
    // Tested on the whole text, so only untagged records are suppressed.
    if (condition.starts_with(NoLogPrefix)) return;
    const std::string_view stack = CutLoggerStack(stacktrace);
    std::string_view tag;
    std::string_view description;
    SplitCondition(condition, tag, description);
    WriteLogMessage(tag, description, stack, type);
}

bool Writer::IsLogTypeAllowed(Engine::LogType logType) const noexcept {
    const auto level = LogLevel();
    // None needs its own test: its value 0 would otherwise still let rank 0, Exception, through.
    if (level == Quarrowe::Common::Logger::LogLevel::None) return false;
    int rank = -1;
    for (std::size_t i = 0; i < WeightedLogTypeArray.size(); ++i) {
        if (WeightedLogTypeArray[i] == logType) {
            rank = static_cast<int>(i);
            break;
        }
    }
    // With level Error (2), Exception (0), Assert (1) and Error (2) pass, while Warning (3) and
    // Log (4) are dropped. A type missing from the array keeps rank -1 and passes at every level
    // but None.
    return rank <= static_cast<int>(level);
}

int Writer::IndexOfNth(std::string_view source, char matchChar, int charInstance) noexcept {
    if (charInstance < 1 || source.empty()) return -1;
    int seen = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == matchChar && ++seen == charInstance) return static_cast<int>(i);
    }
    return -1;
}

std::string_view Writer::CutLoggerStack(std::string_view stacktrace) noexcept {
    constexpr std::string_view name = Engine::Logger::FullName;
    if (stacktrace.size() > name.size() && stacktrace.starts_with(name) && stacktrace[name.size()] == ':') {
        // A text with fewer than two line feeds gives -1 here and is returned whole.
        const int second = IndexOfNth(stacktrace, '\n', 2);
        if (second >= 0) return stacktrace.substr(static_cast<std::size_t>(second) + 1);
    }
    return stacktrace;
}

void Writer::SplitCondition(std::string_view condition, std::string_view& tag, std::string_view& description) noexcept {
    description = condition;
    tag = std::string_view();
    if (condition.empty() || condition.front() != '[') return;
    // The first closing bracket ends the tag. For "[Net] down" close is 4, the tag is the 3
    // characters from 1, and the description starts at 6. "[Net]" alone gives an empty
    // description.
    const std::size_t close = condition.find(']');
    if (close == std::string_view::npos) return;
    tag = condition.substr(1, close - 1);
    // Skips the space of "[tag] text", whatever character stands there.
    const std::size_t start = close + 2;
    description = start < condition.size() ? condition.substr(start) : std::string_view();
}

void Writer::WriteLogMessage(std::string_view tag, std::string_view description, std::string_view stackTrace,
                             Engine::LogType type) {
    WriteLogMessage(std::string(tag), std::string(description), std::string(stackTrace), type);
}

void Writer::WriteLogMessage(const std::string&, const std::string&, const std::string&, Engine::LogType) {}

void Writer::OnDispose() {}

} // namespace Quarrowe::Common::Logger
