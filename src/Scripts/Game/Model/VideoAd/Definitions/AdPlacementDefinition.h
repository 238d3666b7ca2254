#pragma once
// One place of the game that offers a rewarded ad, with its cooldown and the failure reasons
// for which the player is rewarded anyway.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>

#include "Platform/AdFailReason.h"
#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/AdPlacementId.h"

namespace Definitions {

class AdPlacementDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(AdPlacementDefinition, "Definitions.AdPlacementDefinition");
    static constexpr std::string_view TableName = "ad_placement";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &AdPlacementDefinition::IdRaw),
                          MapColumn("cooldown", &AdPlacementDefinition::Cooldown),
                          MapColumn("placement", &AdPlacementDefinition::Placement),
                          MapColumn("fake_reward_error_codes", &AdPlacementDefinition::FakeRewardErrorCodesRaw)};
    }

    std::int32_t IdRaw = 0;
    // Seconds between two watched ads; 0 or less is none.
    std::int32_t Cooldown = 0;
    // The name handed to the ads library.
    std::string Placement;
    std::string FakeRewardErrorCodesRaw;

    Game::Model::Identifiers::AdPlacementId Id() const {
        return static_cast<Game::Model::Identifiers::AdPlacementId>(IdRaw);
    }
    // The ";"-separated failure reasons, parsed once; an empty column lists none.
    const std::unordered_set<Platform::AdFailReason>& FakeRewardErrorCodes() const;

    std::int32_t Key() const override { return IdRaw; }

private:
    mutable std::optional<std::unordered_set<Platform::AdFailReason>> _fakeRewardErrorCodes;
};

} // namespace Definitions
