#pragma once
// Event records and helpers shared by the bus tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"

namespace BusTests {

struct Ping {
    QUARROWE_VALUE_EVENT(Ping, "BusTests.Ping");
    int Value{};
    std::string Text;
};

struct Pong {
    QUARROWE_VALUE_EVENT(Pong, "BusTests.Pong");
    int Value{};
};

class Shared {
    QUARROWE_OBJECT_EVENT(Shared, "BusTests.Shared");
    int Count = 0;
};

// An object record that cannot be made without arguments.
class Tagged {
    QUARROWE_OBJECT_EVENT(Tagged, "BusTests.Tagged");
    explicit Tagged(int tag) : Tag(tag) {}
    int Tag;
};

struct NotAnEvent {
    QUARROWE_NON_EVENT_TYPE(NotAnEvent, "BusTests.NotAnEvent");
    int Unused{};
};

// Two holders with a record of the same short name, and a record that holds further records.
struct FirstEvents {
    FirstEvents() = delete;
    struct Arrived {
        QUARROWE_VALUE_EVENT(Arrived, "BusTests.FirstEvents+Arrived");
    };
};
struct SecondEvents {
    SecondEvents() = delete;
    struct Arrived {
        QUARROWE_VALUE_EVENT(Arrived, "BusTests.SecondEvents+Arrived");
    };
};
struct LineEvents {
    QUARROWE_VALUE_EVENT(LineEvents, "BusTests.LineEvents");
    struct LineChangedEvent {
        QUARROWE_VALUE_EVENT(LineChangedEvent, "BusTests.LineEvents+LineChangedEvent");
    };
};

// Records every call in one log, so tests can check order across handlers.
struct CallLog {
    std::vector<std::string> calls;
    void Add(std::string what) { calls.push_back(std::move(what)); }
};

// Collects what the engine's default logger emits while it lives.
class LogCapture {
public:
    struct Record {
        std::string text;
        Engine::LogType type;
    };
    LogCapture() {
        _handler = Engine::Application::LogCallback::Handler::FromCallable(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                records.push_back({text, type});
            });
        Engine::Application::LogMessageReceivedThreaded() += _handler;
    }
    ~LogCapture() { Engine::Application::LogMessageReceivedThreaded() -= _handler; }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Record> records;

private:
    Engine::Application::LogCallback::Handler _handler;
};

} // namespace BusTests
