/*
 * Converts the tutorial block to and from backend JSON, writing the group set as an array so that
 * its order survives a round trip.
 */
#include "Scripts/Game/Model/Tutorial/TutorialSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::Tutorial {

using Quarrowe::Common::Backend::BackendJson;
using Quarrowe::Common::Backend::Json;

void to_json(Json& j, const TutorialSessionData& value) {
    BackendJson::StartObject(j);
    Json groups = Json::array();
    for (const std::string& group : value.EnabledGroups) groups.push_back(group);
    j["EnabledGroups"] = std::move(groups);
    j["IsAlreadyUsed"] = value.IsAlreadyUsed;
}

void from_json(const Json& j, TutorialSessionData& value) {
    // A missing or null list keeps the groups already in value; a present one replaces them, and a
    // repeated name counts once.
    if (const Json* groups = BackendJson::Find(j, "EnabledGroups"); groups != nullptr && !groups->is_null()) {
        value.EnabledGroups.clear();
        for (const Json& group : *groups) value.EnabledGroups.insert(group.get<std::string>());
    }
    BackendJson::Read(j, "IsAlreadyUsed", value.IsAlreadyUsed);
}

} // namespace Game::Model::Tutorial
