#pragma once
// The badge manager's local preference record, stored as one compact JSON object under the
// player-scoped key "GameNotificationPrefsData". No badge check reads it: the seen marks the checks
// test live in the player's client storage data.
#include <string>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Managers {

class GameNotificationPrefsData {
public:
    bool IsDirty = false;
    std::vector<Game::Model::Identifiers::LocomotiveId> LocomotiveSeen;
    std::vector<Game::Model::Identifiers::PassengerTrainId> PassengerTrainSeen;
    std::vector<Game::Model::Identifiers::RegionId> RegionSeen;
    std::vector<Game::Model::Identifiers::LocationId> RegionLocationSeen;
    std::vector<Game::Model::Identifiers::SpecialOfferId> SpecialOfferSeen;
    std::vector<Game::Model::Identifiers::TrainYardBuildingId> TrainYardBuildingSeen;
    std::vector<std::string> TrainYardBuildingUpgradeSeen;
    std::vector<std::string> FactoryBuildingSeen;
    std::vector<std::string> FactoryBuildingUpgradeSeen;

    // The members in their order, each list an array of strings.
    std::string ToJson() const;
    // Members missing from the text keep their empty list; unknown members are ignored. "null"
    // reads as no record (false). Malformed text or a member of the wrong type throws
    // System::FormatException with the reader's message.
    static bool TryReadJson(const std::string& text, GameNotificationPrefsData& data);
};

} // namespace Game::Presentation::Managers
