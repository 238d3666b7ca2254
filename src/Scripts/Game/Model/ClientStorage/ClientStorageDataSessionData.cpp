/*
 * Splits an entry's text for membership tests and converts entries to and from the backend's JSON.
 * The raw text is what travels; the split list is a local cache that a load resets through
 * SetData.
 */
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataSessionData.h"

#include <algorithm>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::ClientStorageData {

bool StorageData::IsDataExist(std::string_view value) const {
    if (!_parsed) {
        std::vector<std::string> parts;
        // Walks from one ";" to the next and keeps empty parts: "3;;12" gives "3", "" and "12",
        // and "3;" ends with an empty part. Empty text gives one empty part, so the list is never
        // empty.
        std::size_t start = 0;
        while (true) {
            const std::size_t cut = _data.find(';', start);
            if (cut == std::string::npos) {
                parts.emplace_back(_data.substr(start));
                break;
            }
            parts.emplace_back(_data.substr(start, cut - start));
            start = cut + 1;
        }
        _parsed = std::move(parts);
    }
    return std::find(_parsed->begin(), _parsed->end(), value) != _parsed->end();
}

void to_json(Quarrowe::Common::Backend::Json& j, const StorageData& value) {
    j = Quarrowe::Common::Backend::Json::object();
    Quarrowe::Common::Backend::BackendJson::Write(j, "Key", value.Key);
    Quarrowe::Common::Backend::BackendJson::Write(j, "Data", value.Data());
}

void from_json(const Quarrowe::Common::Backend::Json& j, StorageData& value) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for StorageData.");
    std::string data;
    Quarrowe::Common::Backend::BackendJson::Read(j, "Key", value.Key);
    Quarrowe::Common::Backend::BackendJson::Read(j, "Data", data);
    // Set through the method, not the field, so a reused object loses its old split list.
    value.SetData(std::move(data));
}

QUARROWE_BACKEND_JSON_DEFINE(ClientStorageDataSessionData, ClientData)

} // namespace Game::Model::ClientStorageData
