#include "Engine/Logger.h"

#include <cstdio>
#include <mutex>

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

namespace {
int Rank(LogType type) {
    return type == LogType::Exception ? static_cast<int>(LogType::Error) : static_cast<int>(type);
}
} // namespace

bool Logger::IsLogTypeAllowed(LogType type) const noexcept {
    return _enabled.load() && Rank(type) <= Rank(_filter.load());
}

void Logger::Log(LogType type, std::string_view message) {
    if (!IsLogTypeAllowed(type)) return;
    Emit(type, std::string(message), std::string());
}

void Logger::Log(LogType type, std::string_view tag, std::string_view message) {
    if (!IsLogTypeAllowed(type)) return;
    std::string text;
    text.reserve(tag.size() + 2 + message.size());
    text.append(tag).append(": ").append(message);
    Emit(type, std::move(text), std::string());
}

void Logger::LogException(const std::exception& exception) {
    if (!IsLogTypeAllowed(LogType::Exception)) return;
    if (const auto* e = dynamic_cast<const System::Exception*>(&exception)) {
        Emit(LogType::Exception, std::string(e->TypeName()) + ": " + e->Message(), e->StackTrace());
    } else {
        Emit(LogType::Exception, std::string("Exception: ") + exception.what(), std::string());
    }
}

void Logger::Emit(LogType type, std::string condition, std::string stackTrace) {
    {
        static std::mutex consoleMutex;
        std::lock_guard lock(consoleMutex);
        std::FILE* out = (type == LogType::Log) ? stdout : stderr;
        std::fprintf(out, "%s\n", condition.c_str());
    }
    Application::LogMessageReceivedThreaded().Invoke(condition, stackTrace, type);
}

namespace Debug {
Engine::Logger& DefaultLogger() {
    static Engine::Logger logger;
    return logger;
}
} // namespace Debug

} // namespace Engine
