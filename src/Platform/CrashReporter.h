#pragma once
// The crash reporter's labels (user id and custom keys). No such SDK exists here: the headless one
// keeps what it was given, which is also what tests read.
#include <map>
#include <mutex>
#include <string>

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

} // namespace Platform
