#pragma once
// Runs frames until a task started in a test has finished: its work runs on the worker pool and
// its continuation on the main thread, which only a frame drains.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "Engine/FrameDriver.h"
#include "System/Task.h"

namespace UtilsTests {

template <class T>
bool RunFramesUntilDone(Engine::FrameDriver& driver, const System::Task<T>& task) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    task.SharedState()->OnCompleted(
        System::detail::MakeCallback([done](System::detail::TaskStateBase&) { *done = true; }));
    // A guard against a hang, not a timing check.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!*done && std::chrono::steady_clock::now() < giveUp) {
        driver.RunFrame(1.0 / 60.0);
        std::this_thread::yield();
    }
    return *done;
}

} // namespace UtilsTests
