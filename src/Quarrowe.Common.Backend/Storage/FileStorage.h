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

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"
#include "System/Runtime/Serialization/BinaryFormatter.h"

namespace Quarrowe::Common::Backend {

// The JSON-record files of the file store, which the device-id and login-token stores use. A slot
// cannot be a template, so each takes the record's own mapping; the free LoadJson<T> and SaveJson
// below are the typed forms. `json` is the file name.
class IFileStorage {
public:
    using ReadRecord = std::function<void(const Json&)>;
    using WriteRecord = std::function<void(Json&)>;

    virtual ~IFileStorage() = default;
    // Calls read with the file's JSON value, unless the file is missing, empty or "null". A value
    // that does not parse, or that read refuses, is logged and dropped.
    virtual void LoadJson(const std::string& json, const ReadRecord& read) = 0;
    // Writes the record that write fills in; when write or the text fails it is logged and nothing
    // is written, and empty text is not written either.
    virtual void SaveJson(const std::string& json, const WriteRecord& write) = 0;
};

// The record of the file; none when it is missing, empty, "null" or unreadable.
template <class T>
std::optional<T> LoadJson(IFileStorage& storage, const std::string& json) {
    std::optional<T> value;
    storage.LoadJson(json, [&value](const Json& read) {
        T record{};
        from_json(read, record);
        value = std::move(record);
    });
    return value;
}

template <class T>
void SaveJson(IFileStorage& storage, const std::string& json, const T& data) {
    storage.SaveJson(json, [&data](Json& written) { to_json(written, data); });
}

class FileStorage : public IFileStorage {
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

    // Read with the second parser: "Parse error: <path>, <reason>" when it or the record refuses.
    void LoadJson(const std::string& fileName, const ReadRecord& read) override;
    // Written with the first parser: "Serialize error <name>: <reason>" when the record refuses.
    void SaveJson(const std::string& fileName, const WriteRecord& write) override;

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
QUARROWE_BACKEND_JSON_DECLARE(DeviceIdStorageData);

class IDeviceIdStorage {
public:
    virtual ~IDeviceIdStorage() = default;
    virtual void Init() = 0;
    virtual std::string GetDeviceId() const = 0;
    virtual void SaveDeviceId(std::string deviceId) = 0;
};

class DeviceIdStorage : public IDeviceIdStorage {
public:
    static constexpr const char* FILENAME = "DeviceIdStorage.json";
    explicit DeviceIdStorage(std::shared_ptr<IFileStorage> fileStorage) : _fileStorage(std::move(fileStorage)) {}
    // The stored record, or one with an empty id when there is none.
    void Init() override;
    std::string GetDeviceId() const override;
    void SaveDeviceId(std::string deviceId) override;

private:
    std::shared_ptr<IFileStorage> _fileStorage;
    DeviceIdStorageData _data;
};

struct LoginTokenStorageData {
    std::optional<std::string> LoginToken = std::string();
};
QUARROWE_BACKEND_JSON_DECLARE(LoginTokenStorageData);

class ILoginTokenStorage {
public:
    virtual ~ILoginTokenStorage() = default;
    virtual void Init() = 0;
    virtual void SaveLoginToken(std::optional<std::string> loginToken) = 0;
    virtual std::optional<std::string> GetLoginToken() const = 0;
    virtual void ExpireLoginToken() = 0;
};

class LoginTokenStorage : public ILoginTokenStorage {
public:
    static constexpr const char* FILENAME = "LoginTokenStorage.json";
    explicit LoginTokenStorage(std::shared_ptr<IFileStorage> fileStorage) : _fileStorage(std::move(fileStorage)) {}
    // The stored record, or one with an empty token when there is none.
    void Init() override;
    void SaveLoginToken(std::optional<std::string> loginToken) override;
    // None when empty.
    std::optional<std::string> GetLoginToken() const override;
    // Saves no token: the file then has no "LoginToken" member.
    void ExpireLoginToken() override { SaveLoginToken(std::nullopt); }

private:
    std::shared_ptr<IFileStorage> _fileStorage;
    LoginTokenStorageData _data;
};

} // namespace Quarrowe::Common::Backend
