#pragma once
// Small files in the persistent data folder: text, bytes, JSON records and binary object files,
// each written whole, atomically and owner-only (the stores built on it hold device ids and login
// tokens).
#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"
#include "System/Runtime/Serialization/BinaryFormatter.h"

namespace Quarrowe::Common::Backend {

class FileStorage {
public:
    static constexpr const char* LogTag = "FileStorage";

    static constexpr std::chrono::milliseconds ReadRetryDelay{1000};
    // How the reading thread waits between attempts.
    using RetryWait = std::function<void(std::chrono::milliseconds)>;

    FileStorage(std::shared_ptr<const IJsonParser> jsonParser, std::shared_ptr<const IJsonParser> polymorphJsonParser);

    // Default: the thread sleeps. Tests put their own wait in, so none of them sleeps through a
    // retry; an empty wait restores the sleep.
    void SetRetryWait(RetryWait wait);

    // Write failures are logged ("Write IOException: ...") and swallowed.
    void SaveTxt(const std::string& fileName, const std::string& data);
    void SaveBytes(const std::string& fileName, std::span<const std::uint8_t> data);
    // Up to three attempts, a second apart after an I/O error; none when missing or unreadable.
    std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& fileName);
    // Empty text when missing or unreadable.
    std::string LoadJson(const std::string& fileName);
    bool Lookup(const std::string& fileName) const;
    void Delete(const std::string& fileName);

    template <class T>
    void SaveJson(const std::string& fileName, const T& data) {
        std::string text;
        try {
            text = SerializeObject(*_jsonParser, data);
        } catch (const std::exception& e) {
            LogError(std::string("Serialize error ") + fileName + ": " + e.what());
            return;
        }
        if (text.empty()) return;
        SaveTxt(fileName, text);
    }

    // T's default when missing, empty or unreadable.
    template <class T>
    std::optional<T> LoadJson(const std::string& fileName) {
        const std::string text = LoadJson(fileName);
        if (text.empty()) return std::nullopt;
        try {
            return DeserializeObject<T>(*_polymorphJsonParser, text);
        } catch (const std::exception& e) {
            LogError("Parse error: " + GetPath(fileName) + ", " + e.what());
            return std::nullopt;
        }
    }

    // Binary object files in the runtime's binary layout. Only the types of CreateBinaryFormatter
    // can be written and read back: the engine's Vector2, Vector3, Bounds and Matrix4x4; a file
    // never picks a type beyond those. Neither catches errors: an empty value
    // (ArgumentNullException) or a type outside the list (SerializationException) writes nothing,
    // a write failure is an IOException, a file that does not read back a SerializationException.
    void SaveBinary(const std::any& data, const std::string& fileName);
    // Empty when the file is missing.
    static std::any LoadBinary(const std::string& fileName);
    // None when the file is missing; InvalidCastException when it holds another type.
    template <class T>
    static std::optional<T> LoadBinary(const std::string& fileName) {
        std::any value = LoadBinary(fileName);
        if (!value.has_value()) return std::nullopt;
        if (T* typed = std::any_cast<T>(&value)) return std::move(*typed);
        throw System::InvalidCastException("The file holds a value of another type.");
    }
    // The formatter both directions use, with the surrogates of the types listed above.
    static System::Runtime::Serialization::BinaryFormatter CreateBinaryFormatter();

    // The persistent data folder, "/" and the name.
    static std::string GetPath(const std::string& fileName);

private:
    static void LogError(const std::string& message);

    std::shared_ptr<const IJsonParser> _jsonParser;
    std::shared_ptr<const IJsonParser> _polymorphJsonParser;
    RetryWait _retryWait;
};

struct DeviceIdStorageData {
    std::optional<std::string> DeviceId = std::string();
};
QUARROWE_BACKEND_JSON(DeviceIdStorageData, DeviceId)

class DeviceIdStorage {
public:
    static constexpr const char* FILENAME = "DeviceIdStorage.json";
    explicit DeviceIdStorage(std::shared_ptr<FileStorage> fileStorage) : _fileStorage(std::move(fileStorage)) {}
    void Init();
    std::string GetDeviceId() const;
    void SaveDeviceId(std::string deviceId);

private:
    std::shared_ptr<FileStorage> _fileStorage;
    DeviceIdStorageData _data;
};

struct LoginTokenStorageData {
    std::optional<std::string> LoginToken = std::string();
};
QUARROWE_BACKEND_JSON(LoginTokenStorageData, LoginToken)

class LoginTokenStorage {
public:
    static constexpr const char* FILENAME = "LoginTokenStorage.json";
    explicit LoginTokenStorage(std::shared_ptr<FileStorage> fileStorage) : _fileStorage(std::move(fileStorage)) {}
    void Init();
    // None when empty.
    std::optional<std::string> GetLoginToken() const;
    void SaveLoginToken(std::optional<std::string> loginToken);
    void ExpireLoginToken() { SaveLoginToken(std::nullopt); }

private:
    std::shared_ptr<FileStorage> _fileStorage;
    LoginTokenStorageData _data;
};

} // namespace Quarrowe::Common::Backend
