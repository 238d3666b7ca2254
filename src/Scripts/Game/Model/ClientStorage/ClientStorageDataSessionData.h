#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace Game::Model::ClientStorageData {

// One key/value entry. "Seen" values are lists joined by ";"; the split list is made on the first
// membership test and dropped whenever the data changes.
class StorageData {
public:
    StorageData() = default;
    StorageData(std::string key, std::string data) : Key(std::move(key)), _data(std::move(data)) {}

    std::string Key;

    const std::string& Data() const noexcept { return _data; }
    void SetData(std::string data) {
        _data = std::move(data);
        _parsed.reset();
    }
    // Exact comparison against the parts; empty parts count.
    bool IsDataExist(std::string_view value) const;

private:
    std::string _data;
    mutable std::optional<std::vector<std::string>> _parsed;
};

void to_json(Quarrowe::Common::Backend::Json& j, const StorageData& value);
void from_json(const Quarrowe::Common::Backend::Json& j, StorageData& value);

struct ClientStorageDataSessionData {
    std::vector<StorageData> ClientData;
};
QUARROWE_BACKEND_JSON_DECLARE(ClientStorageDataSessionData);

} // namespace Game::Model::ClientStorageData
