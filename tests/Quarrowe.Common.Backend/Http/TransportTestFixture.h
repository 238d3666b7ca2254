#pragma once
// A test backend over loopback and the engine fixture's frames, for transports tested without a
// facade. Await runs frames (simulated time standing still) until the task is done.
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "System/Task.h"
#include "TestBackend/TestBackend.h"
#include "TestSupport/EngineTest.h"

namespace BackendTests {

class TransportTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Quarrowe::Common::Backend::HttpClientSendBehaviour::SetAdditionalCaFile(
            TestBackend::TestCertificates::Instance().CaFile());
    }
    void TearDown() override {
        _server.reset();
        Quarrowe::Common::Backend::HttpClientSendBehaviour::SetAdditionalCaFile({});
        EngineTest::TearDown();
    }

    TestBackend::Server& Server(TestBackend::Options options = {}) {
        if (!_server) _server = std::make_unique<TestBackend::Server>(options);
        return *_server;
    }

    // Frames until done() holds, within a bound of real seconds.
    template <class Done>
    bool RunUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) RunFrame(0.0);
        return done();
    }

    template <class T>
    T Await(System::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); })) << "the task did not finish";
        return task.GetResult();
    }

private:
    std::unique_ptr<TestBackend::Server> _server;
};

} // namespace BackendTests
