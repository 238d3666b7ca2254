/*
 * Turns the badge preference record into JSON text and back, using the same member names in both
 * directions. Writing goes through an ordered JSON object, so the members come out in the order
 * they are assigned. Reading fills a fresh record and hands it over only once every member has
 * been read, so a failed read leaves the caller's record as it was.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationPrefsData.h"

#include <nlohmann/json.hpp>

#include "System/Exception.h"

namespace Game::Presentation::Managers {

namespace {

template <class TId>
nlohmann::ordered_json Texts(const std::vector<TId>& ids) {
    // Starts as an explicit array so that an empty list is written as [] and not as null.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const TId& id : ids) {
        // Plain strings are stored as they are; the identifier types are stored by the string
        // their Id() gives. The branch is chosen at compile time, because std::string has no Id().
        if constexpr (std::is_same_v<TId, std::string>) {
            array.push_back(id);
        } else {
            array.push_back(id.Id());
        }
    }
    return array;
}

// Appends to the list without clearing it, so callers pass a list that is still empty. A member
// that is null counts as missing. One entry that is not a string makes the whole conversion throw,
// before anything is added.
template <class TId>
void Read(const nlohmann::json& object, const char* name, std::vector<TId>& ids) {
    auto member = object.find(name);
    if (member == object.end() || member->is_null()) return;
    for (const auto& entry : member->get<std::vector<std::string>>()) ids.emplace_back(entry);
}

} // namespace

std::string GameNotificationPrefsData::ToJson() const {
    nlohmann::ordered_json json;
    json["IsDirty"] = IsDirty;
    json["LocomotiveSeen"] = Texts(LocomotiveSeen);
    json["PassengerTrainSeen"] = Texts(PassengerTrainSeen);
    json["RegionSeen"] = Texts(RegionSeen);
    json["RegionLocationSeen"] = Texts(RegionLocationSeen);
    json["SpecialOfferSeen"] = Texts(SpecialOfferSeen);
    json["TrainYardBuildingSeen"] = Texts(TrainYardBuildingSeen);
    json["TrainYardBuildingUpgradeSeen"] = Texts(TrainYardBuildingUpgradeSeen);
    json["FactoryBuildingSeen"] = Texts(FactoryBuildingSeen);
    json["FactoryBuildingUpgradeSeen"] = Texts(FactoryBuildingUpgradeSeen);
    return json.dump();
}

bool GameNotificationPrefsData::TryReadJson(const std::string& text, GameNotificationPrefsData& data) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        if (json.is_null()) return false;
        // This exception is not one of the JSON library's, so it passes the handler below with its
        // own text.
        if (!json.is_object()) throw System::FormatException("The record is not a JSON object.");
        GameNotificationPrefsData read;
        if (auto dirty = json.find("IsDirty"); dirty != json.end() && !dirty->is_null())
            read.IsDirty = dirty->get<bool>();
        Read(json, "LocomotiveSeen", read.LocomotiveSeen);
        Read(json, "PassengerTrainSeen", read.PassengerTrainSeen);
        Read(json, "RegionSeen", read.RegionSeen);
        Read(json, "RegionLocationSeen", read.RegionLocationSeen);
        Read(json, "SpecialOfferSeen", read.SpecialOfferSeen);
        Read(json, "TrainYardBuildingSeen", read.TrainYardBuildingSeen);
        Read(json, "TrainYardBuildingUpgradeSeen", read.TrainYardBuildingUpgradeSeen);
        Read(json, "FactoryBuildingSeen", read.FactoryBuildingSeen);
        Read(json, "FactoryBuildingUpgradeSeen", read.FactoryBuildingUpgradeSeen);
        // Reached only when no member threw.
        data = std::move(read);
        return true;
    } catch (const nlohmann::json::exception& e) {
        throw System::FormatException(e.what());
    }
}

} // namespace Game::Presentation::Managers
