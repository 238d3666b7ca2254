/*
 * SetUp discovers the backend, logs in by device and then builds the context, so a test starts
 * with a live session. The host's side is played by lambdas: a conflict is counted and its
 * callback kept in PendingConflict until the test answers it, and a restart is merely counted.
 * Tests step frames with Run or Settle and then read what the server received through
 * RestoreRequests and LastRestoreLogin.
 */
#pragma once
// A login context over a facade logged in against the local test backend (real loopback HTTP),
// with a translation that answers the key itself ("{0}" arguments appended after a "|").
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Quarrowe.Common.NuvoId/LoginContext.h"
#include "System/Convert.h"
#include "System/String.h"

namespace NuvoIdTests {

using namespace Quarrowe::Common::NuvoId;
using Quarrowe::Common::Backend::ResponseData;

struct GameData {
    int Level = 0;
};
QUARROWE_BACKEND_JSON(GameData, Level)

class KeyLocalization final : public INuvoIdLocalization {
public:
    std::string Translate(std::string_view code) const override { return std::string(code); }
    std::string Translate(std::string_view code, const System::FormatValues& args) const override {
        std::string text(code);
        for (const auto& arg : args) text += "|" + arg.ToString();
        return text;
    }
};

using Context = LoginContextOf<GameData>;

class NuvoIdTest : public BackendTests::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ASSERT_TRUE(Discover());
        ASSERT_TRUE(LoginByDevice().Success);
        MakeContext();
    }
    void TearDown() override {
        // The context was built over the facade, so it is let go before the base class takes its
        // parts down.
        Ctx.reset();
        BackendTest::TearDown();
    }

    // Tests may call this again for a new context. The counters and PendingConflict are not reset
    // by it.
    void MakeContext() {
        Ctx = std::make_shared<Context>(
            Facade(), std::make_shared<KeyLocalization>(),
            [this](Context::ConflictCallback callback) {
                ++ConflictRequests;
                PendingConflict = std::move(callback);
            },
            [this] { ++Restarts; },
            [](const std::optional<std::string>& name) { return name; }, "trains");
    }

    // Runs frames until the task is done; the task's value.
    template <class T>
    T Run(System::Task<T> task) {
        return Await(std::move(task));
    }
    void Settle() {
        // A fixed number of frames, for places where there is no condition to wait for.
        for (int i = 0; i < 20; ++i) RunFrame(0.0);
    }
    std::size_t RestoreRequests() { return Server().RequestCount("login_restore_url"); }
    TestBackend::Json LastRestoreLogin() {
        auto requests = Server().RequestsTo("login_restore_url");
        return requests.empty() ? TestBackend::Json() : requests.back().BodyJson().value("RestoreWith", TestBackend::Json());
    }

    std::shared_ptr<Context> Ctx;
    Context::ConflictCallback PendingConflict;
    int ConflictRequests = 0;
    int Restarts = 0;
};

// The account link data text for a request record.
inline std::string LinkData(const std::string& json) {
    std::string encoded = System::Convert::ToBase64String(json);
    std::string escaped;
    // Base64 text can contain "+", "/" and "=", which have their own meaning in a link. Escaping
    // them turns "ab+/=" into "ab%2B%2F%3D".
    for (char c : encoded) {
        if (c == '+') escaped += "%2B";
        else if (c == '/') escaped += "%2F";
        else if (c == '=') escaped += "%3D";
        else escaped += c;
    }
    return escaped;
}

} // namespace NuvoIdTests
