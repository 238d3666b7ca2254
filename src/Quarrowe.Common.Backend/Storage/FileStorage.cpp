#include "Quarrowe.Common.Backend/Storage/FileStorage.h"

#include <chrono>
#include <sstream>
#include <thread>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/BinaryFormatterExtension.h"
#include "System/Exception.h"
#include "System/IO/File.h"

namespace Quarrowe::Common::Backend {

namespace {
constexpr int ReadAttempts = 3;

void Sleep(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

// The wait follows every failed attempt, the last one included.
template <class Read>
auto ReadWithRetries(const std::string& path, const FileStorage::RetryWait& wait, Read read)
    -> std::optional<decltype(read(path))> {
    if (!System::IO::File::Exists(path)) return std::nullopt;
    for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
        try {
            return read(path);
        } catch (const System::IOException&) {
            wait(FileStorage::ReadRetryDelay);
        }
    }
    return std::nullopt;
}
} // namespace

FileStorage::FileStorage(std::shared_ptr<const IJsonParser> jsonParser,
                         std::shared_ptr<const IJsonParser> polymorphJsonParser)
    : _jsonParser(std::move(jsonParser)), _polymorphJsonParser(std::move(polymorphJsonParser)), _retryWait(Sleep) {}

void FileStorage::SetRetryWait(RetryWait wait) { _retryWait = wait ? std::move(wait) : RetryWait(Sleep); }

std::string FileStorage::GetPath(const std::string& fileName) {
    return Engine::Application::PersistentDataPath() + "/" + fileName;
}

// The engine's own logger, whichever logger a backend facade was given.
void FileStorage::LogError(const std::string& message) {
    Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, ::Log::FormatMessage(message, LogTag));
}

void FileStorage::SaveTxt(const std::string& fileName, const std::string& data) {
    const std::string path = GetPath(fileName);
    try {
        System::IO::File::WriteAllText(path, data, System::IO::FilePermissions::OwnerOnly);
    } catch (const System::IOException& e) {
        LogError("Write IOException: " + path + ", " + e.Message());
    }
}

void FileStorage::SaveBytes(const std::string& fileName, std::span<const std::uint8_t> data) {
    const std::string path = GetPath(fileName);
    try {
        System::IO::File::WriteAllBytes(path, data, System::IO::FilePermissions::OwnerOnly);
    } catch (const System::IOException& e) {
        LogError("Write IOException: " + path + ", " + e.Message());
    }
}

std::optional<std::vector<std::uint8_t>> FileStorage::LoadBytes(const std::string& fileName) {
    return ReadWithRetries(GetPath(fileName), _retryWait,
                           [](const std::string& path) { return System::IO::File::ReadAllBytes(path); });
}

std::string FileStorage::LoadJson(const std::string& fileName) {
    return ReadWithRetries(GetPath(fileName), _retryWait,
                           [](const std::string& path) { return System::IO::File::ReadAllText(path); })
        .value_or(std::string());
}

System::Runtime::Serialization::BinaryFormatter FileStorage::CreateBinaryFormatter() {
    System::Runtime::Serialization::BinaryFormatter formatter;
    Utils::BinaryFormatterExtension::AddEngineSurrogates(formatter);
    return formatter;
}

void FileStorage::SaveBinary(const std::any& data, const std::string& fileName) {
    // Serialised in memory first, so a value that cannot be written leaves the old file as it was.
    std::ostringstream stream(std::ios::binary);
    CreateBinaryFormatter().Serialize(stream, data);
    const std::string bytes = std::move(stream).str();
    System::IO::File::WriteAllBytes(
        GetPath(fileName),
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
        System::IO::FilePermissions::OwnerOnly);
}

std::any FileStorage::LoadBinary(const std::string& fileName) {
    const std::string path = GetPath(fileName);
    if (!System::IO::File::Exists(path)) return {};
    const auto bytes = System::IO::File::ReadAllBytes(path);
    std::istringstream stream(std::string(bytes.begin(), bytes.end()), std::ios::binary);
    return CreateBinaryFormatter().Deserialize(stream);
}

bool FileStorage::Lookup(const std::string& fileName) const { return System::IO::File::Exists(GetPath(fileName)); }

void FileStorage::Delete(const std::string& fileName) {
    const std::string path = GetPath(fileName);
    if (System::IO::File::Exists(path)) System::IO::File::Delete(path);
}

void FileStorage::LoadJson(const std::string& fileName, const ReadRecord& read) {
    const std::string text = LoadJson(fileName);
    if (text.empty()) return;
    try {
        const Json json = _polymorphJsonParser->Parse(text);
        if (json.is_null()) return;
        read(json);
    } catch (const std::exception& e) {
        LogError("Parse error: " + GetPath(fileName) + ", " + e.what());
    }
}

void FileStorage::SaveJson(const std::string& fileName, const WriteRecord& write) {
    std::string text;
    try {
        Json json;
        write(json);
        text = _jsonParser->Serialize(json);
    } catch (const std::exception& e) {
        LogError(std::string("Serialize error ") + fileName + ": " + e.what());
        return;
    }
    if (text.empty()) return;
    SaveTxt(fileName, text);
}

void DeviceIdStorage::Init() {
    _data = Backend::LoadJson<DeviceIdStorageData>(*_fileStorage, FILENAME).value_or(DeviceIdStorageData{});
}

std::string DeviceIdStorage::GetDeviceId() const { return _data.DeviceId.value_or(std::string()); }

void DeviceIdStorage::SaveDeviceId(std::string deviceId) {
    _data.DeviceId = std::move(deviceId);
    Backend::SaveJson(*_fileStorage, FILENAME, _data);
}

void LoginTokenStorage::Init() {
    _data = Backend::LoadJson<LoginTokenStorageData>(*_fileStorage, FILENAME).value_or(LoginTokenStorageData{});
}

std::optional<std::string> LoginTokenStorage::GetLoginToken() const {
    if (!_data.LoginToken || _data.LoginToken->empty()) return std::nullopt;
    return _data.LoginToken;
}

void LoginTokenStorage::SaveLoginToken(std::optional<std::string> loginToken) {
    _data.LoginToken = std::move(loginToken);
    Backend::SaveJson(*_fileStorage, FILENAME, _data);
}

QUARROWE_BACKEND_JSON_DEFINE(DeviceIdStorageData, DeviceId)
QUARROWE_BACKEND_JSON_DEFINE(LoginTokenStorageData, LoginToken)

} // namespace Quarrowe::Common::Backend
