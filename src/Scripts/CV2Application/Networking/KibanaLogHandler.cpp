/*
 * Turns admitted log messages into JSON records and hands them to the backend client.
 * WriteLogMessage first drops errors and exceptions whose key was seen before, then BuildRecord
 * joins the message with the identity kept since construction, the current player id and, once a
 * command processor is injected, the command history. E-mail addresses are masked while the record
 * is built. Since logging can happen on any thread, the player id and the seen keys each have a
 * mutex.
 */
#include "Scripts/CV2Application/Networking/KibanaLogHandler.h"

#include <cctype>
#include <mutex>
#include <unordered_set>

#include "Platform/SystemInfo.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/CV2Application/Networking/CommandProcessorWithCommandHistory.h"
#include "System/DateTime.h"
#include "System/Exception.h"
#include "System/MainThread.h"

namespace CV2Application::Networking {

using Quarrowe::Common::Backend::Json;

namespace {

struct LoggedErrors {
    std::mutex mutex;
    std::unordered_set<std::string> keys;
};

LoggedErrors& AlreadyLoggedErrors() {
    // Never deleted, so errors logged while the process shuts down still find the set. It belongs
    // to no handler, which is why the keys outlast each one.
    static LoggedErrors* errors = new LoggedErrors;
    return *errors;
}

bool IsLocalChar(char c) {
    // The cast is needed because isalnum is undefined for negative char values, which UTF-8 bytes
    // can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}
bool IsDomainChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

} // namespace

// Copies the record once and lets the moving overload fill the JSON, so the keys are listed in one
// place.
void to_json(Json& json, const KibanaLogData& data) { json = ToJson(KibanaLogData(data)); }

Json ToJson(KibanaLogData&& data) {
    Json json = Json::object();
    json["logType"] = std::move(data.logType);
    json["tag"] = std::move(data.tag);
    json["message"] = std::move(data.message);
    json["stack"] = std::move(data.stack);
    json["clientStore"] = std::move(data.clientStore);
    json["clientVersion"] = std::move(data.clientVersion);
    json["clientTime"] = std::move(data.clientTime);
    json["deviceId"] = std::move(data.deviceId);
    json["deviceInfo"] = std::move(data.deviceInfo);
    json["operatingSystem"] = std::move(data.operatingSystem);
    json["playerId"] = std::move(data.playerId);
    json["gameAccessToken"] = std::move(data.gameAccessToken);
    json["actions"] = std::move(data.actions);
    return json;
}

KibanaLogHandler::KibanaLogHandler(Quarrowe::Common::Logger::LogLevel logLevel,
                                   Quarrowe::Common::Backend::BackendFacade& backend,
                                   Game::Model::IGameModelContext& gameModelContext,
                                   std::function<void()> restartAppAction)
    : Writer(logLevel), _backend(backend), _gameModelContext(gameModelContext),
      _restartAppAction(std::move(restartAppAction)), _clientStore(backend.ClientInformation().Store.value_or("")),
      _clientVersion(backend.ClientInformation().Version.value_or("")), _deviceId(backend.DeviceId()),
      _deviceModel(Platform::SystemInfo::Current().deviceModel),
      _operatingSystem(Platform::SystemInfo::Current().operatingSystem), _playerId(UnknownPlayerId) {
    // Fills the stored id early. When built on the main thread, the handler has the current id
    // ready for a first message from another thread; elsewhere the placeholder stays.
    PlayerId();
}

void KibanaLogHandler::InjectComaCommandProcessorWithHistory(CommandProcessorWithCommandHistory* commandProcessor) {
    // The history is the process's own; the processor only says that there is one to show.
    _hasCommandProcessor.store(commandProcessor != nullptr);
}

std::string KibanaLogHandler::GetClientTime() { return System::DateTime::Now().ToString(ClientTimeFormat); }

void KibanaLogHandler::LogException(const std::exception_ptr& failure) {
    // Rethrowing a null exception pointer is undefined, so it is turned away here.
    if (!failure) return;
    std::string text = System::DescribeException(failure);
    std::string stack;
    // Rethrowing is the way to reach the object behind the pointer. Only System::Exception
    // supplies a stack; for other types it stays empty.
    try {
        std::rethrow_exception(failure);
    } catch (const System::Exception& exception) {
        stack = exception.StackTrace();
    } catch (...) {}
    Log::Error("Unhandled exception: " + text + "\n" + stack);
}

std::string KibanaLogHandler::PlayerId() {
    std::lock_guard lock(_playerIdMutex);
    // The login is main-thread state: other threads use what the main thread saw last.
    if (System::MainThread::IsCurrent()) {
        // No profile gives the placeholder, while a profile without an id gives an empty text.
        const auto& profile = _backend.Login().Profile();
        _playerId = profile ? profile->PlayerId.value_or("") : std::string(UnknownPlayerId);
    }
    return _playerId;
}

bool KibanaLogHandler::TryAddLoggedError(const std::string& key) {
    LoggedErrors& errors = AlreadyLoggedErrors();
    std::lock_guard lock(errors.mutex);
    // The insert both tests and remembers under one lock, so of two threads reporting the same
    // error exactly one gets true.
    return errors.keys.insert(key).second;
}

void KibanaLogHandler::ResetAlreadyLoggedErrorsForTests() {
    LoggedErrors& errors = AlreadyLoggedErrors();
    std::lock_guard lock(errors.mutex);
    errors.keys.clear();
}

std::string KibanaLogHandler::MaskEmailAddresses(std::string owned) {
    if (owned.find('@') == std::string::npos) return owned;
    // A view into the parameter, which must stay unchanged until the output is complete.
    const std::string_view text = owned;
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
        if (at < copied) continue;
        std::size_t begin = at;
        while (begin > copied && IsLocalChar(text[begin - 1])) --begin;
        std::size_t end = at + 1;
        while (end < text.size() && IsDomainChar(text[end])) ++end;
        while (end > at + 1 && (text[end - 1] == '.' || text[end - 1] == '-')) --end;
        const std::string_view domain = text.substr(at + 1, end - at - 1);
        const std::size_t dot = domain.find('.');
        // Needs a local part and a dot inside the domain, so "@home", "a@localhost" and "a@.com"
        // stay as they are.
        if (begin == at || dot == std::string_view::npos || dot == 0) continue;
        out.append(text.substr(copied, begin - copied));
        out.append("***");
        copied = end;
        // The loop searches from the next position, which is the first character after the
        // address.
        at = end - 1;
    }
    // Nothing was masked, so the text goes back as it came; a masked address would have moved this
    // past 0.
    if (copied == 0) return owned;
    out.append(text.substr(copied));
    return out;
}

KibanaLogData KibanaLogHandler::BuildRecord(std::string_view tag, std::string_view description,
                                            std::string_view stackTrace, Engine::LogType type) {
    KibanaLogData data;
    data.logType = Engine::ToString(type);
    data.tag = MaskEmailAddresses(std::string(tag));
    data.message = MaskEmailAddresses(std::string(description));
    data.stack = MaskEmailAddresses(std::string(stackTrace));
    data.clientStore = _clientStore;
    data.clientVersion = _clientVersion;
    data.clientTime = GetClientTime();
    data.deviceId = _deviceId;
    data.deviceInfo = _deviceModel;
    data.operatingSystem = _operatingSystem;
    data.playerId = PlayerId();
    // Entries hide values by their key only, so an address inside an ordinary value is masked
    // here, over the whole dump.
    if (_hasCommandProcessor.load())
        data.actions = MaskEmailAddresses(CommandProcessorWithCommandHistory::DumpHistory());
    return data;
}

void KibanaLogHandler::WriteLogMessage(std::string_view tag, std::string_view description, std::string_view stackTrace,
                                       Engine::LogType type) {
    if (type == Engine::LogType::Error || type == Engine::LogType::Exception) {
        std::string key;
        key.reserve(tag.size() + description.size() + stackTrace.size() + 2);
        // The separators keep the parts apart: tag "ab" with text "c" and tag "a" with text "bc"
        // would otherwise share a key. The key uses the texts before masking, so errors that
        // differ only in an address count as different.
        key.append(tag).append("|").append(description).append("|").append(stackTrace);
        if (!TryAddLoggedError(key)) return;
        // The error-to-allow look-up of the description is left out: it would read the definitions
        // from this thread, and nothing here depends on its answer.
    }
    // Other log types skip the key test and are sent each time. The record is a temporary, so its
    // texts move into the JSON without a copy.
    _backend.SendLogAsync(ToJson(BuildRecord(tag, description, stackTrace, type)));
}

} // namespace CV2Application::Networking
