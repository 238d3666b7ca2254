#pragma once
// The remote log: every log message the writer base admits becomes one KibanaLogData record with
// the player, device and client identity and the recent command history, queued on the backend
// client, which uploads such records in batches. An error or exception with a tag, text and stack
// already sent in this process is sent once only, also across restarts of the application.
//
// Threads: WriteLogMessage runs on whichever thread logged. Everything it reads was copied at
// construction, is atomic, or is guarded: the player id is read from the login on the main thread
// only and kept for the other threads; the set of sent error keys and the command history each
// have their lock. Nothing it does reads the definitions or a model.
//
// Make it with Writer::Create; dispose it before the facade goes.
#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Logger/Writer.h"

namespace Quarrowe::Common::Backend {
class BackendFacade;
}
namespace Game::Model {
class IGameModelContext;
}

namespace CV2Application::Networking {

class CommandProcessorWithCommandHistory;

// One remote log record; the keys are written in this order.
struct KibanaLogData {
    std::string logType;
    std::string tag;
    std::string message;
    std::string stack;
    std::string clientStore;
    std::string clientVersion;
    std::string clientTime;
    std::string deviceId;
    std::string deviceInfo;
    std::string operatingSystem;
    std::string playerId;
    std::string gameAccessToken;
    std::string actions;
};
void to_json(Quarrowe::Common::Backend::Json& json, const KibanaLogData& data);
// The same, taking the texts over instead of copying them.
Quarrowe::Common::Backend::Json ToJson(KibanaLogData&& data);

class KibanaLogHandler final : public Quarrowe::Common::Logger::Writer {
public:
    static constexpr std::string_view UnknownPlayerId = "As-yet-unknown";
    static constexpr std::string_view ClientTimeFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffzzz";

    // The client information, device id, device model and operating system are taken now. The
    // restart action is kept for whoever decides that an error must restart; the handler never runs it.
    KibanaLogHandler(Quarrowe::Common::Logger::LogLevel logLevel, Quarrowe::Common::Backend::BackendFacade& backend,
                     Game::Model::IGameModelContext& gameModelContext, std::function<void()> restartAppAction);

    // From now on records carry the history; null takes it away again. Any thread may log meanwhile.
    void InjectComaCommandProcessorWithHistory(CommandProcessorWithCommandHistory* commandProcessor);

    // The device's local time now, as clientTime holds it.
    static std::string GetClientTime();
    // Logs "Unhandled exception: " with the failure's text, a line break and its stack.
    static void LogException(const std::exception_ptr& failure);

    // The record WriteLogMessage would queue (without the de-duplication), for tests and
    // benchmarks. E-mail addresses in the texts are masked; tokens and passwords are masked again
    // by the log sender, by key and by value.
    KibanaLogData BuildRecord(std::string_view tag, std::string_view description, std::string_view stackTrace,
                              Engine::LogType type);
    // True when the key was not sent before (and is now remembered as sent).
    static bool TryAddLoggedError(const std::string& key);
    static void ResetAlreadyLoggedErrorsForTests();

    const std::function<void()>& RestartAppAction() const noexcept { return _restartAppAction; }
    Game::Model::IGameModelContext& GameModelContext() const noexcept { return _gameModelContext; }

    // Every e-mail address in text replaced by "***".
    static std::string MaskEmailAddresses(std::string text);

protected:
    using Writer::WriteLogMessage;
    void WriteLogMessage(std::string_view tag, std::string_view description, std::string_view stackTrace,
                         Engine::LogType type) override;

private:
    std::string PlayerId();

    Quarrowe::Common::Backend::BackendFacade& _backend;
    Game::Model::IGameModelContext& _gameModelContext;
    std::function<void()> _restartAppAction;
    std::string _clientStore;
    std::string _clientVersion;
    std::string _deviceId;
    std::string _deviceModel;
    std::string _operatingSystem;
    std::atomic<bool> _hasCommandProcessor{false};
    std::mutex _playerIdMutex;
    std::string _playerId;
};

} // namespace CV2Application::Networking
