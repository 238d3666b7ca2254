#pragma once
// The analytics SDK: an event by name, with no parameter, one text parameter, or a list of
// parameters whose values are texts, 64-bit integers or doubles. No such SDK exists here: the
// headless one keeps every event it is given, which is also what tests read.
#include <cstdint>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "Platform/PlatformService.h"

namespace Platform {

struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;
    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string Name;
    std::vector<AnalyticsParameter> Parameters;
    bool operator==(const AnalyticsEvent&) const = default;
};

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

class RecordingAnalyticsSdk final : public IAnalyticsSdk {
public:
    void LogEvent(const std::string& name) override { Add({name, {}}); }
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) override {
        Add({name, {{parameterName, value}}});
    }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        Add({name, parameters});
    }
    std::vector<AnalyticsEvent> Events() const {
        std::lock_guard lock(_mutex);
        return _events;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _events.clear();
    }

private:
    void Add(AnalyticsEvent event) {
        std::lock_guard lock(_mutex);
        _events.push_back(std::move(event));
    }
    mutable std::mutex _mutex;
    std::vector<AnalyticsEvent> _events;
};

using AnalyticsSdk = PlatformService<IAnalyticsSdk, RecordingAnalyticsSdk>;

} // namespace Platform
