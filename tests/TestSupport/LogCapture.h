#pragma once
// Records what the engine's default logger emits while it lives (on any thread).
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Logger.h"

namespace TestSupport {

class LogCapture {
public:
    struct Record {
        std::string condition;
        Engine::LogType type;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Record> Records() const;
    // Records of one type.
    std::vector<std::string> Conditions(Engine::LogType type) const;
    bool Contains(const std::string& fragment) const;
    // The errors and exceptions, one a line in the order logged; empty when there was none.
    std::string Failures() const;
    void Clear();

private:
    void OnLog(const std::string& condition, const std::string& stackTrace, Engine::LogType type);

    mutable std::mutex _mutex;
    std::vector<Record> _records;
};

} // namespace TestSupport
