#pragma once
// A bound main thread, a simulated runtime clock and a captured failure handler for the task tests.
#include <gtest/gtest.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "System/MainThread.h"
#include "System/Task.h"
#include "System/ThreadPool.h"

namespace System::Testing {

class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::Bind();
        MainThread::Reset();
        Runtime::SetClock([this] { return _now.load(); });
        TaskFailureHandler::Set([this](std::exception_ptr failure) {
            std::string text;
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                text = error.what();
            }
            std::lock_guard lock(_mutex);
            _reported.push_back(text);
        });
    }

    void TearDown() override {
        ThreadPool::Shutdown();
        MainThread::Reset();
        ThreadPool::Shutdown();
        Runtime::SetClock({});
        TaskFailureHandler::Set({});
    }

    void Advance(double seconds) { _now.store(_now.load() + seconds); }

    // Lets the pool finish what it holds, then runs what reached the main thread; repeats until
    // done() holds or the rounds run out. No sleeping: Shutdown joins the drained pool.
    template <class Done>
    bool Pump(Done done, int rounds = 20) {
        for (int i = 0; i < rounds; ++i) {
            if (done()) return true;
            ThreadPool::Shutdown();
            MainThread::RunPending();
        }
        return done();
    }

    std::vector<std::string> Reported() {
        std::lock_guard lock(_mutex);
        return _reported;
    }

private:
    std::atomic<double> _now{1000.0};
    std::mutex _mutex;
    std::vector<std::string> _reported;
};

} // namespace System::Testing
