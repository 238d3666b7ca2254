/*
 * Subscribes to the application's threaded log event for the object's lifetime and keeps each
 * message with its type, dropping the stack trace. A message may arrive on another thread while
 * the test reads, so one mutex guards the records, and readers get copies or computed results
 * rather than references.
 */
#include "TestSupport/LogCapture.h"

#include "Engine/Application.h"

namespace TestSupport {

LogCapture::LogCapture() {
    Engine::Application::LogMessageReceivedThreaded() +=
        Engine::LogMessageEvent::Handler::Bind<&LogCapture::OnLog>(this);
}

LogCapture::~LogCapture() {
    // Removal works by binding the same method and object as the constructor did, so the two
    // expressions must stay alike.
    Engine::Application::LogMessageReceivedThreaded() -=
        Engine::LogMessageEvent::Handler::Bind<&LogCapture::OnLog>(this);
}

void LogCapture::OnLog(const std::string& condition, const std::string&, Engine::LogType type) {
    std::lock_guard lock(_mutex);
    _records.push_back({condition, type});
}

std::vector<LogCapture::Record> LogCapture::Records() const {
    std::lock_guard lock(_mutex);
    return _records;
}

std::vector<std::string> LogCapture::Conditions(Engine::LogType type) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> found;
    for (const auto& r : _records) {
        if (r.type == type) found.push_back(r.condition);
    }
    return found;
}

bool LogCapture::Contains(const std::string& fragment) const {
    std::lock_guard lock(_mutex);
    for (const auto& r : _records) {
        if (r.condition.find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::string LogCapture::Failures() const {
    std::lock_guard lock(_mutex);
    std::string lines;
    for (const auto& r : _records) {
        if (r.type == Engine::LogType::Error || r.type == Engine::LogType::Exception) lines += r.condition + "\n";
    }
    return lines;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _records.clear();
}

} // namespace TestSupport
