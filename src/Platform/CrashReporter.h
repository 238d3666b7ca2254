#pragma once
// The crash reporter's labels (user id and custom keys) and the analytics sender's events. No
// such SDK exists here: the headless ones keep what they were given, which is also what tests read.
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Platform/PlatformService.h"

namespace Platform {

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

class RecordingCrashReporter final : public ICrashReporter {
public:
    void SetUserId(const std::string& userId) override {
        std::lock_guard lock(_mutex);
        _userId = userId;
    }
    void SetCustomKey(const std::string& key, const std::string& value) override {
        std::lock_guard lock(_mutex);
        _keys[key] = value;
    }
    std::string UserId() const {
        std::lock_guard lock(_mutex);
        return _userId;
    }
    std::map<std::string, std::string> CustomKeys() const {
        std::lock_guard lock(_mutex);
        return _keys;
    }

private:
    mutable std::mutex _mutex;
    std::string _userId;
    std::map<std::string, std::string> _keys;
};

using CrashReporter = PlatformService<ICrashReporter, RecordingCrashReporter>;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
};

class RecordingAnalytics final : public IAnalytics {
public:
    void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>&) override {
        std::lock_guard lock(_mutex);
        _events.push_back(name);
    }
    std::vector<std::string> Events() const {
        std::lock_guard lock(_mutex);
        return _events;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _events;
};

} // namespace Platform
