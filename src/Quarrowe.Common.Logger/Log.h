#pragma once
// The game code's logging front. It keeps nothing and filters nothing: each call goes straight to
// the engine's default logger (Engine::Logger::SetFilterLogType decides what is emitted at all).
// A tagged message reaches the engine as the one untagged text "[tag] message"; log sinks split
// it back into tag and description (Writer). In every tagged call the message comes first.
//
// Any value with a text form (see System::String::Format) may be a message or a tag; a null
// pointer is empty text, an exception is "Full.Type.Name: message". The engine records the code that
// called the facade as the record's call site, below the facade's own frame, so sinks that cut the
// logger's two frames keep it.
#include <exception>
#include <source_location>
#include <string>
#include <type_traits>

#include "Engine/Logger.h"
#include "System/String.h"

class Log {
public:
    Log() = delete;

    // Read anew on every call, never cached.
    static Engine::Logger& Logger() { return Engine::Debug::DefaultLogger(); }

    template <class T>
    static void Debug(const T& message, std::source_location location = std::source_location::current()) {
        Logger().LogThrough(Engine::LogType::Log, ToText(message), "Log:Debug()", location);
    }
    template <class T, class J>
    static void Debug(const T& message, const J& tag, std::source_location location = std::source_location::current()) {
        Logger().LogThrough(Engine::LogType::Log, FormatMessage(message, tag), "Log:Debug()", location);
    }

    // A null message logs as empty text, as Debug and Error do.
    template <class T>
    static void Warning(const T& message, std::source_location location = std::source_location::current()) {
        Logger().LogThrough(Engine::LogType::Warning, ToText(message), "Log:Warning()", location);
    }
    template <class T, class J>
    static void Warning(const T& message, const J& tag,
                        std::source_location location = std::source_location::current()) {
        Logger().LogThrough(Engine::LogType::Warning, FormatMessage(message, tag), "Log:Warning()", location);
    }

    template <class T>
    static void Error(const T& message, std::source_location location = std::source_location::current()) {
        Logger().LogThrough(Engine::LogType::Error, ToText(message), "Log:Error()", location);
    }
    template <class T, class J>
    static void Error(const T& message, const J& tag, std::source_location location = std::source_location::current()) {
        Logger().LogThrough(Engine::LogType::Error, FormatMessage(message, tag), "Log:Error()", location);
    }

    // "[tag] message"; a null argument is empty text.
    template <class T, class J>
    static std::string FormatMessage(const T& message, const J& tag) {
        std::string text = "[";
        text += ToText(tag);
        text += "] ";
        text += ToText(message);
        return text;
    }

    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_base_of_v<std::exception, T>) {
            return Engine::Logger::ConditionOf(value);
        } else {
            return System::String::ValueToString(value);
        }
    }
};
